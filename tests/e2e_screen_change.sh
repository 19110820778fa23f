#!/bin/sh
# A screen whose area for windows changes under the running programs (a projector plugged in and out, as
# the panel's area that a window manager tells): on a virtual X server of 1280 x 1024 pixels, the soft-sign
# drill shows one pixel per pixel; once the area shrinks to 800 x 570 pixels it shows scaled down inside
# it, with the keys, and takes clicks where its controls are drawn: "Правила", which shows only after
# "Старт", opens the rules window over it; once the area is large again, both show one pixel per pixel
# inside it, the rules window with the keys, and the drill's "х" returns to the menu.
# Usage: e2e_screen_change.sh <laid-out suite folder>
set -eu

suite=$1
. "$(dirname "$0")/e2e_lib.sh"
for program in Zembrola lukrena5/lukrena5; do
    [ -x "$suite/$program" ] || fail "the suite in $suite is not built: $program is missing"
done
start_x_server 1280x1024
# work_area <width> <height>: what a window manager says of the area left for windows.
work_area() { xprop -root -f _NET_WORKAREA 32c -set _NET_WORKAREA "0, 0, $1, $2"; }
xprop -root -f _NET_SUPPORTED 32a -set _NET_SUPPORTED _NET_WORKAREA
work_area 1280 1024

cp -R "$suite" "$work/suite"
cd "$work/suite"

# sized <width> <height>: a window of the drill of that size shows ($window, $X, $Y, $WIDTH, $HEIGHT).
sized() {
    for candidate in $(xdotool search --onlyvisible --classname '^lukrena5$' 2>/dev/null); do
        eval "$(xdotool getwindowgeometry --shell "$candidate")"
        [ "$WIDTH" -eq "$1" ] && [ "$HEIGHT" -eq "$2" ] && window=$candidate && return 0
    done
    return 1
}
# scaled_inside <width> <height>: a window of the drill, scaled down from that size, shows inside 800 x 570.
scaled_inside() {
    for candidate in $(xdotool search --onlyvisible --classname '^lukrena5$' 2>/dev/null); do
        eval "$(xdotool getwindowgeometry --shell "$candidate")"
        [ "$WIDTH" -lt "$1" ] && [ $((HEIGHT * $1 / WIDTH - $2)) -le 2 ] && [ $(($2 - HEIGHT * $1 / WIDTH)) -le 2 ] &&
            [ "$X" -ge 0 ] && [ "$Y" -ge 0 ] && [ $((X + WIDTH)) -le 800 ] && [ $((Y + HEIGHT)) -le 570 ] &&
            window=$candidate && return 0
    done
    return 1
}
# inside_large: the window lies inside 1280 x 1024.
inside_large() {
    [ "$X" -ge 0 ] && [ "$Y" -ge 0 ] && [ $((X + WIDTH)) -le 1280 ] && [ $((Y + HEIGHT)) -le 1024 ] ||
        fail "a window of lukrena5 (${WIDTH}x$HEIGHT at $X,$Y) does not lie inside the 1280 x 1024 pixels"
}

./lukrena5/lukrena5 &
drill=$!
pids="$pids $drill"
wait_for "lukrena5 showed no window of 877 x 642 pixels" sized 877 642
# "Старт" at 5670, 6960 (1815 x 615).
click_at $((5670 + 1815 / 2)) $((6960 + 615 / 2))
sleep 0.3

work_area 800 570
wait_for "lukrena5 did not show scaled down inside the 800 x 570 pixels left for windows" scaled_inside 877 642
drill_window=$window
wait_for "lukrena5, shown scaled down, did not get the keys" focused "$drill_window"
# "Правила" at 240, 600 (1815 x 615); the rules window is 775 x 583 pixels.
window_twips=13155
click_at $((240 + 1815 / 2)) $((600 + 615 / 2))
wait_for "\"Правила\" of lukrena5, clicked where drawn, showed no rules window inside the 800 x 570 pixels" \
    scaled_inside 775 583
echo "lukrena5 showed scaled down once the area for windows shrank, and \"Правила\" opened its rules window"

work_area 1280 1024
wait_for "the rules window of lukrena5 did not show one pixel per pixel once the area was large again" sized 775 583
inside_large
wait_for "the rules window of lukrena5 did not keep the keys" focused "$window"
wait_for "lukrena5 did not show one pixel per pixel once the area was large again" sized 877 642
inside_large
window_twips=
# The drill's "х" at 12600, 100 (375 x 360).
click_at $((12600 + 375 / 2)) $((100 + 360 / 2))
window_of Zembrola
pids="$pids $(xdotool getwindowpid "$window")"
wait_for "lukrena5 did not end on its \"х\"" ended "$drill"
echo "once the area was large again, lukrena5 and its rules window showed one pixel per pixel, and the drill's" \
    "\"х\" returned to the menu"

sanitizer_reports
