// The drills whose engines are still to come: their windows and runs.
#include "drills/Catalogue.h"
#include "drills/Looks.h"

namespace drills {

using namespace Qt::StringLiterals;

// Eight drills given only their looks and their run. None sets .engine, so each holds the
// variant's first alternative, std::monostate, and makeDrillWindow throws for it. Their close
// buttons are written out in place: antonim and frazeolog match kCloseOverSilentCommand4, and
// frazeologizm and lukrena9 match kCommand4OverSilentClose. Those two names, with the same menu
// items, are also defined with engines in matchingDrills().
std::vector<Drill> laterDrills()
{
    // Designated initializers have to follow the declaration order of the fields; a field left out
    // keeps its default. lukrena3, for example, sets no colours, while lukrena changes only the
    // flow colour. The four entries that give a .check spot are exactly the ones that leave
    // startIsCancel unset. Only spilnokorenevi gives rules a seventh value, false; the others keep
    // its default. For frazeolog, questionLimit equals pickRange, 31.
    return {
        {.looks = {.name = u"lukrena"_s,
                   .menuItem = 1,
                   .caption = u"Співвідношення букв і звуків"_s,
                   .title = u" Співвідношення букв і звуків "_s,
                   .flow = {.start = {5760, 7200}, .next = {5760, 7920}, .check = {{5760, 7920}}, .result = {3480, 7920}},
                   .colours = {.flow = platform::colour::kPink},
                   .rules = {{}, 13290, 10020, 887, 679, {5858, 9480}}},
         .run = {.itemFile = u"/bukva.txt"_s, .fields = 3, .pickRange = 49, .questionLimit = 30}},

        {.looks = {.name = u"lukrena3"_s,
                   .menuItem = 5,
                   .caption = u"Чергування приголосних"_s,
                   .title = u" Чергування приголосних [г],[к],[х] - [ж],[ч],[ш]"_s,
                   .flow = {.start = {5670, 6960}, .next = {5760, 7560}, .check = {{5670, 7560}}, .result = {3570, 7560}},
                   .rules = {{}, 10530, 8655, 703, 580, {4478, 8040}}},
         .run = {.itemFile = u"/bukva.txt"_s, .fields = 2, .pickRange = 49, .questionLimit = 30}},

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
         .run = {.itemFile = u"/slova.txt"_s, .fields = 5, .pickRange = 60, .questionLimit = 30}},

        {.looks = {.name = u"antonim"_s,
                   .menuItem = 14,
                   .caption = u"Антоніми"_s,
                   .title = u"  Антоніми"_s,
                   .width = 13140,
                   .flow = {.start = {5640, 7320}, .next = {5640, 7920}, .result = {3480, 7920}},
                   .colours = kOrangeShell,
                   .close = {.place = {12600, 120}, .silentName = u"Command4"_s, .silent = shell::Spot{12600, 100}},
                   .startIsCancel = true,
                   .rules = {u"Правила"_s, 9420, 7335, 629, 490, {3923, 6600}}},
         .run = {.itemFile = u"/slova.txt"_s, .fields = 5, .pickRange = 49, .questionLimit = 30}},

        {.looks = {.name = u"frazeolog"_s,
                   .menuItem = 15,
                   .caption = u"Фразеологізми"_s,
                   .title = u"  Фразеологізми"_s,
                   .titleWidth = 7695,
                   .width = 13140,
                   .flow = {.start = {5640, 7200}, .next = {5640, 7800}, .result = {3360, 7800}},
                   .colours = kOrangeShell,
                   .close = {.place = {12600, 120}, .silentName = u"Command4"_s, .silent = shell::Spot{12600, 100}},
                   .startIsCancel = true,
                   .rules = {u"Правила"_s, 8145, 6210, 542, 415, {3240, 5640}}},
         .run = {.itemFile = u"/slova.txt"_s, .fields = 4, .pickRange = 31, .questionLimit = 31}},

        {.looks = {.name = u"frazeologizm"_s,
                   .menuItem = 16,
                   .caption = u"Фразеологізми"_s,
                   .title = u" Фразеологізми"_s,
                   .width = 13140,
                   .height = kTallWindow,
                   .flow = {.start = {5760, 8160}, .next = {5760, 8760}, .check = {{5760, 8760}}, .result = {3563, 8760}},
                   .colours = kOrangeShell,
                   .close = {.name = u"Command4"_s,
                             .place = {12600, 100},
                             .silentName = u"Command8"_s,
                             .silent = shell::Spot{12600, 120}},
                   .frame = kTallFrame,
                   .rules = {u"Правила"_s, 8115, 6225, 542, 415, {3270, 5640}}},
         .run = {.itemFile = u"/slova.txt"_s, .fields = 9, .pickRange = 24, .questionLimit = 20}},

        {.looks = {.name = u"spilnokorenevi"_s,
                   .menuItem = 17,
                   .caption = u"Спільнокореневі слова"_s,
                   .title = u"Спільнокореневі слова. Форми слова"_s,
                   .flow = {.start = {5700, 6840}, .next = {5670, 7680}, .result = {3570, 7680}},
                   .colours = kOrangeShell,
                   .close = kCloseAt120,
                   .startIsCancel = true,
                   .rules = {u"Правила"_s, 9390, 7770, 628, 520, {3908, 7200}, false}},
         .run = {.itemFile = u"/slova.txt"_s, .fields = 5, .pickRange = 50, .questionLimit = 30}},

        {.looks = {.name = u"lukrena9"_s,
                   .menuItem = 18,
                   .caption = u"Будова слова"_s,
                   .title = u" Будова слова"_s,
                   .width = 13140,
                   .height = kTallWindow,
                   .flow = {.start = {5760, 8160}, .next = {5760, 8760}, .check = {{5760, 8760}}, .result = {3600, 8760}},
                   .colours = kOrangeShell,
                   .close = {.name = u"Command4"_s,
                             .place = {12600, 100},
                             .silentName = u"Command8"_s,
                             .silent = shell::Spot{12600, 120}},
                   .frame = kTallFrame,
                   .rules = {u"Правила"_s, 10485, 8310, 700, 555, {4455, 7680}}},
         .run = {.itemFile = u"/bukva.txt"_s, .fields = 3, .pickRange = 25, .questionLimit = 20}},
    };
}

}  // namespace drills
