/*
 * Checks the letter-gap rules and the judging of drills from the catalogue. A parameterised table
 * runs each GapRule's gapWord, firstButtonPuts, puts and filledWord on one item, and problem() is
 * checked for positions a word cannot hold. Positions at the int limits are fed to the
 * word-building helpers to show they stay inside the word. Two more tables judge button choices
 * with judgeChoice and typed boxes with judgeBox, using the value sets that drills::findDrill
 * gives for named drills.
 */
#include "drills/Catalogue.h"
#include "letterdrills/GapWords.h"
#include "typeddrills/MissingLettersDrill.h"

#include <limits>

#include <gtest/gtest.h>

namespace {

// A gap rule over one item: the gap word, and the word that each choice button builds.
struct GapCase {
    // The case name, which gtest also uses as the instance name.
    const char* name;
    // A factory rather than a rule object, so each run builds a fresh rule.
    std::shared_ptr<const letterdrills::GapRule> (*rule)();
    // The item's fields: the word, the 1-based gap position and, for doubling, a kind.
    QStringList item;
    // This is passed through firstButtonPuts, which may change it for the item, for example to a
    // capital at the gap.
    const char* firstPutsByDesign;
    // Unlike the first, this is given to puts as is.
    const char* secondPuts;
    const char* gapWord;
    const char* firstButtonWord;
    const char* secondButtonWord;
};

// A rule whose gap either holds the soft sign or holds nothing.
std::shared_ptr<const letterdrills::GapRule> softSign()
{
    return letterdrills::optionalLetterRule(QStringLiteral("ь"));
}
// The same optional-letter rule with the ASCII apostrophe, so a typographic apostrophe counts as
// an ordinary letter.
std::shared_ptr<const letterdrills::GapRule> apostrophe()
{
    return letterdrills::optionalLetterRule(QStringLiteral("'"));
}
// How a drill judges a choice, with the values it runs with.
const letterdrills::WordGapValues& wordGapValues(const char* drill)
{
    // std::get throws std::bad_variant_access if the drill's engine holds another kind of values,
    // so a wrong drill name here fails loudly.
    return std::get<letterdrills::WordGapValues>(drills::findDrill(QString::fromUtf8(drill)).engine);
}
const letterdrills::AnswerBoxValues& answerBoxValues(const char* drill)
{
    return std::get<letterdrills::AnswerBoxValues>(drills::findDrill(QString::fromUtf8(drill)).engine);
}

std::shared_ptr<const letterdrills::GapRule> twoLetters()
{
    return letterdrills::twoLetterRule();
}

// The kind field is appended only when given, so items have two fields, or three for doubling.
QStringList item(const char* word, const char* p, const char* kind = nullptr)
{
    QStringList fields{QString::fromUtf8(word), QString::fromUtf8(p)};
    if (kind)
        fields << QString::fromUtf8(kind);
    return fields;
}

// Optional letter: in "кінь" at 4 the letter there is "ь", so it becomes the gap ("кін..."), while
// in "тонкий" at 4 the "к" stays and the gap is inserted before it. Replacing swaps the single
// letter at the position for the gap, and two-letter rules replace two letters. Doubling kind "2"
// hides one letter of a pair ("ссавець" at 1 gives "с...авець"), and kind "1" hides nothing of a
// single letter, so its first button doubles it. Kind "3" yields empty strings everywhere.
const GapCase kCases[] = {
    {"SoftSignThere", softSign, item("кінь", "4"), "ь", "", "кін...", "кінь", "кін"},
    {"SoftSignNotThere", softSign, item("тонкий", "4"), "ь", "", "тон...кий", "тонький", "тонкий"},
    {"SoftSignAfterTheWord", softSign, item("рак", "4"), "ь", "", "рак...", "ракь", "рак"},
    {"ApostropheThere", apostrophe, item("м'ята", "2"), "'", "", "м...ята", "м'ята", "мята"},
    {"ApostropheNotThere", apostrophe, item("свято", "3"), "'", "", "св...ято", "св'ято", "свято"},
    // A typographic apostrophe is another letter: the word counts as one without the apostrophe.
    {"OtherApostropheIsNoApostrophe", apostrophe, item("м\u2019ята", "2"), "'", "", "м...\u2019ята",
     "м'\u2019ята", "м\u2019ята"},
    {"ReplacingInTheMiddle", letterdrills::replacingRule, item("шило", "2"), "і", "и", "ш...ло", "шіло", "шило"},
    {"ReplacingFirstLetter", letterdrills::replacingRule, item("отримати", "1"), "а", "о", "...тримати",
     "атримати", "отримати"},
    {"ReplacingLastLetter", letterdrills::replacingRule, item("вчора", "5"), "а", "о", "вчор...", "вчора",
     "вчоро"},
    // A capital at the gap: the button of that letter puts it as a capital, the other its own letter.
    {"ReplacingCapital", letterdrills::replacingRule, item("Ізмаїл", "1"), "і", "и", "...змаїл", "Ізмаїл",
     "измаїл"},
    {"TwoLetters", twoLetters, item("льон", "2"), "йо", "ьо", "л...н", "лйон", "льон"},
    {"TwoLettersCapitalStart", twoLetters, item("Йорданія", "1"), "йо", "ьо", "...рданія", "Йорданія",
     "ьорданія"},
    {"TwoLettersSmallStart", twoLetters, item("йогурт", "1"), "йо", "ьо", "...гурт", "йогурт", "ьогурт"},
    // The group takes the case of the word's letters at the gap, wherever the gap stands.
    {"TwoLettersCapitalWordLaterGap", twoLetters, item("Йойо", "3"), "йо", "ьо", "Йо...", "Йойо", "Йоьо"},
    {"TwoLettersCapitalInsideTheWord", twoLetters, item("Нью-Йорк", "5"), "йо", "ьо", "Нью-...рк", "Нью-Йорк",
     "Нью-ьорк"},
    {"TwoLettersAtTheEnd", twoLetters, item("трійо", "4"), "йо", "ьо", "трі...", "трійо", "тріьо"},
    {"DoubledAtTheStart", letterdrills::doublingRule, item("ссавець", "1", "2"), "", "", "с...авець", "ссавець",
     "савець"},
    {"DoubledAtTheEnd", letterdrills::doublingRule, item("білль", "3", "2"), "", "", "біл...ь", "білль",
     "біль"},
    {"DoubledLastPair", letterdrills::doublingRule, item("вілла", "3", "2"), "", "", "віл...а", "вілла", "віла"},
    // The first button bears the capital before the gap and puts the small letter that the gap hides.
    {"DoubledCapitalAtTheStart", letterdrills::doublingRule, item("Ссавці", "1", "2"), "", "", "С...авці",
     "Ссавці", "Савці"},
    {"SingleCapitalAtTheStart", letterdrills::doublingRule, item("Оазис", "1", "1"), "", "", "О...азис", "ООазис",
     "Оазис"},
    {"SingleAtTheStart", letterdrills::doublingRule, item("оазис", "1", "1"), "", "", "о...азис", "ооазис",
     "оазис"},
    {"SingleAtTheEnd", letterdrills::doublingRule, item("бал", "3", "1"), "", "", "бал...", "балл", "бал"},
    {"UnknownDoublingKind", letterdrills::doublingRule, item("бал", "3", "3"), "", "", "", "", ""},
};

// gtest prints only the case name on failure.
void PrintTo(const GapCase& c, std::ostream* out)
{
    *out << c.name;
}

class GapRules : public ::testing::TestWithParam<GapCase> {};

}  // namespace

