// The typed-answer drills through real typing, key presses and clicks: letters and sounds (lukrena) and
// missing letters (lukrena3).
#include "LetterDrillHarness.h"
#include "typeddrills/LettersAndSoundsDrill.h"
#include "typeddrills/MissingLettersDrill.h"

#include <QApplication>
#include <QClipboard>
#include <QSet>

namespace {

using typeddrills::LettersAndSoundsDrill;
using typeddrills::MissingLettersDrill;

using namespace platform::colour;

const QString kLukrena = QStringLiteral("lukrena");
const QString kLukrena3 = QStringLiteral("lukrena3");
const QString kRight = QStringLiteral("Правильно! Молодець!");

// `count` copies of an item, one a line.
QString repeated(const char* item, int count)
{
    return QString::fromUtf8(item).append(u'\n').repeated(count);
}

// The random number that picks that row of the pick range 49.
double pickOf(int row)
{
    return (row - 0.5) / 49;
}

// The pupil clicks into the box, selects what it holds and types over it (an empty text deletes it).
void retype(platform::TextBox* box, const QString& text)
{
    click(box);
    QTest::keyClick(box, Qt::Key_A, Qt::ControlModifier);
    if (text.isEmpty())
        QTest::keyClick(box, Qt::Key_Backspace);
    else
        typeText(box, text);
}

// Enter on whatever holds the keyboard focus.
void pressEnter()
{
    ASSERT_NE(QApplication::focusWidget(), nullptr);
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Return);
}

// What the pupil clicks at a button's place is the button: nothing of the drill lies in front of it.
void expectInFront(const QWidget& window, QWidget* button)
{
    EXPECT_EQ(window.childAt(button->geometry().center()), button) << button->objectName().toStdString();
}

// The result button, shown after the last check and in front of everything, returns to the launcher.
template <typename Harness>
void expectReturnFromResultButton(Harness& drill)
{
    shell::DrillWindow& w = *drill.window;
    ASSERT_TRUE(w.Command1->hasFocus());
    expectInFront(w, w.Command1);
    click(w.Command1);
    drill.expectBackAtTheLauncher();
}

// Either typed-answer drill, seen as the shell's window.
struct AnyTypedDrill : LetterDrillHarness<shell::DrillWindow> {
    using LetterDrillHarness::LetterDrillHarness;
    // The pupil types the text into every answer box of the drill and presses "Перевірка", which lies in
    // front of everything.
    void answerAndCheck(const QString& text)
    {
        for (const char* box : {"Text1", "Text3"}) {
            if (auto* typed = control<platform::TextBox>(box))
                retype(typed, text);
        }
        expectInFront(w(), w().Command6);
        click(w().Command6);
    }
};

// ---- lukrena

using LettersAndSounds = LetterDrillHarness<LettersAndSoundsDrill>;

// Both counts typed as the pupil does: letters first, then sounds.
void answer(LettersAndSoundsDrill& w, const QString& letters, const QString& sounds)
{
    retype(w.Text1, letters);
    retype(w.Text3, sounds);
}

// ---- lukrena3

using MissingLetters = LetterDrillHarness<MissingLettersDrill>;

struct Placed {
    const char* text;
    double left;
    double width;
};

}  // namespace

