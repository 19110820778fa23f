// The item files that ship with the suite: every item fits its drill, every right word is a word of the
// Ukrainian dictionary, no wrong word that a choice button builds is one (such an item would be ambiguous
// for a pupil), and the letters that lukrena3 leaves out hold the consonant that alternates, with a letter
// after them.
#include "FakeRuntime.h"
#include "drills/Catalogue.h"
#include "items/ItemTable.h"
#include "platform/Twips.h"
#include "typeddrills/IdiomMatchingDrill.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QFontMetricsF>
#include <QProcess>
#include <QRegularExpression>
#include <QSet>
#include <algorithm>
#include <gtest/gtest.h>

namespace {

const char* const kDrills[] = {"lukrena5", "apostrof", "lukrena2",  "lukrena4", "lukrena10", "lukrena6", "lukrena8",
                               "lukrena1", "lukrena14", "prefix",   "podvoenni", "lukrena",   "lukrena3"};

// A word holds Ukrainian letters (small, or capital in a name) and the apostrophe only.
const QString kUkrainianLetters = QStringLiteral("абвгґдеєжзиіїйклмнопрстуфхцчшщьюя'");
// The consonants that г, к, х alternate with: ж, ч, ш, or з, ц, с.
const QString kAlternatingConsonants = QStringLiteral("жчшзцс");

// Runs hunspell with the Ukrainian dictionary over the words; `known` picks the words it knows,
// otherwise the ones it does not.
QSet<QString> hunspell(const QStringList& words, bool known)
{
    QProcess process;
    QStringList arguments{QStringLiteral("-d"), QStringLiteral("uk_UA"), QStringLiteral("-i"),
                          QStringLiteral("utf-8"), QStringLiteral("-l")};
    if (known)
        arguments.prepend(QStringLiteral("-G"));
    process.start(QStringLiteral("hunspell"), arguments);
    if (!process.waitForStarted()) {
        ADD_FAILURE() << "hunspell cannot be started: install the Debian packages hunspell and hunspell-uk";
        return {};
    }
    process.write(words.join(u'\n').toUtf8() + '\n');
    process.closeWriteChannel();
    process.waitForFinished(60000);
    const QStringList lines =
        QString::fromUtf8(process.readAllStandardOutput()).split(u'\n', Qt::SkipEmptyParts);
    return QSet<QString>(lines.begin(), lines.end());
}

// Words kept on purpose although the dictionary disagrees: "drill<TAB>word<TAB>reason" per line.
QSet<QString> allowances(const QString& drill)
{
    QFile file(QStringLiteral(SUITE_SOURCE_DIR "/spelling-allowances.txt"));
    QSet<QString> words;
    if (!file.open(QIODevice::ReadOnly))
        return words;
    for (const QString& line : QString::fromUtf8(file.readAll()).split(u'\n', Qt::SkipEmptyParts)) {
        const QStringList fields = line.split(u'\t');
        if (fields.size() >= 3 && fields[0] == drill)
            words.insert(fields[1]);
    }
    return words;
}

// The words that choice buttons 4 and 5 build for an item, judged as the drill judges them: for the
// answer-box drills, the letter a button puts into the box of the word on screen.
std::vector<std::pair<QString, bool>> judgedChoices(const drills::Drill& drill, const QStringList& item)
{
    std::vector<std::pair<QString, bool>> choices;
    if (const auto* values = std::get_if<letterdrills::WordGapValues>(&drill.engine)) {
        for (int button : {4, 5}) {
            const letterdrills::GapVerdict verdict = letterdrills::judgeChoice(*values, item, button);
            choices.emplace_back(verdict.word, verdict.right);
        }
    } else if (const auto* values = std::get_if<letterdrills::AnswerBoxValues>(&drill.engine)) {
        for (const letterdrills::ChoiceButton* button : {&values->command4, &values->command5}) {
            const letterdrills::BoxVerdict verdict = letterdrills::judgeBox(*values, item, item[0], button->puts);
            choices.emplace_back(verdict.word, verdict.right);
        }
    }
    return choices;
}

// The drill's folder in the laid-out suite, where the real drill loads its item file (Windows-1251) and
// the other files of its folder without complaint.
QString loadedDrillFolder(const drills::Drill& drill)
{
    const QString folder = QStringLiteral(SUITE_BUILD_DIR "/") + drill.looks.name;
    FakeRuntime runtime;
    runtime.folder = folder;
    const std::unique_ptr<shell::DrillWindow> window = drills::makeDrillWindow(drill, runtime);
    window->load();
    QCoreApplication::processEvents();  // what a drill reads as soon as its window is up
    EXPECT_TRUE(runtime.errors.isEmpty()) << runtime.errors.join(u'\n').toStdString();
    return folder;
}

// What an item must hold beyond words of the dictionary. A letter-choice drill: exactly one choice button
// builds the item's word; the wrong words that the others build go into `wrong`. lukrena3: the missing
// letters hold the alternating consonant, and at least one letter follows them (with nothing after the box,
// other endings fit as well: сорочка, сорочку for «соро…»). (lukrena's counts are recounted by the school
// rules of phonetics in test_letters_and_sounds_items.cpp.)
void checkItem(const drills::Drill& drill, const QStringList& item, QStringList& wrong)
{
    const std::string shown = item.join(u',').toStdString();
    for (const QChar c : item[0])
        EXPECT_TRUE(kUkrainianLetters.contains(c.toLower()))
            << shown << ": U+" << QString::number(c.unicode(), 16).toStdString();
    if (const auto* missing = std::get_if<typeddrills::MissingLettersValues>(&drill.engine)) {
        const QString letters = typeddrills::judgeMissingLetters(*missing, item, {}).letters;
        EXPECT_TRUE(std::any_of(letters.begin(), letters.end(),
                                [](QChar c) { return kAlternatingConsonants.contains(c); }))
            << shown << ": the missing letters " << letters.toStdString() << " hold no alternating consonant";
        EXPECT_LT(item[1].toInt() + 2, item[0].size()) << shown << ": no letter after the three missing ones";
        return;
    }
    if (std::holds_alternative<typeddrills::LettersAndSoundsValues>(drill.engine))
        return;
    int rightChoices = 0;
    for (const auto& [word, isRight] : judgedChoices(drill, item)) {
        if (isRight) {
            ++rightChoices;
            EXPECT_EQ(word, item[0]);
        } else {
            wrong << word;
        }
    }
    EXPECT_EQ(rightChoices, 1) << shown << ": no single button builds it";
}

class SampleItems : public ::testing::TestWithParam<const char*> {};

const struct PictureDrill {
    const char* name;
    int options;
} kPictureDrills[] = {{"spilnokorenevi", 4}, {"sinonim", 4}, {"antonim", 4}, {"frazeolog", 3}};

// The words of an option text ("бити по м'ячу", "день – ніч"): runs of letters, apostrophes and hyphens.
QStringList wordsOf(const QString& text)
{
    static const QRegularExpression word(QStringLiteral(R"([\p{L}'-]*\p{L})"));
    QStringList words;
    for (const QRegularExpressionMatch& match : word.globalMatch(text))
        words << match.captured();
    return words;
}

class PictureSampleItems : public ::testing::TestWithParam<PictureDrill> {};

}  // namespace

