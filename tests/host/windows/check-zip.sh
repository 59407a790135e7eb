#!/bin/sh
# The zip a Windows user unpacks: one folder with both modules, the fonts' licences
# beside each and the installation notes, and nothing else.
set -eu
zip=$1
top="Tarvo Naught 3.5.2 Windows x64"
listing=$(unzip -Z1 "$zip" | grep -v '/$' | sort)
expected=$(for licence in Inconsolata-OFL.txt Oxanium-OFL.txt README.md; do
        echo "$top/VST3/Tarvo Naught.vst3/Contents/Resources/licenses/$licence"
        echo "$top/VST2/Tarvo Naught licenses/$licence"
    done
    echo "$top/VST3/Tarvo Naught.vst3/Contents/x86_64-win/Tarvo Naught.vst3"
    echo "$top/VST2/Tarvo Naught.dll"
    echo "$top/INSTALL.txt" | sort)
expected=$(printf '%s\n' "$expected" | sort)
if [ "$listing" != "$expected" ]; then
    printf 'zip holds:\n%s\nexpected:\n%s\n' "$listing" "$expected"
    exit 1
fi
# The packed modules are the built ones.
unzip -p "$zip" "$top/VST2/Tarvo Naught.dll" | cmp - "$(dirname "$zip")/targets/TarvoNaught_artefacts/Release/VST/Tarvo Naught.dll"
echo "$(basename "$zip"): $(printf '%s\n' "$listing" | wc -l) files as expected"
