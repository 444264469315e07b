#!/usr/bin/env bash
# Start-up, window and memory figures of ZOQ under Xvfb, beside a bare Qt window. Run by hand:
#   bash bench/run.sh [runs]
set -euo pipefail
cd "$(dirname "$0")/.."
bash scripts/setup.sh
runs=${1:-9}
cmake -S . -B build/bench -G Ninja -DCMAKE_BUILD_TYPE=Release -DBUILD_TESTING=OFF -DZOQ_BENCH=ON >/dev/null
cmake --build build/bench --target window_bench >/dev/null
bench=build/bench/bench/window_bench

Xvfb :97 -screen 0 1280x1024x24 -nolisten tcp >/dev/null 2>&1 &
xvfb=$!
trap 'kill $xvfb 2>/dev/null' EXIT
export DISPLAY=:97 QT_QPA_PLATFORM=xcb XDG_RUNTIME_DIR=$(mktemp -d)
sleep 1

launch() { ZOQ_BENCH_T0=$(date +%s%N) "$bench" "$@"; }
median() { sort -n | awk '{a[NR]=$1} END {print (NR%2 ? a[(NR+1)/2] : (a[NR/2]+a[NR/2+1])/2)}'; }

launch bare >/dev/null; launch startup >/dev/null  # warm the file cache
bare_ms=(); zoq_ms=()
for _ in $(seq "$runs"); do
  bare_ms+=("$(launch bare | awk '/first-frame-ms/ {print $2}')")
  zoq_ms+=("$(launch startup | awk '/first-frame-ms/ {print $2}')")
done
bare=$(printf '%s\n' "${bare_ms[@]}" | median)
zoq=$(printf '%s\n' "${zoq_ms[@]}" | median)
echo "first frame, median of $runs: bare Qt window ${bare} ms, ZOQ ${zoq} ms, ratio $(awk -v a="$zoq" -v b="$bare" 'BEGIN {printf "%.2f", a/b}')"

bare_rss=$(launch bare | awk '/peak-rss-kib/ {print $2}')
full=$(launch all)
echo "$full" | awk '/open-ms/ {printf "open %-8s %6.2f ms\n", $2, $3}'
zoq_rss=$(echo "$full" | awk '/peak-rss-kib/ {print $2}')
echo "peak resident memory: bare Qt window ${bare_rss} KiB, ZOQ with every window open ${zoq_rss} KiB, ratio $(awk -v a="$zoq_rss" -v b="$bare_rss" 'BEGIN {printf "%.2f", a/b}')"
