// The letter-choice drills through real input events.
#include "LetterDrillHarness.h"
#include "platform/Twips.h"

#include <QFontMetricsF>
#include <QSet>

namespace {

// The drill's own controls, whichever engine runs it.
struct AnyDrill : LetterDrillHarness<> {
    using LetterDrillHarness::LetterDrillHarness;
    platform::CommandButton* button(const char* name) { return control<platform::CommandButton>(name); }
    platform::Label* label(const char* name) { return control<platform::Label>(name); }
};

// Items numbered from 1: `pattern` holds %1 for the number.
QString numbered(const char* pattern, int count)
{
    QString text;
    for (int i = 1; i <= count; ++i)
        text += QString::fromUtf8(pattern).arg(i) + u'\n';
    return text;
}

}  // namespace

// A whole run of each drill: right on odd questions (`Command4` builds the word), wrong on even ones, no
// row asked twice, the result button after the last question, then back to the menu.
TEST(LetterChoiceDrills, WholeRunEndsAtTheQuestionLimit)
{
    const struct {
        const char* drill;
        const char* item;
        int items;  // the pick range, every row of it filled
        int limit;
    } drills[] = {
        {"lukrena5", "сьогодні%1,2", 60, 30}, {"apostrof", "м'ята%1,2", 52, 30},
        {"lukrena2", "шість%1,2", 47, 30},  {"lukrena4", "бал%1,2", 33, 30},
        {"lukrena10", "ганяти%1,2", 23, 21}, {"lukrena6", "йогурт%1,1", 50, 30},
        {"podvoenni", "ванна%1,3,2", 26, 26}, {"lukrena8", "кіно%1,2", 50, 30},
        {"lukrena1", "село%1,2", 50, 30},    {"lukrena14", "прекрасний%1", 50, 30},
        {"prefix", "зшити%1", 50, 30},
    };
    for (const auto& d : drills) {
        SCOPED_TRACE(d.drill);
        AnyDrill drill(QString::fromUtf8(d.drill), numbered(d.item, d.items));
        letterdrills::LetterDrill& w = drill.w();
        ASSERT_TRUE(drill.runtime.errors.isEmpty()) << drill.runtime.errors.join(u'\n').toStdString();
        platform::CommandButton* right = drill.button("Command4");
        platform::CommandButton* wrong = drill.button("Command5");
        QSet<int> asked;
        click(w.Command2);
        EXPECT_TRUE(w.Command7->isVisible());
        for (int question = 1; question <= d.limit; ++question) {
            SCOPED_TRACE(question);
            ASSERT_EQ(w.Label18->caption(), QString::number(question));
            EXPECT_FALSE(asked.contains(w.run().currentRow()));
            asked.insert(w.run().currentRow());
            click(question % 2 ? right : wrong);
            click(w.Command6);
            w.Timer1->fire();
            EXPECT_FALSE(right->isVisible());
            if (question < d.limit) {
                EXPECT_TRUE(w.Command3->hasFocus());
                EXPECT_FALSE(w.Command1->isVisible());
                click(w.Command3);
            }
        }
        EXPECT_FALSE(w.Command3->isVisible());
        EXPECT_TRUE(w.Command1->isVisible());
        EXPECT_TRUE(w.Command1->hasFocus());
        EXPECT_FALSE(right->isVisible());
        EXPECT_EQ(w.Label19->caption(), QString::number((d.limit + 1) / 2));
        EXPECT_EQ(w.Label20->caption(), QString::number(d.limit / 2));
        EXPECT_EQ(w.Label17->caption(), QStringLiteral("6"));  // 15, 11 or 13 right: about half of 11
        if (d.items == d.limit)
            EXPECT_EQ(asked.size(), d.items);  // every item of the pick range once
        // The clock ticked through the run and keeps running after the last answer.
        EXPECT_EQ(w.Label11->caption(), QString::number(d.limit));
        EXPECT_TRUE(w.Timer1->isEnabled());
        click(w.Command1);
        ASSERT_EQ(drill.runtime.started.size(), 1);
        EXPECT_TRUE(drill.runtime.started[0].endsWith(platform::programFileName(QStringLiteral("Zembrola"))));
        EXPECT_EQ(drill.runtime.ends, 1);
    }
}

