// The picture-choice drills (spilnokorenevi, sinonim, antonim, frazeolog) through real input events.
#include "DrillHarness.h"
#include "drills/Catalogue.h"
#include "picturedrills/PictureChoiceDrill.h"
#include "platform/Pictures.h"

#include <QDir>
#include <QFile>
#include <QSet>
#include <QWindow>
#include <map>

namespace {

using picturedrills::PictureChoiceDrill;
using platform::colour::kBeige;

constexpr std::uint32_t kPurple = 0x00800080;
constexpr std::uint32_t kOrangeBrown = 0x000040C0;
constexpr std::uint32_t kGreen = 0x00008000;

// A GIF picture of one colour, `side` pixels square.
QByteArray solidGif(int side, QRgb colour)
{
    QByteArray gif("GIF89a");
    const auto word = [&gif](int value) {
        gif.append(char(value & 0xFF));
        gif.append(char(value >> 8));
    };
    word(side);
    word(side);
    gif.append("\x81\0\0", 3);  // a colour table of four colours
    for (const QRgb entry : {colour, qRgb(0, 0, 0), qRgb(0, 0, 0), qRgb(0, 0, 0)})
        gif.append(char(qRed(entry))).append(char(qGreen(entry))).append(char(qBlue(entry)));
    gif.append(',');
    word(0);
    word(0);
    word(side);
    word(side);
    gif.append('\0');
    gif.append('\2');  // codes start 3 bits wide
    // Every pixel is colour 0; a clear code before every two pixels keeps the codes 3 bits wide.
    QByteArray data;
    quint32 bits = 0;
    int pending = 0;
    const auto code = [&](quint32 value) {
        bits |= value << pending;
        for (pending += 3; pending >= 8; pending -= 8, bits >>= 8)
            data.append(char(bits & 0xFF));
    };
    for (int pixel = 0; pixel < side * side; ++pixel) {
        if (pixel % 2 == 0)
            code(4);
        code(0);
    }
    code(5);
    if (pending > 0)
        data.append(char(bits & 0xFF));
    for (qsizetype at = 0; at < data.size(); at += 255) {
        const QByteArray block = data.mid(at, 255);
        gif.append(char(block.size())).append(block);
    }
    gif.append('\0').append(';');
    return gif;
}

// The marker pictures of a drill folder in the tests, told apart by their sizes.
const std::map<QString, int> kMarkerSides{{QStringLiteral("2.gif"), 20}, {QStringLiteral("3.gif"), 30},
                                          {QStringLiteral("4.gif"), 40}};
const QRgb kMarkerColour = qRgb(10, 120, 200);

std::map<QString, QByteArray> markerFiles()
{
    std::map<QString, QByteArray> files;
    for (const auto& [file, side] : kMarkerSides)
        files[file] = solidGif(side, kMarkerColour);
    return files;
}

// Which picture a marker button shows: a marker picture of the drill folder, or the built-in one.
QString shownPicture(const platform::Picture* marker)
{
    const QSize size = marker->picture().size();
    if (size == QSize(55, 55))
        return QStringLiteral("built-in");
    for (const auto& [file, side] : kMarkerSides) {
        if (size == QSize(side, side))
            return file;
    }
    return QStringLiteral("other");
}

// A picture-choice drill with the given items and marker pictures in its drill folder.
struct PictureDrill : DrillHarness<PictureChoiceDrill> {
    PictureDrill(const char* name, const QString& items,
                 const std::map<QString, QByteArray>& folderFiles = markerFiles())
    {
        const drills::Drill& drill = drills::findDrill(QString::fromUtf8(name));
        open(drill.looks.name, drill.run.itemFile, items, [&](platform::Runtime& runtime) {
            for (const auto& [file, bytes] : folderFiles) {
                QFile out(QDir(runtime.programFolder()).filePath(file));
                EXPECT_TRUE(out.open(QIODevice::WriteOnly));
                out.write(bytes);
            }
            std::unique_ptr<shell::DrillWindow> window = drills::makeDrillWindow(drill, runtime);
            return std::unique_ptr<PictureChoiceDrill>(static_cast<PictureChoiceDrill*>(window.release()));
        });
    }
    PictureChoiceDrill& w() { return *window; }
    QString errors() const { return runtime.errors.join(u'\n'); }
};

// `count` items of `options` options each; item i has the options "i-1" .. and its right option at
// place (i mod options) + 1.
QString numberedItems(int count, int options)
{
    QString text;
    for (int i = 1; i <= count; ++i) {
        for (int option = 1; option <= options; ++option)
            text += QStringLiteral("%1-%2,").arg(i).arg(option);
        text += QString::number(i % options + 1) + u'\n';
    }
    return text;
}

int rightOptionOf(const QString& firstOptionText, int options)
{
    return firstOptionText.section(u'-', 0, 0).toInt() % options + 1;
}

}  // namespace

