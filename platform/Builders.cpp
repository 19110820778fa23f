/*
 * Each builder creates a control with `new` under the given parent, so the parent widget owns and
 * deletes it. Each then gives it a name and a place in twips through the control's own setters.
 * The object name is set first, before any setter can fail or refit. Label and button take their
 * look from a FontSpec and a colour value. A text box also takes a back colour and always gets top
 * alignment and zero margins.
 */
#include "platform/Builders.h"

namespace platform {

Label* makeLabel(QWidget* parent, const QString& name, const QRectF& place, const FontSpec& font,
                 std::uint32_t color, const QString& caption, Qt::Alignment align)
{
    auto* label = new Label(parent);
    label->setObjectName(name);
    label->setFontSpec(font);
    label->setForeColor(color);
    label->setAlignment(align);
    label->place(place.left(), place.top(), place.width(), place.height());
    // The caption is set after the font and the place, because setCaption refits an auto-sized
    // label from its font and its stored twip rectangle.
    label->setCaption(caption);
    return label;
}

CommandButton* makeButton(QWidget* parent, const QString& name, const QString& caption, const QRectF& place,
                          std::uint32_t color, const FontSpec& font, bool buttonCursor)
{
    auto* button = new CommandButton(parent);
    button->setObjectName(name);
    button->setCaption(caption);
    button->place(place.left(), place.top(), place.width(), place.height());
    button->setBackColor(color);
    button->setFontSpec(font);
    // Passing false unsets any cursor, so the button shows its parent's cursor.
    button->setButtonCursor(buttonCursor);
    return button;
}

Line* makeLine(QWidget* parent, const QString& name, const QLineF& ends, int width, std::uint32_t color)
{
    auto* line = new Line(parent);
    line->setObjectName(name);
    line->setColor(color);
    line->setLineWidth(width);
    // The line width is set before the ends, and both setters lay the line out again. The final
    // geometry therefore uses both values.
    line->setEnds(ends.x1(), ends.y1(), ends.x2(), ends.y2());
    return line;
}

Picture* makePicture(QWidget* parent, const QString& name, const QRectF& place)
{
    auto* picture = new Picture(parent);
    picture->setObjectName(name);
    picture->place(place.left(), place.top(), place.width(), place.height());
    return picture;
}

TextBox* makeTextBox(QWidget* parent, const QString& name, const QRectF& place, const FontSpec& font,
                     std::uint32_t color, std::uint32_t backColor, Qt::Alignment align)
{
    auto* box = new TextBox(parent);
    box->setObjectName(name);
    box->setFontSpec(font);
    box->setForeColor(color);
    box->setBackColor(backColor);
    // Top alignment is added to whatever horizontal alignment the caller passes. For example,
    // AlignRight becomes AlignRight | AlignTop.
    box->setAlignment(align | Qt::AlignTop);
    // Zero margins let text start at the box's edge, matching the placed twip rectangle.
    box->setTextMargins(0, 0, 0, 0);
    box->place(place.left(), place.top(), place.width(), place.height());
    return box;
}

}  // namespace platform
