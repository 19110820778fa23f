// The toolkit's own texts in Ukrainian, with Qt's translation installed as the programs install it.
#include "DrillHarness.h"
#include "TextBoxMenu.h"
#include "platform/Controls.h"
#include "platform/ToolkitTranslation.h"

#include <QTranslator>

// A right click on a text box opens its context menu in Ukrainian.
TEST(ToolkitTranslation, TextBoxContextMenuIsUkrainian)
{
    const std::unique_ptr<QTranslator> translation(platform::installToolkitTranslation());
    ASSERT_NE(translation, nullptr) << "Qt's translation qtbase_uk is not installed (qt6-translations-l10n)";

    platform::TextBox box(nullptr);
    box.setText(QStringLiteral("слово"));
    box.show();
    EXPECT_EQ(textBoxMenu(&box), kUkrainianTextBoxMenu);
}