TEST(PictureChoiceDrills, AnswerAreaLooks)
{
    struct Place {
        double left, top;
    };
    const struct {
        const char* drill;
        const char* prompt;
        Place promptAt;
        int promptPixels;
        const char* hint;
        Place hintAt;
        int hintPixels;
        std::vector<Place> markers;
        std::vector<Place> texts;
        double textWidth;
    } drills[] = {
        {"spilnokorenevi", "Визначте зайві слова:", {1815, 1560}, 64, "(натисніть на кнопки)", {4440, 2640}, 29,
         {{1200, 3720}, {1200, 5400}, {6960, 3720}, {6960, 5400}},
         {{2160, 3720}, {2160, 5400}, {7920, 3720}, {7920, 5400}}, 4605},
        {"sinonim", "Визначте зайві слова:", {1815, 1560}, 64, "(натиснути на кнопки)", {4785, 2640}, 24,
         {{1200, 3720}, {1200, 5400}, {6960, 3720}, {6960, 5400}},
         {{2160, 3720}, {2160, 5400}, {7920, 3720}, {7920, 5400}}, 4605},
        {"antonim", "Знайдіть зайву пару слів:", {975, 1440}, 64, "(натиснути на кнопки)", {5025, 2520}, 29,
         {{3120, 3240}, {3150, 4320}, {3150, 5400}, {3150, 6480}},
         {{4230, 3240}, {4230, 4320}, {4230, 5400}, {4230, 6480}}, 7995},
        {"frazeolog", "Серед словосполучень знайдіть фразеологізм:", {345, 1440}, 40, "(натисніть на кнопки)",
         {4455, 2160}, 29, {{3270, 3480}, {3270, 4680}, {3270, 5880}}, {{4350, 3480}, {4350, 4680}, {4350, 5880}},
         7995},
    };
    for (const auto& d : drills) {
        SCOPED_TRACE(d.drill);
        const int options = int(d.markers.size());
        PictureDrill drill(d.drill, numberedItems(31, options));
        PictureChoiceDrill& w = drill.w();
        ASSERT_TRUE(drill.runtime.errors.isEmpty()) << drill.errors().toStdString();

        for (const auto& [label, caption, at, pixels, bold] :
             {std::tuple{w.Label5, d.prompt, d.promptAt, d.promptPixels, true},
              std::tuple{w.Label6, d.hint, d.hintAt, d.hintPixels, false}}) {
            EXPECT_EQ(label->caption(), QString::fromUtf8(caption));
            EXPECT_EQ(label->twips().topLeft(), QPointF(at.left, at.top));
            EXPECT_EQ(label->font().pixelSize(), pixels);
            EXPECT_EQ(label->font().bold(), bold);
            EXPECT_EQ(label->font().italic(), !bold);
            EXPECT_EQ(label->foreColor(), 0x00000040u);
            EXPECT_TRUE(label->isVisible());
        }

        ASSERT_EQ(w.markers.size(), std::size_t(options));
        ASSERT_EQ(w.optionTexts.size(), std::size_t(options));
        EXPECT_EQ(w.findChild<platform::Picture*>(QStringLiteral("Picture%1").arg(options + 1)), nullptr);
        for (int k = 0; k < options; ++k) {
            SCOPED_TRACE(k + 1);
            platform::Picture* marker = w.findChild<platform::Picture*>(QStringLiteral("Picture%1").arg(k + 1));
            platform::Label* text = w.findChild<platform::Label*>(QStringLiteral("Label%1").arg(k + 7));
            ASSERT_EQ(marker, w.markers[k]);
            ASSERT_EQ(text, w.optionTexts[k]);
            EXPECT_EQ(marker->twips(), QRectF(d.markers[k].left, d.markers[k].top, 855, 855));
            EXPECT_EQ(text->twips(), QRectF(d.texts[k].left, d.texts[k].top, d.textWidth, 795));
            EXPECT_FALSE(marker->isVisible());
            EXPECT_FALSE(text->isVisible());
            EXPECT_EQ(marker->cursor().hotSpot(), platform::buttonCursor().hotSpot());
            EXPECT_EQ(marker->cursor().shape(), Qt::BitmapCursor);
            EXPECT_EQ(shownPicture(marker), QStringLiteral("built-in"));
            EXPECT_EQ(text->font().pixelSize(), 40);
            EXPECT_FALSE(text->font().bold());
            EXPECT_EQ(text->foreColor(), kPurple);
        }
        click(w.Command2);
        for (int k = 0; k < options; ++k) {
            EXPECT_TRUE(w.markers[k]->isVisible());
            EXPECT_TRUE(w.optionTexts[k]->isVisible());
            EXPECT_FALSE(w.optionTexts[k]->caption().isEmpty());
        }
    }
}

