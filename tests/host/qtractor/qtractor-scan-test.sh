#!/usr/bin/env bash
# Loads the VST2 module with qtractor's plug-in scanner, a second VST2 host, and checks
# what it reports. The scanner reads "VST:<path>" lines and prints one line per plug-in:
#   VST|name|audio ins:outs|MIDI ins:outs|control ins:outs|flags|path|index|unique id (hex)
# It knows no VST3, so the bundle argument is only accepted for a uniform command line.
#   qtractor-scan-test.sh <Tarvo Naught.vst3 bundle> <Tarvo Naught.so (VST2)>
set -euo pipefail

vst2_module=$2
scanner=/usr/lib/x86_64-linux-gnu/qtractor/qtractor_plugin_scan
expected_unique_id=1414682190 # "TRVN", 0x5452564E

if [ ! -x "$scanner" ]; then
  echo "SKIP: $scanner is not installed (Debian package qtractor)"
  exit 77
fi

work=$(mktemp -d "${TMPDIR:-/tmp}/tarvo-qtractor.XXXXXX")
trap 'rm -rf "$work"' EXIT

# The plug-in writes its presets and preferences below the home folder.
export HOME=$work/home
export XDG_CONFIG_HOME=$HOME/.config XDG_CACHE_HOME=$HOME/.cache XDG_DATA_HOME=$HOME/.local/share
mkdir -p "$HOME"
module=$work/plugins/$(basename "$vst2_module")
mkdir -p "$(dirname "$module")"
cp "$vst2_module" "$module"

status=0
printf 'VST:%s\n' "$module" | "$scanner" > "$work/scan.out" 2> "$work/scan.err" || status=$?
lines=$(grep -c '^VST|' "$work/scan.out" || true)
if [ "$status" -ne 0 ] || [ "$lines" -ne 1 ]; then
  echo "FAIL scanner exited with $status and reported $lines plug-ins"
  cat "$work/scan.out" "$work/scan.err"
  exit 1
fi

IFS='|' read -r kind name audio midi controls flags path index unique_id < <(grep '^VST|' "$work/scan.out")
echo "scanner: $(grep '^VST|' "$work/scan.out")"

failed=0
expect() { # description, actual, expected
  if [ "$2" = "$3" ]; then
    echo "ok   $1: $2"
  else
    echo "FAIL $1: '$2', expected '$3'"
    failed=1
  fi
}
expect "kind" "$kind" "VST"
expect "name" "$name" "Tarvo Naught"
expect "audio ins:outs" "$audio" "2:2"
expect "MIDI ins:outs" "$midi" "0:0"
expect "parameters (control ins:outs)" "$controls" "11:0"
has_editor=no
[[ ",$flags," == *,GUI,* ]] && has_editor=yes
expect "editor (GUI among the flags $flags)" "$has_editor" "yes"
expect "path" "$path" "$module"
expect "plug-in index in the module" "$index" "0"
[[ $unique_id =~ ^0x[0-9a-fA-F]+$ ]] && unique_id=$(( unique_id ))
expect "unique id" "$unique_id" "$expected_unique_id"

[ "$failed" -eq 0 ] && echo "PASS qtractor scan"
exit "$failed"
