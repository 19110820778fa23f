#pragma once

#include <QAction>
#include <QApplication>
#include <QMenu>
#include <QStringList>
#include <QTest>
#include <QTimer>
#include <QWidget>
#include <string>

// The context menu of a shown text box, as a right click opens it: its lines as drawn, one after another
// with ", " between them. The menu is closed again.
inline std::string textBoxMenu(QWidget* box)
{
    QStringList menu;
    QTimer::singleShot(0, [&menu] {
        if (auto* popup = qobject_cast<QMenu*>(QApplication::activePopupWidget())) {
            for (const QAction* action : popup->actions()) {
                if (!action->isSeparator())
                    menu << action->text().section(u'\t', 0, 0).remove(u'&');
            }
            popup->close();
        }
    });
    // Through the window, as the platform delivers a click, so that the right button opens the menu.
    QWidget* window = box->window();
    QTest::mouseClick(window->windowHandle(), Qt::RightButton, {}, box->mapTo(window, box->rect().center()));
    return menu.join(QStringLiteral(", ")).toStdString();
}

// The text box menu in Ukrainian.
inline constexpr char kUkrainianTextBoxMenu[] =
    "Повернути, Повторити, Вирізати, Копіювати, Вставити, Видалити, Виділити все";
