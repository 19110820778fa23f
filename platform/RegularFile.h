#pragma once

#include <QByteArray>
#include <QString>

namespace platform {

// A file of the installation (an item file, a picture), opened to be read whole into memory.
//
// The file is opened without waiting, as a named pipe or a device put in its place would hold an ordinary
// open for ever, and only a regular file is read: its type is looked at on the file that was opened, so a
// file swapped after any earlier look by name is caught too. The file is read, never mapped: a file that
// another program shortens or rewrites meanwhile gives the bytes that the read found, where a mapping would
// end the program with a bus error.
class RegularFile {
public:
    enum class Problem {
        None,
        Missing,     // no file has the name
        Unreadable,  // not a regular file, no permission, or a read that failed
        TooLarge,    // more bytes than the reader takes
    };

    explicit RegularFile(const QString& path);
    ~RegularFile();
    RegularFile(const RegularFile&) = delete;
    RegularFile& operator=(const RegularFile&) = delete;

    // Reads the file from its start: all of it, when it holds at most `limit` bytes; otherwise nothing,
    // and problem() says why. A file whose size says it is too large is not read at all.
    QByteArray read(qint64 limit);

    Problem problem() const { return problem_; }
    // The size of the file as it was opened, or as far as the read found it larger.
    qint64 size() const { return size_; }

private:
    int descriptor_ = -1;
    Problem problem_ = Problem::None;
    qint64 size_ = 0;
};

}  // namespace platform
