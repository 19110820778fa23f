// The matching drills lukrena9 (word structure) and frazeologizm (idioms): the verdict on the four answer
// boxes, and both drills through real key presses and clicks.
#include "LetterDrillHarness.h"
#include "typeddrills/IdiomMatchingDrill.h"
#include "typeddrills/WordStructureDrill.h"

#include <QDir>
#include <QImage>
#include <QSet>

namespace {

using typeddrills::MatchingDrill;
using namespace platform::colour;

// ---- The verdict, the key line and the key check, as plain functions

struct VerdictCase {
    const char* name;
    const char* key;
    std::array<const char*, 4> boxes;
    std::array<bool, 4> right;
};

const VerdictCase kVerdicts[] = {
    {"AllFourRight", "вбга", {"в", "б", "г", "а"}, {true, true, true, true}},
    {"CapitalLetterIsWrong", "абвг", {"а", "б", "в", "Г"}, {true, true, true, false}},
    {"TwoDigitsSwapped", "2413", {"2", "4", "3", "1"}, {true, true, false, false}},
    {"LeadingZeroMatchesZero", "0123", {"0", "1", "2", "3"}, {true, true, true, true}},
    {"EmptyBoxIsWrong", "абвг", {"а", "", "в", "г"}, {true, false, true, true}},
    {"BlankIsTextAndMatchesABlank", "аб г", {"а", "б", " ", "г"}, {true, true, true, true}},
    {"BlankDoesNotMatchALetter", "абвг", {"а", "б", " ", "г"}, {true, true, false, true}},
    {"ShortKeyWantsBoxFourEmpty", "абв", {"а", "б", "в", ""}, {true, true, true, true}},
    {"ShortKeyFilledBoxFour", "абв", {"а", "б", "в", "г"}, {true, true, true, false}},
    {"CharactersAfterTheFourthIgnored", "12345", {"1", "2", "3", "4"}, {true, true, true, true}},
    {"EmptyKey", "", {"", "", "", "а"}, {true, true, true, false}},
};

void PrintTo(const VerdictCase& c, std::ostream* out)
{
    *out << c.name;
}

class MatchingVerdict : public ::testing::TestWithParam<VerdictCase> {};

struct KeyLineCase {
    const char* name;
    const char* key;
    const char* line;
};

const KeyLineCase kKeyLines[] = {
    {"Digits", "2413", "  2    4     1    3"},
    {"LeadingZero", "0321", "  0    3     2    1"},
    {"Letters", "вгаб", "  в    г     а    б"},
    {"ShortKeyLeavesTheLastCellEmpty", "241", "  2    4     1    "},
    {"CharactersAfterTheFourthLeftOut", "24135", "  2    4     1    3"},
};

void PrintTo(const KeyLineCase& c, std::ostream* out)
{
    *out << c.name;
}

class KeyLine : public ::testing::TestWithParam<KeyLineCase> {};

// ---- Drills in a temporary suite

// A current folder for the run, with an "img" folder of `count` task pictures task1.png.. (each a pixel
// wider than the one before, so that a test can tell them apart), answer pictures answer1.png.. and a
// file broken.png that is no picture; or, for no pictures, without "img". The current folder is restored
// at the end.
class CurrentFolder {
public:
    explicit CurrentFolder(int count = 30)
    {
        if (count > 0) {
            QDir(dir_.path()).mkpath(QStringLiteral("img"));
            QFile broken(QDir(img()).filePath(QStringLiteral("broken.png")));
            broken.open(QIODevice::WriteOnly);
            broken.write("no picture");
        }
        for (int i = 1; i <= count; ++i) {
            picture(QStringLiteral("task%1.png").arg(i), 400 + i, 300);
            picture(QStringLiteral("answer%1.png").arg(i), 150 + i, 100);
        }
        QDir::setCurrent(dir_.path());
    }
    ~CurrentFolder() { QDir::setCurrent(previous_); }