// The built-in marker: an orange disc in a white ring on a transparent square; a marker picture of the
// drill folder is drawn at its own size from the top-left corner, on the window's colour.
TEST(PictureChoiceDrills, MarkerPicturesAreDrawnUnscaledFromTheCorner)
{
    PictureDrill drill("sinonim", numberedItems(60, 4));
    PictureChoiceDrill& w = drill.w();
    click(w.Command2);
    const QImage builtIn = w.markers[0]->picture().toImage();
    EXPECT_EQ(builtIn.pixelColor(27, 27).rgb(), qRgb(246, 149, 69));
    EXPECT_EQ(builtIn.pixelColor(27, 4).rgb(), qRgb(255, 255, 255));
    EXPECT_EQ(builtIn.pixelColor(0, 0).alpha(), 0);

    click(w.markers[0]);
    click(w.Command3);
    const QImage shown = w.markers[1]->grab().toImage();
    EXPECT_EQ(shown.size(), QSize(57, 57));
    EXPECT_EQ(shown.pixel(0, 0), kMarkerColour);
    EXPECT_EQ(shown.pixel(19, 19), kMarkerColour);
    EXPECT_EQ(shown.pixel(20, 20), platform::oleColor(kBeige).rgb());
    EXPECT_EQ(shown.pixel(56, 56), platform::oleColor(kBeige).rgb());
}

