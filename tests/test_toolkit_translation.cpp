// The toolkit's own texts in Ukrainian, with Qt's translation installed as the programs install it.
#include "DrillHarness.h"
#include "platform/Controls.h"
#include "platform/ToolkitTranslation.h"

#include <QAction>
#include <QMenu>
#include <QTimer>
#include <QTranslator>

// A right click on a text box opens its context menu in Ukrainian.
TEST(ToolkitTranslation, TextBoxContextMenuIsUkrainian)
{
    const std::unique_ptr<QTranslator> translation(platform::installToolkitTranslation());
    ASSERT_NE(translation, nullptr) << "Qt's translation qtbase_uk is not installed (qt6-translations-l10n)";

    platform::TextBox box(nullptr);
    box.setText(QStringLiteral("слово"));
    box.show();
    QStringList menu;
    QTimer::singleShot(0, [&menu] {
        if (auto* popup = qobject_cast<QMenu*>(QApplication::activePopupWidget())) {
            for (const QAction* action : popup->actions()) {
                if (!action->isSeparator())
                    menu << action->text().section(u'\t', 0, 0).remove(u'&');  // as drawn
            }
            popup->close();
        }
    });
    // Through the window, as the platform delivers a click, so that the right button opens the menu.
    QTest::mouseClick(box.windowHandle(), Qt::RightButton, {}, box.rect().center());
    EXPECT_EQ(menu, QStringList({"Повернути", "Повторити", "Вирізати", "Копіювати", "Вставити", "Видалити",
                                 "Виділити все"}));
}