TEST_P(GapRules, ShowAndFillTheGap)
{
    const GapCase& c = GetParam();
    const auto rule = c.rule();
    // The first button's text goes through firstButtonPuts before puts; for "Ізмаїл" this is what
    // lets the "і" button put "І".
    const QString firstPuts = rule->puts(c.item, rule->firstButtonPuts(c.item, QString::fromUtf8(c.firstPutsByDesign)));
    const QString secondPuts = rule->puts(c.item, QString::fromUtf8(c.secondPuts));
    EXPECT_EQ(rule->gapWord(c.item), QString::fromUtf8(c.gapWord));
    EXPECT_EQ(rule->filledWord(c.item, firstPuts), QString::fromUtf8(c.firstButtonWord));
    EXPECT_EQ(rule->filledWord(c.item, secondPuts), QString::fromUtf8(c.secondButtonWord));
}

INSTANTIATE_TEST_SUITE_P(Words, GapRules, ::testing::ValuesIn(kCases),
                         [](const auto& info) { return std::string(info.param.name); });

TEST(GapRules, PositionsOutsideTheWordAreProblems)
{
    const struct {
        std::shared_ptr<const letterdrills::GapRule> (*rule)();
        QStringList item;
        bool fits;
    } cases[] = {
        {softSign, item("кінь", "5"), true},         {softSign, item("кінь", "6"), false},
        {softSign, item("кінь", "0"), false},        {softSign, item("кінь", "2.5"), false},
        {softSign, item("кінь", "ь"), false},        {softSign, item("кінь", ""), false},
        {softSign, item("кінь", "05"), true},        {letterdrills::replacingRule, item("шило", "4"), true},
        {letterdrills::replacingRule, item("шило", "5"), false}, {twoLetters, item("льон", "3"), true},
        {twoLetters, item("льон", "4"), false},      {letterdrills::doublingRule, item("білль", "4", "1"), true},
        {letterdrills::doublingRule, item("білль", "5", "2"), false},
        {letterdrills::doublingRule, item("білль", "3", "3"), false},
    };
    for (const auto& c : cases) {
        // problem() returns a message when the position does not fit. "кінь" accepts 5, just after
        // the word, but not 6, 0, 2.5, a letter or an empty field, and "05" passes as the whole
        // number 5. A replacing rule needs a letter at the position, so "шило" takes 4 but not 5.
        // Two letters need two, so "льон" takes 3 but not 4, and a doubling kind other than 1 or 2
        // is refused.
        const auto problem = c.rule()->problem(c.item);
        EXPECT_EQ(!problem.has_value(), c.fits) << c.item.join(',').toStdString();
        if (problem)
            EXPECT_TRUE(problem->contains(c.item.value(0))) << problem->toStdString();
    }
}

