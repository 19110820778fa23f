// The typed-answer drills: letters and sounds, missing letters.
#include "drills/Catalogue.h"
#include "drills/Looks.h"

namespace drills {

using namespace Qt::StringLiterals;

// Both entries name /bukva.txt but read records of different widths: 3 fields for lukrena and 2
// for lukrena3. loadItemFile cuts exactly `fields` fields per record, so a value here must match
// the layout of the file actually found.
std::vector<Drill> typedDrills()
{
    // Lukrena sets only the pink flow colour, and lukrena3 sets no colours at all, so it keeps the
    // defaults. Each uses a different engine value type, which determines how its answers are
    // typed and checked.
    return {
        {.looks = {.name = u"lukrena"_s,
                   .menuItem = 1,
                   .caption = u"Співвідношення букв і звуків"_s,
                   .title = u" Співвідношення букв і звуків "_s,
                   .flow = {.start = {5760, 7200}, .next = {5760, 7920}, .check = {{5760, 7920}}, .result = {3480, 7920}},
                   .colours = {.flow = platform::colour::kPink},
                   .rules = {{}, 13290, 10020, 887, 679, {5858, 9480}}},
         .run = {.itemFile = u"/bukva.txt"_s, .fields = 3, .pickRange = 49, .questionLimit = 30},
         .engine = typeddrills::LettersAndSoundsValues{
             .prompt = {.caption = u"Визначте кількість букв і звуків:"_s, .left = 1950, .width = 9015},
             .countLength = 4,
             .rightPicture = {u":/pictures/lukrena-right.svg"_s, 147, 234, 9480, 3960},
             .wrongPicture = {u":/pictures/lukrena-wrong.svg"_s, 160, 179, 600, 5640}}},

        {.looks = {.name = u"lukrena3"_s,
                   .menuItem = 5,
                   .caption = u"Чергування приголосних"_s,
                   .title = u" Чергування приголосних [г],[к],[х] - [ж],[ч],[ш]"_s,
                   .flow = {.start = {5670, 6960}, .next = {5760, 7560}, .check = {{5670, 7560}}, .result = {3570, 7560}},
                   .rules = {{}, 10530, 8655, 703, 580, {4478, 8040}}},
         .run = {.itemFile = u"/bukva.txt"_s, .fields = 2, .pickRange = 49, .questionLimit = 30},
         .engine = typeddrills::MissingLettersValues{
             .prompt = {.caption = u"Уставте пропущені букви: "_s, .left = 2790, .width = 7335},
             .split = {.before = 950, .after = 850, .gap = 3, .box = 3285},
             .boxLength = 4}},
    };
}

}  // namespace drills
