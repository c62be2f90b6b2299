#!/usr/bin/env bash
# Times opening a survey through the data source and fetching every row of every class with
# every field, against GDAL's ogr2ogr loading the same points from CSV into memory, for each
# shape of survey: the benchmark's own ("bench") and one written as river crews write theirs
# ("crew", whose codes the value-domain table describes). Both run as whole processes under
# /usr/bin/time, in turn, ROUNDS times (5 by default); the library reads with the tables it
# ships, named in a registry file of the script's own. The script prints every run with the
# load average at its start, then per shape each side's median time (wall clock, and processor
# time beside it), the largest peak memories and the ratio of the medians. GDAL is only the
# yardstick here: the script installs gdal-bin (and time) when they are missing; the library
# never uses it.
#
#   bench/compare-ogr.sh BUILD_DIR [POINTS [SHAPE...]]
#
# BUILD_DIR is a Release build configured with -DTESSALINE_BUILD_BENCH=ON in which the
# targets tessaline_write_survey and tessaline_fetch_all are built. POINTS defaults to
# 1000000 and must be a multiple of 1000; the shapes default to both.
set -euo pipefail

if [ $# -lt 1 ]; then
    echo "usage: $0 BUILD_DIR [POINTS [SHAPE...]]" >&2
    exit 2
fi
build=$1
points=${2:-1000000}
shift $(($# < 2 ? $# : 2))
shapes=("$@")
[ ${#shapes[@]} -gt 0 ] || shapes=(bench crew)
writer=$build/bench/tessaline_write_survey
fetcher=$build/bench/tessaline_fetch_all
for program in "$writer" "$fetcher"; do
    [ -x "$program" ] || { echo "missing $program: build it first" >&2; exit 1; }
done
tables=$(cd "$(dirname "$0")/../examples" && pwd)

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
# The tables that install with the library; a build tree has none beside it.
cat > "$folder/registry" <<EOF
[HKEY_LOCAL_MACHINE\\Software\\KORVA\\Tessaline\\Paths]
DomainFilePath=REG_SZ:$tables/DOMAINS.csv
CoordSysFilePath=REG_SZ:$tables/COORDSYS.csv
PrjPath=REG_SZ:$tables/coordsys
EOF
export TESSALINE_REGISTRY=$folder/registry

load() { cut -d' ' -f1 /proc/loadavg; }

# Runs the command under /usr/bin/time; sets seconds (wall clock), cpu (user and system
# seconds, which a busy machine's waits for a processor do not inflate) and peak_kib.
measure() {
    /usr/bin/time -v -o "$folder/time.txt" "$@" > "$folder/output.txt"
    local clock
    clock=$(sed -n 's/.*Elapsed (wall clock) time (h:mm:ss or m:ss): //p' "$folder/time.txt")
    seconds=$(awk -v t="$clock" 'BEGIN { n = split(t, p, ":"); s = 0; for (i = 1; i <= n; ++i) s = s * 60 + p[i]; print s }')
    cpu=$(awk -F': ' '/User time|System time/ { s += $2 } END { print s }' "$folder/time.txt")
    peak_kib=$(sed -n 's/.*Maximum resident set size (kbytes): //p' "$folder/time.txt")
}

median() { printf '%s\n' "$@" | sort -g | awk '{ v[NR] = $1 } END { print (NR % 2 ? v[(NR + 1) / 2] : (v[NR / 2] + v[NR / 2 + 1]) / 2) }'; }
largest() { printf '%s\n' "$@" | sort -g | tail -n 1; }

rounds=${ROUNDS:-5}
for shape in "${shapes[@]}"; do
    rm -rf "$folder/survey"
    mkdir "$folder/survey"
    "$writer" "$folder/survey" "$points" "$shape" > "$folder/written.txt"
    survey=$(sed -n 1p "$folder/written.txt")
    # The CSV goes apart, so that the data source sees only the survey's own folder.
    csv=$folder/points.csv
    mv "$(sed -n 2p "$folder/written.txt")" "$csv"
    survey_bytes=$(stat -c %s "$survey")
    csv_bytes=$(stat -c %s "$csv")

    # One run of each in turn: a shared machine's load comes and goes, so the medians are
    # compared, and every run is printed with the load average at its start.
    ours=() ours_cpu=() ours_kib=() gdal=() gdal_cpu=() gdal_kib=() loads=()
    for ((round = 1; round <= rounds; ++round)); do
        start=$(load)
        loads+=("$start")
        measure "$fetcher" "$(dirname "$survey")" "$(basename "$survey")"
        echo "$shape round $round (load $start): open and fetch $seconds s (cpu $cpu s), peak $peak_kib KiB"
        ours+=("$seconds") ours_cpu+=("$cpu") ours_kib+=("$peak_kib")
        rows=$(sed -n 's/^rows: //p' "$folder/output.txt")
        classes=$(grep -c -v '^rows: ' "$folder/output.txt" || true)

        rm -rf "$folder/loaded"
        start=$(load)
        loads+=("$start")
        measure ogr2ogr -f Memory "$folder/loaded" "$csv"
        echo "$shape round $round (load $start): ogr2ogr $seconds s (cpu $cpu s), peak $peak_kib KiB"
        gdal+=("$seconds") gdal_cpu+=("$cpu") gdal_kib+=("$peak_kib")
    done

    awk -v shape="$shape" -v rounds="$rounds" -v points="$points" -v sb="$survey_bytes" -v cb="$csv_bytes" \
        -v rows="$rows" -v classes="$classes" -v os="$(median "${ours[@]}")" -v oc="$(median "${ours_cpu[@]}")" \
        -v ok="$(largest "${ours_kib[@]}")" -v gs="$(median "${gdal[@]}")" -v gc="$(median "${gdal_cpu[@]}")" \
        -v gk="$(largest "${gdal_kib[@]}")" -v lm="$(median "${loads[@]}")" -v lx="$(largest "${loads[@]}")" 'BEGIN {
        printf "%s: %d points; survey file %.1f MB, CSV %.1f MB\n", shape, points, sb / 1e6, cb / 1e6
        printf "median of %d rounds each, load average %.2f (at most %.2f)\n", rounds, lm, lx
        printf "open and fetch (%d rows in %d classes): %.2f s (cpu %.2f s), peak %.1f MiB (%.2f bytes per byte of survey file)\n",
               rows, classes, os, oc, ok / 1024, ok * 1024 / sb
        printf "ogr2ogr -f Memory (CSV): %.2f s (cpu %.2f s), peak %.1f MiB\n", gs, gc, gk / 1024
        printf "ratio (ogr2ogr time / open and fetch time): %.2f (cpu %.2f)\n", (os > 0 ? gs / os : 0), (oc > 0 ? gc / oc : 0)
    }'
done