TEST(LettersAndSoundsDrill, ControlsLieWhereTheDrillPutsThem)
{
    LettersAndSounds drill(kLukrena, repeated("пісня,5,5", 49));
    LettersAndSoundsDrill& w = drill.w();
    ASSERT_TRUE(drill.runtime.errors.isEmpty());
    const struct {
        QWidget* control;
        QRectF place;
        bool shownAtLoad;
    } controls[] = {
        {w.Label6, {240, 2280, 12720, 1695}, true},   {w.Label8, {3840, 4800, 1185, 735}, false},
        {w.Text1, {5040, 4260, 1275, 1215}, false},   {w.Label9, {6360, 4800, 1785, 735}, false},
        {w.Text3, {8040, 4260, 1275, 1215}, false},   {w.Label7, {3000, 6120, 7455, 735}, true},
        {w.Label10, {3000, 6840, 8895, 735}, true},   {w.Image1, {600, 5640, 2400, 2685}, false},
        {w.Image2, {9480, 3960, 2205, 3510}, false},
    };
    for (const auto& c : controls) {
        SCOPED_TRACE(c.control->objectName().toStdString());
        EXPECT_EQ(dynamic_cast<platform::Placed*>(c.control)->twips(), c.place);
        EXPECT_EQ(c.control->isVisible(), c.shownAtLoad);
    }
    // The prompt line is sized to its text from its left edge.
    EXPECT_EQ(w.Label5->caption(), QStringLiteral("Визначте кількість букв і звуків:"));
    EXPECT_EQ(w.Label5->twips().topLeft(), QPointF(1950, 1440));
    EXPECT_EQ(w.Label8->caption(), QStringLiteral("букв:"));
    EXPECT_EQ(w.Label9->caption(), QStringLiteral(" звуків:"));
    // The answer pictures at their own pixel sizes.
    EXPECT_EQ(w.Image1->picture().size(), QSize(160, 179));
    EXPECT_EQ(w.Image2->picture().size(), QSize(147, 234));
    // Fonts in points: 72 for the word, 48 in the boxes, 27.75 for both verdict lines.
    EXPECT_EQ(w.Label6->font().pixelSize(), 96);
    EXPECT_EQ(w.Text1->font().pixelSize(), 64);
    EXPECT_EQ(w.Label10->font().pixelSize(), 37);
    EXPECT_TRUE(w.Label10->font().italic());
    EXPECT_EQ(w.Text3->foreColor(), kDarkRed);
    EXPECT_EQ(w.Label6->foreColor(), kPurple);
    EXPECT_EQ(w.Command6->backColor(), kPink);

    click(w.Command2);
    for (QWidget* shown : std::initializer_list<QWidget*>{w.Text1, w.Text3, w.Label8, w.Label9, w.Command7})
        EXPECT_TRUE(shown->isVisible()) << shown->objectName().toStdString();
    EXPECT_FALSE(w.Command6->isVisible());
    EXPECT_TRUE(w.Text1->hasFocus());
    EXPECT_EQ(w.Label6->caption(), QStringLiteral("пісня"));
    // A box takes four characters at most.
    typeText(w.Text1, QStringLiteral("123456"));
    EXPECT_EQ(w.Text1->text(), QStringLiteral("1234"));
}

// Each count is judged by its own trimmed text against its stored text; each box turns green or red by
// its own count, and only a wrong answer shows the right counts.
TEST(LettersAndSoundsDrill, JudgesEachCountAsText)
{
    const struct {
        const char* letters;
        const char* sounds;
        bool lettersRight;
        bool soundsRight;
    } cases[] = {
        {"5", "5", true, true},       {"5", "4", true, false},   {"6", "5", false, true},
        {"6", "6", false, false},     {" 5", "5  ", true, true}, {"05", "5", false, true},
        {"5", "5.0", true, false},    {"   ", "5", false, true}, {"5", " ", true, false},
    };
    LettersAndSounds drill(kLukrena, repeated("пісня,5,5", 49));
    LettersAndSoundsDrill& w = drill.w();
    int right = 0;
    int wrong = 0;
    for (const auto& c : cases) {
        SCOPED_TRACE(testing::Message() << '"' << c.letters << "\" \"" << c.sounds << '"');
        click(w.Command2->isVisible() ? w.Command2 : w.Command3);
        answer(w, QString::fromUtf8(c.letters), QString::fromUtf8(c.sounds));
        // Boxes of blanks count as filled.
        click(w.Command6);
        const bool isRight = c.lettersRight && c.soundsRight;
        (isRight ? right : wrong) += 1;
        EXPECT_EQ(w.Label7->caption(), isRight ? kRight : QStringLiteral("Неправильно! "));
        EXPECT_EQ(w.Label7->foreColor(), isRight ? kGreen : kRed);
        EXPECT_EQ(w.Label10->caption(),
                  isRight ? QString() : QStringLiteral("Правильна відповідь: 5 букв та 5 звуків "));
        EXPECT_EQ(w.Label10->foreColor(), kRed);
        EXPECT_EQ(w.Image2->isVisible(), isRight);
        EXPECT_EQ(w.Image1->isVisible(), !isRight);
        EXPECT_EQ(w.Text1->foreColor(), c.lettersRight ? kGreen : kRed);
        EXPECT_EQ(w.Text3->foreColor(), c.soundsRight ? kGreen : kRed);
        // The boxes keep what the pupil typed.
        EXPECT_EQ(w.Text1->text(), QString::fromUtf8(c.letters));
        EXPECT_EQ(w.Label19->caption(), QString::number(right));
        EXPECT_EQ(w.Label20->caption(), QString::number(wrong));
    }
}

