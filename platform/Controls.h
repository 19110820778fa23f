#pragma once

#include "platform/Looks.h"
#include "platform/ScreenFit.h"

#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRectF>
#include <QTimer>
#include <QWidget>
#include <cstdint>
#include <memory>

// Controls of the drill windows, placed in twips and coloured with OLE colour values. Each keeps its
// place in twips (left edges may fall on half twips) and lays itself out in pixels from it.
namespace platform {

// Sets one colour of a control's palette to an OLE colour.
void setPaletteColour(QWidget& widget, QPalette::ColorRole role, std::uint32_t ole);
// An opaque background in an OLE colour.
void fillBackground(QWidget& widget, std::uint32_t ole);

class Placed {
public:
    explicit Placed(QWidget* self) : self_(self) {}
    virtual ~Placed() = default;

    void place(double left, double top, double width, double height);
    void setLeft(double left) { place(left, twips_.top(), twips_.width(), twips_.height()); }
    void setTop(double top) { place(twips_.left(), top, twips_.width(), twips_.height()); }
    void setWidth(double width) { place(twips_.left(), twips_.top(), width, twips_.height()); }
    // The place in twips, named apart from the widget's own pixel geometry().
    QRectF twips() const { return twips_; }

private:
    QWidget* self_;
    QRectF twips_;
};

// A label: caption, text colour, transparent or opaque background, alignment, border, word wrap. It
// reports mouse moves over it (with or without a button held) and the release of a button pressed on it.
class Label : public QLabel, public Placed {
    Q_OBJECT
public:
    explicit Label(QWidget* parent);

    QString caption() const { return text(); }
    void setCaption(const QString& caption);
    // Left, centred or right; the text always starts at the top of the label.
    void setAlignment(Qt::Alignment horizontal);
    void setForeColor(std::uint32_t ole);
    std::uint32_t foreColor() const { return foreColor_; }
    void setBackColor(std::uint32_t ole);  // makes the background opaque
    void setBorder(bool single) { border_ = single; update(); }
    void setFontSpec(const FontSpec& spec) { setFont(makeFont(spec)); }
    // Keeps the left edge and fits the width (and, without word wrap, the height) to the caption.
    void setAutoSize(bool on);

signals:
    void mouseMoved(Qt::MouseButtons buttons, QPoint pos);
    void mouseReleased(Qt::MouseButton button, QPoint pos);

protected:
    void paintEvent(QPaintEvent* event) override;
    void mouseMoveEvent(QMouseEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;

private:
    void fitToCaption();

    std::uint32_t foreColor_ = 0x80000012;
    bool border_ = false;
    bool autoSize_ = false;
};

// A command button drawn in its own background colour with its caption centred.
class CommandButton : public QPushButton, public Placed {
    Q_OBJECT
public:
    explicit CommandButton(QWidget* parent);

    QString caption() const { return text(); }
    void setCaption(const QString& caption) { setText(caption); }
    void setBackColor(std::uint32_t ole);
    std::uint32_t backColor() const { return backColor_; }
    void setFontSpec(const FontSpec& spec) { setFont(makeFont(spec)); }
    void setButtonCursor(bool on);

protected:
    void paintEvent(QPaintEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;

private:
    std::uint32_t backColor_ = 0x8000000F;
};

// A single-line text box. `changed` fires on every change of the text, also when code sets it; `keyDown`
// carries the key code of a pressed key. A locked box ignores the pupil and takes no focus by click or
// Tab, but code may still set its text.
class TextBox : public QLineEdit, public Placed {
    Q_OBJECT
public:
    explicit TextBox(QWidget* parent);

    void setForeColor(std::uint32_t ole);
    std::uint32_t foreColor() const { return foreColor_; }
    void setBackColor(std::uint32_t ole);
    void setLocked(bool locked);
    bool locked() const { return isReadOnly(); }
    // The platform's own border of a text box; a new box has none.
    void setBorder(bool on) { setFrame(on); }
    void setFontSpec(const FontSpec& spec) { setFont(makeFont(spec)); }

signals:
    void changed();
    void keyDown(int key);

protected:
    void keyPressEvent(QKeyEvent* event) override;

private:
    std::uint32_t foreColor_ = 0x80000008;
};

// A straight line between two points in twips, its width in pixels. It takes no mouse input.
class Line : public QWidget {
    Q_OBJECT
public:
    explicit Line(QWidget* parent);

    void setEnds(double x1, double y1, double x2, double y2);
    void setColor(std::uint32_t ole);
    void setLineWidth(int pixels);
    double x1() const { return x1_; }
    double y1() const { return y1_; }
    double x2() const { return x2_; }
    double y2() const { return y2_; }
    std::uint32_t color() const { return color_; }

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    void layOut();

    double x1_ = 0, y1_ = 0, x2_ = 0, y2_ = 0;
    std::uint32_t color_ = 0;
    int width_ = 1;
};

// A frame: a plain coloured panel that holds other controls.
class Frame : public QWidget, public Placed {
    Q_OBJECT
public:
    explicit Frame(QWidget* parent);
    void setBackColor(std::uint32_t ole);
};

// A picture drawn at its own size from the top-left corner and cut off at the edges. A disabled picture
// box looks the same and ignores clicks.
class Picture : public QWidget, public Placed {
    Q_OBJECT
public:
    explicit Picture(QWidget* parent);
    void setPicture(const QPixmap& picture);
    const QPixmap& picture() const { return picture_; }

signals:
    void clicked();

protected:
    void paintEvent(QPaintEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;

private:
    QPixmap picture_;
};

// A one-second (or other interval) timer; tests fire it by hand.
class Timer : public QObject {
    Q_OBJECT
public:
    explicit Timer(QObject* parent, int intervalMs);
    void setEnabled(bool on);
    bool isEnabled() const { return timer_.isActive(); }
    void fire() { emit tick(); }

signals:
    void tick();

private:
    QTimer timer_;
};

// A borderless window of fixed size in twips, centred on the screen when first shown. Where the program
// fits its windows to the screen, a window larger than the screen's area is shown scaled down, also when
// the screen changes while it is shown.
class Form : public QWidget {
    Q_OBJECT
public:
    Form(QWidget* parent, double width, double height, bool taskBarButton);
    ~Form() override;

    void setBackColor(std::uint32_t ole);
    void setBackPicture(const QPixmap& picture);
    double widthTwips() const { return width_; }
    double heightTwips() const { return height_; }
    // Centres the window on the screen's area, or over another window as the screen shows it; it is
    // centred so again wherever it is fitted to the screen anew.
    void centreOnScreen();
    void centreOver(const QWidget& other);
    // Shows the window centred on the screen, in front and active.
    void showCentred();
    // Brings the shown window in front and makes it active, also where it shows scaled down.
    void bringToFront() { screenPlace_.bringToFront(); }
    // The button that the Escape key presses while it is shown.
    void setCancelButton(QPushButton* button) { cancel_ = button; }
    void setVisible(bool visible) override;

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    double width_;
    double height_;
    QPixmap backPicture_;
    QPushButton* cancel_ = nullptr;
    ScreenPlace screenPlace_;
};

}  // namespace platform
