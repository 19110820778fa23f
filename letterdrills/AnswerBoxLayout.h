#pragma once

#include <QString>

// Where the answer box and the letters around it stand in the drills that ask for a letter with a box.
// Places and widths in twips; left edges may fall on half twips.
namespace letterdrills {

inline constexpr double kAnswerBoxWidth = 1000;

struct BoxLayout {
    QString before;  // the letters in front of the box
    double beforeLeft = 0;
    double beforeWidth = 0;
    double boxLeft = 0;
    QString after;  // the letters after the box
    double afterLeft = 0;
    double afterWidth = 0;
};

// How wide a letter counts on either side of the box, how far the block stands right of the centre, how
// many letters the box stands for and how wide it is.
struct SplitWidths {
    double before = 0;
    double after = 0;
    double shift = 0;
    int gap = 1;
    double box = kAnswerBoxWidth;
};

// The word split around the box, which stands for `gap` letters from letter `judged` on: the letters
// before it, the box and the letters after it stand edge to edge, centred across the window and then moved
// `shift` to the right. A part without letters is 0 wide. Any whole number is a safe `judged`: outside the
// word, one part holds the whole word.
BoxLayout splitWordLayout(const QString& word, int judged, const SplitWidths& widths, double windowWidth);

// The box in front of the word, which shows from its second letter on. The word counts 700 a letter
// over all its letters, the one in the box included, and box and word together stand centred.
BoxLayout boxInFrontLayout(const QString& word, double windowWidth);

}  // namespace letterdrills