// A count in the item file is stored by the reading rules: unquoted 04 as 4, quoted "04" as written; the
// pupil must type the stored text.
TEST(LettersAndSoundsDrill, CountsAreComparedAsStored)
{
    const struct {
        const char* item;
        const char* typed;
        bool right;
        const char* shown;  // the right counts after a wrong answer
    } cases[] = {
        {"вовк,\"04\",4", "04", true, ""},
        {"вовк,\"04\",4", "4", false, "Правильна відповідь: 04 букв та 4 звуків "},
        {"вовк,04,4", "4", true, ""},
        {"вовк,04,4", "04", false, "Правильна відповідь: 4 букв та 4 звуків "},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(testing::Message() << c.item << " typed " << c.typed);
        LettersAndSounds drill(kLukrena, QString::fromUtf8(c.item));
        LettersAndSoundsDrill& w = drill.w();
        ASSERT_TRUE(drill.runtime.errors.isEmpty());
        click(w.Command2);
        answer(w, QString::fromUtf8(c.typed), QStringLiteral("4"));
        click(w.Command6);
        EXPECT_EQ(w.Label19->caption(), c.right ? QStringLiteral("1") : QStringLiteral("0"));
        EXPECT_EQ(w.Label10->caption(), QString::fromUtf8(c.shown));
    }
}

// Only a change of the sound count shows "Перевірка", once both boxes hold text; nothing hides it again.
TEST(LettersAndSoundsDrill, CheckComesWithAChangeOfTheSoundCount)
{
    LettersAndSounds drill(kLukrena, repeated("пісня,5,5", 49));
    LettersAndSoundsDrill& w = drill.w();
    click(w.Command2);
    retype(w.Text3, QStringLiteral("5"));
    EXPECT_FALSE(w.Command6->isVisible());
    retype(w.Text1, QStringLiteral("5"));
    EXPECT_FALSE(w.Command6->isVisible()) << "typing the letter count never shows it";
    typeText(w.Text3, QStringLiteral("6"));
    EXPECT_TRUE(w.Command6->isVisible());
    // Emptying a box leaves it shown; the empty box is judged wrong.
    retype(w.Text1, QString());
    EXPECT_TRUE(w.Command6->isVisible());
    click(w.Command6);
    EXPECT_EQ(w.Label20->caption(), QStringLiteral("1"));
    EXPECT_EQ(w.Text1->foreColor(), kRed);
    EXPECT_FALSE(w.Command6->isVisible());
}

