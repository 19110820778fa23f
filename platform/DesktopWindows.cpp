/*
 * Decides how windows meet the desktop from the toolkit's platform name. On X ("xcb") windows stay
 * ordinary and are kept off the task bar through the _NET_WM_STATE property. Elsewhere a window
 * without a button is a tool window. Under Wayland, a window placed over another gets that window
 * as its parent.
 */
#include "platform/DesktopWindows.h"

#include <QGuiApplication>
#include <QWidget>
#include <array>
#include <cstdlib>
#include <cstring>
#include <xcb/xcb.h>

namespace platform {

namespace {

bool onX()
{
    return QGuiApplication::platformName() == QLatin1String("xcb");
}

}  // namespace

Qt::WindowFlags windowKind(bool taskBarButton)
{
    // A tool window only where no button is wanted and the platform is not X.
    return taskBarButton || onX() ? Qt::Window : Qt::Tool;
}

void keepOffTaskBar(QWidget& window)
{
    // Off X, or with no X connection, the window is left as it is.
    auto* x11 = onX() ? qGuiApp->nativeInterface<QNativeInterface::QX11Application>() : nullptr;
    xcb_connection_t* connection = x11 ? x11->connection() : nullptr;
    if (!connection)
        return;
    // The window's states are set while it is not shown; the toolkit adds its own to them as it shows it.
    static const std::array<xcb_atom_t, 2> atoms = [connection] {
        const std::array<const char*, 2> names{"_NET_WM_STATE", "_NET_WM_STATE_SKIP_TASKBAR"};
        std::array<xcb_intern_atom_cookie_t, 2> cookies{};
        for (std::size_t i = 0; i < names.size(); ++i)
            cookies[i] = xcb_intern_atom(connection, 0, std::strlen(names[i]), names[i]);
        std::array<xcb_atom_t, 2> found{};
        for (std::size_t i = 0; i < names.size(); ++i) {
            xcb_intern_atom_reply_t* reply = xcb_intern_atom_reply(connection, cookies[i], nullptr);
            // A failed lookup gives XCB_ATOM_NONE, which makes the check below return without a
            // change.
            found[i] = reply ? reply->atom : xcb_atom_t{XCB_ATOM_NONE};
            std::free(reply);
        }
        return found;
    }();
    const auto [state, skipTaskBar] = atoms;
    if (state == XCB_ATOM_NONE || skipTaskBar == XCB_ATOM_NONE)
        return;
    // Replace mode makes this single 32-bit atom the window's whole state list.
    xcb_change_property(connection, XCB_PROP_MODE_REPLACE, static_cast<xcb_window_t>(window.winId()), state,
                        XCB_ATOM_ATOM, 32, 1, &skipTaskBar);
}

QWidget* parentForPlacingOver(QWidget& window)
{
    // Any platform name beginning with "wayland" counts.
    return QGuiApplication::platformName().startsWith(QLatin1String("wayland")) ? &window : nullptr;
}

}  // namespace platform
