#include "FilePermissions.h"
#include "drills/Catalogue.h"
#include "platform/Pictures.h"
#include "platform/Runtime.h"

#include <QBuffer>
#include <QDir>
#include <QDirIterator>
#include <QFile>
#include <QFileInfo>
#include <QImage>
#include <QImageReader>
#include <QImageWriter>
#include <QPainter>
#include <QSvgRenderer>
#include <QTemporaryDir>
#include <QXmlStreamReader>
#include <gtest/gtest.h>

namespace {

QString sourcePath(const QString& resource)
{
    return QStringLiteral(PICTURES_SOURCE_DIR "/") +
           (resource == QStringLiteral(":/rules.svg") ? QStringLiteral("rules/lukrena5.svg")
                                                      : resource.mid(QStringLiteral(":/pictures/").size()));
}

// The SVG source drawn as the programs drew it before the build rendered it: on a transparent surface.
QImage drawnFromSource(const QString& path, QSize size)
{
    QSvgRenderer renderer(path);
    EXPECT_TRUE(renderer.isValid()) << path.toStdString();
    QImage image(size, QImage::Format_ARGB32_Premultiplied);
    image.fill(Qt::transparent);
    QPainter painter(&image);
    renderer.render(&painter, QRectF(QPointF(0, 0), size));
    return image;
}

// The width and height that an SVG file states on its root element.
QSize statedSize(const QString& path)
{
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly))
        return {};
    QXmlStreamReader xml(&file);
    while (!xml.atEnd()) {
        if (xml.readNext() == QXmlStreamReader::StartElement && xml.name() == QStringLiteral("svg")) {
            return {xml.attributes().value(QStringLiteral("width")).toInt(),
                    xml.attributes().value(QStringLiteral("height")).toInt()};
        }
    }
    return {};
}

}  // namespace

// Every picture built into the tests (the shared ones, the launcher's, every drill's and lukrena5's rules,
// some packed and some not, as in the programs) is its SVG source drawn at the size the SVG states.
TEST(BuiltInPictures, AreTheirSvgSourcesDrawnAtTheSizeTheyState)
{
    QStringList resources{QStringLiteral(":/rules.svg")};
    QDirIterator built(QStringLiteral(":/pictures"), {QStringLiteral("*.pixels")}, QDir::Files,
                       QDirIterator::Subdirectories);
    while (built.hasNext())
        resources << built.next().replace(QStringLiteral(".pixels"), QStringLiteral(".svg"));
    for (const char* needed : {":/pictures/icon.svg", ":/pictures/cursor.svg", ":/pictures/launcher-background.svg",
                               ":/pictures/markers/marker.svg"})
        ASSERT_TRUE(resources.contains(QString::fromLatin1(needed))) << needed;
    for (const QString& resource : resources) {
        SCOPED_TRACE(resource.toStdString());
        const QString source = sourcePath(resource);
        const QSize size = statedSize(source);
        ASSERT_FALSE(size.isEmpty());
        const QImage built = platform::builtInPicture(resource, size.width(), size.height())
                                 .toImage()
                                 .convertToFormat(QImage::Format_ARGB32_Premultiplied);
        const QImage expected = drawnFromSource(source, size);
        ASSERT_EQ(built.size(), expected.size());
        int differing = 0;
        for (int y = 0; y < expected.height(); ++y) {
            for (int x = 0; x < expected.width(); ++x)
                differing += built.pixel(x, y) != expected.pixel(x, y);
        }
        EXPECT_EQ(differing, 0);
    }
}

TEST(BuiltInPictures, DrawnAtAnotherSizeAreScaledToIt)
{
    const QPixmap icon = platform::builtInPicture(QStringLiteral(":/pictures/icon.svg"), 64, 48);
    EXPECT_EQ(icon.size(), QSize(64, 48));
}

TEST(BuiltInPictures, OneTheProgramDoesNotHoldIsARunErrorThatNamesIt)
{
    try {
        platform::builtInPicture(QStringLiteral(":/pictures/rules/nothing.svg"), 10, 10);
        FAIL() << "no error";
    } catch (const platform::RunError& error) {
        EXPECT_TRUE(error.message().contains(QStringLiteral(":/pictures/rules/nothing.svg")));
    }
}

