// A field of any length or content in an item file: the message about it quotes only its start and says
// how long it is, so that it is short and shows at once, and it quotes the field as it is written.
#include "LetterDrillHarness.h"
#include "items/ItemTable.h"

namespace {

constexpr int kLength = 100000;

}  // namespace

TEST(LongFields, MessagesQuoteTheirStartAndLength)
{
    const QString longField(kLength, u'ж');
    const struct {
        const char* drill;
        const char* items;  // %1: the long field
        const char* says;
    } cases[] = {
        {"lukrena5", "кінь,%1\n", "позиція пропуску"},       // a gap position
        {"lukrena2", "%1,2\n", "жодна з кнопок не дає слова"},  // a word that no button gives
        {"lukrena1", "%1,2\n", "у слові"},                     // a word with another letter at its gap
        {"lukrena14", "%1\n", "у слові"},
        {"prefix", "%1\n", "у слові"},
        {"lukrena3", "%1,%1\n", "позиція пропуску"},
        {"podvoenni", "тонна,3,%1\n", "вид подвоєння"},
        {"lukrena", "кінь,%1,4\n", "кількість букв"},
        {"sinonim", "а,б,в,г,%1\n", "номер правильного варіанта"},
        {"frazeologizm", "а,б,в,г,д,е,є,ж,%1\n", "ключ відповіді"},
        {"lukrena9", "task1.png,%1,answer1.png\n", "ключ відповіді"},
        {"lukrena9", "%1,абвг,answer1.png\n", "малюнок завдання"},
    };
    const QString start = longField.left(60) + QStringLiteral("…");
    for (const auto& c : cases) {
        SCOPED_TRACE(std::string(c.drill) + " " + c.items);
        LetterDrillHarness<shell::DrillWindow> drill(QString::fromUtf8(c.drill),
                                                     QString::fromUtf8(c.items).arg(longField));
        ASSERT_EQ(drill.runtime.errors.size(), 1);
        const QString message = drill.runtime.errors[0];
        EXPECT_TRUE(message.contains(QString::fromUtf8(c.says))) << message.left(1000).toStdString();
        EXPECT_TRUE(message.contains(start)) << message.left(1000).toStdString();
        EXPECT_FALSE(message.contains(longField.left(61))) << message.left(1000).toStdString();
        EXPECT_TRUE(message.contains(QString::number(kLength))) << message.left(1000).toStdString();
        EXPECT_LT(message.size(), 600) << message.left(1000).toStdString();
        EXPECT_EQ(drill.runtime.ends, 1);
    }
}

// A field of up to 60 characters is quoted whole; a longer one by its first 60 and its length. The cut never
// splits a character of two UTF-16 code units (an emoji): it leaves the whole character out.
TEST(LongFields, QuotesCutAfterSixtyCharactersBetweenWholeCharacters)
{
    const QString emoji = QStringLiteral("\U0001F600");
    const auto zh = [](int count) { return QString(count, u'ж'); };
    const struct {
        const char* name;
        QString field;
        QString quoted;
    } cases[] = {
        {"sixty", zh(60), "«" + zh(60) + "»"},
        {"sixty-one", zh(61), "«" + zh(60) + "…» (усього знаків у полі: 61)"},
        {"emoji at 59 and 60", zh(58) + emoji + "кінь", "«" + zh(58) + emoji + "…» (усього знаків у полі: 64)"},
        {"emoji at 60 and 61", zh(59) + emoji + "кінь", "«" + zh(59) + "…» (усього знаків у полі: 65)"},
    };
    for (const auto& c : cases)
        EXPECT_EQ(items::quoted(c.field).toStdString(), c.quoted.toStdString()) << c.name;
}

// A field that holds what looks like a place for a value ("%2") is quoted as written, and the message
// keeps its other values: the parts of a message are put in all at once, not one after another.
TEST(LongFields, PercentSignsInAFieldAreQuotedAsWritten)
{
    const struct {
        const char* drill;
        const char* items;
        const char* field;  // as the message quotes it
        const char* says;   // a value of the message after the field
    } cases[] = {
        {"lukrena5", "кі%2нь,%3\n", "«кі%2нь»", "від 1 до 7"},
        {"lukrena1", "%3%2ки,2\n", "«%3%2ки»", "(буква 2)"},
        {"lukrena3", "%2,2\n", "«%2»", "щонайменше 3 букви"},
        {"podvoenni", "тонна,3,%2\n", "«%2»", "у слові «тонна»"},
        {"lukrena", "кінь,%2,4\n", "«%2»", "щонайбільше з 4 цифр"},
        {"frazeologizm", "а,б,в,г,д,е,є,ж,%2\n", "«%2»", "а символів у ньому: 2"},
        {"lukrena9", "%2.png,абвг,answer1.png\n", "«img/%2.png»", "(поле 1)"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(std::string(c.drill) + " " + c.items);
        LetterDrillHarness<shell::DrillWindow> drill(QString::fromUtf8(c.drill), QString::fromUtf8(c.items));
        ASSERT_EQ(drill.runtime.errors.size(), 1);
        const QString message = drill.runtime.errors[0];
        EXPECT_TRUE(message.contains(QString::fromUtf8(c.field))) << message.toStdString();
        EXPECT_TRUE(message.contains(QString::fromUtf8(c.says))) << message.toStdString();
    }
}

// The message about an item names its file as written, also in a folder whose name holds "%2".
TEST(LongFields, PercentSignsInAFolderNameAreNamedAsWritten)
{
    EXPECT_EQ(items::itemProblem(QStringLiteral("/home/вчитель/5 клас %2/lukrena5/bukva.txt"), 3, 7,
                                 QStringLiteral("вид подвоєння «4» у слові «тонна» має бути 1 або 2."))
                  .toStdString(),
              "Файл завдань «/home/вчитель/5 клас %2/lukrena5/bukva.txt», запис 3 (рядок 7): "
              "вид подвоєння «4» у слові «тонна» має бути 1 або 2.");
}
