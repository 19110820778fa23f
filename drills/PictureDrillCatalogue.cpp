// The four picture-choice drills: the pupil clicks the marker beside the odd one out, or the idiom.
#include "drills/Catalogue.h"
#include "drills/Looks.h"

namespace drills {

using namespace Qt::StringLiterals;
using picturedrills::FixedText;
using picturedrills::OptionPlace;
using picturedrills::PictureChoiceValues;

namespace {

// Prompt font shared by three of the four drills: directly by antonim, and through kOddWordsPrompt
// by sinonim and spilnokorenevi. Frazeolog writes its own 30-point font so its longer prompt fits.
const platform::FontSpec kPromptFont{u"Times New Roman"_s, 48, true};
// Hint font at a given size, in the same face as kPromptFont but with the other flags. Sinonim
// uses 18 points; the other three drills use 21.75.
platform::FontSpec hintFont(double points)
{
    return {u"Times New Roman"_s, points, false, true};
}

// Two columns of two: options 1 and 2 on the left, 3 and 4 on the right.
const std::vector<OptionPlace> kTwoByTwo{{{1200, 3720}, {2160, 3720}},
                                         {{1200, 5400}, {2160, 5400}},
                                         {{6960, 3720}, {7920, 3720}},
                                         {{6960, 5400}, {7920, 5400}}};
// Shared by sinonim and spilnokorenevi. These two also share kTwoByTwo, so a change to either
// constant moves both drills at once.
const FixedText kOddWordsPrompt{u"Визначте зайві слова:"_s, 1815, 1560, 9525, 1095, kPromptFont};
// Set only on antonim and frazeolog, whose options stand in one column. The two drills that use
// kTwoByTwo leave optionTextWidth unset.
constexpr double kOneColumnTextWidth = 7995;

}  // namespace

// The returned vector holds one Drill per picture drill, built with designated initialisers, so
// every member left out keeps the default of its declaration. The main program passes
// programName() to findDrill, so `.name` is the key that picks the entry for a program file.
std::vector<Drill> pictureDrills()
{
    // In each entry, `.fields` is one more than the number of options: four options with 5 fields,
    // and frazeolog's three options with 4. pickRow draws only rows 1 to pickRange, so only the
    // first pickRange records of the item file can ever be asked. For frazeolog the two limits are
    // equal, at 31.
    return {
        {.looks = {.name = u"sinonim"_s,
                   .menuItem = 13,
                   .caption = u"Синоніми"_s,
                   .title = u" Синоніми"_s,
                   .height = 9660,
                   .flow = {.start = {5700, 6840}, .next = {5670, 7560}, .result = {3480, 7680}},
                   .colours = kOrangeShell,
                   .close = kCloseAt120,
                   .startIsCancel = true,
                   .rules = {u"Правила"_s, 9255, 8100, 618, 545, {3840, 7440}}},
         .run = {.itemFile = u"/slova.txt"_s, .fields = 5, .pickRange = 60, .questionLimit = 30},
         .engine = PictureChoiceValues{
             .prompt = kOddWordsPrompt,
             .hint = {u"(натиснути на кнопки)"_s, 4785, 2640, 3585, 405, hintFont(18)},
             .options = kTwoByTwo}},

        {.looks = {.name = u"antonim"_s,
                   .menuItem = 14,
                   .caption = u"Антоніми"_s,
                   .title = u"  Антоніми"_s,
                   .width = 13140,
                   .flow = {.start = {5640, 7320}, .next = {5640, 7920}, .result = {3480, 7920}},
                   .colours = kOrangeShell,
                   .close = kCloseOverSilentCommand4,
                   .startIsCancel = true,
                   .rules = {u"Правила"_s, 9420, 7335, 629, 490, {3923, 6600}}},
         .run = {.itemFile = u"/slova.txt"_s, .fields = 5, .pickRange = 49, .questionLimit = 30},
         .engine = PictureChoiceValues{
             .prompt = {u"Знайдіть зайву пару слів:"_s, 975, 1440, 11145, 1095, kPromptFont},
             .hint = {u"(натиснути на кнопки)"_s, 5025, 2520, 4395, 510, hintFont(21.75)},
             .options = {{{3120, 3240}, {4230, 3240}},
                         {{3150, 4320}, {4230, 4320}},
                         {{3150, 5400}, {4230, 5400}},
                         {{3150, 6480}, {4230, 6480}}},
             .optionTextWidth = kOneColumnTextWidth}},

        {.looks = {.name = u"frazeolog"_s,
                   .menuItem = 15,
                   .caption = u"Фразеологізми"_s,
                   .title = u"  Фразеологізми"_s,
                   .titleWidth = 7695,
                   .width = 13140,
                   .flow = {.start = {5640, 7200}, .next = {5640, 7800}, .result = {3360, 7800}},
                   .colours = kOrangeShell,
                   .close = kCloseOverSilentCommand4,
                   .startIsCancel = true,
                   .rules = {u"Правила"_s, 8145, 6210, 542, 415, {3240, 5640}}},
         .run = {.itemFile = u"/slova.txt"_s, .fields = 4, .pickRange = 31, .questionLimit = 31},
         .engine = PictureChoiceValues{
             .prompt = {u"Серед словосполучень знайдіть фразеологізм:"_s, 345, 1440, 12405, 675,
                        {u"Times New Roman"_s, 30, true}},
             .hint = {u"(натисніть на кнопки)"_s, 4455, 2160, 4275, 510, hintFont(21.75)},
             .options = {{{3270, 3480}, {4350, 3480}}, {{3270, 4680}, {4350, 4680}}, {{3270, 5880}, {4350, 5880}}},
             .optionTextWidth = kOneColumnTextWidth}},

        {.looks = {.name = u"spilnokorenevi"_s,
                   .menuItem = 17,
                   .caption = u"Спільнокореневі слова"_s,
                   .title = u"Спільнокореневі слова. Форми слова"_s,
                   .flow = {.start = {5700, 6840}, .next = {5670, 7680}, .result = {3570, 7680}},
                   .colours = kOrangeShell,
                   .close = kCloseAt120,
                   .startIsCancel = true,
                   .rules = {u"Правила"_s, 9390, 7770, 628, 520, {3908, 7200}, false}},
         .run = {.itemFile = u"/slova.txt"_s, .fields = 5, .pickRange = 50, .questionLimit = 30},
         // Its option texts turn from purple to orange-brown after the first question.
         .engine = PictureChoiceValues{
             .prompt = kOddWordsPrompt,
             .hint = {u"(натисніть на кнопки)"_s, 4440, 2640, 4275, 510, hintFont(21.75)},
             .options = kTwoByTwo,
             .nextColour = platform::colour::kBrown}},
    };
}

}  // namespace drills