// Each rules picture is rendered at the size its SVG states and drawn at the size of its drill's rules
// window: the two must agree for every drill program (also where two drills share one picture), or the
// rules would be scaled and blurred.
TEST(BuiltInPictures, EachRulesPictureStatesTheSizeItsDrillDrawsItAt)
{
    const QStringList programs = QStringLiteral(DRILL_RULES_PICTURES).split(u',', Qt::SkipEmptyParts);
    ASSERT_FALSE(programs.isEmpty());
    for (const QString& program : programs) {
        const QString drill = program.section(u'=', 0, 0);
        const QString picture = program.section(u'=', 1);
        SCOPED_TRACE(program.toStdString());
        const drills::Drill& definition = drills::findDrill(drill);
        EXPECT_EQ(statedSize(QStringLiteral(PICTURES_SOURCE_DIR "/") + picture),
                  QSize(definition.looks.rules.pictureWidth, definition.looks.rules.pictureHeight));
    }
}

namespace {

// The bytes of a picture in a format, as a file of that format holds it.
QByteArray pictureBytes(const QImage& image, const char* format, bool progressive = false)
{
    QBuffer buffer;
    buffer.open(QIODevice::WriteOnly);
    QImageWriter writer(&buffer, format);
    writer.setProgressiveScanWrite(progressive);
    EXPECT_TRUE(writer.write(image)) << format;
    return buffer.data();
}

QByteArray fileBytes(const QString& path)
{
    QFile file(path);
    EXPECT_TRUE(file.open(QIODevice::ReadOnly)) << path.toStdString();
    return file.readAll();
}

// A drawing of 120 x 90 pixels: an orange disc on white.
QImage drawing()
{
    QImage image(120, 90, QImage::Format_RGB32);
    image.fill(Qt::white);
    QPainter painter(&image);
    painter.setBrush(QColor(246, 149, 69));
    painter.drawEllipse(10, 10, 80, 60);
    return image;
}

void writeFile(const QString& path, const QByteArray& bytes)
{
    QFile file(path);
    ASSERT_TRUE(file.open(QIODevice::WriteOnly | QIODevice::Truncate));
    ASSERT_EQ(file.write(bytes), bytes.size());
}

// The message with which reading the picture file is refused; "read" where it is read.
QString refusal(const QString& path)
{
    try {
        platform::readPictureFile(path);
    } catch (const platform::RunError& error) {
        EXPECT_TRUE(error.message().contains(QDir::toNativeSeparators(path))) << error.message().toStdString();
        return error.message();
    }
    return QStringLiteral("read");
}

}  // namespace

// A picture file cut short is refused with the message of a damaged picture, whatever its format: the
// marker pictures of the installation (GIF), JPEG (also one written in several scans), BMP (also one whose
// rows are padded: 121 pixels of 3 bytes take 364) and PNG. The reader alone would show a cut GIF, JPEG or
// BMP without a word, blank or grey where the rest would be.
TEST(PictureFiles, CutShortAreRefusedAsDamaged)
{
    const QImage drawing = ::drawing();
    const struct {
        const char* name;
        QByteArray bytes;
        bool lastByte;  // whether a file without only its last byte is cut short too
    } pictures[] = {
        {"2.gif", fileBytes(QStringLiteral(SUITE_SOURCE_DIR "/markers/2.gif")), false},
        {"3.gif", fileBytes(QStringLiteral(SUITE_SOURCE_DIR "/markers/3.gif")), false},
        {"4.gif", fileBytes(QStringLiteral(SUITE_SOURCE_DIR "/markers/4.gif")), false},
        {"a.jpg", pictureBytes(drawing, "jpg"), false},
        {"progressive.jpg", pictureBytes(drawing, "jpg", true), false},
        {"a.bmp", pictureBytes(drawing, "bmp"), true},
        {"indexed.bmp", pictureBytes(drawing.convertToFormat(QImage::Format_Indexed8), "bmp"), true},
        {"padded-rows.bmp", pictureBytes(drawing.scaled(121, 90), "bmp"), true},
        {"a.png", pictureBytes(drawing, "png"), false},
    };
    QTemporaryDir folder;
    for (const auto& picture : pictures) {
        SCOPED_TRACE(picture.name);
        const QString path = QDir(folder.path()).filePath(QString::fromUtf8(picture.name));
        const auto write = [&path](const QByteArray& bytes) {
            QFile file(path);
            ASSERT_TRUE(file.open(QIODevice::WriteOnly | QIODevice::Truncate));
            file.write(bytes);
        };
        write(picture.bytes);
        EXPECT_FALSE(platform::readPictureFile(path).isNull());
        const qsizetype size = picture.bytes.size();
        std::vector<qsizetype> cuts{size / 3, size / 2, size * 3 / 4};
        if (picture.lastByte)
            cuts.push_back(size - 1);
        for (const qsizetype cut : cuts) {
            SCOPED_TRACE(cut);
            write(picture.bytes.left(cut));
            try {
                platform::readPictureFile(path);
                ADD_FAILURE() << "a picture cut short was read";
            } catch (const platform::RunError& error) {
                EXPECT_TRUE(error.message().contains(QDir::toNativeSeparators(path))) << error.message().toStdString();
                EXPECT_TRUE(error.message().contains(QStringLiteral("пошкоджений"))) << error.message().toStdString();
            }
        }
    }
}