// One pick of the first question, then Next: the picked marker's mark, the counts, the green right
// option after a wrong pick; a second click does nothing; Next puts "/2.gif" on every marker and the
// drill's colour on every option text.
TEST(PictureChoiceDrills, APickIsJudgedAtOnceAndNextClearsIt)
{
    const struct {
        const char* drill;
        const char* item;
        int pick;
        bool right;
        int green;  // the option whose text turns green; 0: none
        std::uint32_t nextColour;
    } cases[] = {
        {"sinonim", "сміливий,боязкий,хоробрий,відважний,2", 2, true, 0, kPurple},
        {"sinonim", "сміливий,боязкий,хоробрий,відважний,2", 3, false, 2, kPurple},
        {"spilnokorenevi", "вода,водяний,водій,водичка,3", 3, true, 0, kOrangeBrown},
        {"spilnokorenevi", "вода,водяний,водій,водичка,3", 4, false, 3, kOrangeBrown},
        {"spilnokorenevi", "вода,водяний,водій,водичка,3", 1, false, 3, kOrangeBrown},
        // An unquoted 4.0 is stored as 4; a quoted "4" keeps its text 4.
        {"antonim", "день – ніч,літо – зима,друг – товариш,рано – пізно,4.0", 4, true, 0, kPurple},
        {"antonim", "день – ніч,літо – зима,рано – пізно,друг – товариш,\"4\"", 1, false, 4, kPurple},
        {"frazeolog", "рубати дрова,бити по м'ячу,бити байдики,3", 3, true, 0, kPurple},
        {"frazeolog", "рубати дрова,бити по м'ячу,бити байдики,3", 2, false, 3, kPurple},
        {"frazeolog", "\"водити за носа\",вести дітей до школи,\"водити автобус, таксі\",1", 3, false, 1, kPurple},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(std::string(c.item) + " pick " + std::to_string(c.pick));
        const QString first = QString::fromUtf8(c.item);
        const int options = QString::fromUtf8(c.drill) == "frazeolog" ? 3 : 4;
        PictureDrill drill(c.drill, first + u'\n' + numberedItems(30, options));
        PictureChoiceDrill& w = drill.w();
        ASSERT_TRUE(drill.runtime.errors.isEmpty()) << drill.errors().toStdString();
        drill.runtime.randoms = {0.0};  // row 1
        click(w.Command2);
        const QStringList shownTexts = [&] {
            QStringList texts;
            for (platform::Label* text : w.optionTexts)
                texts << text->caption();
            return texts;
        }();
        EXPECT_EQ(shownTexts.first(), first.startsWith(u'"') ? first.section(u'"', 1, 1) : first.section(u',', 0, 0));

        click(w.markers[c.pick - 1]);
        EXPECT_EQ(w.Label19->caption(), c.right ? QStringLiteral("1") : QStringLiteral("0"));
        EXPECT_EQ(w.Label20->caption(), c.right ? QStringLiteral("0") : QStringLiteral("1"));
        EXPECT_EQ(w.Label17->caption(), c.right ? QStringLiteral("11") : QString());
        for (int k = 1; k <= options; ++k) {
            SCOPED_TRACE(k);
            platform::Picture* marker = w.markers[k - 1];
            EXPECT_FALSE(marker->isEnabled());
            EXPECT_EQ(shownPicture(marker),
                      k != c.pick ? QStringLiteral("built-in") : c.right ? QStringLiteral("3.gif") : QStringLiteral("4.gif"));
            EXPECT_EQ(w.optionTexts[k - 1]->foreColor(), k == c.green ? kGreen : kPurple);
        }
        EXPECT_FALSE(w.run().table().hasItem(1));
        EXPECT_TRUE(w.Command3->isVisible());
        EXPECT_TRUE(w.Command3->hasFocus());

        // A second click in the same question changes nothing, and a disabled marker looks the same.
        const int other = c.pick % options + 1;
        const QImage before = w.markers[other - 1]->grab().toImage();
        QTest::mouseClick(w.markers[other - 1], Qt::LeftButton);
        EXPECT_EQ(w.Label19->caption().toInt() + w.Label20->caption().toInt(), 1);
        EXPECT_EQ(shownPicture(w.markers[other - 1]), QStringLiteral("built-in"));
        EXPECT_EQ(w.markers[other - 1]->grab().toImage(), before);

        click(w.Command3);
        EXPECT_EQ(w.Label18->caption(), QStringLiteral("2"));
        EXPECT_FALSE(w.Command3->isVisible());
        for (int k = 1; k <= options; ++k) {
            SCOPED_TRACE(k);
            EXPECT_TRUE(w.markers[k - 1]->isEnabled());
            EXPECT_EQ(shownPicture(w.markers[k - 1]), QStringLiteral("2.gif"));
            EXPECT_EQ(w.optionTexts[k - 1]->foreColor(), c.nextColour);
            EXPECT_NE(w.optionTexts[k - 1]->caption(), shownTexts[k - 1]);
        }
    }
}

TEST(PictureChoiceDrills, ClickingAnOptionTextDoesNothing)
{
    PictureDrill drill("antonim", numberedItems(49, 4));
    PictureChoiceDrill& w = drill.w();
    click(w.Command2);
    for (platform::Label* text : w.optionTexts)
        click(text);
    EXPECT_EQ(w.Label19->caption(), QStringLiteral("0"));
    EXPECT_EQ(w.Label20->caption(), QStringLiteral("0"));
    EXPECT_FALSE(w.Command3->isVisible());
    for (platform::Picture* marker : w.markers) {
        EXPECT_TRUE(marker->isEnabled());
        EXPECT_EQ(shownPicture(marker), QStringLiteral("built-in"));
    }
}

// A click where nothing can be pressed (an option text, a disabled marker button, the prompt line, a score
// label, the empty window) leaves the focus on "Далі", so that Enter still presses it.
TEST(PictureChoiceDrills, ClicksBesideTheControlsLeaveTheFocusOnNext)
{
    PictureDrill drill("sinonim", numberedItems(60, 4));
    PictureChoiceDrill& w = drill.w();
    click(w.Command2);
    click(w.markers[0]);
    ASSERT_TRUE(w.Command3->hasFocus());
    // Each click goes to the window, as the pupil's does, and the window hands it on.
    const QWidgetList places{w.optionTexts[1], w.markers[2], w.Label5, w.Label19, w.Label14};
    for (QWidget* place : places) {
        SCOPED_TRACE(place->objectName().toStdString());
        QTest::mouseClick(w.windowHandle(), Qt::LeftButton, {}, place->mapTo(&w, QPoint(5, 5)));
        EXPECT_TRUE(w.Command3->hasFocus());
    }
    // The beige margin left of the marker buttons.
    ASSERT_EQ(w.childAt(20, 300), nullptr);
    QTest::mouseClick(w.windowHandle(), Qt::LeftButton, {}, QPoint(20, 300));
    EXPECT_TRUE(w.Command3->hasFocus());
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Return);
    EXPECT_EQ(w.Label18->caption(), QStringLiteral("2"));
}