// Positions come from item files: any whole number, however far outside the word, builds a word from the
// letters that lie inside it, without overflowing (the sanitizer build checks the arithmetic).
TEST(GapWords, AnyWholeNumberIsASafePosition)
{
    constexpr int kMin = std::numeric_limits<int>::min();
    constexpr int kMax = std::numeric_limits<int>::max();
    const QString word = QStringLiteral("кінь");
    const QString gap = QStringLiteral("...");
    const QString softSignLetter = QStringLiteral("ь");
    // These widths and the number passed to splitWordLayout below are taken as they stand; the
    // test checks only which part of the word lands before or after the gap.
    const letterdrills::SplitWidths widths{800, 750, 0};
    const struct {
        const char* name;
        QString built;
        const char* expected;
    } cases[] = {
        {"LettersOverEveryNumber", letterdrills::letters(word, kMin, kMax), "кінь"},
        {"LettersFromTheLargest", letterdrills::letters(word, kMax, kMax), ""},
        {"LettersUpToTheSmallest", letterdrills::letters(word, kMin, kMin), ""},
        {"OptionalAfterTheLargest", letterdrills::optionalFilledWord(word, kMax, softSignLetter, gap), "кінь..."},
        {"OptionalBeforeTheSmallest", letterdrills::optionalFilledWord(word, kMin, softSignLetter, gap), "...кінь"},
        {"ReplacedAtTheLargest", letterdrills::replacedFilledWord(word, kMax, 2, gap), "кінь..."},
        {"ReplacedAtTheSmallest", letterdrills::replacedFilledWord(word, kMin, 1, gap), "...кінь"},
        {"ReplacedJustBeforeTheLargest", letterdrills::replacedFilledWord(word, kMax - 1, 2, gap), "кінь..."},
        {"DoubledAtTheLargest", letterdrills::doublingFilledWord(word, kMax, 2, gap), "кінь..."},
        {"SingleAtTheLargest", letterdrills::doublingFilledWord(word, kMax, 1, gap), "кінь..."},
        {"DoubledAtTheSmallest", letterdrills::doublingFilledWord(word, kMin, 2, gap), "...кінь"},
        {"SplitAtTheLargest", letterdrills::splitWordLayout(word, kMax, widths, 13155).before, "кінь"},
        {"SplitAtTheSmallest", letterdrills::splitWordLayout(word, kMin, widths, 13155).after, "кінь"},
        {"BoxAtTheLargest",
         letterdrills::judgeBox(answerBoxValues("lukrena8"), item("кінь", "2147483647"), word, "і").word, "кіньі"},
        {"MissingLettersAtTheLargest",
         typeddrills::judgeMissingLetters(
             std::get<typeddrills::MissingLettersValues>(drills::findDrill(QStringLiteral("lukrena3")).engine),
             item("кінь", "2147483647"), word)
             .letters,
         ""},
    };
    for (const auto& c : cases)
        EXPECT_EQ(c.built, QString::fromUtf8(c.expected)) << c.name;
    // The load check turns such positions away before any pupil sees them.
    for (const char* p : {"2147483647", "-2147483648", "2147483648", "99999999999999999999"}) {
        EXPECT_TRUE(softSign()->problem(item("кінь", p))) << p;
        EXPECT_TRUE(letterdrills::replacingRule()->problem(item("кінь", p))) << p;
        // A doubling item needs its kind field, here "2", so that the position alone is what
        // fails.
        EXPECT_TRUE(letterdrills::doublingRule()->problem(item("кінь", p, "2"))) << p;
        EXPECT_TRUE(letterdrills::answerBoxProblem(answerBoxValues("lukrena8"), item("кінь", p))) << p;
    }
}

