#include "letterdrills/AnswerBoxDrill.h"
#include "LetterDrillHarness.h"

namespace {

using letterdrills::AnswerBoxDrill;
using Drill = LetterDrillHarness<AnswerBoxDrill>;

using namespace platform::colour;

// The random number that picks that row among the first `range`.
double pickOf(int row, int range)
{
    return (row - 0.5) / range;
}

// Types the text key by key (also letters that have no key of their own in QTest).
void typeInto(QWidget* box, const QString& text)
{
    for (const QChar c : text)
        QTest::sendKeyEvent(QTest::Click, box, Qt::Key(c.toUpper().unicode()), QString(c), Qt::NoModifier);
}

// `count` copies of an item, one a line.
QString repeated(const char* item, int count)
{
    return QString::fromUtf8(item).append(u'\n').repeated(count);
}

struct Placed {
    const char* text;
    double left;
    double width;
};

struct LayoutCase {
    const char* name;
    const char* word;
    int judged;                                  // 0: the box stands in front of the word
    letterdrills::SplitWidths widths;
    Placed before;
    double boxLeft;
    Placed after;
};

const LayoutCase kLayouts[] = {
    // lukrena8: 2 letters x 950 and 4 x 850 around the box, centred: the left edge ends in half a twip.
    {"SevenLettersGapAtThree", "фабрика", 3, {950, 850, 0}, {"фа", 3427.5, 1900}, 5327.5, {"рика", 6327.5, 3400}},
    // lukrena14: 800 and 750 a letter, centred plus 100.
    {"SevenLettersShifted", "пригода", 3, {800, 750, 100}, {"пр", 3877.5, 1600}, 5477.5, {"года", 6477.5, 3000}},
    {"GapAtTheFirstLetter", "ритм", 1, {950, 850, 0}, {"", 4802.5, 0}, 4802.5, {"итм", 5802.5, 2550}},
    {"GapAtTheLastLetter", "радіо", 5, {950, 850, 0}, {"раді", 4177.5, 3800}, 7977.5, {"", 8977.5, 0}},
    {"ThreeLettersGapAtThree", "при", 3, {800, 750, 100}, {"пр", 5377.5, 1600}, 6977.5, {"", 7977.5, 0}},
    // prefix: the word counts 700 a letter over all its letters; the box stands 1000 left of it.
    {"InFrontOfSixLetters", "стерти", 0, {}, {"", 3955, 0}, 3955, {"терти", 4955, 4200}},
    {"InFrontOfFourLetters", "стук", 0, {}, {"", 4655, 0}, 4655, {"тук", 5655, 2800}},
    {"InFrontOfOneLetter", "з", 0, {}, {"", 5705, 0}, 5705, {"", 6705, 700}},
};

void PrintTo(const LayoutCase& c, std::ostream* out)
{
    *out << c.name;
}

class AnswerBoxLayout : public ::testing::TestWithParam<LayoutCase> {};

}  // namespace

TEST_P(AnswerBoxLayout, PlacesTheLettersAroundTheBox)
{
    const LayoutCase& c = GetParam();
    const QString word = QString::fromUtf8(c.word);
    const letterdrills::BoxLayout layout = c.judged > 0 ? letterdrills::splitWordLayout(word, c.judged, c.widths, 13155)
                                                   : letterdrills::boxInFrontLayout(word, 13110);
    EXPECT_EQ(layout.before, QString::fromUtf8(c.before.text));
    EXPECT_EQ(layout.beforeLeft, c.before.left);
    EXPECT_EQ(layout.beforeWidth, c.before.width);
    EXPECT_EQ(layout.boxLeft, c.boxLeft);
    EXPECT_EQ(layout.after, QString::fromUtf8(c.after.text));
    EXPECT_EQ(layout.afterLeft, c.after.left);
    EXPECT_EQ(layout.afterWidth, c.after.width);
}

INSTANTIATE_TEST_SUITE_P(Words, AnswerBoxLayout, ::testing::ValuesIn(kLayouts),
                         [](const auto& info) { return std::string(info.param.name); });

