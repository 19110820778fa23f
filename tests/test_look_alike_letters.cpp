// Latin letters that look like Ukrainian ones, as a keyboard left on a Latin layout types them.
#include "platform/LookAlikeLetters.h"

#include <gtest/gtest.h>

// Each Latin letter that looks exactly like a Ukrainian one, and that letter (written as its code point,
// since the two cannot be told apart on screen).
TEST(LookAlikeLetters, LatinLettersBecomeTheUkrainianLettersTheyLookLike)
{
    const struct {
        char latin;
        char16_t ukrainian;
    } cases[] = {
        {'a', 0x0430}, {'c', 0x0441}, {'e', 0x0435}, {'i', 0x0456}, {'o', 0x043E}, {'p', 0x0440}, {'x', 0x0445},
        {'y', 0x0443}, {'A', 0x0410}, {'B', 0x0412}, {'C', 0x0421}, {'E', 0x0415}, {'H', 0x041D}, {'I', 0x0406},
        {'K', 0x041A}, {'M', 0x041C}, {'O', 0x041E}, {'P', 0x0420}, {'T', 0x0422}, {'X', 0x0425},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.latin);
        EXPECT_EQ(platform::ukrainianLookAlike(QChar(c.latin)), QChar(c.ukrainian));
        EXPECT_EQ(platform::firstLatinLookAlike(QStringLiteral("бв%1г").arg(QChar(c.latin))), QChar(c.latin));
    }
    // Everything else stays as typed: Latin letters without a Ukrainian twin, digits, Ukrainian letters
    // (the twins included), blanks and signs.
    const QString kept = QStringLiteral("bdfghjklmnqrstuvwzDFGJLNQRSUVWYZ0123456789 .,;:-'\"?!()ʼ…"
                                        "абвгґдеєжзиіїйклмнопрстуфхцчшщьюяАБВГҐДЕЄЖЗИІЇЙКЛМНОПРСТУФХЦЧШЩЬЮЯ");
    for (const QChar c : kept)
        EXPECT_EQ(platform::ukrainianLookAlike(c), c) << QString(c).toStdString();
    EXPECT_EQ(platform::withUkrainianLookAlikes(kept), kept);
    EXPECT_TRUE(platform::firstLatinLookAlike(kept).isNull());
    // "сорока 5" typed with the Latin c, o, p, o and a; the Ukrainian к in the middle.
    EXPECT_EQ(platform::withUkrainianLookAlikes(QStringLiteral("copo\u043Aa 5")),
              QStringLiteral("\u0441\u043E\u0440\u043E\u043A\u0430 5"));
}
