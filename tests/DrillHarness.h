#pragma once

#include "shell/DrillWindow.h"
#include "FakeRuntime.h"

#include <QApplication>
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
};

// A left click on a control the pupil can see.
inline void click(QWidget* control)
{
    ASSERT_TRUE(control->isVisible()) << control->objectName().toStdString() << " is hidden";
    QTest::mouseClick(control, Qt::LeftButton);
}