    QString path() const { return dir_.path(); }
    QString img() const { return QDir(dir_.path()).filePath(QStringLiteral("img")); }
    void picture(const QString& file, int width, int height)
    {
        QImage image(width, height, QImage::Format_RGB32);
        image.fill(Qt::darkCyan);
        image.save(QDir(img()).filePath(file));
    }

private:
    QString previous_ = QDir::currentPath();
    QTemporaryDir dir_;
};

// A matching drill with its items, run from the current folder.
template <typename Engine = MatchingDrill>
struct Matching : CurrentFolder, LetterDrillHarness<Engine> {
    Matching(const QString& drill, const QString& items, int pictures = 30)
        : CurrentFolder(pictures), LetterDrillHarness<Engine>(drill, items)
    {
    }
    platform::TextBox* box(int k) { return this->w().boxes()[std::size_t(k - 1)]; }
    std::vector<std::uint32_t> boxColours()
    {
        std::vector<std::uint32_t> colours;
        for (platform::TextBox* b : this->w().boxes())
            colours.push_back(b->foreColor());
        return colours;
    }
    QString errors() const { return this->runtime.errors.join(u'\n'); }
};

// Items numbered from 1: `pattern` holds %1 for the number.
QString numbered(const char* pattern, int count)
{
    QString text;
    for (int i = 1; i <= count; ++i)
        text += QString::fromUtf8(pattern).arg(i) + u'\n';
    return text;
}

const char* const kWordStructureItem = "task%1.png,абвг,answer%1.png";
const char* const kIdiomItem = "ідіома %1а,ідіома %1б,ідіома %1в,ідіома %1г,\"значення %1а, ось\",значення %1б,"
                               "значення %1в,значення %1г,2413";

// Each matching drill with items whose key is that of the pattern.
struct DrillCase {
    const char* drill;
    const char* item;
    const char* key;
};
const DrillCase kDrills[] = {{"lukrena9", kWordStructureItem, "абвг"}, {"frazeologizm", kIdiomItem, "2413"}};

void PrintTo(const DrillCase& c, std::ostream* out)
{
    *out << c.drill;
}

QWidget* focused()
{
    return QApplication::focusWidget();
}

// Types text key by key into whatever has the focus.
void typeIntoFocus(const QString& text)
{
    for (const QChar c : text)
        typeText(focused(), QString(c));
}

QString chars(const char* utf8, int k)
{
    return QString::fromUtf8(utf8).mid(k - 1, 1);
}

}  // namespace

TEST_P(MatchingVerdict, JudgesBoxByBox)
{
    const VerdictCase& c = GetParam();
    typeddrills::BoxTexts boxes;
    for (int k = 0; k < 4; ++k)
        boxes[k] = QString::fromUtf8(c.boxes[k]);
    const typeddrills::MatchingVerdict verdict = typeddrills::judgeMatching(QString::fromUtf8(c.key), boxes);
    EXPECT_EQ(verdict.boxes, c.right);
    EXPECT_EQ(verdict.right, c.right == (std::array<bool, 4>{true, true, true, true}));
}

INSTANTIATE_TEST_SUITE_P(Boxes, MatchingVerdict, ::testing::ValuesIn(kVerdicts),
                         [](const auto& info) { return std::string(info.param.name); });

TEST_P(KeyLine, SpacesTheKeyIntoTheCellsOfTheSmallSheet)
{
    EXPECT_EQ(typeddrills::keyLine(QString::fromUtf8(GetParam().key)), QString::fromUtf8(GetParam().line));
}

INSTANTIATE_TEST_SUITE_P(Keys, KeyLine, ::testing::ValuesIn(kKeyLines),
                         [](const auto& info) { return std::string(info.param.name); });

TEST(MatchingKey, MustHoldFourCharacters)
{
    const struct {
        const char* key;
        bool readAsNumber;
        bool fits;
        bool askForQuotes;
    } cases[] = {
        {"абвг", true, true, false}, {"0123", false, true, false}, {"аб г", false, true, false},
        {"абв", true, false, false}, {"абвгд", false, false, false}, {"", false, false, false},
        // 0123 read by the number rule comes back as 123.
        {"123", true, false, true},  {"123", false, false, false}, {"12345", true, false, false},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(testing::Message() << c.key << (c.readAsNumber ? " as a number" : " as text"));
        const std::optional<QString> problem = typeddrills::keyProblem(QString::fromUtf8(c.key), c.readAsNumber);
        ASSERT_EQ(!problem, c.fits);
        if (problem) {
            EXPECT_TRUE(problem->contains(QStringLiteral("«%1»").arg(QString::fromUtf8(c.key))));
            EXPECT_EQ(problem->contains(QStringLiteral("лапках")), c.askForQuotes) << problem->toStdString();
        }
    }
}

