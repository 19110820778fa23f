#include "LetterDrills.h"

#include "WordGapDrill.h"

// The values of each letter-choice drill.
namespace letters {

namespace {

const QString kChoiceFace = QStringLiteral("Times New Roman CYR");

// The drills whose word shows a letter that it has or lacks: the soft sign and the apostrophe.
WordGapValues optionalLetter(const QString& letter, int pickRange, const QString& prompt, double promptLeft,
                             double promptWidth, const QString& withoutCaption)
{
    WordGapValues values;
    values.items = {QStringLiteral("/bukva.txt"), 2, 2, pickRange, 30};
    values.rule = [letter] { return optionalLetterRule(letter); };
    values.prompt.caption = prompt;
    values.prompt.left = promptLeft;
    values.prompt.width = promptWidth;
    values.command4 = {letter, letter, 4347, 6960, 1100, 1100, {kChoiceFace, 48, true, true}};
    values.command5 = {withoutCaption, QString(), 7707, 6960, 1100, 1100, {kChoiceFace, 9.75, true}};
    return values;
}

std::optional<WordGapValues> wordGapValues(const QString& name)
{
    if (name == QStringLiteral("lukrena5")) {
        return optionalLetter(QStringLiteral("ь"), 60, QStringLiteral("Уставте, де потрібно, м'який знак:"),
                              1755, 9405, QStringLiteral("без м'якого знака"));
    }
    if (name == QStringLiteral("apostrof")) {
        return optionalLetter(QStringLiteral("'"), 52, QStringLiteral("Уставте, де потрібно, апостроф :"),
                              2070, 8775, QStringLiteral("без апострофа"));
    }
    return std::nullopt;
}

}  // namespace

std::unique_ptr<shell::DrillWindow> makeLetterDrill(const QString& name, vb::Runtime& runtime)
{
    if (const std::optional<WordGapValues> values = wordGapValues(name))
        return std::make_unique<WordGapDrill>(shell::drillLooks(name), *values, runtime);
    return nullptr;
}

std::optional<ItemValues> letterDrillItems(const QString& name)
{
    if (const std::optional<WordGapValues> values = wordGapValues(name))
        return values->items;
    return std::nullopt;
}

QStringList buildableWords(const QString& name, const QStringList& item)
{
    if (const std::optional<WordGapValues> values = wordGapValues(name)) {
        const std::unique_ptr<GapRule> rule = values->rule();
        return {rule->filledWord(item, rule->firstButtonPuts(item, values->command4.puts)),
                rule->filledWord(item, values->command5.puts)};
    }
    return {};
}

}  // namespace letters
