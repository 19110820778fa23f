/*
 * Wraps Qt widgets as form controls whose places are given in twips and whose colours are OLE
 * values, turned into QColor by oleColor. The Placed base keeps each control's twip rectangle and
 * sets the pixel geometry from it, so later refits start from the stored twips. Label, TextBox and
 * Picture re-emit mouse and key events as their own signals. Form is a frameless window whose
 * screen placement is delegated to screenPlace_, which must be told before and after each show.
 */
#include "platform/Controls.h"

#include "platform/DesktopWindows.h"
#include "platform/Pictures.h"
#include "platform/Twips.h"

#include <QGuiApplication>
#include <QKeyEvent>
#include <QMouseEvent>
#include <QPainter>
#include <QScreen>
#include <QShortcut>
#include <QStyleOptionButton>

namespace platform {

// The widget's palette is copied, one role is changed, and the palette is set back. Other roles
// and other widgets keep their colours.
void setPaletteColour(QWidget& widget, QPalette::ColorRole role, std::uint32_t ole)
{
    QPalette palette = widget.palette();
    palette.setColor(role, oleColor(ole));
    widget.setPalette(palette);
}

// Without autoFillBackground the Window colour would not be painted behind the widget.
void fillBackground(QWidget& widget, std::uint32_t ole)
{
    setPaletteColour(widget, QPalette::Window, ole);
    widget.setAutoFillBackground(true);
}

// The twip rectangle is stored before conversion, so fitToCaption can reuse the exact left and top
// rather than rounded pixels.
void Placed::place(double left, double top, double width, double height)
{
    twips_ = QRectF(left, top, width, height);
    self_->setGeometry(twipsToPixels(twips_));
}

// ---- Label

Label::Label(QWidget* parent) : QLabel(parent), Placed(this)
{
    setAlignment(Qt::AlignLeft | Qt::AlignTop);
    // A label reports every move of the mouse over it, with or without a button held.
    setMouseTracking(true);
    setForeColor(0x80000012);
}

void Label::setCaption(const QString& caption)
{
    setText(caption);
    if (autoSize_)
        fitToCaption();
}

// Only the horizontal bits of the argument are kept, and vertical alignment is always top. For
// example, AlignRight | AlignVCenter becomes AlignRight | AlignTop.
void Label::setAlignment(Qt::Alignment horizontal)
{
    QLabel::setAlignment((horizontal & Qt::AlignHorizontal_Mask) | Qt::AlignTop);
}

void Label::setForeColor(std::uint32_t ole)
{
    foreColor_ = ole;
    setPaletteColour(*this, QPalette::WindowText, ole);
}

void Label::setBackColor(std::uint32_t ole)
{
    fillBackground(*this, ole);
}

// Switching auto size off keeps the current size; it does not restore an earlier one.
void Label::setAutoSize(bool on)
{
    autoSize_ = on;
    if (on)
        fitToCaption();
}

// The width is the caption's pixel advance times kTwipsPerPixel, so a 100-pixel caption becomes
// 100 * kTwipsPerPixel twips wide. A wrapping label keeps its height; otherwise the height becomes
// one font line. Left and top stay as they were.
void Label::fitToCaption()
{
    const QFontMetrics metrics(font());
    const double widthTwips = metrics.horizontalAdvance(text()) * kTwipsPerPixel;
    const double heightTwips = wordWrap() ? twips().height() : metrics.height() * kTwipsPerPixel;
    place(twips().left(), twips().top(), widthTwips, heightTwips);
}

void Label::paintEvent(QPaintEvent* event)
{
    QLabel::paintEvent(event);
    // The border is drawn after the base paint, so it lies over the text. The rectangle is shrunk
    // by one pixel so its right and bottom edges fall inside the widget.
    if (border_) {
        QPainter painter(this);
        painter.setPen(QColor(0, 0, 0));
        painter.drawRect(rect().adjusted(0, 0, -1, -1));
    }
}

void Label::mouseMoveEvent(QMouseEvent* event)
{
    emit mouseMoved(event->buttons(), event->position().toPoint());
    QLabel::mouseMoveEvent(event);
}

void Label::mouseReleaseEvent(QMouseEvent* event)
{
    emit mouseReleased(event->button(), event->position().toPoint());
    QLabel::mouseReleaseEvent(event);
}

// ---- CommandButton

CommandButton::CommandButton(QWidget* parent) : QPushButton(parent), Placed(this)
{
    // Without this, the button could become the dialog default and be clicked by Return anywhere
    // in the form.
    setAutoDefault(false);
    setFocusPolicy(Qt::StrongFocus);
}

void CommandButton::setBackColor(std::uint32_t ole)
{
    backColor_ = ole;
    update();
}

void CommandButton::setButtonCursor(bool on)
{
    if (on)
        setCursor(buttonCursor());
    else
        unsetCursor();
}

// The widget style is bypassed. The button paints its own back colour, then a light top-left and
// dark bottom-right edge, swapped while held down. The caption is shifted one pixel right and down
// while held. A focused button gets a dotted rectangle inset three pixels.
void CommandButton::paintEvent(QPaintEvent*)
{
    QPainter painter(this);
    const QRect area = rect();
    painter.fillRect(area, oleColor(backColor_));
    // A raised edge, sunk while the button is held down.
    const bool down = isDown();
    const QColor light = down ? QColor(64, 64, 64) : QColor(255, 255, 255);
    const QColor dark = down ? QColor(255, 255, 255) : QColor(64, 64, 64);
    painter.setPen(light);
    painter.drawLine(area.topLeft(), area.topRight());
    painter.drawLine(area.topLeft(), area.bottomLeft());
    painter.setPen(dark);
    painter.drawLine(area.bottomLeft(), area.bottomRight());
    painter.drawLine(area.topRight(), area.bottomRight());
    painter.setPen(oleColor(kSysButtonText));
    painter.setFont(font());
    painter.drawText(area.translated(down ? 1 : 0, down ? 1 : 0), Qt::AlignCenter | Qt::TextWordWrap,
                     text());
    if (hasFocus()) {
        painter.setPen(QPen(QColor(0, 0, 0), 1, Qt::DotLine));
        painter.drawRect(area.adjusted(3, 3, -4, -4));
    }
}

// Return and Enter click the button at once and are not passed to QPushButton.
void CommandButton::keyPressEvent(QKeyEvent* event)
{
    if (event->key() == Qt::Key_Return || event->key() == Qt::Key_Enter) {
        click();
        return;
    }
    QPushButton::keyPressEvent(event);
}

// ---- TextBox

TextBox::TextBox(QWidget* parent) : QLineEdit(parent), Placed(this)
{
    setFrame(false);
    // QLineEdit emits textChanged for changes made by code as well as by typing, so changed fires
    // in both cases.
    connect(this, &QLineEdit::textChanged, this, &TextBox::changed);
}

void TextBox::setForeColor(std::uint32_t ole)
{
    foreColor_ = ole;
    setPaletteColour(*this, QPalette::Text, ole);
}

void TextBox::setBackColor(std::uint32_t ole)
{
    setPaletteColour(*this, QPalette::Base, ole);
}

void TextBox::setLocked(bool locked)
{
    setReadOnly(locked);
    // A box that cannot be typed in takes no focus by click or Tab.
    setFocusPolicy(locked ? Qt::NoFocus : Qt::StrongFocus);
}

void TextBox::keyPressEvent(QKeyEvent* event)
{
    // The signal is emitted before QLineEdit handles the key, so a handler still sees the text as
    // it was before the key took effect.
    emit keyDown(event->key());
    QLineEdit::keyPressEvent(event);
}

// ---- Line

Line::Line(QWidget* parent) : QWidget(parent)
{
    // Lines are drawn on the window's own surface, beneath every other control.
    setAttribute(Qt::WA_TransparentForMouseEvents);
    // lower() puts the line at the bottom of its siblings at creation. Controls created later
    // still stack above it.
    lower();
}

void Line::setEnds(double x1, double y1, double x2, double y2)
{
    x1_ = x1;
    y1_ = y1;
    x2_ = x2;
    y2_ = y2;
    layOut();
}

void Line::setColor(std::uint32_t ole)
{
    color_ = ole;
    update();
}

void Line::setLineWidth(int pixels)
{
    width_ = pixels;
    layOut();
}

void Line::layOut()
{
    // The geometry is the bounding box of the two ends in pixels, grown on every side by half the
    // pen width plus one. With width 3 the margin is 2. The margin also keeps a purely vertical or
    // horizontal line from getting a zero-size widget.
    const int margin = width_ / 2 + 1;
    const QPoint a(twipsToPixels(x1_), twipsToPixels(y1_));
    const QPoint b(twipsToPixels(x2_), twipsToPixels(y2_));
    setGeometry(QRect(a, b).normalized().adjusted(-margin, -margin, margin, margin));
    update();
}

void Line::paintEvent(QPaintEvent*)
{
    QPainter painter(this);
    painter.setPen(QPen(oleColor(color_), width_, Qt::SolidLine, Qt::FlatCap));
    // The ends are converted again and shifted by the widget's top-left, because the painter draws
    // in widget coordinates. The flat cap keeps the stroke from running past the ends.
    const QPoint offset = geometry().topLeft();
    painter.drawLine(QPoint(twipsToPixels(x1_), twipsToPixels(y1_)) - offset,
                     QPoint(twipsToPixels(x2_), twipsToPixels(y2_)) - offset);
}

// ---- Frame

Frame::Frame(QWidget* parent) : QWidget(parent), Placed(this) {}

void Frame::setBackColor(std::uint32_t ole)
{
    fillBackground(*this, ole);
}

// ---- Picture

Picture::Picture(QWidget* parent) : QWidget(parent), Placed(this) {}

void Picture::setPicture(const QPixmap& picture)
{
    picture_ = picture;
    update();
}

void Picture::paintEvent(QPaintEvent*)
{
    if (picture_.isNull())
        return;
    QPainter painter(this);
    // The picture is drawn at its own size from the top-left corner, unscaled. Any part outside
    // the widget is clipped.
    painter.drawPixmap(0, 0, picture_);
}

void Picture::mouseReleaseEvent(QMouseEvent* event)
{
    // The signal fires only for a left-button release that lands inside the picture. A press
    // inside and a release outside is ignored.
    if (event->button() == Qt::LeftButton && rect().contains(event->position().toPoint()))
        emit clicked();
}

// ---- Timer

Timer::Timer(QObject* parent, int intervalMs) : QObject(parent)
{
    timer_.setInterval(intervalMs);
    connect(&timer_, &QTimer::timeout, this, &Timer::tick);
}

void Timer::setEnabled(bool on)
{
    // The check matters because QTimer::start restarts a running timer. Repeated enabling
    // therefore does not push the next tick back.
    if (on && !timer_.isActive())
        timer_.start();
    else if (!on)
        timer_.stop();
}

// ---- Form

Form::Form(QWidget* parent, double width, double height, bool taskBarButton)
    // A window with a parent stays a window of its own on the screen where its parent is shown scaled
    // down, rather than a part of the parent's view.
    : QWidget(parent, Qt::FramelessWindowHint | Qt::BypassGraphicsProxyWidget | windowKind(taskBarButton)),
      width_(width), height_(height), screenPlace_(*this, taskBarButton)
{
    // The window size is fixed in pixels from its twip width and height, so the user cannot resize
    // it.
    setFixedSize(twipsToPixels(width), twipsToPixels(height));
    // Only controls that can be pressed or typed in take the focus: a click on the window, a label or a
    // picture leaves it where it is. Code may still give the window the focus.
    setFocusPolicy(Qt::NoFocus);
    auto* escape = new QShortcut(QKeySequence(Qt::Key_Escape), this);
    connect(escape, &QShortcut::activated, this, [this] {
        // Escape clicks the cancel button only while it is visible and enabled; otherwise Escape
        // does nothing.
        if (cancel_ && cancel_->isVisible() && cancel_->isEnabled())
            cancel_->click();
    });
}

Form::~Form() = default;

void Form::setVisible(bool visible)
{
    // The screen place is prepared before the window becomes visible, and told the new state after
    // QWidget has applied it.
    if (visible)
        screenPlace_.beforeShowing();
    QWidget::setVisible(visible);
    screenPlace_.showWith(visible);
}

void Form::setBackColor(std::uint32_t ole)
{
    fillBackground(*this, ole);
}

void Form::setBackPicture(const QPixmap& picture)
{
    backPicture_ = picture;
    update();
}

void Form::paintEvent(QPaintEvent*)
{
    // The background fill comes from autoFillBackground before this runs, so the picture is drawn
    // over the back colour.
    if (backPicture_.isNull())
        return;
    QPainter painter(this);
    painter.drawPixmap(0, 0, backPicture_);
}

void Form::centreOnScreen()
{
    // The wish to stay centred is recorded even when the screen area is empty. In that case the
    // window is not moved now.
    screenPlace_.keepCentredOnScreen();
    const QRect area = screenArea();
    if (area.isEmpty())
        return;
    QRect place = geometry();
    place.moveCenter(area.center());
    move(place.topLeft());
}

void Form::showCentred()
{
    // The window is centred before it is shown, so it appears already in place.
    centreOnScreen();
    show();
    bringToFront();
}

void Form::centreOver(const QWidget& other)
{
    screenPlace_.keepCentredOver(other);
    QRect place = geometry();
    // The window is centred on the other widget's on-screen place, not its geometry relative to
    // its own parent.
    place.moveCenter(placeOnScreen(other).center());
    move(place.topLeft());
}

}  // namespace platform
