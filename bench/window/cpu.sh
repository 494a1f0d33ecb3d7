#!/bin/sh
# The app's share of one core on the painting screen, idle and while a stroke is drawn, each over
# SECONDS (20) of CPU time read from /proc/<pid>/stat, in a 1152 x 768 window under a virtual
# display of its own. Usage: bench/window/cpu.sh [app] (default build/app/mossa-tibbet).
# Extra environment (SDL_RENDER_DRIVER=software, ...) passes through to the app.
set -eu
APP=${1:-build/app/mossa-tibbet}
SECONDS_EACH=${SECONDS_EACH:-20}
DISPLAY_NUMBER=${DISPLAY_NUMBER:-97}
export DISPLAY=:$DISPLAY_NUMBER

Xvfb "$DISPLAY" -screen 0 1280x1024x24 -nolisten tcp >/dev/null 2>&1 &
XVFB=$!
APP_PID=
cleanup() {
    [ -n "$APP_PID" ] && kill "$APP_PID" 2>/dev/null || true
    kill "$XVFB" 2>/dev/null || true
}
trap cleanup EXIT
sleep 1

"$APP" >/dev/null 2>&1 &
APP_PID=$!
# The splash and the title intro lead to home; Mossa's button (window 300, 400) opens the
# painting screen, whose first visit plays the drawers' choreography.
sleep "${HOME_AFTER:-25}"
xdotool mousemove 364 528 click 1
sleep 10

# utime + stime of the process, in clock ticks.
ticks() {
    awk '{ print $14 + $15 }' "/proc/$APP_PID/stat"
}
rss_kib() {
    awk '/^VmRSS/ { print $2 }' "/proc/$APP_PID/status"
}
share() {
    echo "$1 $2 $SECONDS_EACH $(getconf CLK_TCK)" |
        awk '{ printf "%.1f", 100.0 * ($2 - $1) / ($3 * $4) }'
}

before=$(ticks)
sleep "$SECONDS_EACH"
idle=$(share "$before" "$(ticks)")

# The window is centred on the 1280 x 1024 screen: its canvas lies at about 100..1000 x 150..850.
xdotool mousemove 200 300 mousedown 1
before=$(ticks)
end=$(($(date +%s) + SECONDS_EACH))
x=200
step=8
while [ "$(date +%s)" -lt "$end" ]; do
    x=$((x + step))
    if [ "$x" -gt 900 ] || [ "$x" -lt 200 ]; then
        step=$((-step))
    fi
    xdotool mousemove "$x" $((300 + (x % 400)))
done
painting=$(share "$before" "$(ticks)")
xdotool mouseup 1

echo "idle ${idle}% painting ${painting}% rss $(($(rss_kib) / 1024)) MiB"