namespace {

// Button numbers are the drill's commands; for lukrena5, 4 puts the soft sign and 5 leaves it out.
struct ChoiceCase {
    const char* name;
    const char* drill;
    QStringList item;
    int button;
    const char* word;
    bool right;
};

// For "кінь" at 4, button 4 builds "кінь", which is right, and button 5 builds "кін", which is
// wrong. In podvoenni, "ванна" kind 2 at 3 gives "ванна" for button 4 and "вана" for button 5.
const ChoiceCase kChoices[] = {
    {"SoftSignPutRight", "lukrena5", item("кінь", "4"), 4, "кінь", true},
    {"SoftSignLeftOutWrong", "lukrena5", item("кінь", "4"), 5, "кін", false},
    {"NoApostropheRight", "apostrof", item("свято", "3"), 5, "свято", true},
    {"SecondLetterOfTheRowRight", "lukrena4", item("вогонь", "2"), 5, "вогонь", true},
    // lukrena10 has its "а" button on the left, as command 4.
    {"VerbRootButtonFourPutsA", "lukrena10", item("ламати", "2"), 4, "ламати", true},
    {"CapitalGroupAtTheStart", "lukrena6", item("Йосип", "1"), 4, "Йосип", true},
    {"DoubledLetterRight", "podvoenni", item("ванна", "3", "2"), 4, "ванна", true},
    {"DoubledLetterLeftOutWrong", "podvoenni", item("ванна", "3", "2"), 5, "вана", false},
    // A capital at the gap: the button of that letter builds the word as written.
    {"CapitalLetterRight", "lukrena2", item("Ізмаїл", "1"), 4, "Ізмаїл", true},
    {"CapitalOtherLetterWrong", "lukrena2", item("Ізмаїл", "1"), 5, "измаїл", false},
    {"CapitalGroupInsideTheWord", "lukrena6", item("Нью-Йорк", "5"), 4, "Нью-Йорк", true},
    {"SmallGroupAfterACapitalStart", "lukrena6", item("Йойо", "3"), 4, "Йойо", true},
    {"DoubledCapitalRight", "podvoenni", item("Ссавці", "1", "2"), 4, "Ссавці", true},
};

class ChoiceVerdicts : public ::testing::TestWithParam<ChoiceCase> {};

// keptWord is the word the box is judged against, box is the typed text, and word and right are
// the expected verdict.
struct BoxCase {
    const char* name;
    const char* drill;
    QStringList item;
    const char* keptWord;
    const char* box;
    const char* word;
    bool right;
};

// The box must match the letter exactly, case included: "Е" for "весна" gives "вЕсна", which is
// wrong. The whole box text is inserted, so "сс" in prefix gives "ссказати". The prefix and
// lukrena14 items have only the word as their field.
const BoxCase kBoxes[] = {
    {"SplitWordRightLetter", "lukrena8", item("фізика", "2"), "фізика", "і", "фізика", true},
    {"SplitWordWrongLetter", "lukrena8", item("фізика", "2"), "фізика", "и", "физика", false},
    {"TypedCapitalIsWrong", "lukrena1", item("весна", "2"), "весна", "Е", "вЕсна", false},
    // A capital at the gap is judged exactly too: only the capital is right.
    {"CapitalAtTheGapRight", "lukrena8", item("Італія", "1"), "Італія", "І", "Італія", true},
    {"SmallLetterForACapitalIsWrong", "lukrena8", item("Італія", "1"), "Італія", "і", "італія", false},
    {"PrefixFirstLetter", "prefix", QStringList{QStringLiteral("зробити")}, "зробити", "з", "зробити", true},
    {"PrefixWithTwoLettersTypedIsWrong", "prefix", QStringList{QStringLiteral("сказати")}, "сказати", "сс", "ссказати", false},
    {"PreOrPriThirdLetter", "lukrena14", QStringList{QStringLiteral("прекрасний")}, "прекрасний", "е", "прекрасний", true},
    // The box is judged against the word kept by the last choice, not the one on screen now.
    {"JudgedAgainstTheKeptWord", "lukrena8", item("фізика", "2"), "лимон", "и", "лимон", true},
};

class BoxVerdicts : public ::testing::TestWithParam<BoxCase> {};

}  // namespace

