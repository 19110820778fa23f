#include "platform/DesktopRuntime.h"

#include <QApplication>
#include <QDir>
#include <QFileInfo>
#include <QMessageBox>
#include <QProcess>
#include <chrono>

namespace platform {

DesktopRuntime::DesktopRuntime(QString instanceName) : instanceName_(std::move(instanceName)) {}

QString DesktopRuntime::programFolder() const
{
    return QCoreApplication::applicationDirPath();
}

bool DesktopRuntime::startProgram(const QString& path)
{
    const QFileInfo file(path);
    if (!file.isFile() || !file.isExecutable())
        return false;
    return QProcess::startDetached(file.absoluteFilePath(), {}, QDir::currentPath());
}

void DesktopRuntime::endProgram()
{
    ended_ = true;
    QApplication::closeAllWindows();
    QCoreApplication::exit(0);
}

bool DesktopRuntime::otherInstanceRunning()
{
    if (!instanceLock_) {
        instanceLock_ = std::make_unique<QLockFile>(
            QDir::temp().filePath(instanceName_ + QStringLiteral("-") + qEnvironmentVariable("USER") +
                                  QStringLiteral(".lock")));
        instanceLock_->setStaleLockTime(0);
    }
    if (instanceLock_->isLocked())
        return false;
    return !instanceLock_->tryLock(0);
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
