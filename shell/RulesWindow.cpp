#include "shell/RulesWindow.h"

#include "platform/Builders.h"

namespace shell {

RulesWindow::RulesWindow(const RulesLooks& looks, const QPixmap& picture, QWidget* parent)
    : platform::Form(parent, looks.width, looks.height, false)
{
    setObjectName(QStringLiteral("pravil"));
    setWindowTitle(looks.caption);
    setBackPicture(picture);
    Command1 = platform::makeButton(this, QStringLiteral("Command1"), QStringLiteral("Закрити"),
                                    {looks.closeButton.left, looks.closeButton.top, 1575, 495},
                                    platform::colour::kOrange, {QStringLiteral("MS Sans Serif"), 12, true},
                                    looks.buttonCursor);
    connect(Command1, &QPushButton::clicked, this, &QWidget::hide);
}

}  // namespace shell