// Each drill lays out its question with its own widths and window, and colours the box: purple on the
// first question, then dark red from "Далі" on (prefix: purple again), green or red after the check.
TEST(AnswerBoxDrills, LayOutEveryQuestionAndColourTheBox)
{
    const struct {
        const char* drill;
        const char* item;
        double top;
        Placed label6;
        double boxLeft;
        Placed label8;  // prefix has no right part
        std::uint32_t boxAfterNext;
    } drills[] = {
        {"lukrena8", "клініка,3", 3000, {"кл", 3427.5, 1900}, 5327.5, {"ніка", 6327.5, 3400}, kDarkRed},
        {"lukrena1", "село,2", 3000, {"с", 4752.5, 950}, 5702.5, {"ло", 6702.5, 1700}, kDarkRed},
        {"lukrena14", "предмет", 3000, {"пр", 3877.5, 1600}, 5477.5, {"дмет", 6477.5, 3000}, kDarkRed},
        {"prefix", "зшити", 3120, {"шити", 5305, 3500}, 4305, {}, kPurple},
    };
    for (const auto& d : drills) {
        SCOPED_TRACE(d.drill);
        Drill drill(QString::fromUtf8(d.drill), repeated(d.item, 50));
        AnswerBoxDrill& w = drill.w();
        EXPECT_FALSE(w.Text1->isVisible());
        click(w.Command2);
        ASSERT_TRUE(w.Text1->isVisible());
        EXPECT_EQ(w.Label6->caption(), QString::fromUtf8(d.label6.text));
        EXPECT_EQ(w.Label6->twips().left(), d.label6.left);
        EXPECT_EQ(w.Label6->twips().width(), d.label6.width);
        EXPECT_EQ(w.Text1->twips().left(), d.boxLeft);
        EXPECT_EQ(w.Text1->twips().top(), d.top);
        EXPECT_EQ(w.Label6->twips().top(), d.top);
        EXPECT_EQ(w.Label8 != nullptr, d.label8.text != nullptr);
        if (w.Label8) {
            EXPECT_EQ(w.Label8->caption(), QString::fromUtf8(d.label8.text));
            EXPECT_EQ(w.Label8->twips().left(), d.label8.left);
            EXPECT_EQ(w.Label8->twips().width(), d.label8.width);
        }
        for (int question = 1; question <= 3; ++question) {
            SCOPED_TRACE(question);
            const std::uint32_t asking = question == 1 ? kPurple : d.boxAfterNext;
            EXPECT_EQ(w.Text1->text(), QStringLiteral("..."));
            EXPECT_EQ(w.Text1->foreColor(), asking);
            // Right on question 2, wrong otherwise.
            click(question == 2 ? w.Command4 : w.Command5);
            EXPECT_EQ(w.Text1->foreColor(), asking);
            click(w.Command6);
            EXPECT_EQ(w.Text1->foreColor(), question == 2 ? kGreen : kRed);
            EXPECT_EQ(w.Label7->foreColor(), question == 2 ? kGreen : kRed);
            EXPECT_FALSE(w.Text1->isReadOnly());
            click(w.Command3);
        }
    }
}

TEST(AnswerBoxDrills, JudgeTheWholeTextOfTheBoxAfterTyping)
{
    // інститут with the gap at letter 5: и is right.
    Drill drill(QStringLiteral("lukrena8"), repeated("інститут,5", 50));
    AnswerBoxDrill& w = drill.w();
    EXPECT_EQ(w.keptWord(), QString());
    const struct {
        const char* typed;
        bool right;
    } cases[] = {{"и", true}, {"И", false}, {" и", false}, {"и ", false}, {"ии", false}, {"...", false}, {"", false}};
    int wrong = 0;
    for (const auto& c : cases) {
        SCOPED_TRACE(c.typed);
        click(w.Command2->isVisible() ? w.Command2 : w.Command3);
        EXPECT_EQ(w.Label6->caption() + w.Text1->text() + w.Label8->caption(), QStringLiteral("інст...тут"));
        // What is typed before a choice gives way to the letter of the choice.
        typeInto(w.Text1, QStringLiteral("х"));
        click(w.Command4);
        EXPECT_EQ(w.Text1->text(), QStringLiteral("і"));
        click(w.Text1);
        QTest::keyClick(w.Text1, Qt::Key_A, Qt::ControlModifier);
        if (*c.typed)
            typeInto(w.Text1, QString::fromUtf8(c.typed));
        else
            QTest::keyClick(w.Text1, Qt::Key_Backspace);
        EXPECT_EQ(w.Text1->text(), QString::fromUtf8(c.typed));
        click(w.Command6);
        wrong += c.right ? 0 : 1;
        EXPECT_EQ(w.Label7->caption(), c.right ? QStringLiteral("Правильно! Молодець!")
                                               : QStringLiteral("Неправильно! Треба писати:  інститут"));
        EXPECT_EQ(w.Text1->foreColor(), c.right ? kGreen : kRed);
        EXPECT_EQ(w.Text1->text(), QString::fromUtf8(c.typed));  // the box keeps what the pupil wrote
        EXPECT_EQ(w.Label20->caption(), QString::number(wrong));
    }
    EXPECT_EQ(w.Label19->caption(), QStringLiteral("1"));
    EXPECT_EQ(w.keptWord(), QStringLiteral("інститут"));
}

