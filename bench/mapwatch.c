/*
 * mapwatch: starts one program on an X display and times its first window.
 *
 *   mapwatch [options] -- program [arguments]
 *
 * Before the start it selects SubstructureNotify on the root window, so it hears every top-level window
 * being created and mapped, and puts a DAMAGE object (raw rectangles) on each new top-level window as soon
 * as it is created, before the program can draw into it. A window belongs to the started process when its
 * _NET_WM_PID is that process.
 *
 * Reported times are milliseconds on CLOCK_MONOTONIC, counted from just before fork():
 *   map     the first MapNotify of a top-level, not override-redirect window of the process;
 *   damage  the first damage to that window after it was mapped: the first pixels the program put there;
 *   frame   the moment the damage since mapping first covers the whole window: the first complete frame
 *           has reached the server (one event when the program uses MIT-SHM, several when it sends the
 *           picture in pieces).
 * hwm_kb is VmHWM (peak resident set) of the process, read --hold-ms after the window was mapped.
 *
 * With --click X,Y it then moves the pointer to (X,Y) in the window's coordinates, presses and releases the
 * left button (XTEST) and times, from the release, the first window mapped by another process (the program
 * the click started), with its damage, frame and memory as above; its keys start with "click_". Given
 * several times, the clicks are made in turn, --pause-ms apart, and the last one is timed. With
 * --own-window the timed window is a further window of the started program itself (a dialog it opens).
 *
 * Output: one line of key=value pairs on standard output; "status" is ok or tells what went wrong.
 * Every process it started, and every orphan that came to it (it is a child subreaper), is killed and
 * reaped before it exits.
 */
#define _GNU_SOURCE
#include <errno.h>
#include <fcntl.h>
#include <poll.h>
#include <signal.h>
#include <stdio.h>
#include <stdlib.h>
#include <string.h>
#include <sys/prctl.h>
#include <sys/wait.h>
#include <time.h>
#include <dirent.h>
#include <unistd.h>
#include <xcb/damage.h>
#include <xcb/xcb.h>
#include <xcb/xtest.h>

enum { kMaxWindows = 512, kMaxClicks = 8 };

typedef struct {
    xcb_window_t id;
    int destroyed; /* the id may come back for a window of the next client */
    xcb_damage_damage_t damage;
    int mapped;           /* has been mapped at least once */
    double map_ms;        /* first map */
    int pid;              /* _NET_WM_PID, 0 when unknown */
    int override_redirect;
    int width, height;    /* size the coverage map was made for */
    unsigned char *cover; /* one byte per pixel: damaged since the first map */
    long covered;
    double damage_ms;     /* first damage after the first map, -1 when none */
    double frame_ms;      /* whole window covered, -1 when not yet */
} Window;

static xcb_connection_t *conn;
static xcb_window_t root;
static xcb_atom_t net_wm_pid;
static uint8_t damage_event;
static Window windows[kMaxWindows];
static int window_count;
static struct timespec start_time;
static double t0_ms; /* the moment of the spawn (or of the click) on the same clock */

static double now_ms(void)
{
    struct timespec t;
    clock_gettime(CLOCK_MONOTONIC, &t);
    return (double)(t.tv_sec - start_time.tv_sec) * 1e3 + (double)(t.tv_nsec - start_time.tv_nsec) / 1e6;
}

static void fail(const char *status)
{
    printf("status=%s\n", status);
    fflush(stdout);
}

static Window *find_window(xcb_window_t id)
{
    for (int i = 0; i < window_count; ++i)
        if (windows[i].id == id && !windows[i].destroyed)
            return &windows[i];
    return NULL;
}

static Window *add_window(xcb_window_t id)
{
    Window *w = find_window(id);
    if (w)
        return w;
    if (window_count == kMaxWindows)
        return NULL;
    w = &windows[window_count++];
    memset(w, 0, sizeof *w);
    w->id = id;
    w->damage_ms = -1;
    w->frame_ms = -1;
    w->damage = xcb_generate_id(conn);
    xcb_damage_create(conn, w->damage, id, XCB_DAMAGE_REPORT_LEVEL_RAW_RECTANGLES);
    xcb_flush(conn);
    return w;
}

