#pragma once

#include <QString>
#include <functional>
#include <stdexcept>

namespace platform {

// What a handler throws when it meets data it cannot use. The text is the whole message for the user.
class RunError : public std::runtime_error {
public:
    explicit RunError(const QString& message);
    QString message() const { return message_; }

private:
    QString message_;
};

enum class MessageIcon { None, Critical };

// The services of the operating system that the programs use, behind one interface so that tests can
// put a fake in its place.
class Runtime {
public:
    virtual ~Runtime() = default;

    // Folder of the running program file, without a trailing slash.
    virtual QString programFolder() const = 0;
    // Starts a program file in a folder: a relative path is taken against that folder, which becomes the
    // program's current folder. With a normal, focused window, without waiting for it. False when it
    // cannot be started.
    virtual bool startProgram(const QString& path, const QString& folder) = 0;
    // Ends the program: its windows close, nothing is asked. From this moment on no handler of a click,
    // key or timer runs (runGuarded), so that clicks that come together start the next program once;
    // later calls do nothing.
    void endProgram();
    // True once endProgram ran.
    bool ending() const { return ending_; }
    // True when another instance of this program of the same user runs.
    virtual bool otherInstanceRunning() = 0;
    virtual void showMessage(const QString& text, const QString& title, MessageIcon icon) = 0;
    virtual void seedRandom() = 0;
    // Uniform random number in [0, 1).
    virtual double random() = 0;
    // Shows the run-time error report of a handler; the caller ends the program after it.
    virtual void reportError(const RunError& error) = 0;

protected:
    // The system's part of the end: the windows close and the event loop ends.
    virtual void quit() = 0;

private:
    bool ending_ = false;
};

// The one place where every handler of the programs runs, and where its run-time error is caught: the
// report is shown and the program ends. Once the program is ending, no handler runs.
void runGuarded(Runtime& runtime, const std::function<void()>& handler);

// The platform's form of a program file name: "Zembrola" here, "Zembrola.exe" on Windows.
QString programFileName(const QString& name);

}  // namespace platform
