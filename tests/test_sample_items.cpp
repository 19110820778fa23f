// The item files that ship with the suite: every item fits its drill, every right word is a word of the
// Ukrainian dictionary, and no wrong word that a choice button builds is one (such an item would be
// ambiguous for a pupil).
#include "FakeRuntime.h"
#include "drills/Catalogue.h"
#include "items/ItemTable.h"
#include "typeddrills/IdiomMatchingDrill.h"

#include <QDir>
#include <QFile>
#include <QFontMetricsF>
#include <QProcess>
#include <QSet>
#include <gtest/gtest.h>

namespace {

const char* const kLetterDrills[] = {"lukrena5", "apostrof", "lukrena2",  "lukrena4", "lukrena10", "lukrena6",
                                     "lukrena8", "lukrena1", "lukrena14", "prefix",   "podvoenni"};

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

class SampleItems : public ::testing::TestWithParam<const char*> {};

}  // namespace

TEST_P(SampleItems, FillThePickRangeWithGoodUnambiguousWords)
{
    const QString drill = QString::fromUtf8(GetParam());
    const drills::Drill& definition = drills::findDrill(drill);
    const shell::RunValues& values = definition.run;
    const QString folder = QStringLiteral(SUITE_BUILD_DIR "/") + drill;

    // The real drill loads the laid-out file (Windows-1251) without complaint.
    FakeRuntime runtime;
    runtime.folder = folder;
    drills::makeDrillWindow(definition, runtime)->load();
    EXPECT_TRUE(runtime.errors.isEmpty()) << runtime.errors.join(u'\n').toStdString();

    const items::ItemTable table = items::loadItemFile(folder + values.itemFile, values.fields,
                                                       std::max(values.fields, values.columns));
    QStringList right;
    QStringList wrong;
    for (int row = 1; row <= values.pickRange; ++row) {
        ASSERT_TRUE(table.hasItem(row)) << "row " << row << " of the pick range is empty";
        const QStringList item = table.row(row);
        int rightChoices = 0;
        for (const auto& [word, isRight] : judgedChoices(definition, item)) {
            if (isRight) {
                ++rightChoices;
                EXPECT_EQ(word, item[0]);
            } else {
                wrong << word;
            }
        }
        EXPECT_EQ(rightChoices, 1) << item.join(u',').toStdString() << ": no single button builds it";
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

INSTANTIATE_TEST_SUITE_P(Suite, SampleItems, ::testing::ValuesIn(kLetterDrills),
                         [](const auto& info) { return std::string(info.param); });

// The matching drills: every record of the pick range fills its row and passes the drill's own check at
// load (the key, and for lukrena9 both pictures, found through the suite folder as the current folder);
// each key uses each of its four characters once; every idiom and meaning is Ukrainian, in the
// dictionary, and fits the one line of its label.
TEST(SampleItems, MatchingDrillsAskWholeAnswerKeysOfGoodWords)
{
    const struct {
        const char* drill;
        const char* keyCharacters;
    } drills[] = {{"lukrena9", "абвг"}, {"frazeologizm", "1234"}};
    const QString previous = QDir::currentPath();
    QDir::setCurrent(QStringLiteral(SUITE_BUILD_DIR));
    for (const auto& d : drills) {
        SCOPED_TRACE(d.drill);
        const drills::Drill& definition = drills::findDrill(QString::fromUtf8(d.drill));
        FakeRuntime runtime;
        runtime.folder = QStringLiteral(SUITE_BUILD_DIR "/") + QString::fromUtf8(d.drill);
        const std::unique_ptr<shell::DrillWindow> window = drills::makeDrillWindow(definition, runtime);
        window->load();
        EXPECT_TRUE(runtime.errors.isEmpty()) << runtime.errors.join(u'\n').toStdString();

        const shell::RunValues& values = definition.run;
        const items::ItemTable& table = window->run().table();
        const auto* idioms = dynamic_cast<const typeddrills::IdiomMatchingDrill*>(window.get());
        const int keyColumn = idioms ? 9 : 2;
        QStringList texts;
        for (int row = 1; row <= values.pickRange; ++row) {
            ASSERT_TRUE(table.hasItem(row)) << "row " << row << " of the pick range is empty";
            QString key = table.cell(row, keyColumn);
            std::sort(key.begin(), key.end());
            EXPECT_EQ(key, QString::fromUtf8(d.keyCharacters)) << "row " << row;
            for (int field = 1; idioms && field <= 8; ++field) {
                const QString text = table.cell(row, field);
                texts << text;
                const platform::Label* label = idioms->labels()[std::size_t(field - 1)];
                const QString line = QStringLiteral("4. ") + text;
                EXPECT_LE(QFontMetricsF(label->font()).horizontalAdvance(line), label->width())
                    << line.toStdString() << " does not fit its line";
                for (const QChar c : text) {
                    EXPECT_TRUE(!c.isLetter() || c.script() == QChar::Script_Cyrillic)
                        << text.toStdString() << ": a letter that is not Cyrillic";
                }
            }
        }
        EXPECT_FALSE(table.hasItem(values.pickRange + 1)) << "rows above the pick range are never asked";
        for (const QString& word : hunspell(texts, false) - allowances(QString::fromUtf8(d.drill)))
            ADD_FAILURE() << "not in the dictionary: " << word.toStdString();
    }
    QDir::setCurrent(previous);
}
