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

int InstanceLock::open(const QString& folder, const QString& ending) const
{
    const QByteArray path = QFile::encodeName(QDir(folder).filePath(name_ + ending));
    return ::open(path.constData(), O_RDWR | O_CREAT | O_CLOEXEC | O_NOFOLLOW, 0600);
}

bool InstanceLock::heldByAnother()
{
    if (joined_)
        return another_;
    joined_ = true;
    const QString folder = folder_.isEmpty() ? userRuntimeFolder() : folder_;
    if (folder.isEmpty())
        return false;
    const int handle = open(folder, QStringLiteral(".lock"));
    if (handle < 0)
        return false;
    // Only the holder of the gate asks for the whole lock, so no share can come or go between the
    // question and the taking of this instance's share; an instance killed at the gate lets go of it.
    const int gate = open(folder, QStringLiteral(".gate"));
    if (gate >= 0)
        ::flock(gate, LOCK_EX);
    if (::flock(handle, LOCK_EX | LOCK_NB) == 0)
        ::flock(handle, LOCK_SH);  // alone: the whole lock becomes this instance's share
    else if (errno == EWOULDBLOCK && ::flock(handle, LOCK_SH) == 0)
        another_ = true;
    if (gate >= 0)
        ::close(gate);
    handle_ = handle;
    return another_;
}

}  // namespace platform
