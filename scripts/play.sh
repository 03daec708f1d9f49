#!/usr/bin/env bash
# Builds the game alone (not the tests or benchmarks) and opens its window: `make play` and
# `./play` both come here. Options go to the game, such as `./play --debug`. Without a display it
# says so and how to run headless; a display that cannot be opened ends with the game's message.
set -euo pipefail
cd "$(dirname "$0")/.."
bash scripts/install-deps.sh
cmake --preset release >/dev/null
cmake --build --preset release --target restaurant
bin=build/release/restaurant
if [ -z "${DISPLAY:-}" ] && [ -z "${WAYLAND_DISPLAY:-}" ]; then
  echo "No display found: run headless with '$bin --headless --frames 600', or start an X server." >&2
  exit 1
fi
exec "$bin" "$@"
