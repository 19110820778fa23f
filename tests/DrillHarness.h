#pragma once

#include "shell/DrillWindow.h"
#include "FakeRuntime.h"

#include <QApplication>
#include <QDir>
#include <QTest>
#include <gtest/gtest.h>
#include <memory>

// A drill window in a temporary suite folder with a fake runtime, shown on the offscreen screen.
template <typename Window>
struct DrillHarness {
    SuiteFolder suite;
    FakeRuntime runtime;
    std::unique_ptr<Window> window;

    template <typename Make>
    void open(const QString& drill, const QString& itemFile, const QString& items, Make make)
    {
        runtime.folder = suite.addDrill(drill, itemFile, items);
        window = make(runtime);
        window->load();
        window->show();
        QApplication::setActiveWindow(window.get());
        QCoreApplication::processEvents();
    }

    // The drill started the launcher in the parent folder of its own folder, once, and ended.
    void expectBackAtTheLauncher() const
    {
        ASSERT_EQ(runtime.started.size(), 1);
        EXPECT_EQ(runtime.started[0],
                  QDir(suite.path()).filePath(platform::programFileName(QStringLiteral("Zembrola"))));
        // The launcher runs in its own folder, whatever folder the drill runs in.
        EXPECT_EQ(runtime.startedIn, QStringList{suite.path()});
        EXPECT_EQ(runtime.ends, 1);
    }
};

// A left click on a control the pupil can see.
inline void click(QWidget* control)
{
    ASSERT_TRUE(control->isVisible()) << control->objectName().toStdString() << " is hidden";
    QTest::mouseClick(control, Qt::LeftButton);
}

// Types a text key by key into the focused control or the given one, as a keyboard with any layout does:
// each key carries its character (Ukrainian letters included).
inline void typeText(QWidget* control, const QString& text)
{
    for (const QChar ch : text) {
        const int key = ch.isLetterOrNumber() && ch.unicode() < 128 ? ch.toUpper().unicode() : Qt::Key_unknown;
        QTest::sendKeyEvent(QTest::Press, control, Qt::Key(key), QString(ch), Qt::NoModifier);
        QTest::sendKeyEvent(QTest::Release, control, Qt::Key(key), QString(ch), Qt::NoModifier);
    }
}