// From the check to "Далі" the boxes are locked; "Далі" empties and unlocks them and the focus goes to the
// window, so the pupil clicks into a box to type.
TEST(LettersAndSoundsDrill, BoxesStayLockedFromTheCheckToNext)
{
    LettersAndSounds drill(kLukrena, QStringLiteral("пісня,5,5\nкущ,3,4\n"));
    LettersAndSoundsDrill& w = drill.w();
    drill.runtime.randoms = {0.5 / 49, 1.5 / 49};  // rows 1 and 2
    click(w.Command2);
    answer(w, QStringLiteral("5"), QStringLiteral("4"));
    click(w.Command6);
    for (platform::TextBox* box : {w.Text1, w.Text3}) {
        click(box);
        typeText(box, QStringLiteral("7"));
        QTest::keyClick(box, Qt::Key_Backspace);
        EXPECT_TRUE(box->locked());
    }
    EXPECT_EQ(w.Text1->text(), QStringLiteral("5"));
    EXPECT_EQ(w.Text3->text(), QStringLiteral("4"));
    EXPECT_FALSE(w.Command6->isVisible());
    EXPECT_TRUE(w.Command3->isVisible());

    click(w.Command3);
    EXPECT_EQ(w.Label6->caption(), QStringLiteral("кущ"));
    EXPECT_TRUE(w.hasFocus()) << "the window itself holds the focus";
    for (platform::TextBox* box : {w.Text1, w.Text3}) {
        EXPECT_FALSE(box->locked());
        EXPECT_EQ(box->text(), QString());
        EXPECT_EQ(box->foreColor(), kDarkRed);
    }
    EXPECT_EQ(w.Label7->caption(), QString());
    EXPECT_EQ(w.Label10->caption(), QString());
    EXPECT_FALSE(w.Image1->isVisible());
    EXPECT_FALSE(w.Image2->isVisible());
    EXPECT_FALSE(w.Command3->isVisible());
    EXPECT_FALSE(w.Command6->isVisible()) << "emptying the boxes shows nothing";
    answer(w, QStringLiteral("3"), QStringLiteral("4"));
    click(w.Command6);
    EXPECT_EQ(w.Label19->caption(), QStringLiteral("1"));
    EXPECT_TRUE(w.Image2->isVisible());
}

// A whole run through the keyboard and the mouse: right on odd questions, wrong on even ones, no word
// twice, the result button after the 30th check with the boxes still locked, then back to the menu.
TEST(LettersAndSoundsDrill, WholeRunEndsWithTheResultButton)
{
    QString items;
    for (int i = 1; i <= 49; ++i)
        items += QStringLiteral("слово%1,5,5\n").arg(i);
    LettersAndSounds drill(kLukrena, items);
    LettersAndSoundsDrill& w = drill.w();
    click(w.Command2);
    QSet<QString> asked;
    for (int question = 1; question <= 30; ++question) {
        SCOPED_TRACE(question);
        ASSERT_EQ(w.Label18->caption(), QString::number(question));
        EXPECT_FALSE(asked.contains(w.Label6->caption()));
        asked.insert(w.Label6->caption());
        answer(w, QStringLiteral("5"), question % 2 ? QStringLiteral("5") : QStringLiteral("4"));
        click(w.Command6);
        if (question < 30) {
            EXPECT_TRUE(w.Command3->hasFocus());
            EXPECT_FALSE(w.Command1->isVisible());
            click(w.Command3);
        }
    }
    EXPECT_FALSE(w.Command3->isVisible());
    EXPECT_TRUE(w.Command1->isVisible());
    EXPECT_TRUE(w.Text1->locked());
    EXPECT_TRUE(w.Text3->locked());
    EXPECT_TRUE(w.Image1->isVisible());
    EXPECT_EQ(w.Label10->caption(), QStringLiteral("Правильна відповідь: 5 букв та 5 звуків "));
    EXPECT_EQ(w.Label19->caption(), QStringLiteral("15"));
    EXPECT_EQ(w.Label20->caption(), QStringLiteral("15"));
    EXPECT_EQ(w.Label17->caption(), QStringLiteral("6"));  // 15 * 11 / 30 = 5.5: halves to the even 6
    expectReturnFromResultButton(drill);
}