// Which button puts what into the gap: each builds the word from the stored word afresh, the last press
// counts, and the check judges the word as it stands.
TEST(LetterChoiceDrills, ChoiceButtonsFillTheGap)
{
    const struct {
        const char* drill;
        const char* item;
        const char* gapWord;
        const char* leftButton;  // the caption of the button that stands left
        const char* command4Word;
        const char* command5Word;
    } drills[] = {
        {"lukrena2", "шило,2", "ш...ло", "і", "шіло", "шило"},
        {"lukrena4", "молоко,2", "м...локо", "а", "малоко", "молоко"},
        // lukrena10 reads о before а: its left button is `Command5` "о".
        {"lukrena10", "котити,2", "к...тити", "о", "катити", "котити"},
        // A word that begins with Й gets the group with a capital.
        {"lukrena6", "Йорданія,1", "...рданія", "йо", "Йорданія", "ьорданія"},
        // `Command4` bears the letter before the gap.
        {"podvoenni", "ванна,3,2", "ван...а", "н", "ванна", "вана"},
        {"podvoenni", "клас,4,1", "клас...", "с", "класс", "клас"},
    };
    for (const auto& d : drills) {
        SCOPED_TRACE(d.item);
        AnyDrill drill(QString::fromUtf8(d.drill), QString::fromUtf8(d.item));
        letterdrills::LetterDrill& w = drill.w();
        platform::CommandButton* command4 = drill.button("Command4");
        platform::CommandButton* command5 = drill.button("Command5");
        platform::Label* word = drill.label("Label6");
        click(w.Command2);
        EXPECT_EQ(word->caption(), QString::fromUtf8(d.gapWord));
        platform::CommandButton* left = command4->twips().left() < command5->twips().left() ? command4 : command5;
        EXPECT_EQ(left->caption(), QString::fromUtf8(d.leftButton));
        click(command4);
        EXPECT_EQ(word->caption(), QString::fromUtf8(d.command4Word));
        click(command5);
        EXPECT_EQ(word->caption(), QString::fromUtf8(d.command5Word));
        click(w.Command6);
        const bool right = QString::fromUtf8(d.command5Word) == QString::fromUtf8(d.item).section(u',', 0, 0);
        EXPECT_EQ(w.Label19->caption(), right ? QStringLiteral("1") : QStringLiteral("0"));
        EXPECT_EQ(command4->caption().isEmpty(), QString::fromUtf8(d.drill) == "podvoenni");
    }
}

// The orange letters of the prompt overlays stand over the runs of blanks of the prompt line, the left one
// over the first run, so that the line reads with the letters in place of the blanks.
TEST(LetterChoiceDrills, PromptOverlaysLieOverTheRunsOfBlanks)
{
    const struct {
        const char* drill;
        std::vector<const char*> overlays;
    } drills[] = {
        {"lukrena2", {"Label9", "Label10"}},  {"lukrena4", {"Label9", "Label10"}},
        {"lukrena10", {"Label9", "Label10"}}, {"lukrena8", {"Label9", "Label10"}},
        {"lukrena1", {"Label9", "Label10"}},  {"lukrena14", {"Label9", "Label10"}},
        {"lukrena6", {"Label8"}},             {"prefix", {"Label8"}},
    };
    for (const auto& d : drills) {
        SCOPED_TRACE(d.drill);
        AnyDrill drill(QString::fromUtf8(d.drill), QString());
        // Where each group of letters of the overlays stands, in twips from the window's left edge.
        std::vector<double> groupCentres;
        for (const char* name : d.overlays) {
            platform::Label* overlay = drill.label(name);
            const QFontMetricsF metrics(overlay->font());
            const QString text = overlay->caption();
            const double textLeft =
                overlay->twips().left() + (overlay->twips().width() - metrics.horizontalAdvance(text) * platform::kTwipsPerPixel) / 2;
            for (qsizetype i = 0; i < text.size(); ++i) {
                if (text[i] == u' ' || (i > 0 && text[i - 1] != u' '))
                    continue;
                qsizetype end = i;
                while (end < text.size() && text[end] != u' ')
                    ++end;
                const double from = metrics.horizontalAdvance(text.left(i));
                const double to = metrics.horizontalAdvance(text.left(end));
                groupCentres.push_back(textLeft + (from + to) / 2 * platform::kTwipsPerPixel);
            }
        }
        ASSERT_EQ(groupCentres.size(), 2u);
        // The runs of two blanks or more of the prompt line.
        platform::Label* prompt = drill.label("Label5");
        const QFontMetricsF metrics(prompt->font());
        const QString text = prompt->caption();
        std::vector<std::pair<double, double>> runs;
        for (qsizetype i = 0; i + 1 < text.size(); ++i) {
            if (text[i] != u' ' || text[i + 1] != u' ' || (i > 0 && text[i - 1] == u' '))
                continue;
            qsizetype end = i;
            while (end < text.size() && text[end] == u' ')
                ++end;
            runs.emplace_back(prompt->twips().left() + metrics.horizontalAdvance(text.left(i)) * platform::kTwipsPerPixel,
                              prompt->twips().left() + metrics.horizontalAdvance(text.left(end)) * platform::kTwipsPerPixel);
        }
        ASSERT_GE(runs.size(), 2u);
        for (std::size_t k = 0; k < 2; ++k) {
            EXPECT_GT(groupCentres[k], runs[k].first) << "group " << k;
            EXPECT_LT(groupCentres[k], runs[k].second) << "group " << k;
        }
    }
}