// A Latin letter typed into the box becomes the Ukrainian letter that it looks like, and the exact
// comparison judges that letter: the Latin c of "с" is right in prefix, its capital C (С) is wrong.
TEST(AnswerBoxDrills, LatinLookAlikeTypedIntoTheBoxIsTheUkrainianLetter)
{
    const struct {
        const char* drill;
        const char* item;
        char typed;
        char16_t shown;
        bool right;
    } cases[] = {
        {"prefix", "стерти", 'c', 0x0441, true},        {"prefix", "стерти", 'C', 0x0421, false},
        {"lukrena8", "інститут,1", 'i', 0x0456, true},  {"lukrena1", "весна,2", 'e', 0x0435, true},
        {"lukrena14", "превеликий", 'e', 0x0435, true}, {"lukrena8", "інститут,5", 'y', 0x0443, false},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(testing::Message() << c.drill << " " << c.item << " " << c.typed);
        Drill drill(QString::fromUtf8(c.drill), repeated(c.item, 50));
        AnswerBoxDrill& w = drill.w();
        ASSERT_TRUE(drill.runtime.errors.isEmpty());
        click(w.Command2);
        click(w.Command5);
        click(w.Text1);
        QTest::keyClick(w.Text1, Qt::Key_A, Qt::ControlModifier);
        typeInto(w.Text1, QString(QChar(c.typed)));
        EXPECT_EQ(w.Text1->text(), QString(QChar(c.shown)));
        click(w.Command6);
        EXPECT_EQ(w.Label19->caption(), c.right ? QStringLiteral("1") : QStringLiteral("0"));
        EXPECT_EQ(w.Text1->foreColor(), c.right ? kGreen : kRed);
    }
}

TEST(AnswerBoxDrills, OverlayShowsLatinEButTheButtonPutsCyrillic)
{
    Drill drill(QStringLiteral("lukrena14"), repeated("превеликий", 50));
    AnswerBoxDrill& w = drill.w();
    EXPECT_EQ(w.overlay(QStringLiteral("Label9"))->caption(), QStringLiteral("e"));
    EXPECT_EQ(w.overlay(QStringLiteral("Label10"))->caption(), QStringLiteral("\u0438"));
    click(w.Command2);
    EXPECT_EQ(w.Label6->caption() + w.Text1->text() + w.Label8->caption(), QStringLiteral("пр...великий"));
    click(w.Command4);
    EXPECT_EQ(w.Text1->text(), QStringLiteral("\u0435"));
    click(w.Command6);
    EXPECT_EQ(w.Label19->caption(), QStringLiteral("1"));
}

TEST(AnswerBoxDrills, PrefixAsksTheFirstLetterOfOneColumnItems)
{
    Drill drill(QStringLiteral("prefix"), QStringLiteral("зробити\nзшити\n") + repeated("стерти", 30));
    AnswerBoxDrill& w = drill.w();
    EXPECT_TRUE(drill.runtime.errors.isEmpty());
    EXPECT_EQ(w.overlay(QStringLiteral("Label8"))->caption(), QStringLiteral("з-      с-"));
    EXPECT_EQ(w.Label7->font().pixelSize(), 48);  // 36 points
    drill.runtime.randoms = {pickOf(1, 50), pickOf(2, 50)};
    click(w.Command2);
    EXPECT_EQ(w.Label6->caption(), QStringLiteral("робити"));
    click(w.Command5);
    click(w.Command6);
    EXPECT_EQ(w.Label7->caption(), QStringLiteral("Неправильно! Треба писати:  зробити"));
    EXPECT_FALSE(w.run().table().hasItem(1));
    click(w.Command3);
    EXPECT_EQ(w.Label6->caption(), QStringLiteral("шити"));
    click(w.Command4);
    click(w.Command6);
    EXPECT_EQ(w.Label7->caption(), QStringLiteral("Правильно! Молодець!"));
}
