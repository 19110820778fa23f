#include "platform/GraphicalDisplay.h"

#include <cstdio>
#include <cstdlib>

namespace platform {

namespace {

QtMessageHandler toolkitMessages = nullptr;

[[noreturn]] void endWithoutDisplay()
{
    std::fputs("Не вдалося відкрити графічний дисплей: програма працює лише в графічному середовищі.\n", stderr);
    // The application is not made, or only half: nothing of it is to be cleaned up.
    std::_Exit(1);
}

// While the application is made, the toolkit's only fatal message is that it could open no display.
void messageWhileOpening(QtMsgType type, const QMessageLogContext& context, const QString& message)
{
    if (type == QtFatalMsg)
        endWithoutDisplay();
    toolkitMessages(type, context, message);
}

}  // namespace

bool displayNamed(const QByteArray& platforms, const QByteArray& x11Display, const QByteArray& waylandDisplay)
{
    if (platforms.trimmed().isEmpty())
        return !x11Display.isEmpty() || !waylandDisplay.isEmpty();
    for (const QByteArray& entry : platforms.split(';')) {
        // A platform's name may be followed by its options: "xcb:option=value".
        if (entry.split(':').first().trimmed() != "xcb" || !x11Display.isEmpty())
            return true;
    }
    return false;
}

std::unique_ptr<QApplication> makeApplication(int& argc, char** argv)
{
    if (!displayNamed(qgetenv("QT_QPA_PLATFORM"), qgetenv("DISPLAY"), qgetenv("WAYLAND_DISPLAY")))
        endWithoutDisplay();
    toolkitMessages = qInstallMessageHandler(messageWhileOpening);
    auto application = std::make_unique<QApplication>(argc, argv);
    qInstallMessageHandler(toolkitMessages);
    return application;
}

}  // namespace platform
