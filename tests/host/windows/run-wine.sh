#!/bin/sh
# Runs a Windows program under Wine, headless, in the prefix $WINEPREFIX.
#   run-wine.sh --init                            makes the prefix afresh
#   run-wine.sh [--as NAME.exe] PROGRAM.exe ARGS  runs the program (as a copy of that name)
# The working folder is the prefix's drive C:, so nothing a program writes relative to
# it leaves the prefix.
set -eu
: "${WINEPREFIX:?}"
export WINEPREFIX
wine=${TARVO_WINE:-/usr/lib/wine/wine64}
# No Mono and no Gecko: nothing here needs .NET or a browser, and Wine would offer to download them.
export WINEDLLOVERRIDES="mscoree,mshtml="
export WINEDEBUG="${WINEDEBUG:--all}"

if [ "$1" = --init ]; then
    rm -rf "$WINEPREFIX"
    mkdir -p "$WINEPREFIX"
    "$wine" wineboot --init
    exit 0
fi

if [ "$1" = --as ]; then
    copy="$WINEPREFIX/drive_c/host-names/$2"
    mkdir -p "$(dirname "$copy")"
    cp "$3" "$copy"
    shift 3
    set -- "$copy" "$@"
fi

cd "$WINEPREFIX/drive_c"
exec "$wine" "$@"
