#!/bin/sh
# Runs a command on a private X display (Xvfb) with OpenGL, for the editor tests that
# show a window:
#   tests/editor/run-with-display.sh TarvoTests --gtest_filter='Editor.ShownWindow*'
#
# Without a window manager an X server lacks the WM_* and _NET_WM_* atoms, which JUCE
# looks up "if they exist" and then uses unchecked: showing a window then ends the
# process with a BadAtom error. The atoms are interned first (xprop, x11-utils), and
# -noreset keeps them once that client has gone.
set -eu

if [ "${TARVO_DISPLAY_READY:-}" != 1 ]; then
    export TARVO_DISPLAY_READY=1
    exec xvfb-run -a -s "-noreset -screen 0 1920x1080x24" "$0" "$@"
fi

for atom in WM_PROTOCOLS WM_TAKE_FOCUS WM_DELETE_WINDOW WM_CHANGE_STATE WM_STATE \
            _NET_WM_PING _NET_WM_WINDOW_TYPE _NET_WM_WINDOW_TYPE_NORMAL _NET_WM_WINDOW_TYPE_COMBO \
            _NET_WM_STATE _NET_WM_STATE_HIDDEN _NET_WM_ALLOWED_ACTIONS _NET_FRAME_EXTENTS _MOTIF_WM_HINTS; do
    xprop -root -f "$atom" 32c -set "$atom" 0
    xprop -root -remove "$atom"
done

exec "$@"
