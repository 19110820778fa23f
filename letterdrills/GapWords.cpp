#include "letterdrills/GapWords.h"

#include "items/FieldReader.h"
#include "items/ItemTable.h"

namespace letterdrills {

QString letters(const QString& word, qint64 from, qint64 to)
{
    from = std::max<qint64>(from, 1);
    to = std::min<qint64>(to, word.size());
    if (to < from)
        return {};
    return word.mid(from - 1, to - from + 1);
}

QString optionalFilledWord(const QString& word, int p, const QString& letter, const QString& put)
{
    const qint64 at = p;
    const bool there = letters(word, at, at) == letter;
    return letters(word, 1, at - 1) + put + letters(word, there ? at + 1 : at, word.size());
}

QString replacedFilledWord(const QString& word, int p, int width, const QString& put)
{
    const qint64 at = p;
    return letters(word, 1, at - 1) + put + letters(word, at + width, word.size());
}

QString doublingFilledWord(const QString& word, int p, int kind, const QString& put)
{
    const qint64 at = p;
    if (kind == 2)
        return letters(word, 1, at) + put + letters(word, at + 2, word.size());
    if (kind == 1)
        return letters(word, 1, at) + put + letters(word, at + 1, word.size());
    return {};
}

QString putInCaseOfGap(const QString& put, const QString& hidden)
{
    return hidden.compare(put, Qt::CaseInsensitive) == 0 ? hidden : put;
}

QString GapRule::firstButtonPuts(const QStringList&, const QString& designPut) const
{
    return designPut;
}

std::optional<QString> GapRule::firstButtonCaption(const QStringList&) const
{
    return std::nullopt;
}

std::optional<QString> gapPositionProblem(const QStringList& item, int last)
{
    const std::optional<int> p = items::wholeNumber(item.value(1));
    if (p && *p >= 1 && *p <= last)
        return std::nullopt;
    return QStringLiteral("позиція пропуску %1 у слові %2 має бути цілим числом від 1 до %3.")
        .arg(items::quoted(item.value(1)), items::quoted(item.value(0)), QString::number(last));
}

namespace {

int position(const QStringList& item)
{
    return items::wholeNumber(item.value(1)).value_or(0);
}

class OptionalLetterRule : public GapRule {
public:
    explicit OptionalLetterRule(QString letter) : letter_(std::move(letter)) {}

    std::optional<QString> problem(const QStringList& item) const override
    {
        return gapPositionProblem(item, int(item.value(0).size()) + 1);
    }
    QString filledWord(const QStringList& item, const QString& put) const override
    {
        return optionalFilledWord(item.value(0), position(item), letter_, put);
    }
    QString hiddenLetters(const QStringList& item) const override
    {
        const int p = position(item);
        const QString there = letters(item.value(0), p, p);
        return there == letter_ ? there : QString();
    }

private:
    QString letter_;
};

class ReplacingRule : public GapRule {
public:
    explicit ReplacingRule(int width) : width_(width) {}

    std::optional<QString> problem(const QStringList& item) const override
    {
        return gapPositionProblem(item, int(item.value(0).size()) - width_ + 1);
    }
    QString filledWord(const QStringList& item, const QString& put) const override
    {
        return replacedFilledWord(item.value(0), position(item), width_, put);
    }
    QString hiddenLetters(const QStringList& item) const override
    {
        const qint64 p = position(item);
        return letters(item.value(0), p, p + width_ - 1);
    }

private:
    int width_;
};

class DoublingRule : public GapRule {
public:
    std::optional<QString> problem(const QStringList& item) const override
    {
        const std::optional<int> kind = items::wholeNumber(item.value(2));
        if (!kind || (*kind != 1 && *kind != 2)) {
            return QStringLiteral("вид подвоєння %1 у слові %2 має бути 1 або 2.")
                .arg(items::quoted(item.value(2)), items::quoted(item.value(0)));
        }
        const int length = int(item.value(0).size());
        return gapPositionProblem(item, *kind == 2 ? length - 1 : length);
    }
    QString filledWord(const QStringList& item, const QString& put) const override
    {
        return doublingFilledWord(item.value(0), position(item), kind(item), put);
    }
    // The second letter of a doubled pair.
    QString hiddenLetters(const QStringList& item) const override
    {
        const qint64 p = position(item);
        return kind(item) == 2 ? letters(item.value(0), p + 1, p + 1) : QString();
    }
    QString firstButtonPuts(const QStringList& item, const QString&) const override
    {
        return *firstButtonCaption(item);
    }
    std::optional<QString> firstButtonCaption(const QStringList& item) const override
    {
        const int p = position(item);
        return letters(item.value(0), p, p);
    }

private:
    static int kind(const QStringList& item) { return items::wholeNumber(item.value(2)).value_or(0); }
};

}  // namespace

std::shared_ptr<const GapRule> optionalLetterRule(const QString& letter)
{
    return std::make_shared<OptionalLetterRule>(letter);
}

std::shared_ptr<const GapRule> replacingRule()
{
    return std::make_shared<ReplacingRule>(1);
}

std::shared_ptr<const GapRule> twoLetterRule()
{
    return std::make_shared<ReplacingRule>(2);
}

std::shared_ptr<const GapRule> doublingRule()
{
    return std::make_shared<DoublingRule>();
}

}  // namespace letterdrills
