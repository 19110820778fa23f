#pragma once

#include <QRect>
#include <QRectF>

// Places and sizes of the drill windows are given in twips: 15 twips make one pixel.
namespace platform {

inline constexpr double kTwipsPerPixel = 15.0;

// Rounds halves to the even neighbour, as the layout rules expect (qRound would round them up).
int roundHalfEven(double value);

int twipsToPixels(double twips);

// Pixel rectangle of a rectangle in twips; neighbouring rectangles that meet in twips meet in pixels.
QRect twipsToPixels(const QRectF& twips);

}  // namespace platform