// Each question splits its word around the box: 950 twips a letter before it, the box 3285 wide, 850 a
// letter after it, the three centred as one block across the window 13155 wide.
TEST(MissingLettersDrill, SplitsEachWordAroundTheBox)
{
    const struct {
        const char* item;
        Placed label6;
        double boxLeft;
        Placed label8;
    } cases[] = {
        {"книжка,2", {"к", 3610, 950}, 4560, {"ка", 7845, 1700}},
        {"книжка,1", {"", 3660, 0}, 3660, {"жка", 6945, 2550}},
        {"книжка,4", {"кни", 3510, 2850}, 6360, {"", 9645, 0}},
        {"вухо,2", {"в", 4460, 950}, 5410, {"", 8695, 0}},
    };
    QString items;
    for (const auto& c : cases)
        items += QString::fromUtf8(c.item) + u'\n';
    MissingLetters drill(kLukrena3, items);
    MissingLettersDrill& w = drill.w();
    ASSERT_TRUE(drill.runtime.errors.isEmpty());
    EXPECT_EQ(w.Label5->caption(), QStringLiteral("Уставте пропущені букви: "));
    EXPECT_EQ(w.Label5->twips().topLeft(), QPointF(2790, 1440));
    EXPECT_EQ(w.Label7->twips(), QRectF(150, 5520, 12735, 855));
    EXPECT_EQ(w.Text1->twips(), QRectF(4860, 2890, 3285, 1755));
    EXPECT_FALSE(w.Text1->isVisible());
    EXPECT_EQ(w.Text1->font().pixelSize(), 96);  // 72 points
    EXPECT_EQ(w.Label6->font().pixelSize(), 96);
    EXPECT_EQ(w.Label8->foreColor(), kPurple);
    EXPECT_EQ(w.Text1->foreColor(), kDarkRed);
    EXPECT_TRUE(w.Label6->alignment() & Qt::AlignRight);
    EXPECT_TRUE(w.Label8->alignment() & Qt::AlignLeft);

    drill.runtime.randoms = {pickOf(1), pickOf(2), pickOf(3), pickOf(4)};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.item);
        click(w.Command2->isVisible() ? w.Command2 : w.Command3);
        EXPECT_EQ(w.Label6->caption(), QString::fromUtf8(c.label6.text));
        EXPECT_EQ(w.Label6->twips(), QRectF(c.label6.left, 3000, c.label6.width, 1695));
        EXPECT_EQ(w.Text1->twips(), QRectF(c.boxLeft, 2890, 3285, 1755));
        EXPECT_EQ(w.Label8->caption(), QString::fromUtf8(c.label8.text));
        EXPECT_EQ(w.Label8->twips(), QRectF(c.label8.left, 3000, c.label8.width, 1695));
        retype(w.Text1, QStringLiteral("х"));
        click(w.Command6);
    }
}

// The trimmed text of the box must be exactly the three letters of the word at the gap.
TEST(MissingLettersDrill, JudgesTheTrimmedLettersExactly)
{
    const struct {
        const char* typed;
        const char* kept;  // the box takes four characters
        bool right;
    } cases[] = {
        {"іжк", "іжк", true},   {" іжк", " іжк", true}, {"іжк ", "іжк ", true},  {"Іжк", "Іжк", false},
        {"ігк", "ігк", false},  {"іж", "іж", false},     {"іжка", "іжка", false}, {"іжкаа", "іжка", false},
        {"   ", "   ", false},  {"", "", false},
    };
    MissingLetters drill(kLukrena3, repeated("ніжка,2", 49));
    MissingLettersDrill& w = drill.w();
    click(w.Command2);
    int wrong = 0;
    for (const auto& c : cases) {
        SCOPED_TRACE(testing::Message() << '"' << c.typed << '"');
        // Something typed and, for the empty answer, deleted again: "Перевірка" stays shown.
        retype(w.Text1, QStringLiteral("х"));
        retype(w.Text1, QString::fromUtf8(c.typed));
        ASSERT_EQ(w.Text1->text(), QString::fromUtf8(c.kept));
        ASSERT_TRUE(w.Command6->isVisible());
        click(w.Command6);
        wrong += c.right ? 0 : 1;
        EXPECT_EQ(w.Label7->caption(), c.right ? kRight : QStringLiteral("Неправильно! Треба писати:  ніжка"));
        EXPECT_EQ(w.Label7->foreColor(), c.right ? kGreen : kRed);
        EXPECT_EQ(w.Text1->foreColor(), c.right ? kGreen : kRed);
        EXPECT_EQ(w.Text1->text(), QString::fromUtf8(c.kept));
        EXPECT_EQ(w.Label20->caption(), QString::number(wrong));
        click(w.Command3);
        EXPECT_EQ(w.Text1->foreColor(), kDarkRed);
        EXPECT_EQ(w.Label7->caption(), QString());
    }
}

