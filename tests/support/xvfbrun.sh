#!/bin/sh
# xvfbrun.sh <program> [arguments...]: runs the program on a virtual X display of its own and ends
# the display afterwards; the program's exit status is the script's. The display number is drawn at
# random from 200-1199 and given to Xvfb, which takes its lock file (/tmp/.X<n>-lock) atomically and
# refuses a number another server holds ("Server is already active"); then the next number is
# drawn. So tests started at the same moment each get a display of their own. (Xvfb's -displayfd is
# not used: with it Xvfb skips the lock file, and in a private network namespace, as the tests run
# in, it takes a number a server outside holds and removes that server's socket file.)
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
# An X server that finds SIGUSR1 ignored sends it to its parent once it takes connections.
ready=0
trap 'ready=1' USR1
display=
attempt=0
while [ -z "$display" ] && [ "$attempt" -lt 20 ]; do
    attempt=$((attempt + 1))
    number=$(($(od -An -N2 -tu2 /dev/urandom) % 1000 + 200))
    ready=0
    (trap '' USR1; exec Xvfb ":$number" -screen 0 1024x768x24 -nolisten tcp 2>"$dir/log") &
    xvfb=$!
    # Up to 30 s (a loaded machine), in steps of 50 ms.
    steps=0
    while [ "$ready" = 0 ] && [ "$steps" -lt 600 ] && kill -0 "$xvfb" 2>/dev/null; do
        sleep 0.05
        steps=$((steps + 1))
    done
    if [ "$ready" = 1 ] && kill -0 "$xvfb" 2>/dev/null; then
        display=$number
    else
        kill "$xvfb" 2>/dev/null || true
        wait "$xvfb" 2>/dev/null || true
        xvfb=
        grep -q "already active" "$dir/log" || break
    fi
done
if [ -z "$display" ]; then
    echo "xvfbrun.sh: Xvfb did not start:" >&2
    cat "$dir/log" >&2
    exit 1
fi
# No session bus on the virtual display: without an address the accessibility bridge of the first
# widget has the bus library fork a launcher and wait for it with no limit (in the sanitizer build
# the forked child can stop on an allocator lock another thread held at the fork, and the program
# never starts). "disabled:" makes the bus library give up at once; a bus of the caller's is kept.
DBUS_SESSION_BUS_ADDRESS=${DBUS_SESSION_BUS_ADDRESS:-disabled:}
export DBUS_SESSION_BUS_ADDRESS
status=0
DISPLAY=":$display" "$@" || status=$?
exit "$status"
