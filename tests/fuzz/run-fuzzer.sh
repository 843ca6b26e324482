#!/bin/sh
# Runs the paste's fuzzer on one core for TONARIK_FUZZ_SECONDS seconds (30 unless given), from
# the seed corpus that the paste's tests name; then prints how many texts it tried and how much of
# the code they reached. Any crash, leak, sanitizer report, broken property or hang fails it, and
# the text that caused it is kept under <build>/findings/.
# Usage: run-fuzzer.sh <fuzzer> <seed writer> <dictionary> <build folder>
set -eu
if [ $# -ne 4 ]; then
    echo "usage: $0 <fuzzer> <seed writer> <dictionary> <build folder>" >&2
    exit 2
fi
fuzzer="$1"
write_seeds="$2"
dictionary="$3"
build="$4"
seconds="${TONARIK_FUZZ_SECONDS:-30}"

# The seeds are written afresh from the tests' tables; what the fuzzer finds goes to a corpus of
# its own, kept from run to run.
rm -rf "$build/seeds"
"$write_seeds" "$build/seeds" >/dev/null
mkdir -p "$build/corpus" "$build/findings"

# libFuzzer stops itself after the given time; the outer limit only catches a fuzzer that hangs.
# Inputs stop a little past the longest text the paste reads, 4096 bytes.
status=0
timeout --kill-after=10 $((seconds + 60)) "$fuzzer" \
    -max_total_time="$seconds" -max_len=4200 -timeout=10 -rss_limit_mb=2048 \
    -dict="$dictionary" -print_final_stats=1 \
    -artifact_prefix="$build/findings/" "$build/corpus" "$build/seeds" \
    >"$build/fuzz.log" 2>&1 || status=$?

if [ "$status" -ne 0 ]; then
    tail -n 60 "$build/fuzz.log" >&2
    echo "fuzz: colorFromText failed (status $status); the whole log is $build/fuzz.log," \
        "the text that failed is in $build/findings/" >&2
    exit 1
fi

executions=$(sed -n 's/^stat::number_of_executed_units: *//p' "$build/fuzz.log")
rate=$(sed -n 's/^stat::average_exec_per_sec: *//p' "$build/fuzz.log")
edges=$(sed -n 's/^INFO: Loaded 1 PC tables (\([0-9]*\) PCs).*/\1/p' "$build/fuzz.log")
final=$(grep -E '^#[0-9]+[[:space:]]+DONE' "$build/fuzz.log" | tail -n 1)
covered=$(echo "$final" | sed -n 's/.* cov: \([0-9]*\).*/\1/p')
features=$(echo "$final" | sed -n 's/.* ft: \([0-9]*\).*/\1/p')
corpus=$(echo "$final" | sed -n 's/.* corp: \([0-9]*\)\/.*/\1/p')
# The instrumented edges are those of the whole colour core, the parts the paste never calls
# among them, and of every sanitizer check, whose report is never reached on a clean run.
echo "fuzz: colorFromText for $seconds s: $executions texts tried ($rate a second)," \
    "coverage $covered of the $edges instrumented edges ($features features)," \
    "corpus $corpus texts; no crash, leak, sanitizer report or broken property"
