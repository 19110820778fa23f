#include "platform/Runtime.h"

namespace platform {

void Runtime::endProgram()
{
    if (ending_)
        return;
    // Input that is already queued (the second click of a double click) reaches no handler any more.
    ending_ = true;
    quit();
}

RunError::RunError(const QString& message)
    : std::runtime_error(message.toStdString()), message_(message)
{
}

void runGuarded(Runtime& runtime, const std::function<void()>& handler)
{
    if (runtime.ending())
        return;
    try {
        handler();
    } catch (const RunError& error) {
        runtime.reportError(error);
        runtime.endProgram();
    }
}

QString programFileName(const QString& name)
{
#ifdef Q_OS_WIN
    return name + QStringLiteral(".exe");
#else
    return name;
#endif
}

}  // namespace platform