static int window_pid(xcb_window_t id)
{
    xcb_get_property_reply_t *reply =
        xcb_get_property_reply(conn, xcb_get_property(conn, 0, id, net_wm_pid, XCB_ATOM_CARDINAL, 0, 1), NULL);
    int pid = 0;
    if (reply && reply->format == 32 && xcb_get_property_value_length(reply) >= 4)
        pid = (int)*(uint32_t *)xcb_get_property_value(reply);
    free(reply);
    return pid;
}

static void note_damage(Window *w, const xcb_damage_notify_event_t *e, double t)
{
    if (!w->mapped)
        return; /* drawing into an unmapped window shows nothing */
    if (w->damage_ms < 0)
        w->damage_ms = t;
    if (w->frame_ms >= 0)
        return;
    const int width = e->geometry.width, height = e->geometry.height;
    if (width <= 0 || height <= 0)
        return;
    if (!w->cover || w->width != width || w->height != height) {
        /* new size: the frame has to cover the window as it is now */
        free(w->cover);
        w->cover = calloc((size_t)width * (size_t)height, 1);
        if (!w->cover)
            return;
        w->width = width;
        w->height = height;
        w->covered = 0;
    }
    int x0 = e->area.x, y0 = e->area.y;
    int x1 = x0 + e->area.width, y1 = y0 + e->area.height;
    if (x0 < 0) x0 = 0;
    if (y0 < 0) y0 = 0;
    if (x1 > width) x1 = width;
    if (y1 > height) y1 = height;
    for (int y = y0; y < y1; ++y) {
        unsigned char *row = w->cover + (size_t)y * (size_t)width;
        for (int x = x0; x < x1; ++x)
            if (!row[x]) {
                row[x] = 1;
                ++w->covered;
            }
    }
    if (w->covered == (long)width * height)
        w->frame_ms = t;
}

/* Takes every event that has arrived; stamps each with the time it was read. */
static int drain_events(void)
{
    xcb_generic_event_t *event;
    while ((event = xcb_poll_for_event(conn))) {
        const double t = now_ms();
        const uint8_t type = event->response_type & 0x7f;
        if (type == XCB_CREATE_NOTIFY) {
            const xcb_create_notify_event_t *e = (const void *)event;
            if (e->parent == root) {
                Window *w = add_window(e->window);
                if (w)
                    w->override_redirect = e->override_redirect;
            }
        } else if (type == XCB_MAP_NOTIFY) {
            const xcb_map_notify_event_t *e = (const void *)event;
            if (e->event == root) {
                Window *w = add_window(e->window);
                if (w && !w->mapped) {
                    w->mapped = 1;
                    w->map_ms = t;
                    w->override_redirect = e->override_redirect;
                    w->pid = window_pid(e->window);
                }
            }
        } else if (type == XCB_DESTROY_NOTIFY) {
            const xcb_destroy_notify_event_t *e = (const void *)event;
            Window *w = e->event == root ? find_window(e->window) : NULL;
            if (w)
                w->destroyed = 1;
        } else if (type == damage_event + XCB_DAMAGE_NOTIFY) {
            const xcb_damage_notify_event_t *e = (const void *)event;
            Window *w = find_window(e->drawable);
            if (w)
                note_damage(w, e, t);
        }
        /* errors (a window gone before its damage object was made) are of no interest */
        free(event);
    }
    return xcb_connection_has_error(conn) ? -1 : 0;
}

/* Waits for X events at most ms milliseconds. */
static int wait_events(double ms)
{
    if (drain_events() < 0)
        return -1;
    struct pollfd p = {xcb_get_file_descriptor(conn), POLLIN, 0};
    int timeout = ms <= 0 ? 0 : (int)(ms + 0.999);
    if (poll(&p, 1, timeout) < 0 && errno != EINTR)
        return -1;
    return drain_events();
}

