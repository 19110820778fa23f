#pragma once

#include <QString>

namespace platform {

// The folder of this user's files that live only while the user is logged in ($XDG_RUNTIME_DIR, or a
// private folder of the user's under the temporary folder); empty when there is none.
QString userRuntimeFolder();

// The mark that every running instance of a program holds until it ends, whichever way it ends: a shared
// flock() on the file "<name>.lock", which the system lets go of when the program's last handle to it
// closes, so an instance that was killed never counts. A new instance looks whether any other holds its
// share while it holds "<name>.gate" alone, so that two instances that start together see each other.
// The handles are not passed on to programs that this one starts.
class InstanceLock {
public:
    // The lock "<name>.lock" in `folder` (this user's runtime folder when empty).
    explicit InstanceLock(const QString& name, QString folder = {});
    ~InstanceLock();
    InstanceLock(const InstanceLock&) = delete;
    InstanceLock& operator=(const InstanceLock&) = delete;

    // Takes this instance's share of the lock, at the first call; true when another running instance held
    // one then, whatever the order in which the instances started. Later calls give the same answer.
    // Where no lock file can be made, no other instance counts.
    bool heldByAnother();

private:
    int open(const QString& folder, const QString& ending) const;

    QString name_;
    QString folder_;
    int handle_ = -1;
    bool joined_ = false;
    bool another_ = false;
};

}  // namespace platform
