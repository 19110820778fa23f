/*
 * Gives the Runtime services their desktop form. The program folder is the executable's own
 * folder, other programs start detached through posix_spawn, and quitting closes every window
 * before the event loop ends. The single-instance question goes to an InstanceLock, messages are
 * modal message boxes, and random numbers come from a 64-bit Mersenne Twister. Until seedRandom is
 * called that generator keeps its default seed, so random() gives the same sequence on every run.
 */
#include "platform/DesktopRuntime.h"

#include <QApplication>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QMessageBox>
#include <chrono>
#include <csignal>
#include <spawn.h>

// The process environment, passed unchanged to every started program.
extern char** environ;

namespace platform {

// The lock takes its share only when otherInstanceRunning is first asked, not here.
DesktopRuntime::DesktopRuntime(const QString& instanceName) : instanceLock_(instanceName) {}

QString DesktopRuntime::programFolder() const
{
    return QCoreApplication::applicationDirPath();
}

bool DesktopRuntime::startProgram(const QString& path, const QString& folder)
{
    // A relative path is joined to the folder; an absolute one stays as it is.
    const QFileInfo file(QDir(folder).filePath(path));
    // A missing, non-regular or non-executable file fails before anything is spawned.
    if (!file.isFile() || !file.isExecutable())
        return false;
    // Straight from this process, without waiting: in a session of its own (it outlives this program),
    // in the given folder, with this environment and with the signals a new process has.
    const QByteArray program = QFile::encodeName(file.absoluteFilePath());
    const QByteArray workingFolder = QFile::encodeName(folder);
    char* const arguments[] = {const_cast<char*>(program.constData()), nullptr};
    posix_spawn_file_actions_t actions;
    posix_spawnattr_t attributes;
    if (posix_spawn_file_actions_init(&actions) != 0)
        return false;
    // On each later path, every object that was initialised is destroyed again.
    if (posix_spawnattr_init(&attributes) != 0) {
        posix_spawn_file_actions_destroy(&actions);
        return false;
    }
    // With no folder, the child keeps this process's working folder.
    if (!workingFolder.isEmpty())
        posix_spawn_file_actions_addchdir_np(&actions, workingFolder.constData());
    sigset_t none;
    sigset_t all;
    sigemptyset(&none);
    sigfillset(&all);
    posix_spawnattr_setsigmask(&attributes, &none);
    posix_spawnattr_setsigdefault(&attributes, &all);
    // The mask and the defaults above take effect only through these flags; POSIX_SPAWN_SETSID
    // gives the child its own session.
    posix_spawnattr_setflags(&attributes, POSIX_SPAWN_SETSIGMASK | POSIX_SPAWN_SETSIGDEF | POSIX_SPAWN_SETSID);
    pid_t child = 0;
    // The child's sole argument is its own path; its id is not kept, and nothing waits for it.
    const int result = posix_spawn(&child, program.constData(), &actions, &attributes, arguments, environ);
    posix_spawnattr_destroy(&attributes);
    posix_spawn_file_actions_destroy(&actions);
    return result == 0;
}

void DesktopRuntime::quit()
{
    // Windows are closed first, so each gets its close event before the running event loop returns
    // 0.
    QApplication::closeAllWindows();
    QCoreApplication::exit(0);
}

bool DesktopRuntime::otherInstanceRunning()
{
    // Only the first call takes the share; later calls repeat its answer.
    return instanceLock_.heldByAnother();
}

void DesktopRuntime::showMessage(const QString& text, const QString& title, MessageIcon icon)
{
    // Every icon other than Critical shows no icon; exec() blocks until Ok is pressed.
    QMessageBox box(icon == MessageIcon::Critical ? QMessageBox::Critical : QMessageBox::NoIcon, title,
                    text, QMessageBox::Ok);
    box.exec();
}

void DesktopRuntime::seedRandom()
{
    generator_.seed(static_cast<std::uint64_t>(
        std::chrono::high_resolution_clock::now().time_since_epoch().count()));
}

double DesktopRuntime::random()
{
    return std::uniform_real_distribution<double>(0.0, 1.0)(generator_);
}

void DesktopRuntime::reportError(const RunError& error)
{
    showMessage(error.message(), QCoreApplication::applicationName(), MessageIcon::Critical);
}

}  // namespace platform
