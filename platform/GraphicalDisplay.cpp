#include "platform/GraphicalDisplay.h"

#include <algorithm>
#include <csignal>
#include <cstdio>
#include <cstdlib>
#include <unistd.h>

namespace platform {

namespace {

QtMessageHandler toolkitMessages = nullptr;

// How long the toolkit may take to open the display: an X display answers within milliseconds, also over
// a network, and one that took the connection but does not answer would leave the program waiting for
// ever with nothing shown.
constexpr unsigned kDisplayAnswerSeconds = 10;

// The message when the display does not answer, made before the wait, as the signal handler may only
// write it.
char noAnswerMessage[256];
std::size_t noAnswerLength = 0;

void endWithoutAnswer(int)
{
    [[maybe_unused]] const ssize_t written = ::write(STDERR_FILENO, noAnswerMessage, noAnswerLength);
    ::_exit(1);
}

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
    const int length = std::snprintf(noAnswerMessage, sizeof noAnswerMessage,
                                     "Не вдалося відкрити графічний дисплей: він не відповів за %u секунд.\n",
                                     kDisplayAnswerSeconds);
    noAnswerLength = std::size_t(std::max(length, 0));
    struct sigaction noAnswer {};
    noAnswer.sa_handler = endWithoutAnswer;
    sigemptyset(&noAnswer.sa_mask);
    struct sigaction previous {};
    sigaction(SIGALRM, &noAnswer, &previous);
    alarm(kDisplayAnswerSeconds);
    toolkitMessages = qInstallMessageHandler(messageWhileOpening);
    auto application = std::make_unique<QApplication>(argc, argv);
    qInstallMessageHandler(toolkitMessages);
    alarm(0);
    sigaction(SIGALRM, &previous, nullptr);
    return application;
}

}  // namespace platform
