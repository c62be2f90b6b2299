#!/usr/bin/env bash
# Runs the generator into a scratch folder and compares what it writes with the committed
# tables in examples/: exits with 1, naming the differences, when they differ. The tables hold
# what PROJ writes, which changes with PROJ and its EPSG database, so they are compared only on
# the versions they came from (TABLES-SOURCE.txt, or the file TESSALINE_TABLES_SOURCE names);
# on any other PROJ the comparison is skipped (exit 77).
set -euo pipefail
generator=$1
source_dir=$2
tables_source=${TESSALINE_TABLES_SOURCE:-$source_dir/examples/TABLES-SOURCE.txt}
scratch=$(mktemp -d)
trap 'rm -rf "$scratch"' EXIT
"$generator" "$source_dir/scripts/reference-tables/descriptions.csv" "$scratch" >"$scratch/report.txt"
committed=$(grep -E '^(PROJ|EPSG) ' "$tables_source" || true)
running=$(grep -E '^(PROJ|EPSG) ' "$scratch/TABLES-SOURCE.txt")
if [ "$committed" != "$running" ]; then
    echo "Skipped: the tables came from $(paste -sd, - <<<"$committed" | sed 's/,/, /');" \
        "this machine runs $(paste -sd, - <<<"$running" | sed 's/,/, /')"
    exit 77
fi
status=0
for table in DOMAINS.csv COORDSYS.csv TABLES-SOURCE.txt; do
    cmp -s "$scratch/$table" "$source_dir/examples/$table" || { echo "examples/$table differs" >&2; status=1; }
done
diff -rq "$scratch/coordsys" "$source_dir/examples/coordsys" >&2 || status=1
if [ $status -ne 0 ]; then
    echo "The committed tables are not what the generator writes from the PROJ they came from:" \
        "regenerate them with scripts/reference-tables/generate and commit the result." >&2
fi
exit $status
