// The matching drills: word structure, idioms and their meanings.
#include "drills/Catalogue.h"
#include "drills/Looks.h"

namespace drills {

using namespace Qt::StringLiterals;

std::vector<Drill> matchingDrills()
{
    return {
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
