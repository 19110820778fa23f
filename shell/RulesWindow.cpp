#include "shell/RulesWindow.h"

namespace shell {

RulesWindow::RulesWindow(const RulesLooks& looks, const QPixmap& picture)
    : platform::Form(nullptr, looks.width, looks.height, false)
{
    setObjectName(QStringLiteral("pravil"));
    setWindowTitle(looks.caption);
    setBackPicture(picture);
    Command1 = new platform::CommandButton(this);
    Command1->setObjectName(QStringLiteral("Command1"));
    Command1->setCaption(QStringLiteral("Закрити"));
    Command1->place(looks.closeButton.left, looks.closeButton.top, 1575, 495);
    Command1->setBackColor(0x000080FF);
    Command1->setFontSpec({QStringLiteral("MS Sans Serif"), 12, true});
    Command1->setButtonCursor(looks.buttonCursor);
    connect(Command1, &QPushButton::clicked, this, &QWidget::hide);
}

}  // namespace shell
