#!/bin/sh
# The real programs on a virtual X server, in a copy of the laid-out suite folder: a launcher killed with
# SIGKILL does not keep the next one from showing its menu; the launcher, started from another folder,
# starts the soft-sign drill in the suite folder on a left click on menu item 7 and ends; the drill's "х"
# starts the launcher again in the suite folder and ends. Menu items 13, 14, 15 and 17 likewise start the
# picture-choice drills, which take a pick on a marker button and return, menu items 16 and 18 the matching
# drills, which take an answer typed into their boxes and return, and menu items 1 and 5 the typed-answer
# drills, which take "Старт" (and in lukrena3 Enter on the empty answer box asks for an answer) and return.
# A drill started from another folder returns to a launcher in the suite folder too. A double click on a
# menu item starts one drill, and a double click on a drill's "х" one launcher.
# Usage: e2e_launcher.sh <laid-out suite folder>
set -eu

suite=$1
. "$(dirname "$0")/e2e_lib.sh"
for program in Zembrola lukrena5/lukrena5 sinonim/sinonim antonim/antonim frazeolog/frazeolog \
    spilnokorenevi/spilnokorenevi lukrena/lukrena lukrena3/lukrena3; do
    [ -x "$suite/$program" ] || fail "the suite in $suite is not built: $program is missing"
done
start_x_server 1280x1024

