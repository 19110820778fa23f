#include "platform/InstanceLock.h"

#include <QDir>
#include <QFile>
#include <QStandardPaths>

#include <cerrno>
#include <fcntl.h>
#include <sys/file.h>
#include <unistd.h>

namespace platform {

QString userRuntimeFolder()
{
    return QStandardPaths::writableLocation(QStandardPaths::RuntimeLocation);
}

InstanceLock::InstanceLock(const QString& name, QString folder) : name_(name), folder_(std::move(folder)) {}

InstanceLock::~InstanceLock()
{
    if (handle_ >= 0)
        ::close(handle_);
}

bool InstanceLock::heldByAnother()
{
    if (handle_ >= 0)
        return false;
    const QString folder = folder_.isEmpty() ? userRuntimeFolder() : folder_;
    if (folder.isEmpty())
        return false;
    const QByteArray path = QFile::encodeName(QDir(folder).filePath(name_ + QStringLiteral(".lock")));
    const int handle = ::open(path.constData(), O_RDWR | O_CREAT | O_CLOEXEC | O_NOFOLLOW, 0600);
    if (handle < 0)
        return false;
    if (::flock(handle, LOCK_EX | LOCK_NB) == 0) {
        handle_ = handle;
        return false;
    }
    const bool held = errno == EWOULDBLOCK;
    ::close(handle);
    return held;
}

}  // namespace platform
