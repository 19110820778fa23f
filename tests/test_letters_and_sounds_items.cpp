// The sample items of the letters-and-sounds drill (lukrena/bukva.txt): every record holds a word and the
// numbers of its letters and sounds, and those numbers follow the school rules of Ukrainian phonetics.
// The counts are recounted here by those rules:
//   - the apostrophe is no letter and no sound; ь is a letter and no sound;
//   - я, ю, є are two sounds at the start of a word, after a vowel, after the apostrophe or ь, and one
//     sound (they soften the consonant) after a consonant; ї is always two sounds;
//   - щ is two sounds [шч]; дж and дз are one sound (the item file holds no word where they meet across a
//     prefix boundary, nor words with long consonants, whose sounds these rules do not count).
#include <QFile>
#include <QRegularExpression>
#include <QSet>
#include <QString>
#include <QStringList>
#include <gtest/gtest.h>

#include <ostream>

namespace {

struct Counts {
    int letters = 0;
    int sounds = 0;
    bool operator==(const Counts&) const = default;
};

std::ostream& operator<<(std::ostream& out, const Counts& counts)
{
    return out << counts.letters << " letters, " << counts.sounds << " sounds";
}

const QString kApostrophe = QStringLiteral("'");
const QString kUkrainianLetters = QStringLiteral("абвгґдеєжзиіїйклмнопрстуфхцчшщьюя");
const QString kVowels = QStringLiteral("аеєиіїоуюя");
const QString kIotated = QStringLiteral("яює");

Counts countLettersAndSounds(const QString& word)
{
    Counts counts;
    QChar before;  // the character before the current one; null at the start of the word
    for (qsizetype i = 0; i < word.size(); ++i) {
        const QChar c = word[i];
        if (c == kApostrophe[0]) {
            before = c;
            continue;
        }
        ++counts.letters;
        if (c == u'ь') {
            // a letter without a sound
        } else if (c == u'ї' || c == u'щ') {
            counts.sounds += 2;
        } else if (kIotated.contains(c)) {
            const bool afterConsonant = !before.isNull() && !kVowels.contains(before) && before != kApostrophe[0]
                                        && before != u'ь';
            counts.sounds += afterConsonant ? 1 : 2;
        } else if (c == u'д' && i + 1 < word.size() && (word[i + 1] == u'ж' || word[i + 1] == u'з')) {
            // дж, дз: two letters, one sound
            ++counts.letters;
            ++counts.sounds;
            ++i;
            before = word[i];
            continue;
        } else {
            ++counts.sounds;
        }
        before = c;
    }
    return counts;
}

struct Record {
    QString word;
    QString letters;
    QString sounds;
};

// The records of the UTF-8 source of the item file: fields are separated by commas and line ends (the
// file holds no quoted fields), three fields a record.
QList<Record> sampleRecords()
{
    QFile file(QStringLiteral(SUITE_SOURCE_DIR "/lukrena/bukva.txt"));
    if (!file.open(QIODevice::ReadOnly)) {
        ADD_FAILURE() << "cannot open " << file.fileName().toStdString();
        return {};
    }
    const QString text = QString::fromUtf8(file.readAll());
    if (text.contains(u'"'))
        ADD_FAILURE() << "the item file holds a quoted field";
    QStringList fields = text.split(QRegularExpression(QStringLiteral("[,\\r\\n]")));
    while (!fields.isEmpty() && fields.last().trimmed().isEmpty())
        fields.removeLast();
    if (fields.size() % 3 != 0)
        ADD_FAILURE() << fields.size() << " fields do not make whole records of three";
    QList<Record> records;
    for (qsizetype i = 0; i + 2 < fields.size(); i += 3)
        records.append({fields[i].trimmed(), fields[i + 1].trimmed(), fields[i + 2].trimmed()});
    return records;
}

}  // namespace

TEST(LettersAndSoundsCount, FollowsTheSchoolRules)
{
    const struct {
        const char* word;
        Counts expected;
        const char* rule;
    } cases[] = {
        {"яблуко", {6, 7}, "я at the start of a word is two sounds"},
        {"юнак", {4, 5}, "ю at the start of a word is two sounds"},
        {"мрія", {4, 5}, "я after a vowel is two sounds"},
        {"пісня", {5, 5}, "я after a consonant is one sound"},
        {"земля", {5, 5}, "я after a consonant is one sound"},
        {"бур'ян", {5, 6}, "the apostrophe is no letter; я after it is two sounds"},
        {"сім'я", {4, 5}, "я after the apostrophe at the end of a word is two sounds"},
        {"п'ять", {4, 4}, "the apostrophe and ь are no sounds"},
        {"мільярд", {7, 7}, "я after ь is two sounds"},
        {"з'їсти", {5, 6}, "ї after the apostrophe is two sounds"},
        {"їжак", {4, 5}, "ї at the start of a word is two sounds"},
        {"мої", {3, 4}, "ї after a vowel is two sounds"},
        {"щука", {4, 5}, "щ is two sounds"},
        {"кущ", {3, 4}, "щ at the end of a word is two sounds"},
        {"льон", {4, 3}, "ь is a letter without a sound"},
        {"день", {4, 3}, "ь at the end of a word is a letter without a sound"},
        {"джміль", {6, 4}, "дж is one sound, ь none"},
        {"дзвін", {5, 4}, "дз is one sound"},
        {"кукурудза", {9, 8}, "дз inside the word is one sound"},
        {"школа", {5, 5}, "a letter for each sound"},
    };
    for (const auto& c : cases)
        EXPECT_EQ(countLettersAndSounds(QString::fromUtf8(c.word)), c.expected) << c.word << ": " << c.rule;
}

TEST(LettersAndSoundsItems, EveryRecordCountsItsLettersAndSoundsRight)
{
    const QList<Record> records = sampleRecords();
    // The drill asks 30 of rows 1 to 49 and never looks at later rows.
    EXPECT_EQ(records.size(), 49) << "the sample file fills the pick range of 49 rows and no more";

    const QRegularExpression count(QStringLiteral("^[0-9]{1,4}$"));
    QSet<QString> words;
    for (const Record& record : records) {
        const std::string word = record.word.toStdString();
        ASSERT_FALSE(record.word.isEmpty()) << "a record without a word";
        EXPECT_FALSE(words.contains(record.word)) << word << " is asked twice";
        words.insert(record.word);
        for (const QChar c : record.word) {
            EXPECT_TRUE(kUkrainianLetters.contains(c) || c == kApostrophe[0])
                << word << ": U+" << QString::number(c.unicode(), 16).toUpper().toStdString()
                << " is not a small Ukrainian letter nor the apostrophe";
        }
        EXPECT_FALSE(record.word.startsWith(kApostrophe) || record.word.endsWith(kApostrophe)) << word;

        // The drill compares the pupil's answer with the stored text, so each count must be plain digits that
        // an answer box (four characters) can hold, without leading zeros.
        ASSERT_TRUE(count.match(record.letters).hasMatch()) << word << ": letter count " << record.letters.toStdString();
        ASSERT_TRUE(count.match(record.sounds).hasMatch()) << word << ": sound count " << record.sounds.toStdString();
        EXPECT_EQ(QString::number(record.letters.toInt()), record.letters) << word;
        EXPECT_EQ(QString::number(record.sounds.toInt()), record.sounds) << word;

        const Counts stored{record.letters.toInt(), record.sounds.toInt()};
        EXPECT_EQ(stored, countLettersAndSounds(record.word)) << word;
    }
}