# double_click_at <pid> <left> <top>: a double click that reaches the program as on a busy computer: the
# program is held while both clicks arrive, so that they wait together in its queue.
double_click_at() {
    kill -STOP "$1"
    xdotool mousemove "$((X + $2 / 15))" "$((Y + $3 / 15))" click --repeat 2 --delay 50 1
    sleep 0.2
    kill -CONT "$1"
}
# click_on <pid> <clicks> <left> <top>: one click, or a double click.
click_on() {
    if [ "$2" -eq 2 ]; then double_click_at "$1" "$3" "$4"; else click_at "$3" "$4"; fi
}
# instances <program>: how many processes of that program file of the suite copy run.
instances() {
    count=0
    for exe in /proc/[0-9]*/exe; do
        [ "$(readlink "$exe" 2>/dev/null)" = "$work/suite/$1" ] || continue
        pid=${exe#/proc/}
        ! running "${pid%/exe}" || count=$((count + 1))
    done
    echo "$count"
}
# one_of <program>: a moment after its window showed, exactly one process of the program runs.
one_of() {
    sleep 1
    count=$(instances "$1")
    [ "$count" -eq 1 ] || fail "a double click started $count processes of $1"
}

cp -R "$suite" "$work/suite"
mkdir "$work/elsewhere"
cd "$work/suite"

# A launcher killed with SIGKILL leaves its lock file behind, and stays a zombie under a parent that does
# not wait for it; the next launcher shows its menu all the same.
sh -c './Zembrola & echo $! >"$1"; exec sleep 600' sh "$work/killed" &
pids="$pids $!"
wait_for "the launcher to be killed did not start" test -s "$work/killed"
killed=$(cat "$work/killed")
pids="$pids $killed"
menu_of "$killed"
kill -KILL "$killed"
wait_for "the killed launcher did not end" ended "$killed"
wait_for "the killed launcher's window stayed" not_shown Zembrola

# Started from another folder, as a desktop shortcut does.
cd "$work/elsewhere"
"$work/suite/Zembrola" &
launcher=$!
pids="$pids $launcher"
menu_of "$launcher"
echo "a launcher killed with SIGKILL did not keep the next one from showing its menu"

# start_drill <item top> <item width> <drill> [<clicks>]: a left click in the middle of the menu item (left
# 1200, 330 high) starts the drill in the suite folder, and the launcher ends.
start_drill() {
    click_on "$launcher" "${4:-1}" $((1200 + $2 / 2)) $(($1 + 330 / 2))
    window_of "$3"
    drill=$(xdotool getwindowpid "$window")
    pids="$pids $drill"
    wait_for "the launcher did not end after starting $3" ended "$launcher"
    cwd_is "$drill" "$work/suite" || fail "$3 does not run in the suite folder"
}
# back_to_launcher <close left> <close top> <drill> [<clicks>]: the drill's "х" (375 x 360) starts the
# launcher again in the suite folder, and the drill ends.
back_to_launcher() {
    click_on "$drill" "${4:-1}" $(($1 + 375 / 2)) $(($2 + 360 / 2))
    window_of Zembrola
    launcher=$(xdotool getwindowpid "$window")
    pids="$pids $launcher"
    wait_for "$3 did not end after starting the launcher" ended "$drill"
    cwd_is "$launcher" "$work/suite" || fail "the launcher that $3 started does not run in the suite folder"
}

# Menu item 7 (top 4575, 3255 wide).
start_drill 4575 3255 lukrena5
echo "menu item 7 of a launcher started from another folder started lukrena5 in the suite folder"
back_to_launcher 12600 100 lukrena5
echo "the drill's \"х\" started the launcher again in the suite folder and the drill ended"

# Double clicks: on menu item 7, then on the drill's "х".
start_drill 4575 3255 lukrena5 2
one_of lukrena5/lukrena5
back_to_launcher 12600 100 lukrena5 2
one_of Zembrola
no_message || fail "the launcher that a double click on \"х\" started warned of another launcher"
echo "a double click on a menu item started one drill, and a double click on its \"х\" one launcher"

# picture_drill <menu item> <item top> <item width> <drill> <"Старт" left> <"Старт" top> <marker left> <marker top>:
# the menu item starts the drill, which takes "Старт" (1815 x 615) and a pick on its first marker button
# (855 x 855); its "х" (left 12600, top 120) returns to the launcher.
picture_drill() {
    start_drill "$2" "$3" "$4"
    click_at $(($5 + 1815 / 2)) $(($6 + 615 / 2))
    click_at $(($7 + 855 / 2)) $(($8 + 855 / 2))
    sleep 0.3
    running "$drill" || fail "$4 ended after a pick"
    back_to_launcher 12600 120 "$4"
    echo "menu item $1 started $4, which took a pick and returned to the launcher"
}
picture_drill 13 6960 1695 sinonim 5700 6840 1200 3720
picture_drill 14 7290 1695 antonim 5640 7320 3120 3240
picture_drill 15 7980 8055 frazeolog 5640 7200 3270 3480
picture_drill 17 9070 4935 spilnokorenevi 5700 6840 1200 3720

# matching_drill <menu item> <item top> <item width> <drill>: the menu item starts the drill, which takes
# "Старт" (left 5760, top 8160) and four characters typed into its answer boxes, then Enter on
# "Перевірка"; its "х" (left 12600, top 100) returns to the launcher.
matching_drill() {
    start_drill "$2" "$3" "$4"
    click_at $((5760 + 1815 / 2)) $((8160 + 615 / 2))
    sleep 0.3
    xdotool type --delay 50 1234
    xdotool key Return
    sleep 0.3
    running "$drill" || fail "$4 ended after a check"
    back_to_launcher 12600 100 "$4"
    echo "menu item $1 started $4, which took an answer and returned to the launcher"
}
matching_drill 16 8310 8655 frazeologizm
matching_drill 18 9405 2175 lukrena9

# Menu item 1 starts lukrena, which takes "Старт" (left 5760, top 7200) and returns.
start_drill 2600 5535 lukrena
click_at $((5760 + 1815 / 2)) $((7200 + 615 / 2))
sleep 0.3
running "$drill" || fail "lukrena ended after \"Старт\""
back_to_launcher 12600 100 lukrena
echo "menu item 1 started lukrena, which took \"Старт\" and returned to the launcher"

# Menu item 5 starts lukrena3; after "Старт" (left 5670, top 6960) the answer box holds the focus, and Enter
# on it while it is empty shows the message "Помилка користувача", which Enter closes again.
start_drill 3915 6015 lukrena3
click_at $((5670 + 1815 / 2)) $((6960 + 615 / 2))
sleep 0.3
xdotool key Return
wait_for "Enter on the empty answer box of lukrena3 showed no message" message
xdotool key Return
wait_for "Enter did not close the message of lukrena3" no_message
back_to_launcher 12600 100 lukrena3
echo "menu item 5 started lukrena3, which asked for an answer on Enter and returned to the launcher"

# The launcher's own "х" (left 13560, top 120, 375 x 360) ends it.
click_at $((13560 + 375 / 2)) $((120 + 360 / 2))
wait_for "the launcher did not end on its \"х\"" ended "$launcher"
echo "the launcher's \"х\" ended it"

# A drill started from another folder returns to a launcher in the suite folder, whose menu starts drills.
"$work/suite/lukrena5/lukrena5" &
drill=$!
pids="$pids $drill"
window_of lukrena5
back_to_launcher 12600 100 lukrena5
start_drill 4575 3255 lukrena5
echo "a drill started from another folder returned to the launcher in the suite folder, which started it again"

# The programs that ended by themselves ended without a sanitizer report.
sanitizer_reports
