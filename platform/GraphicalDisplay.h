#pragma once

#include <QApplication>
#include <QByteArray>
#include <memory>

namespace platform {

// Whether the environment names a display for the platforms that the toolkit will try: with none named
// (QT_QPA_PLATFORM empty), an X display (DISPLAY) or a Wayland display (WAYLAND_DISPLAY); "xcb" needs an
// X display; every other platform (wayland with its default display, offscreen ...) is left to the toolkit.
bool displayNamed(const QByteArray& platforms, const QByteArray& x11Display, const QByteArray& waylandDisplay);

// Makes the application. Where the environment names no graphical display, or the toolkit cannot open the
// one it names, the program ends here with a short message on standard error and exit code 1, instead of
// the toolkit's abort; so it does where the display takes the connection but the application is not made
// within 10 seconds (the toolkit itself would wait for the display's answer for ever). Added to the start:
// three environment variables read, and a timer of the system set and cleared.
std::unique_ptr<QApplication> makeApplication(int& argc, char** argv);

}  // namespace platform
