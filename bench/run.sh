#!/usr/bin/env bash
# Times the release program against the cost of writing its bytes at all:
#   1. the default run (no options);
#   2. every report in every form: "--Assets --Reports=(audited,unaudited,
#      rda,forensic) --Type=(text,csv), then the same with --Property=standard
#      and with --Output=single", read as three program invocations, one after
#      the other into the same folder, timed as one command;
#   3. the floor: cp -r of the VEK_Reports folder that run 2 writes.
# Each timed run starts from an empty folder. Prints the medians, the ratios
# of runs 1 and 2 to the floor, and the peak memory of run 2.
# Usage: bench/run.sh [runs]   (default 30; BENCH_LOOP=1 times with the
# script's own loop even when hyperfine is there)
set -euo pipefail
cd "$(dirname "$0")/.."
runs=${1:-30}
build=$PWD/build-bench
work=$build/bench

cmake -S . -B "$build" -DCMAKE_BUILD_TYPE=Release -DBRENVIK_TESTS_ENABLED=OFF >/dev/null
cmake --build "$build" -j2 --target brenvik >/dev/null
bin=$build/brenvik

all="--Assets '--Reports=(audited,unaudited,rda,forensic)' '--Type=(text,csv)'"
run2_in() { echo "cd '$1' && '$bin' $all && '$bin' $all --Property=standard && '$bin' $all --Output=single"; }
run1="cd '$work/run1' && '$bin'"
run2=$(run2_in "$work/run2")
run3="cp -r '$work/full/VEK_Reports' '$work/copy'"
prepare1="rm -rf '$work/run1' && mkdir -p '$work/run1'"
prepare2="rm -rf '$work/run2' && mkdir -p '$work/run2'"
prepare3="rm -rf '$work/copy'"

# The folder the floor copies, written once by run 2.
rm -rf "$work" && mkdir -p "$work/full"
sh -c "$(run2_in "$work/full")" >/dev/null

# hyperfine and GNU time from Debian's packages, when they are missing.
install_missing() {
  local command=$1 package=$2 sudo_cmd=""
  command -v "$command" >/dev/null && return 0
  [ "$(id -u)" -ne 0 ] && sudo_cmd="sudo"
  { $sudo_cmd apt-get install -y -q "$package" || { $sudo_cmd apt-get update -q &&
      $sudo_cmd apt-get install -y -q "$package"; }; } >/dev/null 2>&1
}
use_hyperfine=false
if [ "${BENCH_LOOP:-0}" != 1 ]; then
  if install_missing hyperfine hyperfine; then
    use_hyperfine=true
  else
    echo "bench: hyperfine could not be installed; timing with a loop of its own"
  fi
fi
install_missing /usr/bin/time time || echo "bench: GNU time could not be installed; no peak memory"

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
if $use_hyperfine; then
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
peak_kb=-1
if [ -x /usr/bin/time ]; then
  peak_kb=0
  sh -c "$prepare2"
  for extra in "" "--Property=standard" "--Output=single"; do
    kb=$( { /usr/bin/time -f '%M' sh -c "cd '$work/run2' && exec '$bin' $all $extra" >/dev/null; } 2>&1 | tail -n 1)
    if ((kb > peak_kb)); then peak_kb=$kb; fi
  done
fi

bytes=$(du -sb "$work/full/VEK_Reports" | cut -f1)
files=$(find "$work/full/VEK_Reports" -type f | wc -l)
awk -v m1="${medians[0]}" -v m2="${medians[1]}" -v m3="${medians[2]}" -v kb="$peak_kb" \
    -v bytes="$bytes" -v files="$files" 'BEGIN {
  printf "\nmedian run 1 (default)        %8.1f ms   %.2fx floor\n", m1 * 1000, m1 / m3
  printf "median run 2 (every report)   %8.1f ms   %.2fx floor\n", m2 * 1000, m2 / m3
  printf "median run 3 (floor, cp -r)   %8.1f ms   %d files, %.1f MB\n", m3 * 1000, files, bytes / 1e6
  if (kb < 0) print "peak memory of run 2               n/a"
  else printf "peak memory of run 2          %8.1f MB\n", kb / 1024
  print "target: runs 1 and 2 within 2x of the floor, peak memory under 32 MB"
}'
