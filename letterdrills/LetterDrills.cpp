/*
 * Maps each letter-choice drill name to its layout and item values, and from those to a drill
 * window, its item settings or the words its two buttons can build. wordGapValues() is asked
 * before answerBoxValues(), so all three public functions agree on which kind of drill a name is.
 * A name found in neither gives nullptr, std::nullopt or an empty list. Small builders fill the
 * parts that repeat: the letter buttons in the row at top 6960, the prompt line and the pair of
 * letter overlays laid over the prompt's blanks.
 */
#include "letterdrills/LetterDrills.h"

#include "letterdrills/AnswerBoxDrill.h"
#include "letterdrills/WordGapDrill.h"

// The values of each letter-choice drill.
namespace letterdrills {

namespace {

// The face of every choice button built in this file.
const QString kChoiceFace = QStringLiteral("Times New Roman CYR");

const platform::FontSpec kOverlayFont{QStringLiteral("Times New Roman"), 48, true, true};
// The prompt of the drills that offer one letter or another.
const QString kGapPrompt = QStringLiteral("Уставте пропущену букву     чи      : ");

// A choice button of the letter-choice row that puts its own caption.
ChoiceButton letterButton(const char* letter, double left, double points = 48)
{
    // The caption and the text it puts are the same letters. The button is 1100 by 1100 at top
    // 6960; only its left edge and point size vary.
    const QString text = QString::fromUtf8(letter);
    return {text, text, left, 6960, 1100, 1100, {kChoiceFace, points, true, true}};
}

// The prompt line at top 1440, sized to its text from `left` (`width` at design).
Prompt promptLine(const QString& caption, double left, double width, std::vector<Overlay> overlays = {})
{
    // Only caption, left, width and overlays are set; top and font keep the Prompt defaults, which
    // "prefix" overrides afterwards.
    Prompt prompt;
    prompt.caption = caption;
    prompt.left = left;
    prompt.width = width;
    prompt.overlays = std::move(overlays);
    return prompt;
}

// The two letters that the prompt names, laid over its two runs of blanks.
std::vector<Overlay> letterOverlays(const char* left, double leftLeft, const char* right, double rightLeft)
{
    // Both overlays share top 1080, size 615 by 1095 and kOverlayFont, and only their letters and
    // left edges differ, so each left must line up with one run of blanks in the prompt text.
    return {{QStringLiteral("Label9"), QString::fromUtf8(left), leftLeft, 1080, 615, 1095, kOverlayFont},
            {QStringLiteral("Label10"), QString::fromUtf8(right), rightLeft, 1080, 615, 1095, kOverlayFont}};
}

struct WordPlace {
    double left;
    double top;
    double width;
};

// The drills whose gap takes the place of one letter: и/і after sibilants, а/о in roots, о/а in verbs.
WordGapValues replacingGap(int pickRange, int questionLimit, const ChoiceButton& command4,
                           const ChoiceButton& command5, WordPlace word, std::vector<Overlay> overlays)
{
    // All three drills read "/bukva.txt" with the same leading values and the same prompt;
    // pickRange and questionLimit are the only item values that differ.
    WordGapValues values;
    values.items = {QStringLiteral("/bukva.txt"), 2, 2, pickRange, questionLimit};
    values.rule = replacingRule;
    values.prompt = promptLine(kGapPrompt, 1590, 9735, std::move(overlays));
    values.wordLeft = word.left;
    values.wordTop = word.top;
    values.wordWidth = word.width;
    values.command4 = command4;
    values.command5 = command5;
    return values;
}

// The drills whose word shows a letter that it has or lacks: the soft sign and the apostrophe.
WordGapValues optionalLetter(const QString& letter, int pickRange, const QString& prompt, double promptLeft,
                             double promptWidth, const QString& withoutCaption)
{
    WordGapValues values;
    values.items = {QStringLiteral("/bukva.txt"), 2, 2, pickRange, 30};
    // The lambda keeps its own copy of `letter`, so each rule it builds carries the letter of its
    // drill.
    values.rule = [letter] { return optionalLetterRule(letter); };
    values.prompt = promptLine(prompt, promptLeft, promptWidth);
    // Button 4 puts the letter itself. Button 5 puts nothing, so its word is the stored word
    // without that letter, and it shows a phrase as its caption in 9.75 points.
    values.command4 = {letter, letter, 4347, 6960, 1100, 1100, {kChoiceFace, 48, true, true}};
    values.command5 = {withoutCaption, QString(), 7707, 6960, 1100, 1100, {kChoiceFace, 9.75, true}};
    return values;
}

std::optional<WordGapValues> wordGapValues(const QString& name)
{
    // Names are compared one by one and the first match returns; a name found nowhere gives
    // std::nullopt, and answerBoxValues() is asked next.
    if (name == QStringLiteral("lukrena5")) {
        return optionalLetter(QStringLiteral("ь"), 60, QStringLiteral("Уставте, де потрібно, м'який знак:"),
                              1755, 9405, QStringLiteral("без м'якого знака"));
    }
    if (name == QStringLiteral("apostrof")) {
        return optionalLetter(QStringLiteral("'"), 52, QStringLiteral("Уставте, де потрібно, апостроф :"),
                              2070, 8775, QStringLiteral("без апострофа"));
    }
    if (name == QStringLiteral("lukrena2")) {
        return replacingGap(47, 30, letterButton("і", 4347), letterButton("и", 7707), {1027, 3120, 11100},
                            letterOverlays("і", 8640, "и", 10320));
    }
    if (name == QStringLiteral("lukrena4")) {
        return replacingGap(33, 30, letterButton("а", 4347), letterButton("о", 7707), {300, 3000, 12180},
                            letterOverlays("а", 8640, "о", 10320));
    }
    if (name == QStringLiteral("lukrena10")) {
        // It reads о before а: its "о" button and overlay stand left.
        return replacingGap(23, 21, letterButton("а", 7680), letterButton("о", 4440), {300, 3000, 12180},
                            letterOverlays("о", 8760, "а", 10200));
    }
    if (name == QStringLiteral("lukrena6")) {
        WordGapValues values;
        values.items = {QStringLiteral("/slova.txt"), 2, 2, 50, 30};
        values.rule = [] { return twoLetterRule(QStringLiteral("Й")); };
        values.prompt = promptLine(QStringLiteral("Уставте буквосполуки       чи      :"), 1980, 8955);
        // A single overlay holds both letter pairs with spaces between them, in the prompt's own
        // font with auto size on, instead of the two overlays that letterOverlays() makes.
        values.prompt.overlays = {{QStringLiteral("Label8"), QStringLiteral("йо       ьо "), 8280, 1440, 2445,
                                   675, values.prompt.font, true}};
        // Two-letter captions use 39.75 points instead of the default 48.
        values.command4 = letterButton("йо", 4347, 39.75);
        values.command5 = letterButton("ьо", 7707, 39.75);
        return values;
    }
    if (name == QStringLiteral("podvoenni")) {
        WordGapValues values;
        values.items = {QStringLiteral("/slova.txt"), 3, 3, 26, 26};
        values.rule = doublingRule;
        values.prompt = promptLine(QStringLiteral("Уставте, де потрібно, літеру:"), 2580, 7755);
        values.wordLeft = 180;
        values.wordWidth = 12780;
        // The first button bears the letter before the gap, set for every word.
        values.command4 = {QString(), QString(), 4347, 6960, 1100, 1100, {kChoiceFace, 39.75, true}};
        // Button 5 puts nothing, so its word leaves the gap empty.
        values.command5 = {QStringLiteral("не вставляти"), QString(), 7680, 6960, 1100, 1100,
                           {kChoiceFace, 9.75, true}};
        return values;
    }
    return std::nullopt;
}

// The drills with an answer box in the word: и/і in foreign words, е/и in roots, пре-/при-. Words (and gap
// positions) come from "/bukva.txt".
AnswerBoxValues splitWord(int fields, int fixedLetter, SplitWidths widths, Prompt prompt, const char* first)
{
    // Every drill built here reads "/bukva.txt"; `fields` is the only item value that changes, and
    // button 5 always puts "и".
    AnswerBoxValues values;
    values.items = {QStringLiteral("/bukva.txt"), fields, 2, 50, 30};
    values.fixedLetter = fixedLetter;
    values.splitWord = widths;
    values.boxColorAfterNext = 0x00000040;
    values.prompt = std::move(prompt);
    values.command4 = letterButton(first, 4347);
    values.command5 = letterButton("и", 7707);
    return values;
}

std::optional<AnswerBoxValues> answerBoxValues(const QString& name)
{
    if (name == QStringLiteral("lukrena8")) {
        // lukrena8 and lukrena1 share widths and fixedLetter 0; they differ only in prompt text,
        // overlay places and the first button's letter.
        return splitWord(2, 0, {950, 850, 0},
                         promptLine(kGapPrompt, 1590, 9735, letterOverlays("і", 8640, "и", 10200)), "і");
    }
    if (name == QStringLiteral("lukrena1")) {
        return splitWord(2, 0, {950, 850, 0},
                         promptLine(QStringLiteral("Уставте пропущену букву      чи      : "), 1515, 9885,
                                    letterOverlays("е", 8640, "и", 10440)),
                         "е");
    }
    if (name == QStringLiteral("lukrena14")) {
        // Every word has its gap at letter 3. The overlay shows the Latin letter e; the button puts the
        // Cyrillic е.
        return splitWord(1, 3, {800, 750, 100},
                         promptLine(QStringLiteral("Уставте      чи        у  префіксах: "), 2115, 8685,
                                    letterOverlays("e", 4440, "и", 6120)),
                         "е");
    }
    if (name == QStringLiteral("prefix")) {
        // "prefix" is built by hand. It reads its own file, moves the prompt down to top 1920,
        // sets a feedback size, and uses larger violet buttons at top 7080 rather than
        // letterButton().
        AnswerBoxValues values;
        values.items = {QStringLiteral("/prefix.txt"), 1, 1, 50, 30};
        values.fixedLetter = 1;
        values.boxColorAfterNext = 0x00800080;
        values.feedbackPoints = 36;
        values.prompt = promptLine(QStringLiteral("Додайте до слова префікс        або        :"), 1290, 10395,
                                   {{QStringLiteral("Label8"), QStringLiteral("з-      с-"), 8520, 1560, 2895,
                                     1080, kOverlayFont, true}});
        values.prompt.top = 1920;
        const platform::FontSpec font{kChoiceFace, 48, true};
        const std::uint32_t violet = 0x00FF80FF;
        values.command4 = {QStringLiteral("з"), QStringLiteral("з"), 3908, 7080, 1335, 1215, font, violet};
        values.command5 = {QStringLiteral("с"), QStringLiteral("с"), 7988, 7080, 1335, 1215, font, violet};
        return values;
    }
    return std::nullopt;
}

}  // namespace

std::unique_ptr<shell::DrillWindow> makeLetterDrill(const QString& name, platform::Runtime& runtime)
{
    // Word-gap drills are tried first. Each lookup builds the values afresh on every call.
    if (const std::optional<WordGapValues> values = wordGapValues(name))
        return std::make_unique<WordGapDrill>(shell::drillLooks(name), *values, runtime);
    if (const std::optional<AnswerBoxValues> values = answerBoxValues(name))
        return std::make_unique<AnswerBoxDrill>(shell::drillLooks(name), *values, runtime);
    return nullptr;
}

std::optional<ItemValues> letterDrillItems(const QString& name)
{
    // Lookups run in the same order as in makeLetterDrill(), so a name yields the items of the
    // same drill window.
    if (const std::optional<WordGapValues> values = wordGapValues(name))
        return values->items;
    if (const std::optional<AnswerBoxValues> values = answerBoxValues(name))
        return values->items;
    return std::nullopt;
}

QStringList buildableWords(const QString& name, const QStringList& item)
{
    if (const std::optional<WordGapValues> values = wordGapValues(name)) {
        // Button 4's text goes through firstButtonPuts(), as in the drill, so a button whose text
        // depends on the item builds that item's word; button 5's text is used as designed.
        const std::unique_ptr<GapRule> rule = values->rule();
        return {rule->filledWord(item, rule->firstButtonPuts(item, values->command4.puts)),
                rule->filledWord(item, values->command5.puts)};
    }
    if (const std::optional<AnswerBoxValues> values = answerBoxValues(name)) {
        // Both words are the stored word with the letter at the judged place replaced by each
        // button's text. For example, with judged place 3 and the buttons "е" and "и", the third
        // letter becomes "е" in one word and "и" in the other.
        const int judged = judgedLetter(*values, item);
        return {replacedFilledWord(item.value(0), judged, 1, values->command4.puts),
                replacedFilledWord(item.value(0), judged, 1, values->command5.puts)};
    }
    return {};
}

}  // namespace letterdrills
