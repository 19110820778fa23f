// The four picture-choice drills: the pupil clicks the marker beside the odd one out, or the idiom.
#include "drills/Catalogue.h"
#include "drills/Looks.h"

namespace drills {

using namespace Qt::StringLiterals;

std::vector<Drill> pictureDrills()
{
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
    };
}

}  // namespace drills
