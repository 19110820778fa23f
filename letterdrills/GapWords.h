#pragma once

#include <QString>
#include <QStringList>
#include <memory>
#include <optional>

// How a word is shown with its gap marker "..." and how a choice button fills the gap again. Positions
// count letters from 1.
namespace letterdrills {

// Positions may come from an item file: every helper below takes any whole number, however far outside
// the word, and counts in a type wide enough that P - 1 or P + 2 never overflows.

// W[a..b]: letters a to b of W; empty when b < a; stops at the end of W.
QString letters(const QString& word, qint64 from, qint64 to);

// A letter that a word has or lacks (ь, '): P is its place when it is there, otherwise the place before
// which it would stand (L + 1: after the whole word).
QString optionalFilledWord(const QString& word, int p, const QString& letter, const QString& put);

// The gap takes the place of `width` letters from P on.
QString replacedFilledWord(const QString& word, int p, int width, const QString& put);

// The gap stands right after letter p; kind 2: that letter is doubled (the marker takes the place of the
// second one), kind 1: it stands single. Any other kind shows nothing.
QString doublingFilledWord(const QString& word, int p, int kind, const QString& put);

// What is wrong with the gap position (field 2) of an item, when it is no whole number from 1 to `last`.
std::optional<QString> gapPositionProblem(const QStringList& item, int last);

// What a choice button puts at the gap, in the case of the word's letters there: the button's text, or the
// word's own letters where they are that text with other capitals ("І" for the button "і" in Ізмаїл),
// so that the button that offers the right letters builds the word as it is written.
QString putInCaseOfGap(const QString& put, const QString& hidden);

// One way of showing and filling a gap, over the fields of an item (word, position, ...).
class GapRule {
public:
    virtual ~GapRule() = default;

    // What is wrong with the item for this gap, or nothing when it fits.
    virtual std::optional<QString> problem(const QStringList& item) const = 0;
    // The word with the gap marker "..." where a choice button puts its letters.
    QString gapWord(const QStringList& item) const { return filledWord(item, QStringLiteral("...")); }
    virtual QString filledWord(const QStringList& item, const QString& put) const = 0;
    // The letters of the word that the gap marker takes the place of; nothing where it stands between
    // letters.
    virtual QString hiddenLetters(const QStringList& item) const = 0;
    // What a choice button puts into this item's gap, given its own text.
    QString puts(const QStringList& item, const QString& put) const { return putInCaseOfGap(put, hiddenLetters(item)); }
    // The text of the first choice button for this item, given its text by design.
    virtual QString firstButtonPuts(const QStringList& item, const QString& designPut) const;
    // The first choice button's caption for this item, when it changes with every word.
    virtual std::optional<QString> firstButtonCaption(const QStringList& item) const;
};

std::shared_ptr<const GapRule> optionalLetterRule(const QString& letter);
std::shared_ptr<const GapRule> replacingRule();
std::shared_ptr<const GapRule> twoLetterRule();
std::shared_ptr<const GapRule> doublingRule();

}  // namespace letterdrills
