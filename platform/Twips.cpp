/*
 * Converts twips to pixels by dividing by kTwipsPerPixel and rounding halves to even; rectangles
 * are converted by their edges, and their sizes are the differences of the rounded edges.
 */
#include "platform/Twips.h"

#include <cfenv>
#include <cmath>

namespace platform {

int roundHalfEven(double value)
{
    // The rounding mode is floating-point state shared by the thread, so it is put back after
    // nearbyint.
    const int saved = std::fegetround();
    std::fesetround(FE_TONEAREST);
    const double rounded = std::nearbyint(value);
    std::fesetround(saved);
    return static_cast<int>(rounded);
}

int twipsToPixels(double twips)
{
    return roundHalfEven(twips / kTwipsPerPixel);
}

QRect twipsToPixels(const QRectF& twips)
{
    const int left = twipsToPixels(twips.left());
    const int top = twipsToPixels(twips.top());
    const int right = twipsToPixels(twips.left() + twips.width());
    const int bottom = twipsToPixels(twips.top() + twips.height());
    return QRect(left, top, right - left, bottom - top);
}

}  // namespace platform
