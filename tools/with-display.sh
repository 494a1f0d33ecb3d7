#!/usr/bin/env bash
# Runs a command with an X display, so the tests that need one (the GL renderer's golden
# scenes) run instead of being skipped: the caller's DISPLAY when it has one, otherwise a
# virtual display started on the first free number and stopped afterwards. make test uses it
# for the normal build only: with a display SDL reaches D-Bus and the GL driver, whose
# never-freed memory the sanitizer build would report as leaks.
set -euo pipefail

if [[ -n "${DISPLAY:-}" ]]; then
  exec "$@"
fi
number=90
while [[ -e /tmp/.X11-unix/X$number || -e /tmp/.X$number-lock ]]; do
  number=$((number + 1))
done
Xvfb ":$number" -screen 0 1280x1024x24 -nolisten tcp >/dev/null 2>&1 &
xvfb=$!
trap 'kill "$xvfb" 2>/dev/null || true; wait "$xvfb" 2>/dev/null || true' EXIT
for _ in $(seq 50); do
  [[ -e /tmp/.X11-unix/X$number ]] && break
  kill -0 "$xvfb" 2>/dev/null || { echo "with-display: Xvfb :$number did not start" >&2; exit 1; }
  sleep 0.1
done
DISPLAY=":$number" "$@"
