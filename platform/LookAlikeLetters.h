#pragma once

#include <QString>

class QLineEdit;

// Latin letters that look exactly like Ukrainian ones. A pupil who left the keyboard on a Latin layout
// types them instead of the Ukrainian letters that the keys show, and sees no difference on screen.
namespace platform {

// The Ukrainian letter that the Latin letter looks like (a c e i o p x y, A B C E H I K M O P T X), or the
// character itself: every other character, digits included, stays as it is.
QChar ukrainianLookAlike(QChar c);

// The text with every Latin look-alike letter turned into its Ukrainian letter.
QString withUkrainianLookAlikes(const QString& text);

// The first Latin look-alike letter of the text, or a null character.
QChar firstLatinLookAlike(const QString& text);

// Makes a text box that takes Ukrainian letters turn each Latin look-alike letter into its Ukrainian
// letter as the pupil types or pastes it. The box's text changes once per key, with the Ukrainian
// letter, and the cursor stays where the key put it; the box's undo history starts afresh from such a
// change. A text that code sets passes the same way; the drills set only Ukrainian letters, the gap
// marker or nothing, which it leaves as they are.
void takeUkrainianLetters(QLineEdit& box);

}  // namespace platform
