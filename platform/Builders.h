#pragma once

#include "platform/Controls.h"

#include <QLineF>
#include <QRectF>

// One way to make each kind of control of a form: named (the tests find controls by name), placed in
// twips, with its font and colour.
namespace platform {

Label* makeLabel(QWidget* parent, const QString& name, const QRectF& place, const FontSpec& font,
                 std::uint32_t color, const QString& caption = {}, Qt::Alignment align = Qt::AlignLeft);

CommandButton* makeButton(QWidget* parent, const QString& name, const QString& caption, const QRectF& place,
                          std::uint32_t color, const FontSpec& font, bool buttonCursor = true);

Line* makeLine(QWidget* parent, const QString& name, const QLineF& ends, int width, std::uint32_t color);

Picture* makePicture(QWidget* parent, const QString& name, const QRectF& place);

TextBox* makeTextBox(QWidget* parent, const QString& name, const QRectF& place, const FontSpec& font,
                     std::uint32_t color, std::uint32_t backColor, Qt::Alignment align = Qt::AlignHCenter);

}  // namespace platform
