#!/usr/bin/env bash
# Installs the build into a scratch prefix, moves the prefix, checks that the libraries export
# the type information of every interface the headers declare, then builds and runs an outside
# project against it and reads the example survey with the installed host program, with an
# empty home and no registry file: the tables must be found relative to the library.
set -euo pipefail
build_dir=$1
source_dir=$2
examples=$3
scratch=$(mktemp -d)
trap 'rm -rf "$scratch"' EXIT
cmake --install "$build_dir" --prefix "$scratch/prefix" >/dev/null
mv "$scratch/prefix" "$scratch/moved"
prefix=$scratch/moved

# Every interface the installed headers declare has its type information exported by the
# installed libraries: a caller comparing types by address (query<>) then meets the library's
# own, and a hidden one would fail it.
interfaces=$(grep -rhoE '^(struct|class) (TESL_API )?I[A-Z][A-Za-z0-9_]*( final)? *[:{]' "$prefix/include/tessaline" |
    sed -E 's/^(struct|class) (TESL_API )?//; s/( final)? *[:{]$//' | sort -u)
exported=$(nm -D --defined-only "$prefix"/lib*/libtessaline*.so | awk '{print $3}' | grep '^_ZTIN4tesl' | sort -u)
missing=""
for interface in $interfaces; do
    grep -qxF "_ZTIN4tesl${#interface}${interface}E" <<<"$exported" || missing+=" $interface"
done
if [ -n "$missing" ]; then
    echo "the installed libraries export no type information for:$missing" >&2
    exit 1
fi
echo "the installed libraries export the type information of $(wc -w <<<"$interfaces") interfaces"
cmake -S "$source_dir" -B "$scratch/consumer" -DCMAKE_PREFIX_PATH="$prefix" >/dev/null
cmake --build "$scratch/consumer" >/dev/null

mkdir "$scratch/home"
export HOME=$scratch/home
unset TESSALINE_REGISTRY
"$scratch/consumer/consumer" "$examples/AMT2107.qj"

report=$(cd "$examples" && "$prefix/bin/tessaline-host" read AMT2107.qj)
# The one report expected is the warning that the registry has no key for the paths.
if grep -E '^  (Dialog|MessageBox)' <<<"$report" | grep -v 'Could not find key in the Windows registry'; then
    echo "unexpected report from the installed host" >&2
    exit 1
fi
if grep -q 'has invalid value' <<<"$report"; then
    echo "the installed host did not find its value domains" >&2
    exit 1
fi
echo "installed host read the example survey"

# The C program registers the server in the registry of the empty home, then uses the
# classes through the C entry point.
"$scratch/consumer/c_consumer" "$examples/AMT2107.qj"
registry=$HOME/.config/tessaline/registry
if ! grep -qxF "[HKEY_CLASSES_ROOT\\Tesl.SurveyFactory\\CLSID]" "$registry" ||
    ! grep -q "^@=REG_SZ:$prefix/lib.*/libtessaline" "$registry"; then
    echo "self-registration did not name the installed library" >&2
    exit 1
fi
echo "the C program used the installed package"
