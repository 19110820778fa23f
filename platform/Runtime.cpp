#include "platform/Runtime.h"

namespace platform {

RunError::RunError(const QString& message)
    : std::runtime_error(message.toStdString()), message_(message)
{
}

void runGuarded(Runtime& runtime, const std::function<void()>& handler)
{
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
