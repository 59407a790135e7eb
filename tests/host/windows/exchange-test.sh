#!/bin/bash
# The Linux and the Windows modules of the same sources, on one shared input file:
# - every setting's output is bit-identical on both platforms (real-time and offline);
# - the same settings give byte-identical state on both;
# - state saved on one platform loads in the other platform's module and saves unchanged.
#   exchange-test.sh WORK LINUX_RUNNER LINUX_VST3 LINUX_VST2 WINDOWS_RUNNER WINDOWS_VST3_DLL WINDOWS_VST2
# Needs WINEPREFIX (see run-wine.sh).
set -euo pipefail
here=$(cd "$(dirname "${BASH_SOURCE[0]}")" && pwd)
work=$1 linux_runner=$2 windows_runner=$5
declare -A linux_module=([vst3]=$3 [vst2]=$4) windows_module=([vst3]=$6 [vst2]=$7)

winpath() { printf 'Z:%s' "${1//\//\\}"; }
linux() { "$linux_runner" "$@" >> "$work/linux.log" 2>&1 || { cat "$work/linux.log"; exit 1; }; }
windows() { sh "$here/run-wine.sh" "$windows_runner" "$@" >> "$work/windows.log" 2>&1 || { cat "$work/windows.log"; exit 1; }; }

rm -rf "$work"
mkdir -p "$work/home"
# The Linux modules' user folders go under HOME; the Windows ones into the Wine prefix.
export HOME=$work/home
python3 "$here/make-input.py" "$work/input.f32"

failures=0
same() # a b: the two files bit for bit
{
    if ! python3 "$here/compare.py" "$1" "$2"; then
        echo "DIFFERENT: $1 $2"
        failures=$((failures + 1))
    fi
}

for format in vst3 vst2; do
    l=$work/linux-$format w=$work/windows-$format
    linux render $format "${linux_module[$format]}" "$work/input.f32" "$l"
    windows render $format "$(winpath "${windows_module[$format]}")" "$(winpath "$work/input.f32")" "$(winpath "$w")"
    linux restate $format "${linux_module[$format]}" "$w" "$work/linux-loads-windows-$format"
    windows restate $format "$(winpath "${windows_module[$format]}")" "$(winpath "$l")" "$(winpath "$work/windows-loads-linux-$format")"

    count=0
    for file in "$l"/*; do
        name=$(basename "$file")
        same "$file" "$w/$name"
        count=$((count + 1))
        if [ "${name##*.}" = state ]; then
            same "$w/$name" "$work/linux-loads-windows-$format/$name"
            same "$file" "$work/windows-loads-linux-$format/$name"
        fi
    done
    [ "$count" -gt 0 ] && [ "$(ls "$w" | wc -l)" = "$count" ] || { echo "$format: $count Linux files, $(ls "$w" | wc -l) Windows files"; failures=$((failures + 1)); }
    echo "$format: $((count / 2)) settings compared"
done

[ $failures = 0 ] || { echo "$failures comparisons failed"; exit 1; }
echo "Linux and Windows modules agree bit for bit"