// The grade after a run of right (r) and wrong (w) picks: right count x 11 / questions, halves to even.
TEST(PictureChoiceDrills, GradeAfterTheLastPick)
{
    const struct {
        const char* picks;
        const char* grade;
    } cases[] = {
        {"w", ""},
        {"ww", ""},
        {"rw", "6"},                       // 5.5
        {"rrrrrwwwwwwwwwwwwwwwww", "2"},   // 5 of 22: 2.5
        {"wwwwwwwwwwwwwwwwwrrrrr", "2"},
        {"rrrrrrrrrrrrrrrrrrrrrrrrrrrrrr", "11"},
        {"rrw", "7"},                      // 7.33
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.picks);
        PictureDrill drill("sinonim", numberedItems(60, 4));
        PictureChoiceDrill& w = drill.w();
        click(w.Command2);
        for (const char* pick = c.picks; *pick; ++pick) {
            if (pick != c.picks)
                click(w.Command3);
            const int right = rightOptionOf(w.optionTexts[0]->caption(), 4);
            click(w.markers[(*pick == 'r' ? right : right % 4 + 1) - 1]);
        }
        EXPECT_EQ(w.Label18->caption(), QString::number(qstrlen(c.picks)));
        EXPECT_EQ(w.Label17->caption(), QString::fromUtf8(c.grade));
    }
}

// A whole run of each drill through real input: Escape starts it, right picks on odd questions and wrong
// ones on even questions, no item asked twice, the result button after the last question, then back to
// the launcher.
TEST(PictureChoiceDrills, WholeRunFromStartToTheLauncher)
{
    const struct {
        const char* drill;
        int items;  // the pick range, every row of it filled
        int limit;
        int options;
        std::uint32_t colourAfterFirst;
    } drills[] = {
        {"spilnokorenevi", 50, 30, 4, kOrangeBrown},
        {"sinonim", 60, 30, 4, kPurple},
        {"antonim", 49, 30, 4, kPurple},
        {"frazeolog", 31, 31, 3, kPurple},
    };
    for (const auto& d : drills) {
        SCOPED_TRACE(d.drill);
        PictureDrill drill(d.drill, numberedItems(d.items, d.options));
        PictureChoiceDrill& w = drill.w();
        ASSERT_TRUE(drill.runtime.errors.isEmpty()) << drill.errors().toStdString();
        QTest::keyClick(&w, Qt::Key_Escape);
        ASSERT_FALSE(w.Command2->isVisible());
        EXPECT_TRUE(w.Command7->isVisible());
        QSet<QString> asked;
        for (int question = 1; question <= d.limit; ++question) {
            SCOPED_TRACE(question);
            ASSERT_EQ(w.Label18->caption(), QString::number(question));
            const QString first = w.optionTexts[0]->caption();
            EXPECT_FALSE(asked.contains(first));
            asked.insert(first);
            const std::uint32_t colour = question == 1 ? kPurple : d.colourAfterFirst;
            for (int k = 0; k < d.options; ++k) {
                EXPECT_EQ(w.optionTexts[k]->foreColor(), colour);
                EXPECT_EQ(shownPicture(w.markers[k]), question == 1 ? QStringLiteral("built-in") : QStringLiteral("2.gif"));
            }
            const int right = rightOptionOf(first, d.options);
            const int picked = question % 2 ? right : right % d.options + 1;
            click(w.markers[picked - 1]);
            EXPECT_EQ(shownPicture(w.markers[picked - 1]), question % 2 ? QStringLiteral("3.gif") : QStringLiteral("4.gif"));
            EXPECT_EQ(w.optionTexts[right - 1]->foreColor(), question % 2 ? colour : kGreen);
            EXPECT_EQ(w.optionTexts[picked - 1]->foreColor(), colour);
            w.Timer1->fire();
            if (question < d.limit) {
                EXPECT_TRUE(w.Command3->hasFocus());
                EXPECT_FALSE(w.Command1->isVisible());
                click(w.Command3);
            }
        }
        EXPECT_EQ(w.Label18->caption(), QString::number(d.limit));
        EXPECT_EQ(w.Label19->caption(), QString::number((d.limit + 1) / 2));
        EXPECT_EQ(w.Label20->caption(), QString::number(d.limit / 2));
        EXPECT_EQ(w.Label17->caption(), QStringLiteral("6"));  // 15 of 30 or 16 of 31
        EXPECT_FALSE(w.Command3->isVisible());
        EXPECT_TRUE(w.Command1->isVisible());
        EXPECT_TRUE(w.Command1->hasFocus());
        for (platform::Picture* marker : w.markers)
            EXPECT_FALSE(marker->isEnabled());
        if (d.items == d.limit)
            EXPECT_EQ(asked.size(), d.items);  // every item of the pick range once
        EXPECT_EQ(w.Label11->caption(), QString::number(d.limit));
        click(w.Command1);
        drill.expectBackAtTheLauncher();
        EXPECT_TRUE(drill.runtime.errors.isEmpty());
    }
}

