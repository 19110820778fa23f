#include "launcher/StartWindow.h"

#include "platform/Builders.h"
#include "platform/Pictures.h"

#include <QDir>

namespace launcher {

namespace {

using namespace platform::colour;

constexpr double kLineLeft = 960;
constexpr double kLineRight = 9840;

platform::Label* makeHeading(QWidget* parent, const QString& name, const QString& caption, double top,
                             double width)
{
    return platform::makeLabel(parent, name, {1200, top, width, 495},
                               {QStringLiteral("Times New Roman CYR"), 17.25, true}, kBrown, caption);
}

platform::Picture* makeBullet(QWidget* parent, const QString& name, double top, const QPixmap& bullet)
{
    platform::Picture* image = platform::makePicture(parent, name, {600, top, 360, 615});
    image->setPicture(bullet);
    return image;
}

platform::Line* makeLine(QWidget* parent, const QString& name, double y)
{
    return platform::makeLine(parent, name, {kLineLeft, y, kLineRight, y}, 2, kDarkRed);
}

}  // namespace

StartWindow::StartWindow(platform::Runtime& runtime)
    : platform::Form(nullptr, 14310, 10740, false), runtime_(runtime)
{
    setObjectName(QStringLiteral("start"));
    setWindowTitle(QStringLiteral("Українська мова, 5 клас              Автори програми: Зорвельська О.Л., "
                                  "Крилобай Р.Д."));
    setWindowIcon(platform::programIcon());
    setBackColor(kOrange);
    setBackPicture(platform::builtInPicture(QStringLiteral(":/pictures/launcher-background.svg"), 955, 720));

    const QPixmap bullet = platform::builtInPicture(QStringLiteral(":/pictures/launcher-bullet.svg"), 24, 41);
    Line1 = makeLine(this, QStringLiteral("Line1"), 2535);
    Line4 = makeLine(this, QStringLiteral("Line4"), 6960);
    Line2 = makeLine(this, QStringLiteral("Line2"), 7920);
    Line3 = makeLine(this, QStringLiteral("Line3"), 9000);
    Image1 = makeBullet(this, QStringLiteral("Image1"), 2040, bullet);
    Image4 = makeBullet(this, QStringLiteral("Image4"), 6600, bullet);
    Image2 = makeBullet(this, QStringLiteral("Image2"), 7440, bullet);
    Image3 = makeBullet(this, QStringLiteral("Image3"), 8520, bullet);
    Label2 = makeHeading(this, QStringLiteral("Label2"),
                         QStringLiteral("Фонетика. Орфоепія. Графіка. Орфографія"), 2160, 8895);
    Label7 = makeHeading(this, QStringLiteral("Label7"), QStringLiteral("Лексикологія"), 6600, 8415);
    Label3 = makeHeading(this, QStringLiteral("Label3"), QStringLiteral("Фразеологія"), 7560, 8895);
    Label4 =
        makeHeading(this, QStringLiteral("Label4"), QStringLiteral("Будова слова. Орфографія"), 8640, 8895);

    Label14 = platform::makeLabel(this, QStringLiteral("Label14"), {240, 120, 11055, 375},
                                  {QStringLiteral("Times New Roman"), 14.25}, platform::kSysHighlightText,
                                  QStringLiteral("  Українська мова, 5 клас               Автори програми: "
                                                 "О.Л.Зорвельська, Р.Д.Крилобай"));

    // Each item's box is as wide as its text in Times New Roman; the stand-in face sets these texts up to
    // 3 % wider, so the items are narrowed by that much to keep every text but item 12's on its one line.
    QFont itemFont = platform::makeFont({QStringLiteral("Times New Roman"), 14.25});
    itemFont.setStretch(97);
    for (int index = 1; index <= kMenuItemCount; ++index) {
        const MenuItem& item = menuItem(index);
        platform::Label* label = platform::makeLabel(this, QStringLiteral("Label1_%1").arg(index),
                                                     {kMenuItemLeft, item.top, item.width, kMenuItemHeight},
                                                     {}, kDarkRed, item.text);
        label->setFont(itemFont);
        label->setWordWrap(true);  // wraps at blanks; only the first line fits
        label->setCursor(platform::buttonCursor());
        connect(label, &platform::Label::mouseMoved, this,
                [this, index] { platform::runGuarded(runtime_, [=, this] { hover(index); }); });
        connect(label, &platform::Label::mouseReleased, this, [this, index](Qt::MouseButton button, QPoint) {
            platform::runGuarded(runtime_, [=, this] { release(index, button); });
        });
        items_[static_cast<std::size_t>(index - 1)] = label;
    }

    Command8 = platform::makeButton(this, QStringLiteral("Command8"), QStringLiteral("х"), {13560, 120, 375, 360},
                                    kBeige, {QStringLiteral("MS Sans Serif"), 13.5, true}, false);
    connect(Command8, &QPushButton::clicked, this, [this] { runtime_.endProgram(); });
    // "х" is the only control that takes the keyboard focus; a click elsewhere leaves it there.
    Command8->setFocus();
}

platform::Label* StartWindow::Label1(int index) const
{
    return items_.at(static_cast<std::size_t>(index - 1));
}

void StartWindow::load()
{
    if (runtime_.otherInstanceRunning()) {
        runtime_.showMessage(QStringLiteral("Програма вже відкрита!"), QStringLiteral("Помилка користувача"),
                             platform::MessageIcon::Critical);
    }
}

void StartWindow::closeEvent(QCloseEvent* event)
{
    runtime_.endProgram();
    platform::Form::closeEvent(event);
}

void StartWindow::hover(int index)
{
    for (int i = 1; i <= kMenuItemCount; ++i) {
        platform::Label* item = Label1(i);
        if (i == index) {
            item->setForeColor(kOrange);
            Line1->setColor(kOrange);
            const double y = item->twips().top() + item->twips().height() - 1;
            Line1->setEnds(item->twips().left(), y, item->twips().left() + item->twips().width(), y);
        } else {
            item->setForeColor(kDarkBlue);
        }
    }
}

void StartWindow::release(int index, Qt::MouseButton button)
{
    if (button == Qt::LeftButton) {
        // The drill starts in the launcher's own folder, the suite folder, wherever the launcher was started
        // from: the drill's path is relative to it.
        const QString suiteFolder = runtime_.programFolder();
        const QString path = programPath(menuItem(index));
        if (!runtime_.startProgram(path, suiteFolder)) {
            throw platform::RunError(QStringLiteral("Не вдалося запустити вправу «%1»:\n«%2»\n— такої програми "
                                              "немає або її не можна запустити.")
                                   .arg(menuItem(index).text.trimmed(),
                                        QDir::toNativeSeparators(QDir(suiteFolder).absoluteFilePath(path))));
        }
    }
    runtime_.endProgram();
}

}  // namespace launcher