// A keyboard left on a Latin layout: the keys о, р, о give Latin o, p, o, which the box turns into the
// Ukrainian letters they look like as they are typed or pasted. One change a key, the cursor where the
// key left it, four characters at most; other characters stay as typed. "оро" is then judged right.
TEST(MissingLettersDrill, LatinLookAlikesBecomeUkrainianLetters)
{
    const QString oro = QStringLiteral("\u043E\u0440\u043E");  // оро in Ukrainian letters
    MissingLetters drill(kLukrena3, repeated("сорока,2", 49));
    MissingLettersDrill& w = drill.w();
    click(w.Command2);
    QStringList changes;
    QObject::connect(w.Text1, &platform::TextBox::changed, [&] { changes << w.Text1->text(); });
    typeText(w.Text1, QStringLiteral("oo"));
    QTest::keyClick(w.Text1, Qt::Key_Left);
    typeText(w.Text1, QStringLiteral("p"));
    EXPECT_EQ(changes, QStringList({oro.left(1), oro.left(1) + oro.left(1), oro}));
    EXPECT_EQ(w.Text1->cursorPosition(), 2);
    // Pasting is typing; what goes past the fourth character is left out.
    for (const char* pasted : {"opo", "xopoc"}) {
        QGuiApplication::clipboard()->setText(QString::fromLatin1(pasted));
        QTest::keyClick(w.Text1, Qt::Key_A, Qt::ControlModifier);
        QTest::keyClick(w.Text1, Qt::Key_V, Qt::ControlModifier);
    }
    EXPECT_EQ(w.Text1->text(), QStringLiteral("\u0445") + oro);
    retype(w.Text1, QStringLiteral("b1k?"));
    EXPECT_EQ(w.Text1->text(), QStringLiteral("b1k?"));
    retype(w.Text1, QStringLiteral("opo"));
    EXPECT_EQ(w.Text1->text(), oro);
    click(w.Command6);
    EXPECT_EQ(w.Label7->caption(), kRight);
    EXPECT_EQ(w.Text1->foreColor(), kGreen);
}

// Enter on an empty box asks for an answer and changes nothing else; with text in the box it leads to
// "Перевірка", where Enter checks; in the locked box after a check it does nothing.
TEST(MissingLettersDrill, EnterAsksForAnAnswerOrLeadsToTheCheck)
{
    MissingLetters drill(kLukrena3, QStringLiteral("ніжка,2\nручка,3\n"));
    MissingLettersDrill& w = drill.w();
    drill.runtime.randoms = {pickOf(1), pickOf(2)};
    click(w.Command2);
    ASSERT_TRUE(w.Text1->hasFocus());
    pressEnter();
    ASSERT_EQ(drill.runtime.messages.size(), 1);
    EXPECT_EQ(drill.runtime.messages[0].text, QStringLiteral("Спочатку слід ввести відповідь!"));
    EXPECT_EQ(drill.runtime.messages[0].title, QStringLiteral("Помилка користувача"));
    EXPECT_EQ(drill.runtime.messages[0].icon, platform::MessageIcon::None);
    EXPECT_TRUE(w.Text1->hasFocus());
    EXPECT_FALSE(w.Command6->isVisible());
    EXPECT_EQ(w.Label18->caption(), QStringLiteral("1"));
    EXPECT_EQ(w.Label20->caption(), QStringLiteral("0"));
    EXPECT_EQ(w.Label6->caption() + w.Label8->caption(), QStringLiteral("на"));

    // A box of blanks is not empty.
    typeText(w.Text1, QStringLiteral("  "));
    pressEnter();
    EXPECT_TRUE(w.Command6->hasFocus());
    pressEnter();
    EXPECT_EQ(w.Label20->caption(), QStringLiteral("1"));
    EXPECT_EQ(w.Label7->caption(), QStringLiteral("Неправильно! Треба писати:  ніжка"));
    EXPECT_FALSE(drill.w().run().table().hasItem(1));

    click(w.Command3);
    // Typed and deleted again: the box is empty, the message comes, and the check judges the word on screen.
    retype(w.Text1, QStringLiteral("у"));
    QTest::keyClick(w.Text1, Qt::Key_Backspace);
    pressEnter();
    EXPECT_EQ(drill.runtime.messages.size(), 2);
    EXPECT_TRUE(w.Command6->isVisible());
    click(w.Command6);
    EXPECT_EQ(w.Label7->caption(), QStringLiteral("Неправильно! Треба писати:  ручка"));
    EXPECT_FALSE(drill.w().run().table().hasItem(2));

    // After the check: a click on the locked box leaves the focus on the button offered, the box ignores
    // typing, and Enter in it does nothing.
    click(w.Text1);
    EXPECT_TRUE(w.Command1->hasFocus());
    typeText(w.Text1, QStringLiteral("чка"));
    QTest::keyClick(w.Text1, Qt::Key_Return);
    EXPECT_EQ(w.Text1->text(), QString());
    EXPECT_EQ(drill.runtime.messages.size(), 2);
    EXPECT_FALSE(w.Command6->isVisible());
    EXPECT_EQ(w.Label18->caption(), QStringLiteral("2"));
    EXPECT_EQ(w.Label20->caption(), QStringLiteral("2"));
    EXPECT_TRUE(drill.runtime.errors.isEmpty());
    EXPECT_EQ(drill.runtime.ends, 0);
}