TEST(LetterChoiceDrills, BadItemsAreNamedWhenTheFileIsLoaded)
{
    const struct {
        const char* drill;
        const char* items;
        const char* file;
        const char* record;
        const char* what;
    } cases[] = {
        {"lukrena2", "шило,5\n", "bukva.txt", "запис 1", "від 1 до 4"},
        {"lukrena6", "льон,2\nльон,4\n", "slova.txt", "запис 2", "від 1 до 3"},
        {"podvoenni", "ванна,3,2\nклас,4,3\n", "slova.txt", "запис 2", "вид подвоєння «3»"},
        {"podvoenni", "ванна,5,2\n", "slova.txt", "запис 1", "від 1 до 4"},
        {"lukrena8", "кіно,x\n", "bukva.txt", "запис 1", "«x»"},
        {"lukrena1", "село,0\n", "bukva.txt", "запис 1", "від 1 до 4"},
        {"lukrena14", "прислів'я\nпр\n", "bukva.txt", "запис 2", "щонайменше 3 букви"},
        // No choice button builds the word: nobody could answer it.
        {"lukrena2", "шило,2\nшапка,2\n", "bukva.txt", "запис 2 (рядок 2)", "ставлять «і» або «и»"},
        {"lukrena6", "льон,2\nлосось,2\n", "slova.txt", "запис 2", "жодна з кнопок не дає слова «лосось»"},
        {"podvoenni", "ванна,3,2\nклас,3,2\n", "slova.txt", "запис 2", "жодна з кнопок"},
        {"lukrena8", "кіно,2\nкіно,1\n", "bukva.txt", "запис 2", "стоїть «к»"},
        {"lukrena14", "прислів'я\nпрохати\n", "bukva.txt", "запис 2", "стоїть «о»"},
        // prefix: з or с first, a word after it.
        {"prefix", "зшити\n0\n", "prefix.txt", "запис 2 (рядок 2)", "«0» — не слово"},
        {"prefix", "-1\n", "prefix.txt", "запис 1", "«-1» — не слово"},
        {"prefix", "з\n", "prefix.txt", "запис 1", "«з» — не слово"},
        {"prefix", "зшити\nвзяти\n", "prefix.txt", "запис 2", "стоїть «в», а кнопки ставлять «з» або «с»"},
        // The buttons put Ukrainian letters: a Latin capital at the gap that looks like one is none of them.
        {"lukrena2", "шило,2\nIзмаїл,1\n", "bukva.txt", "запис 2", "не дає слова «Iзмаїл»"},
        {"lukrena8", "кіно,2\nIспит,1\n", "bukva.txt", "запис 2", "у слові «Iспит»"},
        {"prefix", "зшити\nCказати\n", "prefix.txt", "запис 2", "у слові «Cказати»"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.items);
        AnyDrill drill(QString::fromUtf8(c.drill), QString::fromUtf8(c.items));
        ASSERT_EQ(drill.runtime.errors.size(), 1);
        const QString& error = drill.runtime.errors[0];
        EXPECT_TRUE(error.contains(QString::fromUtf8(c.file))) << error.toStdString();
        EXPECT_TRUE(error.contains(QString::fromUtf8(c.record))) << error.toStdString();
        EXPECT_TRUE(error.contains(QString::fromUtf8(c.what))) << error.toStdString();
        EXPECT_EQ(drill.runtime.ends, 1);
    }
}

