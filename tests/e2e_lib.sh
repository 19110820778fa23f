# What the end-to-end tests share (sourced, not run): a private virtual X server, a private instance lock,
# sanitizer reports, and waiting for, finding and clicking the windows of the real programs.
# start_x_server <width>x<height> starts the server and sets the environment; the test ends with it.

skip() { echo "SKIPPED: $*"; exit 77; }
fail() { echo "FAILED: $*" >&2; exit 1; }

command -v Xvfb >/dev/null 2>&1 || skip "no X server can be started: Xvfb is not installed (Debian package xvfb)"
command -v xdotool >/dev/null 2>&1 || fail "xdotool is not installed (Debian package xdotool; scripts/install-deps)"
command -v xprop >/dev/null 2>&1 || fail "xprop is not installed (Debian package x11-utils; scripts/install-deps)"

work=$(mktemp -d)
pids=""
xvfb=""
cleanup() {
    for pid in $pids; do kill "$pid" 2>/dev/null || true; done
    # Programs that the test did not get to know die with the X server they draw on.
    [ -z "$xvfb" ] || kill "$xvfb" 2>/dev/null || true
    wait 2>/dev/null || true
    rm -rf "$work"
}
trap cleanup EXIT
trap 'exit 1' INT TERM HUP

start_x_server() {
    # The X server picks a free display and writes its number once it is ready. It must not reset when
    # its last client leaves (the launcher ends before the drill it started connects), or a program that
    # starts in that moment finds no display.
    Xvfb -displayfd 3 -screen 0 "$1x24" -nolisten tcp -noreset 3>"$work/display" 2>"$work/xvfb.log" &
    xvfb=$!
    tries=0
    until grep -q '^[0-9]' "$work/display" 2>/dev/null; do
        kill -0 "$xvfb" 2>/dev/null || skip "no X server can be started: $(tail -n 3 "$work/xvfb.log")"
        tries=$((tries + 1))
        [ "$tries" -le 100 ] || skip "no X server can be started: Xvfb gave no display within 10 s"
        sleep 0.1
    done
    export DISPLAY=":$(head -n 1 "$work/display")"
    export QT_QPA_PLATFORM=xcb
    # A private temporary folder keeps the launcher's instance lock apart from any launcher that runs here.
    export TMPDIR="$work/tmp"
    export XDG_RUNTIME_DIR="$work/run"
    mkdir -p "$TMPDIR" && mkdir -m 700 "$XDG_RUNTIME_DIR"
    # In the sanitizer build every program writes what its sanitizers find here; the test fails on any
    # report.
    mkdir "$work/sanitizer"
    export ASAN_OPTIONS="log_path=$work/sanitizer/asan" UBSAN_OPTIONS="log_path=$work/sanitizer/ubsan"
}
sanitizer_reports() {
    for report in "$work"/sanitizer/*; do
        [ -e "$report" ] || continue
        cat "$report" >&2
        fail "a program of the suite met a fault that its sanitizers report (above)"
    done
}

# running <pid>: the process exists and has not ended (an ended child stays a zombie until reaped).
running() {
    state=$(sed -n 's/^State:[[:space:]]*\([A-Z]\).*/\1/p' "/proc/$1/status" 2>/dev/null)
    [ -n "$state" ] && [ "$state" != Z ]
}
# wait_for <what> <command...>: polls the command for up to 20 s.
wait_for() {
    what=$1
    shift
    tries=0
    until "$@"; do
        tries=$((tries + 1))
        [ "$tries" -le 200 ] || fail "$what"
        sleep 0.1
    done
}
# window_of <class>: sets $window and its place $X, $Y and size $WIDTH, $HEIGHT once a window of the
# program shows.
shown() { window=$(xdotool search --onlyvisible --classname "^$1\$" 2>/dev/null | head -n 1) && [ -n "$window" ]; }
window_of() {
    wait_for "no window of $1 showed" shown "$1"
    eval "$(xdotool getwindowgeometry --shell "$window")"
}
not_shown() { ! shown "$1"; }
ended() { ! running "$1"; }
# click_at <left> <top> in twips from the window's top-left corner: 15 twips to the pixel, or, where the
# test sets $window_twips to the width of a window shown scaled, as many to its $WIDTH pixels.
click_at() {
    pixels=1 twips=15
    [ -z "${window_twips:-}" ] || { pixels=$WIDTH twips=$window_twips; }
    xdotool mousemove "$((X + $1 * pixels / twips))" "$((Y + $2 * pixels / twips))" click 1
}

# owned <window>: the window names an owner (WM_TRANSIENT_FOR), above which window managers keep it.
owned() { xprop -id "$1" WM_TRANSIENT_FOR | grep -q 'window id'; }
# off_task_bar <window>: the window asks the task bar to leave it out.
off_task_bar() { xprop -id "$1" _NET_WM_STATE | grep -q '_NET_WM_STATE_SKIP_TASKBAR'; }
# no_task_bar_button <window> <what>: the window has no task-bar button, and no owner either.
no_task_bar_button() {
    ! owned "$1" || fail "$2 is owned by another window, which window managers keep it above"
    off_task_bar "$1" || fail "$2 does not ask to be left out of the task bar"
}
# above <window> <other>: the first window stands in front of the second (the server lists the top first).
above() {
    stack=$(xwininfo -root -children)
    first=$(echo "$stack" | grep -n "^ *$(printf '0x%x' "$1") " | cut -d: -f1)
    second=$(echo "$stack" | grep -n "^ *$(printf '0x%x' "$2") " | cut -d: -f1)
    [ -n "$first" ] && [ -n "$second" ] && [ "$first" -lt "$second" ]
}
# focused <window>: the window has the keys.
focused() { [ "$(xdotool getwindowfocus)" = "$1" ]; }

# message: a message box "Помилка користувача" shows.
message() { xdotool search --onlyvisible --name '^Помилка користувача$' >/dev/null 2>&1; }
no_message() { ! message; }
# menu_of <pid>: the window that shows is the menu, not the warning about a second launcher.
menu_of() {
    window_of Zembrola
    running "$1" || fail "the launcher ended before its window showed"
    no_message || fail "the launcher warned of a second launcher that does not run"
}
# cwd_is <pid> <folder>: the process runs in that folder.
cwd_is() { [ "$(readlink "/proc/$1/cwd")" = "$2" ]; }
