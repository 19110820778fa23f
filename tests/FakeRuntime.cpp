#include "FakeRuntime.h"

#include "platform/Cp1251.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QHash>

bool FakeRuntime::startProgram(const QString& path, const QString& folder)
{
    started << QDir::cleanPath(path);
    startedIn << QDir::cleanPath(folder);
    return QFileInfo(QDir(folder).filePath(path)).isFile();
}

double FakeRuntime::random()
{
    if (!randoms.empty()) {
        const double value = randoms.front();
        randoms.pop_front();
        return value;
    }
    return std::uniform_real_distribution<double>(0.0, 1.0)(generator_);
}

QByteArray encodeCp1251(const QString& text)
{
    static const QHash<QChar, char> bytes = [] {
        QHash<QChar, char> table;
        for (int byte = 0; byte < 256; ++byte) {
            const QString decoded = platform::decodeCp1251(QByteArray(1, char(byte)));
            table.insert(decoded.at(0), char(byte));
        }
        return table;
    }();
    QByteArray out;
    for (const QChar c : text)
        out.append(bytes.value(c, '?'));
    return out;
}

SuiteFolder::SuiteFolder()
{
    addLauncher();
}

QString SuiteFolder::addDrill(const QString& drill, const QString& file, const QString& text)
{
    QDir(path()).mkpath(drill);
    const QString folder = QDir(path()).filePath(drill);
    QFile out(folder + file);
    out.open(QIODevice::WriteOnly);
    out.write(encodeCp1251(text));
    return folder;
}

void SuiteFolder::addLauncher()
{
    addProgram(platform::programFileName(QStringLiteral("Zembrola")));
}

void SuiteFolder::addProgram(const QString& relativePath)
{
    const QString full = QDir(path()).filePath(relativePath);
    QDir().mkpath(QFileInfo(full).path());
    QFile out(full);
    out.open(QIODevice::WriteOnly);
    out.write("#!/bin/sh\n");
    out.setPermissions(out.permissions() | QFileDevice::ExeOwner);
}
