#!/bin/sh
# Builds the benchmarks and runs them on a private virtual X server, then prints one table: every
# figure beside a reference measured in the same run, their ratio, and the goal where there is
# one. Goals are reported, never enforced: only a benchmark that cannot run fails the script.
# BENCH_QUICK=1 makes a smoke run of a few seconds with rough figures.
# Usage: scripts/bench.sh <build folder>
set -eu
if [ $# -ne 1 ]; then
    echo "usage: $0 <build folder>" >&2
    exit 2
fi
here=$(dirname "$0")
build="$1"
bench="$build/bench"

# The build's own output is shown only when it fails, so that the table stands alone.
if ! log=$(cmake --build "$build" --target tonarik tonarik_blankwindow tonarik_textwindow \
    tonarik_bench_startup tonarik_bench_refresh tonarik_bench_menu tonarik_bench_lookup \
    tonarik_bench_color 2>&1); then
    echo "$log" >&2
    exit 1
fi

quick=""
if [ "${BENCH_QUICK:-0}" = "1" ]; then
    quick="--quick"
fi

screen="1024x768x24"
on_virtual_display() {
    "$here/on-virtual-display.sh" "$screen" "$@"
}

rows=$(mktemp)
trap 'rm -f "$rows"' EXIT

# shellcheck disable=SC2086 # $quick is one option or none
{
    on_virtual_display "$bench/tonarik_bench_startup" $quick \
        "$build/app/tonarik" "$bench/tonarik_blankwindow" "$bench/tonarik_textwindow"
    on_virtual_display env QT_QPA_PLATFORM=xcb "$bench/tonarik_bench_refresh" $quick
    on_virtual_display env QT_QPA_PLATFORM=xcb "$bench/tonarik_bench_menu" $quick
    "$bench/tonarik_bench_lookup" $quick
    "$bench/tonarik_bench_color" $quick
} >"$rows"

build_type=$(sed -n 's/^CMAKE_BUILD_TYPE:[A-Z]*=//p' "$build/CMakeCache.txt")
echo
echo "Benchmarks: build type ${build_type:-unknown}, Qt platform xcb on Xvfb $screen."
if [ -n "$quick" ]; then
    echo "Quick smoke run (BENCH_QUICK=1): few runs and steps, so the figures are rough."
fi
echo

# Lines the tab-separated rows up under a header, as a Markdown table.
awk -F '\t' '
BEGIN {
    split("Figure|Measured|Reference|Reference measured|Ratio|Goal|Verdict", header, "|")
    columns = 7
    for (c = 1; c <= columns; c++) {
        cell[0, c] = header[c]
        width[c] = length(header[c])
    }
}
{
    count++
    for (c = 1; c <= columns; c++) {
        cell[count, c] = $c
        if (length($c) > width[c])
            width[c] = length($c)
    }
}
function line(r,    c, text) {
    text = "|"
    for (c = 1; c <= columns; c++)
        text = text sprintf(" %-" width[c] "s |", cell[r, c])
    print text
}
END {
    line(0)
    text = "|"
    for (c = 1; c <= columns; c++) {
        rule = ""
        for (i = 0; i < width[c] + 2; i++)
            rule = rule "-"
        text = text rule "|"
    }
    print text
    for (r = 1; r <= count; r++)
        line(r)
}' "$rows"
