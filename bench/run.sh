#!/usr/bin/env bash
# Times the release program against the cost of writing its bytes at all:
#   1. the default run (no options);
#   2. every report in every form: three invocations in one timed command,
#      into the same folder - all reports as text and csv, then the same with
#      --Property=standard, then the same with --Output=single;
#   3. the floor: cp -r of the VEK_Reports folder that run 2 writes.
# Each timed run starts from an empty folder. Prints the medians, the ratios
# of runs 1 and 2 to the floor, and the peak memory of run 2.
# Usage: bench/run.sh [runs]   (default 30)
set -euo pipefail
cd "$(dirname "$0")/.."
runs=${1:-30}
build=$PWD/build-bench
work=$build/bench

cmake -S . -B "$build" -DCMAKE_BUILD_TYPE=Release -DBRENVIK_TESTS_ENABLED=OFF >/dev/null
cmake --build "$build" -j2 --target brenvik >/dev/null
bin=$build/brenvik

all="--Assets '--Reports=(audited,unaudited,rda,forensic)' '--Type=(text,csv)'"
run1="cd '$work/run1' && '$bin'"
run2="cd '$work/run2' && '$bin' $all && '$bin' $all --Property=standard && '$bin' $all --Output=single"
run3="cp -r '$work/full/VEK_Reports' '$work/copy'"
prepare1="rm -rf '$work/run1' && mkdir -p '$work/run1'"
prepare2="rm -rf '$work/run2' && mkdir -p '$work/run2'"
prepare3="rm -rf '$work/copy'"

# The folder the floor copies, written once by run 2.
rm -rf "$work" && mkdir -p "$work/full"
sh -c "${run2//$work\/run2/$work/full}" >/dev/null

if ! command -v hyperfine >/dev/null; then
  sudo_cmd=""
  [ "$(id -u)" -ne 0 ] && sudo_cmd="sudo"
  { $sudo_cmd apt-get install -y -q hyperfine || { $sudo_cmd apt-get update -q &&
      $sudo_cmd apt-get install -y -q hyperfine; }; } >/dev/null 2>&1 ||
    echo "bench: hyperfine could not be installed; timing with a loop of its own"
fi

# Median wall time in seconds of a command over $runs runs, each after its
# preparation.
loop_median() {
  local prepare=$1 command=$2 i start end
  for ((i = 0; i < runs; i++)); do
    sh -c "$prepare"
    start=$(date +%s%N)
    sh -c "$command" >/dev/null
    end=$(date +%s%N)
    echo $((end - start))
  done | sort -n | awk '{ t[NR] = $1 }
    END { m = NR % 2 ? t[(NR + 1) / 2] : (t[NR / 2] + t[NR / 2 + 1]) / 2; printf "%.6f\n", m / 1e9 }'
}

medians=()
if command -v hyperfine >/dev/null; then
  hyperfine -w 3 -r "$runs" --export-csv "$work/times.csv" \
    -p "$prepare1" -n "1 default run" "$run1" \
    -p "$prepare2" -n "2 every report in every form" "$run2" \
    -p "$prepare3" -n "3 floor: cp -r of run 2's folder" "$run3"
  mapfile -t medians < <(awk -F, 'NR > 1 { print $4 }' "$work/times.csv")
else
  medians=("$(loop_median "$prepare1" "$run1")" "$(loop_median "$prepare2" "$run2")"
    "$(loop_median "$prepare3" "$run3")")
fi

# Peak resident memory of run 2: the largest of its three invocations.
peak_kb=0
sh -c "$prepare2"
for extra in "" "--Property=standard" "--Output=single"; do
  kb=$( { /usr/bin/time -f '%M' sh -c "cd '$work/run2' && exec '$bin' $all $extra" >/dev/null; } 2>&1 | tail -n 1)
  ((kb > peak_kb)) && peak_kb=$kb
done

bytes=$(du -sb "$work/full/VEK_Reports" | cut -f1)
files=$(find "$work/full/VEK_Reports" -type f | wc -l)
awk -v m1="${medians[0]}" -v m2="${medians[1]}" -v m3="${medians[2]}" -v kb="$peak_kb" \
    -v bytes="$bytes" -v files="$files" 'BEGIN {
  printf "\nmedian run 1 (default)        %8.1f ms   %.2fx floor\n", m1 * 1000, m1 / m3
  printf "median run 2 (every report)   %8.1f ms   %.2fx floor\n", m2 * 1000, m2 / m3
  printf "median run 3 (floor, cp -r)   %8.1f ms   %d files, %.1f MB\n", m3 * 1000, files, bytes / 1e6
  printf "peak memory of run 2          %8.1f MB\n", kb / 1024
}'
