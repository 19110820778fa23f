/*
 * Opens a path read-only without blocking, keeps the descriptor only if fstat shows a regular file
 * and records its size, then read() returns the whole content within a limit. The constructor sets
 * a problem that read() passes on, so read() works only once the open succeeded. Callers read
 * once, then check problem().
 */
#include "platform/RegularFile.h"

#include <QFile>
#include <algorithm>
#include <cerrno>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

namespace platform {

RegularFile::RegularFile(const QString& path)
{
    descriptor_ = ::open(QFile::encodeName(path).constData(), O_RDONLY | O_NONBLOCK | O_NOCTTY | O_CLOEXEC);
    if (descriptor_ < 0) {
        // A missing name or folder counts as Missing; every other open failure, such as
        // permission, counts as Unreadable.
        problem_ = errno == ENOENT || errno == ENOTDIR ? Problem::Missing : Problem::Unreadable;
        return;
    }
    struct stat status {};
    if (::fstat(descriptor_, &status) != 0 || !S_ISREG(status.st_mode)) {
        problem_ = Problem::Unreadable;
        return;
    }
    size_ = status.st_size;
}

RegularFile::~RegularFile()
{
    if (descriptor_ >= 0)
        ::close(descriptor_);
}

QByteArray RegularFile::read(qint64 limit)
{
    if (problem_ != Problem::None)
        return {};
    if (size_ > limit) {
        problem_ = Problem::TooLarge;
        return {};
    }
    // One byte more than the limit tells a file that grew past it since it was opened.
    QByteArray bytes;
    bytes.reserve(qsizetype(size_));
    char chunk[64 * 1024];
    while (bytes.size() <= limit) {
        const qint64 left = limit - bytes.size();
        // Near the limit it asks for one extra byte: with limit 100 and nothing read yet, it
        // requests 101, so a file that grew shows.
        const std::size_t wanted = left < qint64(sizeof chunk) ? std::size_t(left) + 1 : sizeof chunk;
        const ssize_t got = ::read(descriptor_, chunk, wanted);
        if (got < 0 && errno == EINTR)
            continue;
        if (got < 0) {
            problem_ = Problem::Unreadable;
            return {};
        }
        if (got == 0)
            return bytes;
        bytes.append(chunk, got);
    }
    // size() then reports at least the bytes actually found, for the caller's message.
    size_ = std::max(size_, qint64(bytes.size()));
    problem_ = Problem::TooLarge;
    return {};
}

}  // namespace platform