// A whole run through the keyboard and the mouse: right on odd questions (typed, then Enter twice), wrong
// on even ones (typed, then a click on "Перевірка"), no row twice, the result button after the 30th
// check with the box still locked, then back to the menu.
TEST(MissingLettersDrill, WholeRunEndsWithTheResultButton)
{
    MissingLetters drill(kLukrena3, repeated("ручка,3", 49));
    MissingLettersDrill& w = drill.w();
    click(w.Command2);
    QSet<int> asked;
    for (int question = 1; question <= 30; ++question) {
        SCOPED_TRACE(question);
        ASSERT_EQ(w.Label18->caption(), QString::number(question));
        EXPECT_FALSE(asked.contains(w.run().currentRow()));
        asked.insert(w.run().currentRow());
        click(w.Text1);
        if (question % 2) {
            typeText(w.Text1, QStringLiteral("чка"));
            pressEnter();
            pressEnter();
        } else {
            typeText(w.Text1, QStringLiteral("кка"));
            click(w.Command6);
        }
        EXPECT_EQ(w.Text1->foreColor(), question % 2 ? kGreen : kRed);
        if (question < 30) {
            EXPECT_TRUE(w.Command3->hasFocus());
            EXPECT_FALSE(w.Command1->isVisible());
            click(w.Command3);
        }
    }
    EXPECT_EQ(w.Label18->caption(), QStringLiteral("30"));
    EXPECT_FALSE(w.Command3->isVisible());
    EXPECT_TRUE(w.Command1->isVisible());
    EXPECT_TRUE(w.Text1->locked());
    EXPECT_EQ(w.Label19->caption(), QStringLiteral("15"));
    EXPECT_EQ(w.Label20->caption(), QStringLiteral("15"));
    EXPECT_EQ(w.Label17->caption(), QStringLiteral("6"));
    EXPECT_TRUE(drill.runtime.messages.empty());
    expectReturnFromResultButton(drill);
}