// A word with a capital at the gap (a name, a first word) loads in every kind of letter drill. The button
// of that letter puts it in the case of the word, so that its word is judged right; the other button is
// judged wrong. The captions stay as they are.
TEST(LetterChoiceDrills, CapitalAtTheGapIsAnsweredByTheButtonOfItsLetter)
{
    const struct {
        const char* drill;
        const char* item;
        const char* button;  // the button pressed
        const char* shown;   // the word (or, with an answer box, the box) after the press
        bool right;
    } cases[] = {
        {"lukrena2", "Ізмаїл,1", "Command4", "Ізмаїл", true},
        {"lukrena2", "Ізмаїл,1", "Command5", "измаїл", false},
        {"lukrena6", "Нью-Йорк,5", "Command4", "Нью-Йорк", true},
        {"lukrena6", "Нью-Йорк,5", "Command5", "Нью-ьорк", false},
        {"podvoenni", "Ссавці,1,2", "Command4", "Ссавці", true},
        {"podvoenni", "Ссавці,1,2", "Command5", "Савці", false},
        {"lukrena8", "Італія,1", "Command4", "І", true},
        {"lukrena8", "Італія,1", "Command5", "и", false},
        {"lukrena1", "Естонія,1", "Command4", "Е", true},
        {"lukrena1", "Естонія,1", "Command5", "и", false},
        {"prefix", "Сказати", "Command5", "С", true},
        {"prefix", "Сказати", "Command4", "з", false},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(std::string(c.drill) + " " + c.item + " " + c.button);
        AnyDrill drill(QString::fromUtf8(c.drill), QString::fromUtf8(c.item) + u'\n');
        ASSERT_TRUE(drill.runtime.errors.isEmpty()) << drill.runtime.errors.join(u'\n').toStdString();
        letterdrills::LetterDrill& w = drill.w();
        click(w.Command2);
        const QString captions = drill.button("Command4")->caption() + u'|' + drill.button("Command5")->caption();
        click(drill.button(c.button));
        const platform::TextBox* box = drill.control<platform::TextBox>("Text1");
        EXPECT_EQ(box ? box->text() : drill.label("Label6")->caption(), QString::fromUtf8(c.shown));
        EXPECT_EQ(drill.button("Command4")->caption() + u'|' + drill.button("Command5")->caption(), captions);
        click(w.Command6);
        EXPECT_EQ(w.Label19->caption(), c.right ? QStringLiteral("1") : QStringLiteral("0"));
        EXPECT_EQ(w.Label20->caption(), c.right ? QStringLiteral("0") : QStringLiteral("1"));
    }
}

// A NUL byte, as in a file that is no text, is named by file and line before anything is asked.
TEST(LetterChoiceDrills, NulByteIsNamedWithItsLine)
{
    AnyDrill drill(QStringLiteral("prefix"), QStringLiteral("зшити\nз") + QChar(u'\0') + QStringLiteral("шити\n"));
    ASSERT_EQ(drill.runtime.errors.size(), 1);
    const QString& error = drill.runtime.errors[0];
    EXPECT_TRUE(error.contains(QStringLiteral("prefix.txt», рядок 2:"))) << error.toStdString();
    EXPECT_TRUE(error.contains(QStringLiteral("U+0000"))) << error.toStdString();
    EXPECT_EQ(drill.runtime.ends, 1);
}

// Fewer items in the pick range than the drill asks questions: the run ends after the last item.
TEST(LetterChoiceDrills, TooFewItemsEndTheRunEarly)
{
    const struct {
        const char* drill;
        const char* item;
        int items;
    } drills[] = {{"podvoenni", "ванна%1,3,2", 25}, {"prefix", "зшити%1", 3}};
    for (const auto& d : drills) {
        SCOPED_TRACE(d.drill);
        AnyDrill drill(QString::fromUtf8(d.drill), numbered(d.item, d.items));
        letterdrills::LetterDrill& w = drill.w();
        click(w.Command2);
        for (int question = 1; question <= d.items; ++question) {
            click(drill.button("Command4"));
            click(w.Command6);
            if (question < d.items)
                click(w.Command3);
        }
        EXPECT_FALSE(w.Command3->isVisible());
        EXPECT_TRUE(w.Command1->hasFocus());
        EXPECT_TRUE(drill.runtime.errors.isEmpty());
    }
}