// Before Start only the shell shows; Start shows the boxes with the focus in box 1, and, in the idiom
// drill, the numbered idioms and meanings and the answer sheet.
TEST(MatchingDrills, StartShowsTheBoxesAndTheQuestion)
{
    {
        Matching<typeddrills::WordStructureDrill> drill(QStringLiteral("lukrena9"), numbered(kWordStructureItem, 25));
        auto& w = drill.w();
        ASSERT_EQ(drill.errors(), QString());
        EXPECT_EQ(w.Label5->caption(), QStringLiteral("Установіть відповідність між словом та схемою його будови:"));
        for (platform::TextBox* box : w.boxes())
            EXPECT_FALSE(box->isVisible());
        EXPECT_TRUE(w.Picture1->picture().isNull());
        drill.runtime.randoms = {(7 - 0.5) / 25};
        click(w.Command2);
        for (platform::TextBox* box : w.boxes()) {
            EXPECT_TRUE(box->isVisible());
            EXPECT_EQ(box->text(), QString());
            EXPECT_EQ(box->foreColor(), kDarkRed);
        }
        EXPECT_TRUE(drill.box(1)->hasFocus());
        EXPECT_EQ(w.Picture1->picture().size(), QSize(407, 300));  // task7.png
        EXPECT_TRUE(w.Picture2->picture().isNull());
        EXPECT_FALSE(w.Command6->isVisible());
    }
    {
        Matching<typeddrills::IdiomMatchingDrill> drill(QStringLiteral("frazeologizm"), numbered(kIdiomItem, 24));
        auto& w = drill.w();
        ASSERT_EQ(drill.errors(), QString());
        QStringList captions;
        for (platform::Label* label : w.labels()) {
            EXPECT_FALSE(label->isVisible());
            captions << label->caption();
        }
        EXPECT_EQ(captions, QStringList({"1. ", "2. ", "3. ", "4. ", "1. ", "2. ", "3. ", "4. "}));
        EXPECT_FALSE(w.Picture1->isVisible());
        EXPECT_FALSE(w.Picture2->isVisible());
        EXPECT_TRUE(w.Text6->isVisible());
        drill.runtime.randoms = {(5 - 0.5) / 24};
        click(w.Command2);
        captions.clear();
        for (platform::Label* label : w.labels()) {
            EXPECT_TRUE(label->isVisible());
            captions << label->caption();
        }
        EXPECT_EQ(captions, QStringList({"1. ідіома 5а", "2. ідіома 5б", "3. ідіома 5в", "4. ідіома 5г",
                                         "1. значення 5а, ось", "2. значення 5б", "3. значення 5в",
                                         "4. значення 5г"}));
        EXPECT_TRUE(w.Picture1->isVisible());
        EXPECT_FALSE(w.Picture2->isVisible());
        EXPECT_TRUE(drill.box(1)->hasFocus());
    }
}

// Each matching drill with 30 items, started: the boxes ready for the first question.
class EachMatchingDrill : public ::testing::TestWithParam<DrillCase> {
protected:
    void SetUp() override
    {
        drill = std::make_unique<Matching<>>(QString::fromUtf8(GetParam().drill), numbered(GetParam().item, 30));
        click(w().Command2);
    }
    MatchingDrill& w() { return drill->w(); }
    platform::TextBox* box(int k) { return drill->box(k); }
    QString key(int k) const { return chars(GetParam().key, k); }
    QString key() const { return QString::fromUtf8(GetParam().key); }

    std::unique_ptr<Matching<>> drill;
};

// One character a box: the focus moves on box by box, the fourth shows "Перевірка" with the focus, and
// Enter checks.
TEST_P(EachMatchingDrill, TypingBoxByBoxMovesTheFocusAndEnterChecks)
{
    for (int k = 1; k <= 4; ++k) {
        SCOPED_TRACE(k);
        ASSERT_EQ(focused(), box(k));
        EXPECT_FALSE(w().Command6->isVisible());
        typeIntoFocus(key(k));
        EXPECT_EQ(box(k)->text(), key(k));
    }
    EXPECT_TRUE(w().Command6->isVisible());
    EXPECT_EQ(focused(), w().Command6);
    QTest::keyClick(focused(), Qt::Key_Return);
    EXPECT_EQ(w().Label7->caption(), QStringLiteral("Правильно! Молодець!"));
    EXPECT_EQ(w().Label7->foreColor(), kGreen);
    EXPECT_EQ(drill->boxColours(), std::vector<std::uint32_t>(4, kGreen));
    EXPECT_EQ(w().Label19->caption(), QStringLiteral("1"));
    EXPECT_FALSE(w().Command6->isVisible());
    EXPECT_EQ(focused(), w().Command3);
}

// A box holds at most one character; a second key press into a filled box changes nothing.
TEST_P(EachMatchingDrill, BoxTakesOneCharacter)
{
    typeText(box(1), QStringLiteral("аб"));
    EXPECT_EQ(box(1)->text(), QStringLiteral("а"));
}

