#pragma once

#include "platform/Runtime.h"

#include <QStringList>
#include <QTemporaryDir>
#include <deque>
#include <random>
#include <vector>

// A runtime that records what the program asked of the system and returns scripted random numbers.
class FakeRuntime : public platform::Runtime {
public:
    struct Message {
        QString text;
        QString title;
        platform::MessageIcon icon;
    };

    QString folder;
    bool otherInstance = false;
    std::deque<double> randoms;  // returned first; then a fixed-seed generator
    QStringList started;         // every program start asked for
    QStringList startedIn;       // the folder of each start
    int ends = 0;
    std::vector<Message> messages;
    QStringList errors;

    QString programFolder() const override { return folder; }
    bool startProgram(const QString& path, const QString& folder) override;
    bool otherInstanceRunning() override { return otherInstance; }
    void showMessage(const QString& text, const QString& title, platform::MessageIcon icon) override
    {
        messages.push_back({text, title, icon});
    }
    void seedRandom() override { ++seeds; }
    double random() override;
    void reportError(const platform::RunError& error) override { errors << error.message(); }

    int seeds = 0;

protected:
    void quit() override { ++ends; }

private:
    std::mt19937 generator_{12345};
};

// Windows-1251 bytes of a text, as teachers' item files hold it.
QByteArray encodeCp1251(const QString& text);

// A suite folder in a temporary place: the launcher's program file and drill folders with item files.
class SuiteFolder {
public:
    SuiteFolder();
    QString path() const { return dir_.path(); }
    // Writes a drill's item file (text given in UTF-8, stored as Windows-1251); returns the drill folder.
    QString addDrill(const QString& drill, const QString& file, const QString& text);
    void addLauncher();
    void addProgram(const QString& relativePath);

private:
    QTemporaryDir dir_;
};
