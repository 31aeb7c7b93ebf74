#!/usr/bin/env bash
# Takes a picture of the editor's main window on a virtual X display (Xvfb):
#
#   tests/editor/app/editor-screenshot.sh [path of dravo-editor] [output PNG] [console id] [touch PNG]
#
# Defaults: build/src/editor/dravo-editor, editor-screenshot.png in the current folder and console
# id 2. With a touch PNG, the surface window's small Meters key is clicked afterwards and the
# touch-screen window that comes up is taken as well (needs xdotool). The
# editor runs with a private home (settings, logs and data in a temporary folder, never the real
# home), skips the set-up dialog, and is ended with SIGTERM once the picture is taken. Needs
# Xvfb, xwininfo and ImageMagick's import (packages xvfb, x11-apps, imagemagick); the display is
# started by tests/support/xvfbrun.sh on a display number whose lock Xvfb could take.
set -euo pipefail

ROOT="$(cd "$(dirname "${BASH_SOURCE[0]}")/../../.." && pwd)"
PROGRAM="$(realpath "${1:-$ROOT/build/src/editor/dravo-editor}")"
OUT="$(realpath -m "${2:-editor-screenshot.png}")"
CONSOLE_ID="${3:-2}"
TOUCH_OUT="${4:+$(realpath -m "$4")}"
if [ "$CONSOLE_ID" = 3 ]; then CONSOLE="Dravo-140"; else CONSOLE="Dravo-50"; fi
TITLE="$CONSOLE Editor Surface"

if [ "${VX_SCREENSHOT_INSIDE_XVFB:-}" != 1 ]; then
  for tool in Xvfb xwininfo import; do
    command -v "$tool" >/dev/null || { echo "editor-screenshot: $tool is not installed" >&2; exit 1; }
  done
  HOME_DIR="$(mktemp -d)"
  trap 'rm -rf "$HOME_DIR"' EXIT
  mkdir -p "$HOME_DIR/config/Vessmark" "$HOME_DIR/run"
  chmod 700 "$HOME_DIR/run"
  printf '[Setup]\nAskConsoleIDOnStart=false\nConsoleID=%s\n' "$CONSOLE_ID" \
    > "$HOME_DIR/config/Vessmark/Dravo Editor 1.0.conf"
  # Loopback only: the TCP server on a port of its own, the find requests to 127.0.0.1.
  export HOME="$HOME_DIR" XDG_CONFIG_HOME="$HOME_DIR/config" XDG_DATA_HOME="$HOME_DIR/data" \
         XDG_CACHE_HOME="$HOME_DIR/cache" XDG_RUNTIME_DIR="$HOME_DIR/run" \
         VX_TCP_PORT="${VX_TCP_PORT:-$(shuf -i 40000-59999 -n 1)}" VX_DISCOVERY_DESTINATION=127.0.0.1 \
         VX_DISCOVERY_PORT="${VX_DISCOVERY_PORT:-$(shuf -i 40000-59999 -n 1)}" VX_SCREENSHOT_INSIDE_XVFB=1 \
         QT_QPA_PLATFORM=xcb QT_ENABLE_HIGHDPI_SCALING=0 QT_FONT_DPI=96
  exec sh "$ROOT/tests/support/xvfbrun.sh" "$0" "$PROGRAM" "$OUT" "$CONSOLE_ID" $TOUCH_OUT
fi

"$PROGRAM" >"$HOME/editor.log" 2>&1 &
PID=$!
WID=""
# Up to 90 s for the window: a sanitizer build starts several times slower.
for _ in $(seq 1 900); do
  WID="$(xwininfo -root -tree 2>/dev/null | awk -v t="\"$TITLE\"" 'index($0, t) {print $1; exit}')"
  # A window is made before it is mapped; it can be taken once it is viewable.
  [ -n "$WID" ] && xwininfo -id "$WID" 2>/dev/null | grep -q "IsViewable" && break
  WID=""
  kill -0 "$PID" 2>/dev/null || { echo "editor-screenshot: the editor ended early" >&2; cat "$HOME/editor.log" >&2; exit 1; }
  sleep 0.1
done
if [ -z "$WID" ]; then
  echo "editor-screenshot: no window titled \"$TITLE\"" >&2
  kill "$PID"; wait "$PID" || true
  exit 1
fi
# The window is taken once two pictures in a row are the same: its first paints are in.
# (PPM keeps no time stamps, so equal pictures are equal files.)
take_settled() {
  local window="$1" out="$2" previous="$HOME/previous.ppm" current="$HOME/current.ppm"
  # A picture that cannot be read yet (the window is still being mapped) counts as not settled.
  import -window "$window" "ppm:$previous" 2>/dev/null || rm -f "$previous"
  for _ in $(seq 1 100); do
    sleep 0.2
    import -window "$window" "ppm:$current" 2>/dev/null || { rm -f "$current"; continue; }
    if [ -f "$previous" ] && cmp -s "$current" "$previous"; then
      import -window "$window" "$out"
      return 0
    fi
    mv "$current" "$previous"
  done
  echo "editor-screenshot: the picture of window $window did not settle" >&2
  return 1
}
take_settled "$WID" "$OUT"
if [ -n "$TOUCH_OUT" ]; then
  # The Meters key of the small TFT strip: at (967, 69) on the surface, which lies under the
  # menu bar (the window's height less the surface's 709).
  HEIGHT="$(xwininfo -id "$WID" | awk '/Height:/ {print $2}')"
  # A click that comes while the program is still busy building its surface can miss the key:
  # it is given again every 5 s until the touch-screen window shows (up to 60 s).
  TOUCH_WID=""
  for _ in $(seq 1 12); do
    xdotool mousemove --window "$WID" 967 $((HEIGHT - 709 + 69)) click 1
    for _ in $(seq 1 50); do
      TOUCH_WID="$(xwininfo -root -tree 2>/dev/null | awk -v t="\"$CONSOLE Editor\"" 'index($0, t) {print $1; exit}')"
      [ -n "$TOUCH_WID" ] && xwininfo -id "$TOUCH_WID" | grep -q "IsViewable" && break 2
      TOUCH_WID=""
      sleep 0.1
    done
  done
  if [ -z "$TOUCH_WID" ]; then
    echo "editor-screenshot: no touch-screen window after the TFT key" >&2
    kill "$PID"; wait "$PID" || true
    exit 1
  fi
  take_settled "$TOUCH_WID" "$TOUCH_OUT"
  echo "editor-screenshot: $TOUCH_OUT"
fi
kill -TERM "$PID"
wait "$PID"
echo "editor-screenshot: $OUT"