// Box 4 filled first keeps the focus; filling box 3 last moves the focus to box 4 and shows "Перевірка"
// without giving it the focus.
TEST_P(EachMatchingDrill, FillingBoxFourFirst)
{
    click(box(4));
    typeIntoFocus(key(4));
    EXPECT_EQ(focused(), box(4));
    EXPECT_FALSE(w().Command6->isVisible());
    click(box(1));
    typeIntoFocus(key(1));
    EXPECT_EQ(focused(), box(2));
    typeIntoFocus(key(2));
    EXPECT_EQ(focused(), box(3));
    EXPECT_FALSE(w().Command6->isVisible());
    typeIntoFocus(key(3));
    EXPECT_EQ(focused(), box(4));
    EXPECT_TRUE(w().Command6->isVisible());
    click(w().Command6);
    EXPECT_EQ(w().Label19->caption(), QStringLiteral("1"));
}

// A box emptied after "Перевірка" showed: it stays shown, the focus stays in the box, and the check
// judges the empty box wrong. A blank counts as text.
TEST_P(EachMatchingDrill, EmptiedBoxKeepsTheCheckAndIsJudged)
{
    typeIntoFocus(key(1) + u' ' + key(3) + key(4));
    ASSERT_TRUE(w().Command6->isVisible());
    click(box(3));
    QTest::keyClick(box(3), Qt::Key_End);
    QTest::keyClick(box(3), Qt::Key_Backspace);
    EXPECT_EQ(box(3)->text(), QString());
    EXPECT_EQ(focused(), box(3));
    EXPECT_TRUE(w().Command6->isVisible());
    click(w().Command6);
    EXPECT_EQ(drill->boxColours(), (std::vector<std::uint32_t>{kGreen, kRed, kRed, kGreen}));
    EXPECT_EQ(w().Label20->caption(), QStringLiteral("1"));
}

// After the check the boxes keep the pupil's characters in their colours, typing changes nothing and the
// question cannot be judged again; "Далі" makes them empty, dark red and editable again.
TEST_P(EachMatchingDrill, CheckedQuestionIsJudgedOnce)
{
    typeIntoFocus(key());
    QTest::keyClick(focused(), Qt::Key_Return);
    for (int k = 1; k <= 4; ++k) {
        click(box(k));
        QTest::keyClick(box(k), Qt::Key_Backspace);
        typeText(box(k), QStringLiteral("х"));
        EXPECT_EQ(box(k)->text(), key(k));
    }
    EXPECT_FALSE(w().Command6->isVisible());
    EXPECT_EQ(w().Label19->caption(), QStringLiteral("1"));
    EXPECT_EQ(w().Label20->caption(), QStringLiteral("0"));
    EXPECT_TRUE(w().Command3->isVisible());

    click(w().Command3);
    for (platform::TextBox* b : w().boxes()) {
        EXPECT_EQ(b->text(), QString());
        EXPECT_EQ(b->foreColor(), kDarkRed);
        EXPECT_FALSE(b->locked());
    }
    EXPECT_EQ(focused(), box(1));
    EXPECT_EQ(w().Label7->caption(), QString());
    EXPECT_FALSE(w().Command6->isVisible());
    EXPECT_FALSE(w().Command3->isVisible());
    EXPECT_EQ(w().Label18->caption(), QStringLiteral("2"));
}

INSTANTIATE_TEST_SUITE_P(Drills, EachMatchingDrill, ::testing::ValuesIn(kDrills),
                         [](const auto& info) { return std::string(info.param.drill); });

// The key абвг against а, б, в, Г: wrong, boxes 1 to 3 green and box 4 red, the answer picture of the row
// until "Далі"; a right answer shows no answer picture.
TEST(WordStructureDrill, WrongAnswerShowsTheAnswerPicture)
{
    Matching<typeddrills::WordStructureDrill> drill(QStringLiteral("lukrena9"), numbered(kWordStructureItem, 25));
    auto& w = drill.w();
    drill.runtime.randoms = {(3 - 0.5) / 25, (4 - 0.5) / 25, (5 - 0.5) / 25};
    click(w.Command2);
    typeIntoFocus(QStringLiteral("абвГ"));
    click(w.Command6);
    EXPECT_EQ(drill.boxColours(), (std::vector<std::uint32_t>{kGreen, kGreen, kGreen, kRed}));
    EXPECT_EQ(w.Label7->caption(), QStringLiteral("Неправильно! Правильна відповідь:  "));
    EXPECT_EQ(w.Label7->foreColor(), kRed);
    EXPECT_EQ(w.Picture2->picture().size(), QSize(153, 100));  // answer3.png
    EXPECT_EQ(w.Label20->caption(), QStringLiteral("1"));

    click(w.Command3);
    EXPECT_TRUE(w.Picture2->picture().isNull());
    EXPECT_EQ(w.Picture1->picture().size(), QSize(404, 300));  // task4.png
    typeIntoFocus(QStringLiteral("абвг"));
    click(w.Command6);
    EXPECT_TRUE(w.Picture2->picture().isNull());
    EXPECT_EQ(drill.boxColours(), std::vector<std::uint32_t>(4, kGreen));
}

