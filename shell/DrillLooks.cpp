/*
 * Holds the looks of every drill window and its rules window, each built once on first request and
 * then looked up by name. makeDrills starts every drill from letterLooks and then applies helpers
 * (orangeLooks, tall, withSecondClose) and its own field overrides. Each helper takes the looks by
 * value and returns the changed copy, so the helpers nest in any order. rulesLooks fills a hash
 * from the kRules table. Both lookups throw RunError for a name they do not know.
 */
#include "shell/DrillLooks.h"

#include "platform/Looks.h"
#include "platform/Runtime.h"

#include <QHash>
#include <vector>

namespace shell {

namespace {

using namespace platform::colour;

// A drill of the letter-choice or typed kind: pink "Правила" and clock.
DrillLooks letterLooks(const char* name, int item, const char* caption, const char* title,
                       double titleWidth, Spot start, Spot next, Spot check, Spot result)
{
    // Fields that are not passed in keep the defaults that DrillLooks declares.
    DrillLooks looks;
    looks.name = QString::fromUtf8(name);
    looks.menuItem = item;
    looks.caption = QString::fromUtf8(caption);
    looks.title = QString::fromUtf8(title);
    looks.titleWidth = titleWidth;
    looks.start = start;
    looks.next = next;
    looks.check = check;
    looks.result = result;
    return looks;
}

// A drill of the picture-choice or matching kind: all orange, clock and "Правила" at 720.
DrillLooks orangeLooks(DrillLooks looks)
{
    // These overwrite the pink defaults for the rules text and the clock. The clock moves down to
    // 720 twips.
    looks.rulesColor = kOrange;
    looks.clockColor = kOrange;
    looks.clockTop = 720;
    // withSecondClose, when applied after this, replaces this close spot again.
    looks.close = {12600, 120};
    return looks;
}

// The first name and spot go to the working close button, the second to the silent one beneath it.
// antonim passes Command8 first, while frazeologizm and lukrena9 pass Command4 first.
DrillLooks withSecondClose(DrillLooks looks, const char* closeName, Spot close, const char* secondName,
                           Spot second)
{
    looks.closeName = QString::fromUtf8(closeName);
    looks.close = close;
    looks.secondCloseName = QString::fromUtf8(secondName);
    looks.secondClose = second;
    return looks;
}

// Raises the window height, the top of the score panel and the bottom of the frame together: by
// 990, 1000 and 960 twips over the defaults of 9630, 8600 and 9600.
DrillLooks tall(DrillLooks looks)
{
    looks.height = 10620;
    looks.scoreTop = 9600;
    looks.frameBottom = 10560;
    return looks;
}

// Menu numbers run from 1 to 20, with 10 unused. Names must stay unique, as drillLooks returns the
// first match.
std::vector<DrillLooks> makeDrills()
{
    std::vector<DrillLooks> drills;

    DrillLooks lukrena = letterLooks("lukrena", 1, "Співвідношення букв і звуків",
                                     " Співвідношення букв і звуків ", 7095, {5760, 7200},
                                     {5760, 7920}, {5760, 7920}, {3480, 7920});
    // Only lukrena turns its flow buttons pink; every other drill keeps the default flow colour.
    lukrena.flowColor = kPink;
    drills.push_back(lukrena);

    drills.push_back(letterLooks("lukrena10", 2, "Чергування [о],[а]",
                                 " Чергування  [о], [а]   в коренях дієслів", 7935, {5670, 6960},
                                 {5640, 7560}, {5640, 7560}, {3600, 7560}));
    drills.push_back(letterLooks("lukrena1", 3, "Написання букв е,и",
                                 "     Написання ненаголошених [е], [и] в коренях слів", 7095,
                                 {5670, 6960}, {5670, 7560}, {5670, 7560}, {3600, 7560}));
    drills.push_back(letterLooks(
        "lukrena2", 4, "Написання літер и,і",
        " Написання літер  и,   і   після шиплячих  та  [г], [к], [х]   у коренях слів ", 9015,
        {5670, 6960}, {5640, 7680}, {5670, 7680}, {3570, 7680}));
    drills.push_back(letterLooks("lukrena3", 5, "Чергування приголосних",
                                 " Чергування приголосних [г],[к],[х] - [ж],[ч],[ш]", 7095,
                                 {5670, 6960}, {5760, 7560}, {5670, 7560}, {3570, 7560}));
    drills.push_back(letterLooks("lukrena4", 6, "Написання букв а, о",
                                 " Написання літер   а,  о    в коренях слів", 7935, {5670, 6960},
                                 {5640, 7560}, {5670, 7560}, {3600, 7560}));
    drills.push_back(letterLooks("lukrena5", 7, "Вживання м'якого знака",
                                 " Правила вживання м'якого знака", 7095, {5670, 6960}, {5760, 7560},
                                 {5670, 7560}, {3570, 7560}));
    drills.push_back(letterLooks("lukrena6", 8, "Буквосполуки йо та ьо",
                                 " Буквосполуки   йо  та  ьо", 7095, {5670, 6960}, {5640, 7560},
                                 {5640, 7560}, {3570, 7560}));

    DrillLooks apostrof = letterLooks("apostrof", 9, "Вживання апострофа", " Вживання апострофа",
                                      7095, {5670, 6960}, {5670, 7560}, {5670, 7560}, {3570, 7560});
    // apostrof alone shows no task-bar button and words its result caption differently from the
    // default.
    apostrof.taskBarButton = false;
    apostrof.resultCaption = QStringLiteral("Повідомити результат учителю");
    drills.push_back(apostrof);

    drills.push_back(letterLooks("lukrena8", 11, "Написання букв і та и ",
                                 " Написання літер  і ,  и    в словах іншомовного походження", 7935,
                                 {5670, 6960}, {5640, 7560}, {5670, 7560}, {3600, 7560}));
    drills.push_back(letterLooks("podvoenni", 12, "Подвоєні літери",
                                 " Подвоєні літери в іншомовних словах", 7095, {5670, 6960},
                                 {5670, 7560}, {5670, 7560}, {3570, 7560}));

    // The empty check spot passed here is discarded by reset below, leaving this drill without a
    // check button. startIsCancel makes Escape press the start button.
    DrillLooks sinonim = orangeLooks(letterLooks("sinonim", 13, "Синоніми", " Синоніми", 7095,
                                                 {5700, 6840}, {5670, 7560}, {}, {3480, 7680}));
    sinonim.check.reset();
    sinonim.height = 9660;
    sinonim.startIsCancel = true;
    drills.push_back(sinonim);

    DrillLooks antonim = orangeLooks(letterLooks("antonim", 14, "Антоніми", "  Антоніми", 7095,
                                                 {5640, 7320}, {5640, 7920}, {}, {3480, 7920}));
    antonim.check.reset();
    antonim.width = 13140;
    antonim.startIsCancel = true;
    drills.push_back(withSecondClose(antonim, "Command8", {12600, 120}, "Command4", {12600, 100}));

    DrillLooks frazeolog = orangeLooks(letterLooks("frazeolog", 15, "Фразеологізми",
                                                   "  Фразеологізми", 7695, {5640, 7200},
                                                   {5640, 7800}, {}, {3360, 7800}));
    frazeolog.check.reset();
    frazeolog.width = 13140;
    frazeolog.startIsCancel = true;
    drills.push_back(withSecondClose(frazeolog, "Command8", {12600, 120}, "Command4", {12600, 100}));

    // Unlike the other orange drills, frazeologizm keeps its check button. Being tall, its flow
    // buttons sit about 1200 twips lower, at 8160 and 8760.
    DrillLooks frazeologizm = tall(orangeLooks(
        letterLooks("frazeologizm", 16, "Фразеологізми", " Фразеологізми", 7095, {5760, 8160},
                    {5760, 8760}, {5760, 8760}, {3563, 8760})));
    frazeologizm.width = 13140;
    drills.push_back(
        withSecondClose(frazeologizm, "Command4", {12600, 100}, "Command8", {12600, 120}));

    DrillLooks spilnokorenevi = orangeLooks(letterLooks(
        "spilnokorenevi", 17, "Спільнокореневі слова", "Спільнокореневі слова. Форми слова", 7095,
        {5700, 6840}, {5670, 7680}, {}, {3570, 7680}));
    spilnokorenevi.check.reset();
    spilnokorenevi.startIsCancel = true;
    drills.push_back(spilnokorenevi);

    // lukrena9 follows the same pattern as frazeologizm: orange, tall, wider, with its check
    // button kept and Command4 as the working close button.
    DrillLooks lukrena9 = tall(orangeLooks(letterLooks("lukrena9", 18, "Будова слова",
                                                       " Будова слова", 7095, {5760, 8160},
                                                       {5760, 8760}, {5760, 8760}, {3600, 8760})));
    lukrena9.width = 13140;
    drills.push_back(withSecondClose(lukrena9, "Command4", {12600, 100}, "Command8", {12600, 120}));

    DrillLooks prefix = letterLooks("prefix", 19, "Написання префіксів з-,с-",
                                    " Написання префіксів з-, с-", 7095, {5738, 7080}, {5738, 7680},
                                    {5738, 7680}, {3548, 7680});
    // prefix departs from the defaults in nearly every frame value, in its violet rules text and
    // beige clock, and in a result button that keeps the ordinary pointer.
    prefix.titleLeft = 240;
    prefix.width = 13110;
    prefix.height = 9675;
    prefix.rulesColor = kViolet;
    prefix.clockColor = kBeige;
    prefix.resultButtonCursor = false;
    prefix.frameLeft = 70;
    prefix.titleStripWidth = 12945;
    prefix.line1X = 50;
    prefix.line1Width = 8;
    prefix.line2X = 13050;
    prefix.line3ToX = 13080;
    prefix.line4ToX = 13000;
    drills.push_back(withSecondClose(prefix, "Command9", {12520, 120}, "Command8", {12570, 100}));

    drills.push_back(letterLooks("lukrena14", 20, "Написання префіксів пре-, при-",
                                 " Написання префіксів пре-, при-", 7095, {5670, 6960}, {5640, 7560},
                                 {5670, 7560}, {3600, 7560}));
    return drills;
}

// One rules window per drill. Its name must match the drill's name, since rulesLooks is keyed by
// it.
struct RulesRow {
    const char* name;
    bool captioned;  // caption "Правила", else empty
    double width, height;
    int pictureWidth, pictureHeight;
    Spot close;
};

// Window sizes and close spots are given in twips, while picture sizes are plain integers copied
// unchanged.
const RulesRow kRules[] = {
    {"lukrena", false, 13290, 10020, 887, 679, {5858, 9480}},
    {"lukrena10", true, 7890, 5760, 527, 385, {3120, 5250}},
    {"lukrena1", false, 10350, 7875, 691, 523, {4388, 7200}},
    {"lukrena2", false, 10620, 7560, 709, 505, {4523, 6960}},
    {"lukrena3", false, 10530, 8655, 703, 580, {4478, 8040}},
    {"lukrena4", true, 7890, 6660, 527, 445, {3158, 6120}},
    {"lukrena5", false, 11625, 8745, 776, 580, {5025, 8160}},
    {"lukrena6", false, 9525, 6930, 636, 461, {3975, 6240}},
    {"apostrof", false, 9975, 7440, 667, 498, {4200, 6840}},
    {"lukrena8", true, 11385, 8595, 760, 575, {4905, 8040}},
    {"podvoenni", false, 8865, 6780, 591, 453, {3600, 6120}},
    {"sinonim", true, 9255, 8100, 618, 545, {3840, 7440}},
    {"antonim", true, 9420, 7335, 629, 490, {3923, 6600}},
    {"frazeolog", true, 8145, 6210, 542, 415, {3240, 5640}},
    {"frazeologizm", true, 8115, 6225, 542, 415, {3270, 5640}},
    {"spilnokorenevi", true, 9390, 7770, 628, 520, {3908, 7200}},
    {"lukrena9", true, 10485, 8310, 700, 555, {4455, 7680}},
    {"prefix", true, 9240, 8040, 618, 537, {3833, 7320}},
    {"lukrena14", true, 10350, 7815, 692, 523, {4388, 7270}},
};

}  // namespace

// The vector is built once, on the first call; the returned reference stays valid for the rest of
// the program. The search is linear over 19 drills.
const DrillLooks& drillLooks(const QString& name)
{
    static const std::vector<DrillLooks> drills = makeDrills();
    for (const DrillLooks& looks : drills) {
        if (looks.name == name)
            return looks;
    }
    // An unknown name stops the run with an error that names the drill.
    throw platform::RunError(QStringLiteral("Невідома вправа «%1».").arg(name));
}

// The hash is built once, on the first call, and never changed afterwards, so the reference to the
// found entry stays valid. Duplicate names in kRules would keep only the last row.
const RulesLooks& rulesLooks(const QString& name)
{
    static const QHash<QString, RulesLooks> rules = [] {
        QHash<QString, RulesLooks> table;
        for (const RulesRow& row : kRules) {
            RulesLooks looks;
            // Rows whose captioned flag is off get an empty caption rather than "Правила".
            looks.caption = row.captioned ? QStringLiteral("Правила") : QString();
            looks.width = row.width;
            looks.height = row.height;
            looks.pictureWidth = row.pictureWidth;
            looks.pictureHeight = row.pictureHeight;
            looks.closeButton = row.close;
            // Only spilnokorenevi turns the button cursor off; every other rules window keeps it.
            looks.buttonCursor = QString::fromUtf8(row.name) != QStringLiteral("spilnokorenevi");
            table.insert(QString::fromUtf8(row.name), looks);
        }
        return table;
    }();
    const auto found = rules.constFind(name);
    if (found == rules.constEnd())
        throw platform::RunError(QStringLiteral("Невідома вправа «%1».").arg(name));
    return *found;
}

}  // namespace shell
