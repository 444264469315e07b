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
bare_ms=(); text_ms=(); zoq_ms=()
for _ in $(seq "$runs"); do
  bare_ms+=("$(launch bare | awk '/first-frame-ms/ {print $2}')")
  text_ms+=("$(launch bare-text | awk '/first-frame-ms/ {print $2}')")
  zoq_ms+=("$(launch startup | awk '/first-frame-ms/ {print $2}')")
done
bare=$(printf '%s\n' "${bare_ms[@]}" | median)
text=$(printf '%s\n' "${text_ms[@]}" | median)
zoq=$(printf '%s\n' "${zoq_ms[@]}" | median)
ratio() { awk -v a="$1" -v b="$2" 'BEGIN {printf "%.2f", a/b}'; }
echo "first frame, median of $runs: bare Qt window ${bare} ms, with one label ${text} ms, ZOQ ${zoq} ms"
echo "ratio to the bare window $(ratio "$zoq" "$bare"), to the window with a label $(ratio "$zoq" "$text")"

bare_run=$(launch bare)
bare_rss=$(echo "$bare_run" | awk '/peak-rss-kib/ {print $2}')
text_rss=$(launch bare-text | awk '/peak-rss-kib/ {print $2}')
start_rss=$(launch startup | awk '/peak-rss-kib/ {print $2}')
full=$(launch all)
echo "$full" | awk '/open-ms/ {printf "open %-8s %6.2f ms (processor %5.2f ms), resident %6d KiB (window buffers %5d KiB)\n", $2, $3, $9, $5, $7}'
zoq_rss=$(echo "$full" | awk '/peak-rss-kib/ {print $2}')
echo "peak resident memory: bare Qt window ${bare_rss} KiB, with one label ${text_rss} KiB"
echo "ZOQ at start ${start_rss} KiB (ratio $(ratio "$start_rss" "$bare_rss")), with every window open ${zoq_rss} KiB (ratio $(ratio "$zoq_rss" "$bare_rss"))"
parts() { awk '/resident-parts-kib/ {printf "heap and other private %d KiB, library and font files %d KiB, window buffers %d KiB", $3, $5, $7}'; }
echo "  bare Qt window: $(echo "$bare_run" | parts)"
echo "  ZOQ, every window open: $(echo "$full" | parts)"

# Long use: a prompt command 2,100 times through the real dialogs; the memory after the first 100
# and after 2,000 more stays where it was.
prompts() { awk -v who="$1" '/commands-per-second/ {r = $2} /rss-after-100-kib/ {a = $2} /rss-after-2100-kib/ {b = $2}
  END {printf "%s: %.0f commands a second; resident %d KiB after 100 commands, %d KiB after 2,000 more (%+d KiB)\n", who, r, a, b, b - a}'; }
launch bare-prompts | prompts "2 input dialogs and a message box, bare Qt window"
launch prompts | prompts "OLAW's \"E and R Known\" in ZOQ"

# Wall-clock times swing with the machine's load; instruction counts do not. The same start-up,
# counted by callgrind up to the main window's first frame: all the work, and the work of the main
# thread alone, the one the first frame waits for (ZOQ reads the font configuration on another).
# (The process with the largest count: Qt may start a short helper process of its own.)
count() {
  local dir; dir=$(mktemp -d)
  local pid; pid=$(valgrind --tool=callgrind --separate-threads=yes --callgrind-out-file="$dir/out.%p" "$bench" "$1" 2>&1 |
    awk '/Collected/ {n = $4 + 0; if (n > m) {m = n; p = $1}} END {gsub("=", "", p); print p}')
  local all=0 f
  for f in "$dir/out.$pid"-*; do all=$((all + $(awk '/^summary:/ {print $2}' "$f"))); done
  echo "$all $(awk '/^summary:/ {print $2}' "$dir/out.$pid-01")"
  rm -rf "$dir"
}
read -r bare_ir bare_main <<<"$(count bare)"
read -r text_ir text_main <<<"$(count bare-text)"
read -r zoq_ir zoq_main <<<"$(count startup)"
echo "instructions to the first frame: bare Qt window ${bare_ir}, with one label ${text_ir}, ZOQ ${zoq_ir}"
echo "  on the main thread: bare Qt window ${bare_main}, with one label ${text_main}, ZOQ ${zoq_main}"
echo "main thread's ratio to the bare window $(ratio "$zoq_main" "$bare_main"), to the window with a label $(ratio "$zoq_main" "$text_main")"