// The Latin a typed into box 1 becomes the Ukrainian а of the key that the answer sheet shows: the box
// passes the focus on and turns green, not red.
TEST(WordStructureDrill, LatinLookAlikeTypedIsTheUkrainianLetter)
{
    Matching<> drill(QStringLiteral("lukrena9"), numbered(kWordStructureItem, 25));
    click(drill.w().Command2);
    typeIntoFocus(QStringLiteral("a"));
    EXPECT_EQ(drill.box(1)->text(), QStringLiteral("\u0430"));
    EXPECT_EQ(focused(), drill.box(2));
    typeIntoFocus(QStringLiteral("бвг"));
    click(drill.w().Command6);
    EXPECT_EQ(drill.boxColours(), std::vector<std::uint32_t>(4, kGreen));
    EXPECT_EQ(drill.w().Label19->caption(), QStringLiteral("1"));
}

// A key of digits: unquoted 0123 is read as the number 123 and refused at load; quoted it is kept.
TEST(WordStructureDrill, KeyOfDigitsFollowsTheNumberRule)
{
    {
        Matching<> drill(QStringLiteral("lukrena9"), QStringLiteral("task1.png,0123,answer1.png\n"));
        EXPECT_TRUE(drill.errors().contains(QStringLiteral("«123»"))) << drill.errors().toStdString();
        EXPECT_TRUE(drill.errors().contains(QStringLiteral("лапках")));
        EXPECT_EQ(drill.runtime.ends, 1);
    }
    Matching<> drill(QStringLiteral("lukrena9"), QStringLiteral("task1.png,\"0123\",answer1.png\n"));
    ASSERT_EQ(drill.errors(), QString());
    click(drill.w().Command2);
    typeIntoFocus(QStringLiteral("0123"));
    click(drill.w().Command6);
    EXPECT_EQ(drill.w().Label19->caption(), QStringLiteral("1"));
}

// The pictures lie in "img" of the current folder, not of the drill folder.
TEST(WordStructureDrill, PicturesAreFoundThroughTheCurrentFolder)
{
    // Current folder without "img": the message names the folder that was searched.
    Matching<> drill(QStringLiteral("lukrena9"), numbered(kWordStructureItem, 25), 0);
    const QString searched = QDir::toNativeSeparators(QDir(drill.path()).filePath(QStringLiteral("img")));
    EXPECT_TRUE(drill.errors().contains(QStringLiteral("«%1»").arg(searched))) << drill.errors().toStdString();
    EXPECT_TRUE(drill.errors().contains(QStringLiteral("запис 1")));
    EXPECT_EQ(drill.runtime.ends, 1);

    // The same drill started from its own folder finds the pictures in "img" there.
    QDir(drill.runtime.folder).mkpath(QStringLiteral("img"));
    QImage picture(120, 80, QImage::Format_RGB32);
    picture.fill(Qt::white);
    for (int i = 1; i <= 25; ++i) {
        picture.save(QDir(drill.runtime.folder).filePath(QStringLiteral("img/task%1.png").arg(i)));
        picture.save(QDir(drill.runtime.folder).filePath(QStringLiteral("img/answer%1.png").arg(i)));
    }
    QDir::setCurrent(drill.runtime.folder);
    FakeRuntime runtime;
    runtime.folder = drill.runtime.folder;
    std::unique_ptr<shell::DrillWindow> window =
        drills::makeDrillWindow(drills::findDrill(QStringLiteral("lukrena9")), runtime);
    window->load();
    EXPECT_EQ(runtime.errors, QStringList());
    auto* w = static_cast<MatchingDrill*>(window.get());
    window->show();
    click(w->Command2);
    EXPECT_EQ(w->Picture1->picture().size(), QSize(120, 80));
}

// An item file written on Windows may name TASK1.PNG for the file task1.png: the picture of the same
// name in another letter case is taken; a picture that is missing in every case is named as written.
TEST(WordStructureDrill, PictureNamesInAnotherLetterCaseAreFound)
{
    Matching<> drill(QStringLiteral("lukrena9"), numbered("TASK%1.PNG,абвг,Answer%1.Png", 25));
    ASSERT_EQ(drill.errors(), QString());
    auto& w = drill.w();
    drill.runtime.randoms = {0.0};
    click(w.Command2);
    EXPECT_EQ(w.Picture1->picture().size(), QSize(401, 300));  // task1.png
    typeIntoFocus(QStringLiteral("абгв"));
    click(w.Command6);
    EXPECT_EQ(w.Picture2->picture().size(), QSize(151, 100));  // answer1.png

    Matching<> missing(QStringLiteral("lukrena9"), QStringLiteral("TASK1.PNG,абвг,NONE.PNG\n"));
    EXPECT_TRUE(missing.errors().contains(QStringLiteral("NONE.PNG"))) << missing.errors().toStdString();
    EXPECT_EQ(missing.runtime.ends, 1);
}

