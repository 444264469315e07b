#!/usr/bin/env bash
# Installs the Debian 12 packages that building, running and testing ZOQ need, where missing.
set -euo pipefail

# The faces: Liberation Sans and Serif stand in for the layouts' faces and letter the charts;
# DejaVu Sans is the sans-serif that a Debian desktop gives menus and dialogs, and its bold
# oblique draws the charts' theta.
packages=(cmake ninja-build g++ clang libclang-rt-14-dev qt6-base-dev qt6-base-dev-tools libgl-dev
  libfontconfig-dev libfreetype-dev libharfbuzz-dev fonts-liberation2 fonts-dejavu-core fonts-dejavu-extra
  xvfb xauth valgrind clang-format)
missing=()
for p in "${packages[@]}"; do
  dpkg-query -W -f='${Status}' "$p" 2>/dev/null | grep -q "install ok installed" || missing+=("$p")
done
if ((${#missing[@]})); then
  sudo=""
  [ "$(id -u)" -eq 0 ] || sudo="sudo"
  $sudo apt-get update -qq
  DEBIAN_FRONTEND=noninteractive $sudo apt-get install -y -qq --no-install-recommends "${missing[@]}"
fi
