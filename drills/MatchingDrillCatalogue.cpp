// The matching drills: word structure, idioms and their meanings.
#include "drills/Catalogue.h"
#include "drills/Looks.h"

namespace drills {

using namespace Qt::StringLiterals;

namespace {

// One font for the feedback line of both matching drills, so they answer in the same type and
// size.
const platform::FontSpec kFeedbackFont{u"Times New Roman"_s, 24};
// A relative folder, given only to the word-structure drill as its pictureFolder.
const QString kPictureFolder = u"img/"_s;

}  // namespace

// Two drills with engines. Their looks use the shared tall window and frame, the orange shell and
// the close pair from Looks.h. Because .engine holds IdiomMatchingValues or WordStructureValues,
// makeDrillWindow builds an IdiomMatchingDrill or a WordStructureDrill for them. Menu items 16 and
// 18 decide where catalogue() sorts them among the other families.
std::vector<Drill> matchingDrills()
{
    // In each run, textFields names the last of its fields, 9 of 9 and 3 of 3. The matching
    // block's keyColumn reads a different column: 9 for idioms, and 2 for word structure, read as
    // a number. Each drill lists four answer boxes. The idiom drill pairs four idiom labels,
    // starting 360 from the left and 7005 wide, with four meaning labels, starting 7800 from the
    // left and 4995 wide. All eight labels share the tops in labelTops and one height, 615.
    return {
        {.looks = {.name = u"frazeologizm"_s,
                   .menuItem = 16,
                   .caption = u"Фразеологізми"_s,
                   .title = u" Фразеологізми"_s,
                   .width = 13140,
                   .height = kTallWindow,
                   .flow = {.start = {5760, 8160}, .next = {5760, 8760}, .check = {{5760, 8760}}, .result = {3563, 8760}},
                   .colours = kOrangeShell,
                   .close = kCommand4OverSilentClose,
                   .frame = kTallFrame,
                   .rules = {u"Правила"_s, 8115, 6225, 542, 415, {3270, 5640}}},
         .run = {.itemFile = u"/slova.txt"_s, .fields = 9, .pickRange = 24, .questionLimit = 20, .textFields = {9}},
         .engine = typeddrills::IdiomMatchingValues{
             .matching = {.prompt = u"Установіть відповідність між фразеологізмами та їх тлумаченнями:"_s,
                          .promptPlace = {315, 1560, 12585, 465},
                          .promptFont = {u"Times New Roman"_s, 20.25, true},
                          .picture1 = {2320, 5190, 7890, 2295},
                          .picture2 = {9600, 7560, 3255, 1215},
                          .boxes = {{{u"Text1"_s, 5280, 6315},
                                     {u"Text3"_s, 6290, 6315},
                                     {u"Text4"_s, 7290, 6315},
                                     {u"Text5"_s, 8295, 6315}}},
                          .feedback = {.place = {930, 7920, 8295, 855}, .font = kFeedbackFont},
                          .keyColumn = 9},
             .idioms = {.names = {u"Label6"_s, u"Label8"_s, u"Label9"_s, u"Label10"_s},
                        .left = 360,
                        .width = 7005,
                        .color = platform::colour::kPurple},
             .meanings = {.names = {u"Label15"_s, u"Label16"_s, u"Label21"_s, u"Label22"_s},
                          .left = 7800,
                          .width = 4995,
                          .color = 0x00004000},  // dark green
             .labelTops = {2280, 3000, 3720, 4440},
             .labelHeight = 615,
             .labelFont = {u"Times New Roman"_s, 21.75},
             .answerSheet = {u":/pictures/answer-sheet.svg"_s, 520, 152},
             .smallAnswerSheet = {u":/pictures/answer-sheet-small.svg"_s, 220, 79},
             .keyLinePlace = {10800, 8160, 1935, 495},
             .keyLineFont = {u"Times New Roman"_s, 15.75, true}}},

        {.looks = {.name = u"lukrena9"_s,
                   .menuItem = 18,
                   .caption = u"Будова слова"_s,
                   .title = u" Будова слова"_s,
                   .width = 13140,
                   .height = kTallWindow,
                   .flow = {.start = {5760, 8160}, .next = {5760, 8760}, .check = {{5760, 8760}}, .result = {3600, 8760}},
                   .colours = kOrangeShell,
                   .close = kCommand4OverSilentClose,
                   .frame = kTallFrame,
                   .rules = {u"Правила"_s, 10485, 8310, 700, 555, {4455, 7680}}},
         .run = {.itemFile = u"/bukva.txt"_s, .fields = 3, .pickRange = 25, .questionLimit = 20, .textFields = {3}},
         .engine = typeddrills::WordStructureValues{
             .matching = {.prompt = u"Установіть відповідність між словом та схемою його будови:"_s,
                          .promptPlace = {645, 1320, 11925, 480},
                          .promptFont = {u"Times New Roman"_s, 21.75, true},
                          .picture1 = {2370, 2040, 8025, 5415},
                          .picture2 = {10200, 7440, 2775, 1575},
                          // Box 1 lies inside the task picture area, placed within it.
                          .boxes = {{{u"Text2"_s, 2915, 4150, true},
                                     {u"Text3"_s, 6290, 6195},
                                     {u"Text4"_s, 7290, 6195},
                                     {u"Text5"_s, 8295, 6195}}},
                          .feedback = {.place = {2250, 7680, 7935, 855}, .font = kFeedbackFont},
                          .keyColumn = 2,
                          .keyReadAsNumber = true},
             .pictureFolder = kPictureFolder}},
    };
}

}  // namespace drills