// Bad input in the rows that can be asked is named at load with its file and record, and the program ends;
// records above the pick range are never asked and not checked.
TEST(TypedAnswerDrills, BadItemsAreNamedWhenTheFileIsLoaded)
{
    const struct {
        const QString& drill;
        const char* items;
        const char* record;
        const char* what;
    } cases[] = {
        {kLukrena, "кіт,3,3\nсир,x,3\n", "запис 2", "кількість букв у слові «сир»"},
        {kLukrena, "кіт,12345,3\n", "запис 1", "«12345»"},
        {kLukrena, "кіт,3,-3\n", "запис 1", "кількість звуків у слові «кіт»"},
        {kLukrena, "кіт,3,3.5\n", "запис 1", "«3.5»"},
        {kLukrena, "кіт,\" 3\",3\n", "запис 1", "« 3»"},
        {kLukrena, "кіт,3,\n", "запис 1", "«»"},
        {kLukrena, "кіт,3,3\nсир,3", "посеред запису 2", "полів: 3"},
        {kLukrena3, "ніжка,2\nручка,4\n", "запис 2", "від 1 до 3"},
        {kLukrena3, "ніжка,0\n", "запис 1", "від 1 до 3"},
        {kLukrena3, "ніжка,x\n", "запис 1", "«x»"},
        {kLukrena3, "ніжка,2.5\n", "запис 1", "«2.5»"},
        {kLukrena3, "ніжка,\n", "запис 1", "у слові «ніжка»"},
        {kLukrena3, "ні,1\n", "запис 1", "щонайменше 3 букви"},
        // The first о of the missing letters is the Latin o (6F).
        {kLukrena3, "с\x6Fрока,2\n", "запис 1", "латинська буква «o»"},
        {kLukrena3, "ніжка,2\nручка", "посеред запису 2", "полів: 2"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.items);
        AnyTypedDrill drill(c.drill, QString::fromUtf8(c.items));
        ASSERT_EQ(drill.runtime.errors.size(), 1);
        const QString& error = drill.runtime.errors[0];
        EXPECT_TRUE(error.contains(QStringLiteral("bukva.txt"))) << error.toStdString();
        EXPECT_TRUE(error.contains(QString::fromUtf8(c.record))) << error.toStdString();
        EXPECT_TRUE(error.contains(QString::fromUtf8(c.what))) << error.toStdString();
        EXPECT_EQ(drill.runtime.ends, 1);
    }
    const struct {
        const QString& drill;
        const char* asked;
        const char* above;
    } unchecked[] = {{kLukrena, "кіт,3,3", "кіт,x,3\n"}, {kLukrena3, "ніжка,2", "ні,1\n"}};
    for (const auto& c : unchecked) {
        AnyTypedDrill drill(c.drill, repeated(c.asked, 49) + QString::fromUtf8(c.above));
        EXPECT_TRUE(drill.runtime.errors.isEmpty()) << c.above;
    }
}

// Every button lies in front of the labels around it, also when the verdict lines hold text, and takes
// the pupil's click.
TEST(TypedAnswerDrills, ButtonsLieInFrontOfTheLabels)
{
    const struct {
        const QString& drill;
        const char* item;
    } drills[] = {{kLukrena, "кіт,3,3"}, {kLukrena3, "ніжка,2"}};
    for (const auto& d : drills) {
        SCOPED_TRACE(d.drill.toStdString());
        AnyTypedDrill drill(d.drill, repeated(d.item, 49));
        shell::DrillWindow& w = drill.w();
        expectInFront(w, w.Command2);
        click(w.Command2);
        expectInFront(w, w.Command7);
        drill.answerAndCheck(QStringLiteral("1"));
        EXPECT_EQ(w.Label20->caption(), QStringLiteral("1"));
        expectInFront(w, w.Command3);
    }
}

// Fewer items than questions: the run ends with the result button after the last one; no item at all is
// named at "Старт".
TEST(TypedAnswerDrills, TooFewItemsEndTheRunEarly)
{
    const struct {
        const QString& drill;
        const char* items;
    } drills[] = {{kLukrena, "кіт,3,3\nсир,3,3\n"}, {kLukrena3, "ніжка,2\nручка,3\n"}};
    for (const auto& d : drills) {
        SCOPED_TRACE(d.drill.toStdString());
        AnyTypedDrill drill(d.drill, QString::fromUtf8(d.items));
        shell::DrillWindow& w = drill.w();
        click(w.Command2);
        for (int question = 1; question <= 2; ++question) {
            drill.answerAndCheck(QStringLiteral("3"));
            if (question < 2)
                click(w.Command3);
        }
        EXPECT_FALSE(w.Command3->isVisible());
        EXPECT_TRUE(drill.runtime.errors.isEmpty());
        expectReturnFromResultButton(drill);

        AnyTypedDrill empty(d.drill, QStringLiteral("\n"));
        EXPECT_TRUE(empty.runtime.errors.isEmpty());
        click(empty.w().Command2);
        ASSERT_EQ(empty.runtime.errors.size(), 1);
        EXPECT_TRUE(empty.runtime.errors[0].contains(QStringLiteral("bukva.txt")));
        EXPECT_EQ(empty.runtime.ends, 1);
    }
}