// A GIF that lacks only its trailer, or has a stray zero byte before it, and a JPEG that lacks only its end
// marker hold every pixel: they are read as the intact picture. The same pictures cut inside their image
// data are still refused.
TEST(PictureFiles, WithoutOnlyTheirClosingMarkerAreReadWhole)
{
    const QImage drawing = ::drawing();
    const struct {
        const char* name;
        QByteArray bytes;
    } pictures[] = {
        {"2.gif", fileBytes(QStringLiteral(SUITE_SOURCE_DIR "/markers/2.gif"))},
        {"3.gif", fileBytes(QStringLiteral(SUITE_SOURCE_DIR "/markers/3.gif"))},
        {"a.jpg", pictureBytes(drawing, "jpg")},
        {"progressive.jpg", pictureBytes(drawing, "jpg", true)},
    };
    QTemporaryDir folder;
    for (const auto& picture : pictures) {
        SCOPED_TRACE(picture.name);
        const QString path = QDir(folder.path()).filePath(QString::fromUtf8(picture.name));
        writeFile(path, picture.bytes);
        const QImage intact = platform::readPictureFile(path);
        const bool gif = picture.bytes.startsWith("GIF8");
        ASSERT_TRUE(picture.bytes.endsWith(gif ? "\x00\x3B" : "\xFF\xD9"));

        // Without the trailer (0x3B) or the end marker (0xFF 0xD9).
        writeFile(path, picture.bytes.chopped(gif ? 1 : 2));
        EXPECT_TRUE(platform::readPictureFile(path) == intact);
        if (gif) {
            QByteArray strayZero = picture.bytes;
            strayZero.insert(strayZero.size() - 1, '\0');
            writeFile(path, strayZero);
            EXPECT_TRUE(platform::readPictureFile(path) == intact);
        }
        // Cut inside the image data: near its end, in the middle, and before the last scan of a JPEG (where
        // a JPEG of several scans holds every pixel, but not every bit of each).
        std::vector<qsizetype> cuts{picture.bytes.size() - 5, picture.bytes.size() / 2};
        if (!gif)
            cuts.push_back(picture.bytes.lastIndexOf("\xFF\xDA"));
        for (const qsizetype cut : cuts) {
            SCOPED_TRACE(cut);
            writeFile(path, picture.bytes.left(cut));
            const QString message = refusal(path);
            EXPECT_TRUE(message.contains(QStringLiteral("пошкоджений"))) << message.toStdString();
        }
    }
}

