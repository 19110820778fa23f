#!/bin/sh
# The real programs on a small screen: a virtual X server of 800 x 600 pixels whose lowest 30 pixels a
# panel takes. The menu (954 x 716 pixels) and the drills show scaled down, wholly inside the rest of the
# screen, and take clicks where their controls are drawn: a menu item starts a drill; in sinonim, whose
# item file holds one item, "Старт", a pick and then the result button return to the menu; in lukrena
# "Правила" opens the rules window, which lies inside the screen too, centred over the drill; once the drill
# is brought in front of it, "Правила" brings it in front again, with the keys; its "Закрити" closes it and
# the drill's "х" returns to the menu; the menu's "х" ends it. The menu and the rules window have no
# task-bar button and no owner.
# Usage: e2e_small_screen.sh <laid-out suite folder>
set -eu

suite=$1
. "$(dirname "$0")/e2e_lib.sh"
for program in Zembrola sinonim/sinonim lukrena/lukrena; do
    [ -x "$suite/$program" ] || fail "the suite in $suite is not built: $program is missing"
done
start_x_server 800x600
# The panel: what a window manager says of the area left for windows.
xprop -root -f _NET_SUPPORTED 32a -set _NET_SUPPORTED _NET_WORKAREA
xprop -root -f _NET_WORKAREA 32c -set _NET_WORKAREA "0, 0, 800, 570"

cp -R "$suite" "$work/suite"
printf '%s\n' "сміливий,боязкий,хоробрий,відважний,2" >"$work/suite/sinonim/slova.txt"
cd "$work/suite"

# scaled_window_of <class> <width in twips> <height in twips>: the window shows scaled down, in proportion,
# inside the area left for windows; clicks go to its controls as they are drawn.
scaled_window_of() {
    window_of "$1"
    window_twips=$2
    [ "$X" -ge 0 ] && [ "$Y" -ge 0 ] && [ $((X + WIDTH)) -le 800 ] && [ $((Y + HEIGHT)) -le 570 ] ||
        fail "the window of $1 (${WIDTH}x$HEIGHT at $X,$Y) does not lie inside the 800 x 570 pixels left for windows"
    [ $((WIDTH * 15)) -lt "$2" ] || fail "the window of $1 is not scaled down: $WIDTH pixels wide"
    [ $((HEIGHT * $2 / WIDTH - $3)) -le 30 ] && [ $(($3 - HEIGHT * $2 / WIDTH)) -le 30 ] ||
        fail "the window of $1 is not scaled in proportion: ${WIDTH}x$HEIGHT pixels"
}
menu() { scaled_window_of Zembrola 14310 10740; launcher=$(xdotool getwindowpid "$window"); pids="$pids $launcher"; }
# drill_from_menu <item top> <item width> <drill> <width> <height>: a click on the menu item (left 1200, 330
# high) starts the drill, and the launcher ends.
drill_from_menu() {
    click_at $((1200 + $2 / 2)) $(($1 + 330 / 2))
    scaled_window_of "$3" "$4" "$5"
    drill=$(xdotool getwindowpid "$window")
    pids="$pids $drill"
    wait_for "the launcher did not end after starting $3" ended "$launcher"
}
# back_to_menu <left> <top> <width> <height> <drill>: a click on the drill's button there starts the
# launcher again, and the drill ends.
back_to_menu() {
    click_at $(($1 + $3 / 2)) $(($2 + $4 / 2))
    menu
    wait_for "$5 did not end" ended "$drill"
}

./Zembrola &
pids="$pids $!"
menu
no_message || fail "the launcher warned of a second launcher that does not run"
no_task_bar_button "$window" "the menu"
echo "the menu shows scaled down inside the screen"

