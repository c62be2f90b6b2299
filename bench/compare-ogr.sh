#!/usr/bin/env bash
# Times opening a survey through the data source and fetching every row of every class with
# every field, against GDAL's ogr2ogr loading the same points from CSV into memory. Both run
# as whole processes under /usr/bin/time, in turn, ROUNDS times (3 by default); the script
# prints every run, then each side's fastest time, both peak memories and the ratio. GDAL is only the yardstick here: the script installs gdal-bin (and time) when
# they are missing; the library never uses it.
#
#   bench/compare-ogr.sh BUILD_DIR [POINTS]
#
# BUILD_DIR is a Release build configured with -DTESSALINE_BUILD_BENCH=ON in which the
# targets tessaline_write_survey and tessaline_fetch_all are built. POINTS defaults to
# 1000000 and must be a multiple of 1000.
set -euo pipefail

if [ $# -lt 1 ]; then
    echo "usage: $0 BUILD_DIR [POINTS]" >&2
    exit 2
fi
build=$1
points=${2:-1000000}
writer=$build/bench/tessaline_write_survey
fetcher=$build/bench/tessaline_fetch_all
for program in "$writer" "$fetcher"; do
    [ -x "$program" ] || { echo "missing $program: build it first" >&2; exit 1; }
done

missing=()
command -v ogr2ogr >/dev/null || missing+=(gdal-bin)
[ -x /usr/bin/time ] || missing+=(time)
if [ ${#missing[@]} -gt 0 ]; then
    sudo=""
    [ "$(id -u)" -ne 0 ] && sudo=sudo
    $sudo apt-get update
    $sudo apt-get install -y "${missing[@]}"
fi

folder=$(mktemp -d)
trap 'rm -rf "$folder"' EXIT
mkdir "$folder/survey"
"$writer" "$folder/survey" "$points" > "$folder/written.txt"
survey=$(sed -n 1p "$folder/written.txt")
csv_in_survey=$(sed -n 2p "$folder/written.txt")
# The CSV goes apart, so that the data source sees only the survey's own folder.
csv=$folder/points.csv
mv "$csv_in_survey" "$csv"
survey_bytes=$(stat -c %s "$survey")
csv_bytes=$(stat -c %s "$csv")

# Runs the command under /usr/bin/time; sets seconds and peak_kib.
measure() {
    /usr/bin/time -v -o "$folder/time.txt" "$@" > "$folder/output.txt"
    local clock
    clock=$(sed -n 's/.*Elapsed (wall clock) time (h:mm:ss or m:ss): //p' "$folder/time.txt")
    seconds=$(awk -v t="$clock" 'BEGIN { n = split(t, p, ":"); s = 0; for (i = 1; i <= n; ++i) s = s * 60 + p[i]; print s }')
    peak_kib=$(sed -n 's/.*Maximum resident set size (kbytes): //p' "$folder/time.txt")
}

# One run of each in turn, ROUNDS times (3 by default): a shared machine's load comes and goes,
# so each side's fastest run is compared, and every run is printed.
rounds=${ROUNDS:-3}
ours_seconds=""
gdal_seconds=""
for ((round = 1; round <= rounds; ++round)); do
    measure "$fetcher" "$folder/survey" "$(basename "$survey")"
    echo "round $round: open and fetch $seconds s, peak $peak_kib KiB"
    if [ -z "$ours_seconds" ] || awk -v a="$seconds" -v b="$ours_seconds" 'BEGIN { exit !(a < b) }'; then
        ours_seconds=$seconds
    fi
    ours_kib=$peak_kib
    rows=$(sed -n 's/^rows: //p' "$folder/output.txt")
    classes=$(grep -c -v '^rows: ' "$folder/output.txt" || true)

    rm -rf "$folder/loaded"
    measure ogr2ogr -f Memory "$folder/loaded" "$csv"
    echo "round $round: ogr2ogr $seconds s, peak $peak_kib KiB"
    if [ -z "$gdal_seconds" ] || awk -v a="$seconds" -v b="$gdal_seconds" 'BEGIN { exit !(a < b) }'; then
        gdal_seconds=$seconds
    fi
    gdal_kib=$peak_kib
done

awk -v rounds="$rounds" -v points="$points" -v sb="$survey_bytes" -v cb="$csv_bytes" -v rows="$rows" -v classes="$classes" \
    -v os="$ours_seconds" -v ok="$ours_kib" -v gs="$gdal_seconds" -v gk="$gdal_kib" 'BEGIN {
    printf "points: %d; survey file %.1f MB, CSV %.1f MB\n", points, sb / 1e6, cb / 1e6
    printf "fastest of %d rounds each\n", rounds
    printf "open and fetch (%d rows in %d classes): %.2f s, peak %.1f MiB (%.2f bytes per byte of survey file)\n",
           rows, classes, os, ok / 1024, ok * 1024 / sb
    printf "ogr2ogr -f Memory (CSV): %.2f s, peak %.1f MiB\n", gs, gk / 1024
    printf "ratio (ogr2ogr time / open and fetch time): %.2f\n", (os > 0 ? gs / os : 0)
}'