TEST_P(ChoiceVerdicts, BuildTheWordAndJudgeIt)
{
    const ChoiceCase& c = GetParam();
    // judgeChoice builds the word from the item and the button number and decides if it matches
    // the item's word.
    const letterdrills::GapVerdict verdict = letterdrills::judgeChoice(wordGapValues(c.drill), c.item, c.button);
    EXPECT_EQ(verdict.word, QString::fromUtf8(c.word));
    EXPECT_EQ(verdict.right, c.right);
}

INSTANTIATE_TEST_SUITE_P(Drills, ChoiceVerdicts, ::testing::ValuesIn(kChoices),
                         [](const auto& info) { return std::string(info.param.name); });

TEST_P(BoxVerdicts, CompareTheWholeBoxWithTheLetter)
{
    const BoxCase& c = GetParam();
    // The kept word, not the item's first field, supplies the letter judged. In
    // JudgedAgainstTheKeptWord the item is "фізика", but position 2 of the kept "лимон" is "и", so
    // the typed "и" is right and the verdict word is "лимон".
    const letterdrills::BoxVerdict verdict = letterdrills::judgeBox(answerBoxValues(c.drill), c.item,
                                                                    QString::fromUtf8(c.keptWord),
                                                                    QString::fromUtf8(c.box));
    EXPECT_EQ(verdict.word, QString::fromUtf8(c.word));
    EXPECT_EQ(verdict.right, c.right);
}

INSTANTIATE_TEST_SUITE_P(Drills, BoxVerdicts, ::testing::ValuesIn(kBoxes),
                         [](const auto& info) { return std::string(info.param.name); });