// The key 2413 against 2, 4, 3, 1: boxes 1 and 2 green, 3 and 4 red, the small answer sheet with the key
// line until "Далі"; a right answer leaves both hidden and empty.
TEST(IdiomMatchingDrill, WrongAnswerShowsTheKeyOnTheSmallSheet)
{
    Matching<typeddrills::IdiomMatchingDrill> drill(QStringLiteral("frazeologizm"), numbered(kIdiomItem, 24));
    auto& w = drill.w();
    click(w.Command2);
    typeIntoFocus(QStringLiteral("2431"));
    click(w.Command6);
    EXPECT_EQ(drill.boxColours(), (std::vector<std::uint32_t>{kGreen, kGreen, kRed, kRed}));
    EXPECT_EQ(w.Label7->caption(), QStringLiteral("Неправильно! Правильна відповідь:  "));
    EXPECT_TRUE(w.Picture2->isVisible());
    EXPECT_EQ(w.Text6->text(), QStringLiteral("  2    4     1    3"));
    EXPECT_EQ(w.Text6->foreColor(), kRed);
    // What the pupil types into the key line stays there until "Далі".
    typeText(w.Text6, QStringLiteral("!"));
    EXPECT_EQ(w.Text6->text(), QStringLiteral("  2    4     1    3!"));

    click(w.Command3);
    EXPECT_FALSE(w.Picture2->isVisible());
    EXPECT_EQ(w.Text6->text(), QString());
    EXPECT_TRUE(w.Picture1->isVisible());
    typeIntoFocus(QStringLiteral("2413"));
    click(w.Command6);
    EXPECT_FALSE(w.Picture2->isVisible());
    EXPECT_EQ(w.Text6->text(), QString());
}

// The key field is read as written: an unquoted 0321 keeps its 0.
TEST(IdiomMatchingDrill, KeyWithALeadingZeroIsKept)
{
    Matching<typeddrills::IdiomMatchingDrill> drill(QStringLiteral("frazeologizm"),
                                                    QStringLiteral("а,б,в,г,д,е,є,ж,0321\n"));
    auto& w = drill.w();
    ASSERT_EQ(drill.errors(), QString());
    click(w.Command2);
    typeIntoFocus(QStringLiteral("0312"));
    click(w.Command6);
    EXPECT_EQ(drill.boxColours(), (std::vector<std::uint32_t>{kGreen, kGreen, kRed, kRed}));
    EXPECT_EQ(w.Text6->text(), QStringLiteral("  0    3     2    1"));
}

// A whole run of each drill with real typing: right on odd questions, wrong on even ones, no row asked
// twice, the result button after the 20th; rows above the pick range are loaded and never asked (nor
// checked: row 26 of lukrena9 names a picture that does not exist).
TEST(MatchingDrills, WholeRunOfTwentyQuestions)
{
    const struct {
        const char* drill;
        QString items;
        const char* right;
        const char* wrong;
    } drills[] = {
        {"lukrena9", numbered(kWordStructureItem, 25) + "none.png,абвг,none.png\n", "абвг", "абгв"},
        {"frazeologizm", numbered(kIdiomItem, 24) + "а,б,в,г,д,е,є,ж,1234\n", "2413", "2431"},
    };
    for (const auto& d : drills) {
        SCOPED_TRACE(d.drill);
        Matching<> drill(QString::fromUtf8(d.drill), d.items);
        auto& w = drill.w();
        ASSERT_EQ(drill.errors(), QString());
        const int pickRange = w.run().values().pickRange;
        QSet<int> asked;
        click(w.Command2);
        for (int question = 1; question <= 20; ++question) {
            SCOPED_TRACE(question);
            ASSERT_EQ(w.Label18->caption(), QString::number(question));
            const int row = w.run().currentRow();
            EXPECT_FALSE(asked.contains(row));
            EXPECT_LE(row, pickRange);
            asked.insert(row);
            typeIntoFocus(QString::fromUtf8(question % 2 ? d.right : d.wrong));
            QTest::keyClick(focused(), Qt::Key_Return);
            w.Timer1->fire();
            if (question < 20) {
                EXPECT_EQ(focused(), w.Command3);
                EXPECT_FALSE(w.Command1->isVisible());
                QTest::keyClick(focused(), Qt::Key_Return);
            }
        }
        EXPECT_FALSE(w.Command3->isVisible());
        EXPECT_TRUE(w.Command1->isVisible());
        EXPECT_EQ(focused(), w.Command1);
        EXPECT_EQ(w.Label18->caption(), QStringLiteral("20"));
        EXPECT_EQ(w.Label19->caption(), QStringLiteral("10"));
        EXPECT_EQ(w.Label20->caption(), QStringLiteral("10"));
        EXPECT_EQ(w.Label17->caption(), QStringLiteral("6"));  // 10 x 11 / 20 = 5.5, to the even 6
        EXPECT_EQ(w.Label11->caption(), QStringLiteral("20"));
        click(w.Command1);
        drill.expectBackAtTheLauncher();
    }
}