// A picture that is there but may not be read, and one larger than the toolkit decodes, are reported as
// that, not as damaged.
TEST(PictureFiles, UnreadableAndTooLargeAreSaidSo)
{
    QTemporaryDir folder;
    const QString locked = QDir(folder.path()).filePath(QStringLiteral("locked.png"));
    ASSERT_TRUE(drawing().save(locked));
    ASSERT_TRUE(QFile::setPermissions(locked, QFileDevice::WriteOwner));
    {
        const FilePermissionsApply asForEveryone;  // root reads any file otherwise
        EXPECT_EQ(refusal(locked), QStringLiteral("Не вдалося відкрити файл малюнка\n«%1»:\nйого не можна прочитати.")
                                       .arg(QDir::toNativeSeparators(locked)));
    }

    // The toolkit decodes pictures of at most 1 MB of pixels here.
    const int limit = QImageReader::allocationLimit();
    QImageReader::setAllocationLimit(1);
    QImage large(1000, 600, QImage::Format_RGB32);
    large.fill(Qt::white);
    const QString path = QDir(folder.path()).filePath(QStringLiteral("large.png"));
    ASSERT_TRUE(large.save(path));
    QString message = refusal(path);
    EXPECT_TRUE(message.contains(QStringLiteral("завеликий: 1000 × 600 пікселів"))) << message.toStdString();
    EXPECT_TRUE(message.contains(QStringLiteral("щонайбільше 1 МБ"))) << message.toStdString();
    EXPECT_FALSE(message.contains(QStringLiteral("пошкоджений"))) << message.toStdString();
    // A file larger than that is not read at all.
    writeFile(path, fileBytes(path) + QByteArray(1024 * 1024, '\0'));
    message = refusal(path);
    EXPECT_TRUE(message.contains(QStringLiteral("завеликий: у ньому %1 байтів").arg(QFileInfo(path).size())))
        << message.toStdString();
    QImageReader::setAllocationLimit(limit);
}

// Every picture of the sample installation is whole.
TEST(PictureFiles, TheInstallationsPicturesAreWhole)
{
    QDirIterator files(QStringLiteral(SUITE_SOURCE_DIR), {QStringLiteral("*.gif"), QStringLiteral("*.png")},
                       QDir::Files, QDirIterator::Subdirectories);
    int count = 0;
    while (files.hasNext()) {
        const QString path = files.next();
        EXPECT_NO_THROW(platform::readPictureFile(path)) << path.toStdString();
        ++count;
    }
    EXPECT_GT(count, 40);
}

// A picture named in another letter case than its file's is found in the same folder, and only where no
// file has the name exactly; a missing one is named as it was written.
TEST(PictureFiles, NameInAnotherLetterCaseIsFoundInTheSameFolder)
{
    QTemporaryDir folder;
    const QDir dir(folder.path());
    QImage small(20, 10, QImage::Format_RGB32);
    small.fill(Qt::red);
    ASSERT_TRUE(small.save(dir.filePath(QStringLiteral("zavd02.png"))));
    ASSERT_TRUE(small.scaled(30, 10).save(dir.filePath(QStringLiteral("vidp02.PNG"))));
    ASSERT_TRUE(small.scaled(40, 10).save(dir.filePath(QStringLiteral("ZAVD03.png"))));
    ASSERT_TRUE(small.scaled(50, 10).save(dir.filePath(QStringLiteral("zavd03.png"))));

    EXPECT_EQ(platform::readPictureFile(dir.filePath(QStringLiteral("ZAVD02.PNG"))).width(), 20);
    EXPECT_EQ(platform::pictureFile(dir.filePath(QStringLiteral("Vidp02.png"))).width(), 30);
    EXPECT_NO_THROW(platform::requirePictureFile(dir.filePath(QStringLiteral("zAvD02.pNg"))));
    EXPECT_EQ(platform::readPictureFile(dir.filePath(QStringLiteral("zavd03.png"))).width(), 50);
    EXPECT_EQ(platform::readPictureFile(dir.filePath(QStringLiteral("ZAVD03.png"))).width(), 40);
    try {
        platform::requirePictureFile(dir.filePath(QStringLiteral("ZAVD04.PNG")));
        FAIL() << "a missing picture was found";
    } catch (const platform::RunError& error) {
        EXPECT_TRUE(error.message().contains(QDir::toNativeSeparators(dir.filePath(QStringLiteral("ZAVD04.PNG")))))
            << error.message().toStdString();
    }
}