// Items that no pick could answer are named at load, with the file and the record, before the pupil
// starts; rows above the pick range are never asked and not checked.
TEST(PictureChoiceDrills, BadItemsAreNamedWhenTheFileIsLoaded)
{
    const struct {
        const char* drill;
        const char* items;
        const char* record;
        const char* what;
    } cases[] = {
        {"sinonim", "а,б,в,г,2\nд,е,є,ж,5\n", "запис 2", "1, 2, 3 або 4, а не «5»"},
        {"frazeolog", "а,б,в,4\n", "запис 1", "1, 2 або 3, а не «4»"},
        {"antonim", "а,б,в,г,\"3.0\"\n", "запис 1", "«3.0»"},
        {"spilnokorenevi", "а,б,в,г,\n", "запис 1", "«»"},
        {"spilnokorenevi", "а,б,в,г,0\n", "запис 1", "«0»"},
        {"sinonim", "а,б,в,г,\" 2\"\n", "запис 1", "« 2»"},
        {"sinonim", "а,б,в,г,друге\n", "запис 1", "«друге»"},
        // Three options where the drill has four: the next record's first option becomes the answer.
        {"antonim", "а,б,в,1\nг,д,е,2\nє,ж,з,3\nи,і,ї,1\nй,к,л,2\n", "запис 1", "«г»"},
        {"frazeolog", "а,б,в,1\nг,д", "посеред запису 2", "полів: 4"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.items);
        PictureDrill drill(c.drill, QString::fromUtf8(c.items));
        ASSERT_EQ(drill.runtime.errors.size(), 1);
        const QString error = drill.runtime.errors[0];
        EXPECT_TRUE(error.contains(QStringLiteral("slova.txt"))) << error.toStdString();
        EXPECT_TRUE(error.contains(QString::fromUtf8(c.drill))) << error.toStdString();
        EXPECT_TRUE(error.contains(QString::fromUtf8(c.record))) << error.toStdString();
        EXPECT_TRUE(error.contains(QString::fromUtf8(c.what))) << error.toStdString();
        EXPECT_EQ(drill.runtime.ends, 1);
    }
    PictureDrill drill("frazeolog", numberedItems(31, 3) + QStringLiteral("а,б,в,9\n"));
    EXPECT_TRUE(drill.runtime.errors.isEmpty()) << drill.errors().toStdString();
    // The last row of the pick range is checked like the others.
    PictureDrill lastRow("frazeolog", numberedItems(30, 3) + QStringLiteral("а,б,в,9\n"));
    ASSERT_EQ(lastRow.runtime.errors.size(), 1);
    EXPECT_TRUE(lastRow.errors().contains(QStringLiteral("запис 31 (рядок 31)"))) << lastRow.errors().toStdString();
}

