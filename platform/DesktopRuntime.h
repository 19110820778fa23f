/*
 * Declares the desktop Runtime, which keeps the instance lock and the random generator that its
 * overrides use.
 */
#pragma once

#include "platform/InstanceLock.h"
#include "platform/Runtime.h"

#include <memory>
#include <random>

namespace platform {

// The real operating system services.
class DesktopRuntime : public Runtime {
public:
    // An empty name is allowed by default.
    explicit DesktopRuntime(const QString& instanceName = {});

    QString programFolder() const override;
    bool startProgram(const QString& path, const QString& folder) override;
    bool otherInstanceRunning() override;
    void showMessage(const QString& text, const QString& title, MessageIcon icon) override;
    void seedRandom() override;
    double random() override;
    void reportError(const RunError& error) override;

protected:
    void quit() override;

private:
    InstanceLock instanceLock_;
    std::mt19937_64 generator_;
};

}  // namespace platform
