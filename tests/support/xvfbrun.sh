#!/bin/sh
# xvfbrun.sh <program> [arguments...]: runs the program on a virtual X display of its own and ends
# the display afterwards; the program's exit status is the script's. Xvfb picks the display number
# itself (-displayfd: the first number whose lock it can take), so tests started at the same moment
# each get a display of their own (xvfb-run -a looks for a free number first and then starts the
# server, and two runs starting together can both pick the same one).
set -eu
dir=$(mktemp -d "${TMPDIR:-/tmp}/vxxvfb.XXXXXX")
xvfb=
cleanup() {
    if [ -n "$xvfb" ]; then
        kill "$xvfb" 2>/dev/null || true
        wait "$xvfb" 2>/dev/null || true
    fi
    rm -rf "$dir"
}
trap cleanup EXIT
trap 'exit 143' TERM INT HUP
mkfifo "$dir/display"
Xvfb -displayfd 3 -screen 0 1024x768x24 -nolisten tcp 3>"$dir/display" 2>"$dir/log" &
xvfb=$!
display=
read -r display <"$dir/display" || true
if [ -z "$display" ]; then
    echo "xvfbrun.sh: Xvfb did not start:" >&2
    cat "$dir/log" >&2
    exit 1
fi
status=0
DISPLAY=":$display" "$@" || status=$?
exit "$status"
