#pragma once

#include <QString>

namespace platform {

// The folder of this user's files that live only while the user is logged in ($XDG_RUNTIME_DIR, or a
// private folder of the user's under the temporary folder); empty when there is none.
QString userRuntimeFolder();

// A lock that one running program holds until it ends, whichever way it ends: a file locked with flock(),
// which the system lets go of when the program's last handle to it closes, so a lock whose program was
// killed never blocks. The handle is not passed on to programs that this one starts.
class InstanceLock {
public:
    // The lock "<name>.lock" in `folder` (this user's runtime folder when empty).
    explicit InstanceLock(const QString& name, QString folder = {});
    ~InstanceLock();
    InstanceLock(const InstanceLock&) = delete;
    InstanceLock& operator=(const InstanceLock&) = delete;

    // Takes the lock unless another running program holds it; true when one does. Once this program holds
    // the lock it keeps it, and later calls say false. Where no lock file can be made, nothing blocks.
    bool heldByAnother();

private:
    QString name_;
    QString folder_;
    int handle_ = -1;
};

}  // namespace platform