// Fewer items than questions: the run ends with the result button when no item is left; none at all is
// a message at "Старт".
TEST(MatchingDrills, TooFewItems)
{
    for (const DrillCase& d : kDrills) {
        SCOPED_TRACE(d.drill);
        Matching<> drill(QString::fromUtf8(d.drill), numbered(d.item, 3));
        auto& w = drill.w();
        click(w.Command2);
        for (int question = 1; question <= 3; ++question) {
            typeIntoFocus(QString::fromUtf8(d.key));
            QTest::keyClick(focused(), Qt::Key_Return);
            EXPECT_EQ(w.Command1->isVisible(), question == 3);
            if (question < 3)
                click(w.Command3);
        }
        EXPECT_EQ(drill.errors(), QString());

        Matching<> empty(QString::fromUtf8(d.drill), QString());
        EXPECT_EQ(empty.errors(), QString());
        click(empty.w().Command2);
        EXPECT_TRUE(empty.errors().contains(QStringLiteral("немає жодного завдання"))) << empty.errors().toStdString();
        EXPECT_EQ(empty.runtime.ends, 1);
    }
}

// Items that cannot be asked are named at load, with the item file, the record and what is wrong; then
// the program ends.
TEST(MatchingDrills, BadItemsAreNamedAtLoad)
{
    const struct {
        const char* drill;
        const char* items;
        std::vector<const char*> says;
    } cases[] = {
        {"lukrena9", "task1.png,абвг,answer1.png\nnone.png,абвг,answer2.png\n",
         {"bukva.txt", "запис 2", "малюнок завдання", "none.png"}},
        {"lukrena9", "task1.png,абвг,answer1.png\ntask2.png,абвг,gone.png\n",
         {"запис 2", "малюнок відповіді", "gone.png"}},
        {"lukrena9", "task1.png,абвг,\n", {"запис 1", "малюнок відповіді", "поле 3", "порожнє"}},
        {"lukrena9", "task1.png,абвг,broken.png\n", {"запис 1", "broken.png", "не вдалося прочитати"}},
        // All pictures are read at once, before the pupil's first click; the first record in the file with one that cannot be read is named.
        {"lukrena9", "task1.png,абвг,answer1.png\ntask2.png,абвг,answer2.png\nbroken.png,абвг,answer1.png\n"
                     "task1.png,абвг,broken.png\n",
         {"запис 3", "малюнок завдання «broken.png»"}},
        {"lukrena9", "task1.png,абв,answer1.png\n", {"запис 1", "«абв»", "чотирьох"}},
        {"lukrena9", "task1.png,абвгд,answer1.png\n", {"запис 1", "«абвгд»"}},
        // A Latin a (61) in the key: the boxes turn it into the Ukrainian а, so the key could never be typed.
        {"lukrena9", "task1.png,\x61бвг,answer1.png\n", {"запис 1", "латинська буква «a»"}},
        {"lukrena9", "task1.png,абвг\n", {"bukva.txt", "посеред запису 1"}},
        // The task picture's field follows the number rule: an unquoted 07 names the file 7.
        {"lukrena9", "07,абвг,answer1.png\n", {"запис 1", "малюнок завдання «7»"}},
        {"frazeologizm", "а,б,в,г,д,е,є,ж,241\n", {"slova.txt", "запис 1", "«241»"}},
        {"frazeologizm", "а,б,в,г,д,е,є,ж,24130\n", {"запис 1", "«24130»"}},
        {"frazeologizm", "а,б,в,г,д,,є,ж,2413\n", {"запис 1", "поле 6", "тлумачення 2"}},
        {"frazeologizm", "а,б,в,г,д,е,є,,2413\n", {"запис 1", "поле 8", "тлумачення 4"}},
        {"frazeologizm", "а,б,в,г,д,е,є,ж,2413\nа,б,в,г,\"д, е\",є,ж,2413\n", {"slova.txt", "посеред запису 2"}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.items);
        Matching<> drill(QString::fromUtf8(c.drill), QString::fromUtf8(c.items), 2);
        // The pictures are read once the window has shown its first frame.
        QTest::qWaitFor([&] { return drill.runtime.ends > 0; }, 2000);
        ASSERT_EQ(drill.runtime.errors.size(), 1);
        for (const char* part : c.says)
            EXPECT_TRUE(drill.errors().contains(QString::fromUtf8(part))) << drill.errors().toStdString();
        EXPECT_EQ(drill.runtime.ends, 1);
    }
}