TEST(PictureChoiceDrills, MissingOrUnreadableMarkerPictureIsNamedAtLoad)
{
    const struct {
        const char* file;
        bool missing;
    } cases[] = {{"2.gif", true}, {"3.gif", true}, {"4.gif", true}, {"3.gif", false}, {"4.gif", false}};
    for (const auto& [name, options] : {std::pair{"spilnokorenevi", 4}, std::pair{"frazeolog", 3}}) {
        for (const auto& c : cases) {
            SCOPED_TRACE(std::string(name) + " " + c.file + (c.missing ? " missing" : " unreadable"));
            std::map<QString, QByteArray> files = markerFiles();
            if (c.missing)
                files.erase(QString::fromUtf8(c.file));
            else
                files[QString::fromUtf8(c.file)] = "GIF89a, but no picture follows";
            PictureDrill drill(name, numberedItems(31, options), files);
            ASSERT_EQ(drill.runtime.errors.size(), 1);
            const QString error = drill.runtime.errors[0];
            const QString path = QDir::toNativeSeparators(QDir(drill.runtime.folder).filePath(QString::fromUtf8(c.file)));
            EXPECT_TRUE(error.contains(path)) << error.toStdString();
            EXPECT_EQ(drill.runtime.ends, 1);
        }
    }
}

// Fewer items in the pick range than the drill asks: the run ends with the result button after the
// last item; no item at all is named at Start.
TEST(PictureChoiceDrills, TooFewItemsEndTheRunEarly)
{
    const struct {
        const char* drill;
        int items;
        int options;
    } cases[] = {{"antonim", 3, 4}, {"frazeolog", 30, 3}, {"spilnokorenevi", 1, 4}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.drill);
        PictureDrill drill(c.drill, numberedItems(c.items, c.options));
        PictureChoiceDrill& w = drill.w();
        click(w.Command2);
        for (int question = 1; question <= c.items; ++question) {
            click(w.markers[0]);
            if (question < c.items)
                click(w.Command3);
        }
        EXPECT_FALSE(w.Command3->isVisible());
        EXPECT_TRUE(w.Command1->isVisible());
        EXPECT_TRUE(w.Command1->hasFocus());
        EXPECT_EQ(w.Label18->caption(), QString::number(c.items));
        EXPECT_TRUE(drill.runtime.errors.isEmpty()) << drill.errors().toStdString();
    }

    // The only item lies in the last row of the pick range: Start asks it.
    PictureDrill lastRow("frazeolog", QStringLiteral(",,,\n").repeated(30) + QStringLiteral("а,б,в,2\n"));
    click(lastRow.w().Command2);
    EXPECT_TRUE(lastRow.runtime.errors.isEmpty()) << lastRow.errors().toStdString();
    EXPECT_EQ(lastRow.w().run().currentRow(), 31);
    EXPECT_EQ(lastRow.w().optionTexts[0]->caption(), QStringLiteral("а"));

    PictureDrill empty("sinonim", QStringLiteral("\n"));
    EXPECT_TRUE(empty.runtime.errors.isEmpty());
    click(empty.w().Command2);
    ASSERT_EQ(empty.runtime.errors.size(), 1);
    EXPECT_TRUE(empty.runtime.errors[0].contains(QStringLiteral("slova.txt")));
    EXPECT_EQ(empty.runtime.ends, 1);
}

// A marker picture of the installation cut short is refused at load with the message that a picture that
// cannot be read at all gets, not shown as a blank sliver from the second question on.
TEST(PictureChoiceDrills, MarkerPictureCutShortIsRefusedAtLoad)
{
    for (const char* name : {"2.gif", "3.gif", "4.gif"}) {
        SCOPED_TRACE(name);
        QFile real(QStringLiteral(SUITE_SOURCE_DIR "/markers/") + QString::fromUtf8(name));
        ASSERT_TRUE(real.open(QIODevice::ReadOnly));
        const QByteArray whole = real.readAll();
        std::map<QString, QByteArray> files = markerFiles();
        files[QString::fromUtf8(name)] = "GIF89a, but no picture follows";
        const PictureDrill unreadable("sinonim", numberedItems(31, 4), files);
        ASSERT_EQ(unreadable.runtime.errors.size(), 1);
        for (const qsizetype cut : {whole.size() / 2, whole.size() - 5}) {
            files[QString::fromUtf8(name)] = whole.left(cut);
            PictureDrill drill("sinonim", numberedItems(31, 4), files);
            ASSERT_EQ(drill.runtime.errors.size(), 1) << cut;
            EXPECT_EQ(drill.runtime.errors[0],
                      QString(unreadable.runtime.errors[0]).replace(unreadable.runtime.folder, drill.runtime.folder));
            EXPECT_EQ(drill.runtime.ends, 1);
        }
    }
}
