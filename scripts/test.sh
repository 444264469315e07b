#!/usr/bin/env bash
# Builds ZOQ and runs every test offscreen, then once more built with AddressSanitizer and
# UndefinedBehaviorSanitizer; any sanitizer report fails the run.
set -euo pipefail
cd "$(dirname "$0")/.."
bash scripts/setup.sh
export QT_QPA_PLATFORM=offscreen
jobs=$(nproc)

# Every source file as the root .clang-format writes it (clang-format 14).
git ls-files -z '*.cpp' '*.h' | xargs -0 clang-format --dry-run -Werror

cmake -S . -B build/test -G Ninja -DCMAKE_BUILD_TYPE=Debug -DZOQ_WERROR=ON
cmake --build build/test -j "$jobs"
ctest --test-dir build/test --output-on-failure -j "$jobs"

# The same tests again under font settings a desktop may have (autohinter, slight hinting,
# subpixel antialiasing): the charts are the same pixels, the windows' tests still hold.
FONTCONFIG_FILE="$PWD/tests/support/hostile-fonts.conf" ctest --test-dir build/test --output-on-failure -j "$jobs"

# The program as scripts/run.sh builds it, optimised: some warnings only show there.
cmake -S . -B build/release-check -G Ninja -DCMAKE_BUILD_TYPE=Release -DZOQ_WERROR=ON -DBUILD_TESTING=OFF
cmake --build build/release-check -j "$jobs"

# The same tests under valgrind's memcheck.
bash scripts/memcheck.sh build/test

cmake -S . -B build/sanitize -G Ninja -DCMAKE_BUILD_TYPE=Debug -DZOQ_WERROR=ON -DZOQ_SANITIZE=ON
cmake --build build/sanitize -j "$jobs"
ASAN_OPTIONS=detect_leaks=0:abort_on_error=1 UBSAN_OPTIONS=halt_on_error=1:print_stacktrace=1 \
  ctest --test-dir build/sanitize --output-on-failure -j "$jobs"

# A short fuzz run of the number conversions (libFuzzer, clang): no crash, no sanitizer report,
# every accepted number reads back to 15 significant digits.
CXX=clang++ cmake -S fuzz -B build/fuzz -G Ninja
cmake --build build/fuzz
rm -rf build/fuzz/corpus && cp -r fuzz/corpus build/fuzz/corpus
build/fuzz/fuzz_numbers -max_total_time="${ZOQ_FUZZ_SECONDS:-30}" -print_final_stats=1 build/fuzz/corpus
