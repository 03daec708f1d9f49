#!/usr/bin/env bash
# Runs the loaders' fuzz target (build it first: `make fuzz-build`).
#   tools/fuzz/run.sh check N      N executions from the committed seeds only, the same inputs
#                                  every time; quiet unless something is found (make test)
#   tools/fuzz/run.sh [ARGS...]    an open-ended run: the seeds plus what earlier runs found in
#                                  build/fuzz/corpus, with libFuzzer's ARGS (make fuzz)
# Whatever crashes is kept in build/fuzz/crashes/ (the logs of -jobs runs in build/fuzz/); replay
# one with
#   build/fuzz/fuzz_loaders build/fuzz/crashes/<file>
set -euo pipefail
root=$(cd "$(dirname "$0")/../.." && pwd)
out=$root/build/fuzz
target=$out/fuzz_loaders
seeds=$root/tools/fuzz/corpus
mkdir -p "$out/corpus" "$out/crashes"
common=(-max_len=12000 -artifact_prefix="$out/crashes/" -print_final_stats=1)

if [ "${1:-}" = check ]; then
  runs=${2:?check needs a number of executions}
  scratch=$(mktemp -d)
  log=$out/check.log
  trap 'rm -rf "$scratch"' EXIT
  if env -u RESTAURANT_FUZZ_KINDS "$target" "${common[@]}" -seed=1 -runs="$runs" "$scratch" "$seeds" >"$log" 2>&1; then
    echo "fuzz: $(grep -m1 -o 'stat::number_of_executed_units: [0-9]*' "$log" | awk '{print $2}') executions over the loaders, nothing found"
  else
    tail -n 60 "$log"
    echo "fuzz: the loaders' fuzz target found a fault (input kept in build/fuzz/crashes/)" >&2
    exit 1
  fi
else
  cd "$out"  # where libFuzzer leaves the logs of -jobs runs
  # The engine keeps what it has read (tables, registered scenes) from one input to the next,
  # which libFuzzer's leak check mistakes for leaks and re-checks at a large cost; the short
  # check above keeps the leak check.
  exec "$target" "${common[@]}" -detect_leaks=0 "$@" "$out/corpus" "$seeds"
fi