TEST_P(SampleItems, FillThePickRangeWithGoodUnambiguousWords)
{
    const QString drill = QString::fromUtf8(GetParam());
    const drills::Drill& definition = drills::findDrill(drill);
    const shell::RunValues& values = definition.run;
    const QString folder = loadedDrillFolder(definition);

    const items::ItemTable table = items::loadItemFile(folder + values.itemFile, values.fields,
                                                       std::max(values.fields, values.columns));
    QStringList right;
    QStringList wrong;
    for (int row = 1; row <= values.pickRange; ++row) {
        ASSERT_TRUE(table.hasItem(row)) << "row " << row << " of the pick range is empty";
        const QStringList item = table.row(row);
        checkItem(definition, item, wrong);
        right << item[0];
    }
    EXPECT_FALSE(table.hasItem(values.pickRange + 1)) << "rows above the pick range are never asked";
    EXPECT_EQ(QSet<QString>(right.begin(), right.end()).size(), right.size()) << "a word is asked twice";

    const QSet<QString> allowed = allowances(drill);
    for (const QString& word : hunspell(right, false) - allowed)
        ADD_FAILURE() << "not in the dictionary: " << word.toStdString();
    for (const QString& word : hunspell(wrong, true) - allowed)
        ADD_FAILURE() << "a wrong answer that is a real word: " << word.toStdString();
}

INSTANTIATE_TEST_SUITE_P(Suite, SampleItems, ::testing::ValuesIn(kDrills),
                         [](const auto& info) { return std::string(info.param); });