static Window *first_window_of(int pid, int except_pid, double after)
{
    Window *best = NULL;
    for (int i = 0; i < window_count; ++i) {
        Window *w = &windows[i];
        if (!w->mapped || w->override_redirect || w->map_ms < after || w->pid == 0)
            continue;
        if (pid ? w->pid != pid : w->pid == except_pid)
            continue;
        if (!best || w->map_ms < best->map_ms)
            best = w;
    }
    return best;
}

static long vm_hwm_kb(int pid)
{
    char path[64], line[256];
    snprintf(path, sizeof path, "/proc/%d/status", pid);
    FILE *f = fopen(path, "r");
    if (!f)
        return -1;
    long kb = -1;
    while (fgets(line, sizeof line, f))
        if (sscanf(line, "VmHWM: %ld kB", &kb) == 1)
            break;
    fclose(f);
    return kb;
}

static void exe_name(int pid, char *out, size_t size)
{
    char path[64];
    snprintf(path, sizeof path, "/proc/%d/exe", pid);
    ssize_t n = readlink(path, out, size - 1);
    out[n > 0 ? n : 0] = 0;
}

static int child_alive(int pid)
{
    int st;
    return waitpid(pid, &st, WNOHANG) == 0;
}

/* Kills and reaps every child, including orphans handed to this process; waits until none is left. */
static void kill_all_children(void)
{
    const int self = getpid();
    for (int pass = 0; pass < 200; ++pass) {
        int found = 0;
        DIR *d = opendir("/proc");
        struct dirent *ent;
        while (d && (ent = readdir(d))) {
            const int pid = atoi(ent->d_name);
            if (pid <= 0)
                continue;
            char path[64], buf[512];
            snprintf(path, sizeof path, "/proc/%d/stat", pid);
            int fd = open(path, O_RDONLY);
            if (fd < 0)
                continue;
            ssize_t n = read(fd, buf, sizeof buf - 1);
            close(fd);
            if (n <= 0)
                continue;
            buf[n] = 0;
            const char *rp = strrchr(buf, ')');
            int ppid = 0;
            char state = 0;
            if (rp && sscanf(rp + 1, " %c %d", &state, &ppid) == 2 && ppid == self) {
                ++found;
                kill(pid, SIGKILL);
            }
        }
        if (d)
            closedir(d);
        int st;
        while (waitpid(-1, &st, WNOHANG) > 0) {}
        if (!found)
            return;
        usleep(2000);
    }
}

static void move_pointer(int x, int y)
{
    xcb_test_fake_input(conn, XCB_MOTION_NOTIFY, 0, XCB_CURRENT_TIME, root, (int16_t)x, (int16_t)y, 0);
    xcb_flush(conn);
}

static void button(int press)
{
    xcb_test_fake_input(conn, press ? XCB_BUTTON_PRESS : XCB_BUTTON_RELEASE, 1, XCB_CURRENT_TIME, XCB_NONE,
                        0, 0, 0);
    xcb_flush(conn);
}

static void sync_server(void)
{
    free(xcb_get_input_focus_reply(conn, xcb_get_input_focus(conn), NULL));
}

static void usage(void)
{
    fprintf(stderr,
            "usage: mapwatch [--cwd DIR] [--timeout-ms N] [--frame-timeout-ms N] [--hold-ms N]\n"
            "                [--log FILE] [--click X,Y]... [--pause-ms N] [--own-window] -- program [arguments]\n");
    exit(2);
}

/* Waits until w has its first complete frame or the time runs out; keeps events flowing. */
static void wait_frame(Window *w, double until)
{
    while (w->frame_ms < 0 && now_ms() < until)
        if (wait_events(until - now_ms()) < 0)
            return;
}

static void wait_until(double until)
{
    while (now_ms() < until)
        if (wait_events(until - now_ms()) < 0)
            return;
}

