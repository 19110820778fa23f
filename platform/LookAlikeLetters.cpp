#include "platform/LookAlikeLetters.h"

#include <QLineEdit>
#include <QValidator>
#include <array>
#include <utility>

namespace platform {

namespace {

// Each Latin letter and the Ukrainian letter it looks like.
constexpr std::array<std::pair<char16_t, char16_t>, 20> kLookAlikes = {{
    {u'a', u'а'}, {u'c', u'с'}, {u'e', u'е'}, {u'i', u'і'}, {u'o', u'о'}, {u'p', u'р'}, {u'x', u'х'},
    {u'y', u'у'}, {u'A', u'А'}, {u'B', u'В'}, {u'C', u'С'}, {u'E', u'Е'}, {u'H', u'Н'}, {u'I', u'І'},
    {u'K', u'К'}, {u'M', u'М'}, {u'O', u'О'}, {u'P', u'Р'}, {u'T', u'Т'}, {u'X', u'Х'},
}};

// A text box runs every change of its text through its validator before it reports the change: typed
// keys, pasting, dropping and the input method all pass here, and a validator that rewrites the text keeps
// the cursor and reports one change.
class LookAlikeValidator : public QValidator {
public:
    using QValidator::QValidator;

    State validate(QString& input, int&) const override
    {
        input = withUkrainianLookAlikes(input);
        return Acceptable;
    }
};

}  // namespace

QChar ukrainianLookAlike(QChar c)
{
    for (const auto& [latin, ukrainian] : kLookAlikes) {
        if (c == latin)
            return ukrainian;
    }
    return c;
}

QString withUkrainianLookAlikes(const QString& text)
{
    QString result = text;
    for (QChar& c : result)
        c = ukrainianLookAlike(c);
    return result;
}

QChar firstLatinLookAlike(const QString& text)
{
    for (const QChar c : text) {
        if (ukrainianLookAlike(c) != c)
            return c;
    }
    return {};
}

void takeUkrainianLetters(QLineEdit& box)
{
    box.setValidator(new LookAlikeValidator(&box));
}

}  // namespace platform
