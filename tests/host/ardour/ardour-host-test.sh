#!/usr/bin/env bash
# Loads both modules into Ardour 7 without a GUI, through its Lua session tool, and checks
# what a user's session sees: the parameters, the latency, rendered audio and the state
# saved with the session.
#   ardour-host-test.sh <Tarvo Naught.vst3 bundle> <Tarvo Naught.so (VST2)>
set -euo pipefail

here=$(cd "$(dirname "${BASH_SOURCE[0]}")" && pwd)
vst3_bundle=$1
vst2_module=$2
ardour_lib=/usr/lib/ardour7
python=/usr/bin/python3

for tool in ardour7-lua "$ardour_lib/ardour-vst-scanner" "$ardour_lib/ardour-vst3-scanner" "$python"; do
  if ! command -v "$tool" > /dev/null; then
    echo "SKIP: $tool is not installed (Debian packages ardour, python3)"
    exit 77
  fi
done

work=$(mktemp -d "${TMPDIR:-/tmp}/tarvo-ardour.XXXXXX")
trap 'rm -rf "$work"' EXIT

# Everything Ardour and the plug-in write (caches, configuration, presets, preferences)
# stays below $work.
export HOME=$work/home
export XDG_CONFIG_HOME=$HOME/.config XDG_CACHE_HOME=$HOME/.cache XDG_DATA_HOME=$HOME/.local/share
plugins=$work/plugins
mkdir -p "$HOME" "$plugins" "$XDG_CONFIG_HOME/ardour7/export"
cp "$vst2_module" "$plugins/"
cp -R "$vst3_bundle" "$plugins/"
cp "$here"/export/* "$XDG_CONFIG_HOME/ardour7/export/"

# Ardour trusts a cache file only when its time stamp, in whole seconds, is later than
# the module's, and the scanners stamp it with the time of the scan: modules copied in
# the same second as the scan would be skipped without a word. Date the copies back.
find "$plugins" -exec touch -d "1 minute ago" {} +

# Output of Ardour and its scanners that says nothing about the plug-in.
quiet() {
  grep -v -e 'MP3 encoder' -e "Ignored format '.*MP3" -e 'Falling back to Reasonable Synth' \
          -e 'Butler drops pool trash' -e 'queue call-slot using functor' "$1" || true
}

scan() {
  local log=$work/scan.log
  if ! LD_LIBRARY_PATH=$ardour_lib "$@" > "$log" 2>&1; then
    echo "FAIL $* exited with $?"
    quiet "$log"
    exit 1
  fi
}
scan "$ardour_lib/ardour-vst-scanner" -q "$plugins/$(basename "$vst2_module")"
scan "$ardour_lib/ardour-vst3-scanner" -q "$plugins/$(basename "$vst3_bundle")"

export LXVST_PATH=$plugins VST3_PATH=$plugins

# One ardour7-lua run; its checks are printed, the rest of its output only on failure.
run_session() {
  local log=$work/$1.log status=0
  ardour7-lua "$here/tarvo-session.lua" "$@" > "$log" 2>&1 || status=$?
  grep -E '^(ok|FAIL|     )' "$log" || true
  if [ "$status" -ne 0 ] || ! grep -q '^RESULT pass' "$log"; then
    if [ "$status" -ne 0 ]; then
      echo "FAIL ardour7-lua $1 exited with $status; its output:"
    else
      echo "FAIL ardour7-lua $1: checks failed; its output:"
    fi
    quiet "$log" | grep -v -E '^(ok|FAIL) '
    return 1
  fi
}

session=$work/session
exports=$work/export
failed=0

run_session create "$session" "$exports" || failed=1

while read -r _ file frames channels rule label; do
  "$python" "$here/wav_check.py" "$file" "$frames" "$channels" "$rule" "$label" || failed=1
done < <(grep '^EXPORT ' "$work/create.log" || true)

if grep -q '^ok   session saved' "$work/create.log"; then
  "$python" "$here/strip_session.py" "$session/tarvo.ardour" "$session/tarvo-plugin-state.ardour" || failed=1
  run_session reload "$session" tarvo tarvo-plugin-state || failed=1
fi

[ "$failed" -eq 0 ] && echo "PASS Ardour host test"
exit "$failed"