// Places in twips of the drills' own controls, and the control they lie in.
TEST(MatchingDrills, ControlsStandInTheirPlaces)
{
    struct Place {
        const char* control;
        QRectF place;  // an empty size: sized to its text
        const char* parent = "";  // the window when empty
    };
    const struct {
        const char* drill;
        std::vector<Place> places;
    } drills[] = {
        {"lukrena9",
         {{"Label5", {645, 1320, 0, 0}},
          {"Picture1", {2370, 2040, 8025, 5415}},
          {"Text2", {2915, 4150, 855, 945}, "Picture1"},
          {"Text3", {6290, 6195, 855, 945}},
          {"Text4", {7290, 6195, 855, 945}},
          {"Text5", {8295, 6195, 855, 945}},
          {"Picture2", {10200, 7440, 2775, 1575}},
          {"Label7", {2250, 7680, 7935, 855}}}},
        {"frazeologizm",
         {{"Label5", {315, 1560, 0, 0}},
          {"Label6", {360, 2280, 7005, 615}},
          {"Label8", {360, 3000, 7005, 615}},
          {"Label9", {360, 3720, 7005, 615}},
          {"Label10", {360, 4440, 7005, 615}},
          {"Label15", {7800, 2280, 4995, 615}},
          {"Label16", {7800, 3000, 4995, 615}},
          {"Label21", {7800, 3720, 4995, 615}},
          {"Label22", {7800, 4440, 4995, 615}},
          {"Picture1", {2320, 5190, 7890, 2295}},
          {"Text1", {5280, 6315, 855, 945}},
          {"Text3", {6290, 6315, 855, 945}},
          {"Text4", {7290, 6315, 855, 945}},
          {"Text5", {8295, 6315, 855, 945}},
          {"Picture2", {9600, 7560, 3255, 1215}},
          {"Text6", {10800, 8160, 1935, 495}},
          {"Label7", {930, 7920, 8295, 855}}}},
    };
    for (const auto& d : drills) {
        Matching<> drill(QString::fromUtf8(d.drill), QString());
        for (const Place& p : d.places) {
            SCOPED_TRACE(testing::Message() << d.drill << " " << p.control);
            auto* control = drill.w().findChild<QWidget*>(QString::fromUtf8(p.control));
            ASSERT_NE(control, nullptr);
            const auto* placed = dynamic_cast<const platform::Placed*>(control);
            ASSERT_NE(placed, nullptr);
            EXPECT_EQ(placed->twips().topLeft(), p.place.topLeft());
            if (!p.place.size().isNull())
                EXPECT_EQ(placed->twips().size(), p.place.size());
            EXPECT_EQ(control->parentWidget()->objectName(),
                      QString::fromUtf8(*p.parent ? p.parent : d.drill));
        }
    }

    // The boxes stand in front of the answer sheet and in one row (box 1 of lukrena9 5 twips higher).
    Matching<typeddrills::IdiomMatchingDrill> idioms(QStringLiteral("frazeologizm"), numbered(kIdiomItem, 24));
    click(idioms.w().Command2);
    for (int k = 1; k <= 4; ++k) {
        platform::TextBox* box = idioms.box(k);
        const QPoint middle = box->geometry().center();
        EXPECT_EQ(idioms.w().childAt(middle), box) << k;
        EXPECT_EQ(box->font().pixelSize(), 40);  // Times New Roman 30 bold
        EXPECT_TRUE(box->font().bold());
        EXPECT_EQ(box->maxLength(), 1);
        EXPECT_TRUE(box->hasFrame());
    }
    EXPECT_EQ(idioms.w().labels()[0]->foreColor(), kPurple);
    EXPECT_EQ(idioms.w().labels()[4]->foreColor(), 0x00004000u);
    EXPECT_EQ(idioms.w().Text6->font().pixelSize(), 21);  // Times New Roman 15.75 bold
    EXPECT_FALSE(idioms.w().Text6->hasFrame());
}
