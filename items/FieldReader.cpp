#include "items/FieldReader.h"

#include <cmath>

namespace items {

namespace {

bool isBlank(QChar c)
{
    return c == u' ' || c == u'\t';
}

bool isLineEnd(QChar c)
{
    return c == u'\r' || c == u'\n';
}

// A decimal number: an optional sign, ASCII digits with at most one decimal point and at least one digit,
// and an optional exponent (e or E, an optional sign, digits).
bool readsAsNumber(const QString& text)
{
    const qsizetype size = text.size();
    qsizetype i = 0;
    const auto digitAt = [&](qsizetype at) { return at < size && text[at] >= u'0' && text[at] <= u'9'; };
    const auto skipSign = [&] {
        if (i < size && (text[i] == u'+' || text[i] == u'-'))
            ++i;
    };
    skipSign();
    qsizetype digits = 0;
    for (; digitAt(i); ++i)
        ++digits;
    if (i < size && text[i] == u'.') {
        for (++i; digitAt(i); ++i)
            ++digits;
    }
    if (digits == 0)
        return false;
    if (i < size && (text[i] == u'e' || text[i] == u'E')) {
        ++i;
        skipSign();
        if (!digitAt(i))
            return false;
        while (digitAt(i))
            ++i;
    }
    return i == size;
}

}  // namespace

FieldReader::FieldReader(QString text) : text_(std::move(text)) {}

void FieldReader::moveTo(qsizetype to)
{
    for (; pos_ < to; ++pos_) {
        // CR LF is one line end: the CR counts only when no LF follows it.
        if (text_[pos_] == u'\n' || (text_[pos_] == u'\r' && !(pos_ + 1 < text_.size() && text_[pos_ + 1] == u'\n')))
            ++line_;
    }
}

bool FieldReader::atEnd() const
{
    for (qsizetype i = pos_; i < text_.size(); ++i) {
        if (!isBlank(text_[i]) && !isLineEnd(text_[i]))
            return false;
    }
    return true;
}

std::optional<Field> FieldReader::next()
{
    if (pos_ >= text_.size())
        return std::nullopt;
    unclosed_ = false;
    while (pos_ < text_.size() && isBlank(text_[pos_]))
        ++pos_;

    Field field;
    field.line = line_;
    if (pos_ < text_.size() && text_[pos_] == u'"') {
        field.quoted = true;
        const qsizetype close = text_.indexOf(u'"', pos_ + 1);
        if (close < 0) {
            unclosed_ = true;
            field.text = text_.mid(pos_ + 1);
            moveTo(text_.size());
            return field;
        }
        field.text = text_.mid(pos_ + 1, close - pos_ - 1);
        moveTo(close + 1);
        // Anything between the closing quote and the separator is not part of the field.
        while (pos_ < text_.size() && text_[pos_] != u',' && !isLineEnd(text_[pos_]))
            ++pos_;
    } else {
        const qsizetype begin = pos_;
        while (pos_ < text_.size() && text_[pos_] != u',' && !isLineEnd(text_[pos_]))
            ++pos_;
        field.text = text_.mid(begin, pos_ - begin).trimmed();
    }

    // Step over the separator: a comma, or one line end (CR LF counts as one).
    if (pos_ < text_.size()) {
        if (text_[pos_] == u'\r' && pos_ + 1 < text_.size() && text_[pos_ + 1] == u'\n')
            moveTo(pos_ + 2);
        else
            moveTo(pos_ + 1);
    }
    return field;
}

QString storedText(const Field& field)
{
    if (field.quoted)
        return field.text;
    if (!readsAsNumber(field.text))
        return field.text;
    const double value = field.text.toDouble();
    if (std::floor(value) == value && std::fabs(value) < 1e15)
        return QString::number(static_cast<long long>(value));
    return QString::number(value, 'g', 15);
}

std::optional<int> wholeNumber(const QString& text)
{
    bool ok = false;
    const int value = text.toInt(&ok);
    if (!ok)
        return std::nullopt;
    return value;
}

}  // namespace items