# Menu item 13 (top 6960, 1695 wide); "Старт" at 5700, 6840 (1815 x 615), the first marker button at
# 1200, 3720 (855 x 855), the result button at 3480, 7680 (6015 x 615).
drill_from_menu 6960 1695 sinonim 13155 9660
click_at $((5700 + 1815 / 2)) $((6840 + 615 / 2))
sleep 0.3
click_at $((1200 + 855 / 2)) $((3720 + 855 / 2))
sleep 0.3
back_to_menu 3480 7680 6015 615 sinonim
echo "sinonim showed scaled down and its result button, clicked where drawn, returned to the menu"

# Menu item 1 (top 2600, 5535 wide); "Старт" at 5760, 7200, "Правила" at 240, 600 (1815 x 615); the rules
# window (13290 x 10020) and its "Закрити" at 5858, 9480 (1575 x 495); "х" at 12600, 100 (375 x 360).
drill_from_menu 2600 5535 lukrena 13155 9630
drill_window=$window drill_x=$X drill_y=$Y drill_width=$WIDTH drill_height=$HEIGHT
in_drill() { X=$drill_x Y=$drill_y WIDTH=$drill_width window_twips=13155; }
click_at $((5760 + 1815 / 2)) $((7200 + 615 / 2))
sleep 0.3
click_at $((240 + 1815 / 2)) $((600 + 615 / 2))
rules_shown() { xdotool search --onlyvisible --classname '^lukrena$' | grep -vqx "$drill_window"; }
wait_for "\"Правила\" of lukrena showed no rules window" rules_shown
rules=$(xdotool search --onlyvisible --classname '^lukrena$' | grep -vx "$drill_window" | head -n 1)
eval "$(xdotool getwindowgeometry --shell "$rules")"
window=$rules
[ "$X" -ge 0 ] && [ "$Y" -ge 0 ] && [ $((X + WIDTH)) -le 800 ] && [ $((Y + HEIGHT)) -le 570 ] ||
    fail "the rules window of lukrena (${WIDTH}x$HEIGHT at $X,$Y) does not lie inside the screen"
[ $((2 * X + WIDTH - 2 * drill_x - drill_width)) -le 2 ] && [ $((2 * drill_x + drill_width - 2 * X - WIDTH)) -le 2 ] &&
    [ $((2 * Y + HEIGHT - 2 * drill_y - drill_height)) -le 2 ] &&
    [ $((2 * drill_y + drill_height - 2 * Y - HEIGHT)) -le 2 ] ||
    fail "the rules window of lukrena (${WIDTH}x$HEIGHT at $X,$Y) is not centred over the drill" \
        "(${drill_width}x$drill_height at $drill_x,$drill_y)"
no_task_bar_button "$rules" "the rules window of lukrena"
rules_x=$X rules_y=$Y rules_width=$WIDTH
# A click on the drill brings it in front (here, with no window manager, the test raises it); "Правила"
# then brings the rules window in front again, and gives it the keys.
xdotool windowraise "$drill_window"
wait_for "the drill of lukrena did not come in front of its rules window" above "$drill_window" "$rules"
in_drill
click_at $((240 + 1815 / 2)) $((600 + 615 / 2))
wait_for "\"Правила\" did not bring the rules window of lukrena in front of the drill" above "$rules" "$drill_window"
wait_for "\"Правила\" did not give the rules window of lukrena the keys" focused "$rules"
X=$rules_x Y=$rules_y WIDTH=$rules_width window_twips=13290
click_at $((5858 + 1575 / 2)) $((9480 + 495 / 2))
rules_hidden() { ! rules_shown; }
wait_for "\"Закрити\" did not close the rules window of lukrena" rules_hidden
in_drill
back_to_menu 12600 100 375 360 lukrena
echo "lukrena's rules window lay inside the screen, centred over the drill, came in front again on \"Правила\"," \
    "\"Закрити\" closed it, and the drill's \"х\" returned to the menu"

# The menu's "х" at 13560, 120 (375 x 360).
click_at $((13560 + 375 / 2)) $((120 + 360 / 2))
wait_for "the launcher did not end on its \"х\"" ended "$launcher"
echo "the menu's \"х\", clicked where drawn, ended it"

sanitizer_reports
