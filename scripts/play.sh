#!/usr/bin/env bash
# Opens the game: the desktop window when a display is there, otherwise says how to run headless.
set -euo pipefail
bin=build/release/restaurant
if [ -z "${DISPLAY:-}" ] && [ -z "${WAYLAND_DISPLAY:-}" ]; then
  echo "No display found: run headless with '$bin --headless --frames 600', or start an X server." >&2
  exit 1
fi
exec "$bin" "$@"
