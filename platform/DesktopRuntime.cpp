#include "platform/DesktopRuntime.h"

#include <QApplication>
#include <QDir>
#include <QFileInfo>
#include <QMessageBox>
#include <QProcess>
#include <chrono>

namespace platform {

DesktopRuntime::DesktopRuntime(const QString& instanceName) : instanceLock_(instanceName) {}

QString DesktopRuntime::programFolder() const
{
    return QCoreApplication::applicationDirPath();
}

bool DesktopRuntime::startProgram(const QString& path, const QString& folder)
{
    const QFileInfo file(QDir(folder).filePath(path));
    if (!file.isFile() || !file.isExecutable())
        return false;
    return QProcess::startDetached(file.absoluteFilePath(), {}, folder);
}

void DesktopRuntime::endProgram()
{
    ended_ = true;
    QApplication::closeAllWindows();
    QCoreApplication::exit(0);
}

bool DesktopRuntime::otherInstanceRunning()
{
    return instanceLock_.heldByAnother();
}

void DesktopRuntime::showMessage(const QString& text, const QString& title, MessageIcon icon)
{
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