static void print_window(const char *prefix, const Window *w, double origin, long hwm)
{
    printf(" %smap_ms=%.3f %sdamage_ms=", prefix, w->map_ms - origin, prefix);
    if (w->damage_ms >= 0) printf("%.3f", w->damage_ms - origin); else printf("nan");
    printf(" %sframe_ms=", prefix);
    if (w->frame_ms >= 0) printf("%.3f", w->frame_ms - origin); else printf("nan");
    printf(" %shwm_kb=%ld %spid=%d %ssize=%dx%d", prefix, hwm, prefix, w->pid, prefix, w->width, w->height);
}

int main(int argc, char **argv)
{
    const char *cwd = NULL, *log = NULL;
    double timeout_ms = 15000, frame_timeout_ms = 5000, hold_ms = 300, pause_ms = 300;
    int click = 0, click_x = 0, click_y = 0, own_window = 0;
    int clicks = 0, click_xs[kMaxClicks], click_ys[kMaxClicks];
    int i = 1;
    for (; i < argc; ++i) {
        const char *a = argv[i];
        if (!strcmp(a, "--")) { ++i; break; }
        if (!strcmp(a, "--own-window")) { own_window = 1; continue; }
        if (i + 1 >= argc) usage();
        if (!strcmp(a, "--cwd")) cwd = argv[++i];
        else if (!strcmp(a, "--log")) log = argv[++i];
        else if (!strcmp(a, "--timeout-ms")) timeout_ms = atof(argv[++i]);
        else if (!strcmp(a, "--frame-timeout-ms")) frame_timeout_ms = atof(argv[++i]);
        else if (!strcmp(a, "--hold-ms")) hold_ms = atof(argv[++i]);
        else if (!strcmp(a, "--pause-ms")) pause_ms = atof(argv[++i]);
        else if (!strcmp(a, "--click")) {
            if (clicks == kMaxClicks || sscanf(argv[++i], "%d,%d", &click_xs[clicks], &click_ys[clicks]) != 2)
                usage();
            ++clicks;
        } else usage();
    }
    if (i >= argc) usage();
    if (clicks) {
        click = 1;
        click_x = click_xs[clicks - 1];
        click_y = click_ys[clicks - 1];
    }
    char **program = argv + i;

    clock_gettime(CLOCK_MONOTONIC, &start_time);
    prctl(PR_SET_CHILD_SUBREAPER, 1);
    signal(SIGPIPE, SIG_IGN);

    int screen_number = 0;
    conn = xcb_connect(NULL, &screen_number);
    if (xcb_connection_has_error(conn)) { fail("no-display"); return 1; }
    xcb_screen_iterator_t it = xcb_setup_roots_iterator(xcb_get_setup(conn));
    for (int s = 0; s < screen_number; ++s) xcb_screen_next(&it);
    root = it.data->root;

    const xcb_query_extension_reply_t *damage = xcb_get_extension_data(conn, &xcb_damage_id);
    if (!damage || !damage->present) { fail("no-damage-extension"); return 1; }
    damage_event = damage->first_event;
    free(xcb_damage_query_version_reply(conn, xcb_damage_query_version(conn, 1, 1), NULL));
    if (click) {
        const xcb_query_extension_reply_t *xtest = xcb_get_extension_data(conn, &xcb_test_id);
        if (!xtest || !xtest->present) { fail("no-xtest-extension"); return 1; }
    }
    xcb_intern_atom_reply_t *atom =
        xcb_intern_atom_reply(conn, xcb_intern_atom(conn, 0, 11, "_NET_WM_PID"), NULL);
    if (!atom) { fail("no-atom"); return 1; }
    net_wm_pid = atom->atom;
    free(atom);

    const uint32_t mask = XCB_EVENT_MASK_SUBSTRUCTURE_NOTIFY;
    xcb_change_window_attributes(conn, root, XCB_CW_EVENT_MASK, &mask);
    /* the pointer rests in the corner, away from where the windows appear */
    xcb_warp_pointer(conn, XCB_NONE, root, 0, 0, 0, 0, 0, 0);
    sync_server();

    t0_ms = now_ms();
    const pid_t child = fork();
    if (child < 0) { fail("fork-failed"); return 1; }
    if (child == 0) {
        if (cwd && chdir(cwd) != 0) _exit(126);
        int out = open(log ? log : "/dev/null", O_WRONLY | O_CREAT | O_APPEND, 0644);
        if (out >= 0) { dup2(out, 1); dup2(out, 2); close(out); }
        signal(SIGPIPE, SIG_DFL);
        prctl(PR_SET_PDEATHSIG, SIGKILL);
        execv(program[0], program);
        _exit(127);
    }

    /* the program's window: mapped, then its first complete frame */
    Window *win = NULL;
    const double map_deadline = t0_ms + timeout_ms;
    int exited = 0;
    while (!win) {
        if (now_ms() >= map_deadline) break;
        if (wait_events(map_deadline - now_ms() < 20 ? map_deadline - now_ms() : 20) < 0) break;
        win = first_window_of(child, 0, t0_ms);
        if (!win && !child_alive(child)) { exited = 1; break; }
    }
    if (!win) {
        printf("status=%s", xcb_connection_has_error(conn) ? "display-lost"
                            : exited                        ? "exited-before-map"
                                                            : "map-timeout");
        printf(" pid=%d\n", (int)child);
        fflush(stdout);
        kill_all_children();
        return 0;
    }
    wait_frame(win, win->map_ms + frame_timeout_ms);
    wait_until(win->map_ms + hold_ms);
    const long hwm = vm_hwm_kb(child);

    const char *status = win->frame_ms >= 0 ? "ok" : "frame-timeout";
    char line[4096] = "";
    if (click) {
        /* where the window really is on the screen */
        xcb_translate_coordinates_reply_t *origin = xcb_translate_coordinates_reply(
            conn, xcb_translate_coordinates(conn, win->id, root, 0, 0), NULL);
        const int ox = origin ? origin->dst_x : 0, oy = origin ? origin->dst_y : 0;
        free(origin);
        for (int c = 0; c + 1 < clicks; ++c) {
            /* the clicks before the timed one, each given time to take effect */
            move_pointer(ox + click_xs[c], oy + click_ys[c]);
            wait_until(now_ms() + 50);
            button(1);
            wait_until(now_ms() + 30);
            button(0);
            wait_until(now_ms() + pause_ms);
        }
        move_pointer(ox + click_x, oy + click_y);
        wait_until(now_ms() + 50); /* a hand rests on the item before it clicks */
        button(1);
        wait_until(now_ms() + 30);
        button(0);
        const double click_ms = now_ms();
        sync_server();

        Window *other = NULL;
        const double deadline = click_ms + timeout_ms;
        while (!other && now_ms() < deadline) {
            if (wait_events(deadline - now_ms() < 20 ? deadline - now_ms() : 20) < 0) break;
            other = own_window ? first_window_of(child, 0, click_ms) : first_window_of(0, child, click_ms);
        }
        snprintf(line, sizeof line, " click_at=%d,%d", ox + click_x, oy + click_y);
        if (!other) {
            /* did the program show anything else instead, e.g. a message? */
            Window *own = own_window ? NULL : first_window_of(child, 0, click_ms);
            status = own ? "click-own-window" : "click-timeout";
        } else {
            wait_frame(other, other->map_ms + frame_timeout_ms);
            wait_until(other->map_ms + hold_ms);
            const long other_hwm = vm_hwm_kb(other->pid);
            char exe[1024];
            exe_name(other->pid, exe, sizeof exe);
            if (other->frame_ms < 0) status = "click-frame-timeout";
            printf("status=%s", status);
            print_window("", win, t0_ms, hwm);
            printf("%s", line);
            print_window("click_", other, click_ms, other_hwm);
            printf(" click_exe=%s\n", exe);
            fflush(stdout);
            kill_all_children();
            return 0;
        }
    }
    printf("status=%s", status);
    print_window("", win, t0_ms, hwm);
    printf("%s\n", line);
    fflush(stdout);
    kill_all_children();
    return 0;
}