// The sample items of the picture-choice drills: every record fits (the right number of options, each a
// text, and one answer number among them), they fill the pick range, and every word is spelled right in
// Cyrillic letters.
TEST_P(PictureSampleItems, FillThePickRangeWithWellSpelledOptions)
{
    const QString drill = QString::fromUtf8(GetParam().name);
    const int options = GetParam().options;
    const drills::Drill& definition = drills::findDrill(drill);
    const shell::RunValues& values = definition.run;
    const QString folder = loadedDrillFolder(definition);

    QStringList answers;
    for (int option = 1; option <= options; ++option)
        answers << QString::number(option);
    const items::ItemTable table = items::loadItemFile(folder + values.itemFile, options + 1, options + 1);
    QStringList words;
    QSet<QString> records;
    for (int row = 1; row <= values.pickRange; ++row) {
        ASSERT_TRUE(table.hasItem(row)) << "row " << row << " of the pick range is empty";
        const QStringList item = table.row(row);
        const QString record = item.join(u',');
        EXPECT_TRUE(answers.contains(item[options])) << record.toStdString();
        for (int option = 0; option < options; ++option) {
            EXPECT_FALSE(item[option].isEmpty()) << record.toStdString();
            words << wordsOf(item[option]);
        }
        EXPECT_FALSE(records.contains(record)) << "asked twice: " << record.toStdString();
        records.insert(record);
    }
    EXPECT_FALSE(table.hasItem(values.pickRange + 1)) << "rows above the pick range are never asked";

    for (const QString& word : words) {
        EXPECT_TRUE(std::all_of(word.begin(), word.end(), [](QChar letter) {
            return !letter.isLetter() || letter.script() == QChar::Script_Cyrillic;
        })) << "a letter that is not Cyrillic in " << word.toStdString();
    }
    for (const QString& word : hunspell(words, false) - allowances(drill))
        ADD_FAILURE() << "not in the dictionary: " << word.toStdString();
}

INSTANTIATE_TEST_SUITE_P(Suite, PictureSampleItems, ::testing::ValuesIn(kPictureDrills),
                         [](const auto& info) { return std::string(info.param.name); });

// The sample items of the matching drills: they fill the pick range and pass the drill's own check at load
// (a key of four characters, and for lukrena9 both pictures, found with the suite folder as the current
// folder); each key uses each of its four characters once; every idiom and meaning fits the one line of
// its label and is spelled right in Cyrillic letters.
TEST(SampleItems, MatchingDrillsAskWholeKeysOfWellSpelledIdioms)
{
    const struct {
        const char* drill;
        int keyColumn;
        const char* keyCharacters;
    } drills[] = {{"lukrena9", 2, "абвг"}, {"frazeologizm", 9, "1234"}};
    const QString previous = QDir::currentPath();
    QDir::setCurrent(QStringLiteral(SUITE_BUILD_DIR));
    for (const auto& d : drills) {
        SCOPED_TRACE(d.drill);
        const drills::Drill& definition = drills::findDrill(QString::fromUtf8(d.drill));
        const shell::RunValues& values = definition.run;
        const QString folder = loadedDrillFolder(definition);
        const items::ItemTable table =
            items::loadItemFile(folder + values.itemFile, values.fields, values.fields, values.textFields);
        const auto* idioms = std::get_if<typeddrills::IdiomMatchingValues>(&definition.engine);
        QStringList words;
        for (int row = 1; row <= values.pickRange; ++row) {
            ASSERT_TRUE(table.hasItem(row)) << "row " << row << " of the pick range is empty";
            QString key = table.cell(row, d.keyColumn);
            std::sort(key.begin(), key.end());
            EXPECT_EQ(key, QString::fromUtf8(d.keyCharacters)) << "row " << row;
            for (int field = 1; idioms && field <= 8; ++field) {
                const QString line = QStringLiteral("4. ") + table.cell(row, field);
                const typeddrills::LabelColumn& column = field <= 4 ? idioms->idioms : idioms->meanings;
                EXPECT_LE(QFontMetricsF(platform::makeFont(idioms->labelFont)).horizontalAdvance(line),
                          column.width / platform::kTwipsPerPixel)
                    << line.toStdString() << " does not fit its line";
                words << wordsOf(table.cell(row, field));
            }
        }
        EXPECT_FALSE(table.hasItem(values.pickRange + 1)) << "rows above the pick range are never asked";
        for (const QString& word : words) {
            EXPECT_TRUE(std::all_of(word.begin(), word.end(), [](QChar letter) {
                return !letter.isLetter() || letter.script() == QChar::Script_Cyrillic;
            })) << "a letter that is not Cyrillic in " << word.toStdString();
        }
        for (const QString& word : hunspell(words, false) - allowances(QString::fromUtf8(d.drill)))
            ADD_FAILURE() << "not in the dictionary: " << word.toStdString();
    }
    QDir::setCurrent(previous);
}
