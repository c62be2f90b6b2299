#!/usr/bin/env bash
# Runs the generator into a scratch folder and compares what it writes with the committed
# tables in examples/: exits with 1, naming the differences, when they differ.
set -euo pipefail
generator=$1
source_dir=$2
scratch=$(mktemp -d)
trap 'rm -rf "$scratch"' EXIT
"$generator" "$source_dir/scripts/reference-tables/descriptions.csv" "$scratch" >"$scratch/report.txt"
status=0
for table in DOMAINS.csv COORDSYS.csv TABLES-SOURCE.txt; do
    cmp -s "$scratch/$table" "$source_dir/examples/$table" || { echo "examples/$table differs" >&2; status=1; }
done
diff -rq "$scratch/coordsys" "$source_dir/examples/coordsys" >&2 || status=1
if [ $status -ne 0 ]; then
    {
        echo "The committed tables came from:"
        grep -E '^(PROJ|EPSG) ' "$source_dir/examples/TABLES-SOURCE.txt"
        echo "This PROJ gives other tables from:"
        grep -E '^(PROJ|EPSG) ' "$scratch/TABLES-SOURCE.txt"
        echo "Regenerate them with scripts/reference-tables/generate and commit the result."
    } >&2
fi
exit $status
