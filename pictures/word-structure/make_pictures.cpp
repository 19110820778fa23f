// Draws the task and answer pictures of the word-structure drill (lukrena9) from items.txt and writes
// the drill's item file.
//
//   make_pictures ITEMS IMAGE_FOLDER ITEM_FILE
//
// A task picture (535 x 361, the size of the drill's task picture area) shows four numbered words, four
// structure schemes lettered а, б, в, г, and below them the answer sheet: a two-row table whose lower
// cells lie under the drill's four answer boxes. An answer picture (185 x 105, the size of the answer
// picture area) is the small answer sheet with the right letters in its cells.
#include <QFile>
#include <QFont>
#include <QFontInfo>
#include <QFontMetricsF>
#include <QGuiApplication>
#include <QImage>
#include <QPainter>
#include <QPainterPath>
#include <QStringList>
#include <QTextStream>

#include <algorithm>
#include <cstdio>
#include <cstdlib>

namespace {

enum class Kind { Prefix, Root, Suffix, Ending, Zero };

struct Word {
    QStringList parts;  // the zero ending is "∅"
    QList<Kind> kinds;
    QString text() const
    {
        QString joined;
        for (const QString& part : parts)
            if (part != QStringLiteral("∅"))
                joined += part;
        return joined;
    }
};

struct Item {
    int number = 0;
    QString key;  // letter k: the scheme of word k
    QList<Word> words;
};

const QString kLetters = QStringLiteral("абвг");
const QColor kWindow(0xFF, 0xE0, 0xC0);  // the drill window's background
const QColor kPaper(0xFF, 0xFD, 0xF5);
const QColor kPaperEdge(0xE0, 0xA0, 0x60);
const QColor kInk(0x40, 0x00, 0x00);  // the drill's text colour
const QColor kWordInk(0x1B, 0x3C, 0x8C);
const QColor kMarkInk(0xC0, 0x20, 0x10);
const QColor kLetterLine(0x8A, 0x7A, 0x6A);
const QColor kGrid(0x9A, 0x5B, 0x2A);
const QColor kCell(0xFF, 0xF8, 0xEE);
const QColor kAnswerInk(0xD4, 0x00, 0x00);

[[noreturn]] void fail(const QString& message)
{
    std::fprintf(stderr, "make_pictures: %s\n", qPrintable(message));
    std::exit(1);
}

bool isUkrainianLetter(QChar c)
{
    static const QString letters = QStringLiteral("абвгґдеєжзиіїйклмнопрстуфхцчшщьюя'");
    return letters.contains(c);
}

Kind kindFromName(const QString& name, int line)
{
    if (name == u"prefix")
        return Kind::Prefix;
    if (name == u"root")
        return Kind::Root;
    if (name == u"suffix")
        return Kind::Suffix;
    if (name == u"ending")
        return Kind::Ending;
    if (name == u"zero")
        return Kind::Zero;
    fail(QStringLiteral("line %1: unknown kind of part \"%2\"").arg(line).arg(name));
}

// A word is built by school rules: prefixes, one root, suffixes, then an ending or a zero ending.
void checkWord(const Word& word, int line)
{
    const auto where = [&](const QString& what) { fail(QStringLiteral("line %1: %2").arg(line).arg(what)); };
    if (word.parts.size() != word.kinds.size())
        where(QStringLiteral("%1 parts but %2 kinds").arg(word.parts.size()).arg(word.kinds.size()));
    int stage = 0;  // 0 prefixes, 1 root seen, 2 suffixes, 3 ending
    for (int i = 0; i < word.parts.size(); ++i) {
        const Kind kind = word.kinds[i];
        const QString& part = word.parts[i];
        if (kind == Kind::Zero) {
            if (part != u"∅")
                where(QStringLiteral("a zero ending is written ∅"));
        } else {
            if (part.isEmpty())
                where(QStringLiteral("an empty part"));
            for (QChar c : part)
                if (!isUkrainianLetter(c))
                    where(QStringLiteral("\"%1\" is not a small Ukrainian letter").arg(c));
        }
        switch (kind) {
        case Kind::Prefix:
            if (stage != 0)
                where(QStringLiteral("a prefix after the root"));
            break;
        case Kind::Root:
            if (stage != 0)
                where(QStringLiteral("a second root"));
            stage = 1;
            break;
        case Kind::Suffix:
            if (stage < 1 || stage > 2)
                where(QStringLiteral("a suffix outside root and ending"));
            stage = 2;
            break;
        case Kind::Ending:
        case Kind::Zero:
            if (stage < 1 || i != word.parts.size() - 1)
                where(QStringLiteral("the ending must close the word"));
            stage = 3;
            break;
        }
    }
    if (stage != 3)
        where(QStringLiteral("the word has no ending (write a zero ending as ∅ with kind zero)"));
}

QList<Item> readItems(const QString& path)
{
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly | QIODevice::Text))
        fail(QStringLiteral("cannot read %1").arg(path));
    QTextStream in(&file);
    in.setEncoding(QStringConverter::Utf8);
    QList<Item> items;
    int lineNumber = 0;
    while (!in.atEnd()) {
        const QString line = in.readLine().trimmed();
        ++lineNumber;
        if (line.isEmpty() || line.startsWith(u'#'))
            continue;
        const QStringList fields = line.split(u' ', Qt::SkipEmptyParts);
        if (fields[0] == u"item") {
            if (fields.size() != 3)
                fail(QStringLiteral("line %1: write \"item NN KEY\"").arg(lineNumber));
            if (!items.isEmpty() && items.last().words.size() != 4)
                fail(QStringLiteral("line %1: the item before has not four words").arg(lineNumber));
            Item item;
            item.number = fields[1].toInt();
            item.key = fields[2];
            if (item.number != items.size() + 1)
                fail(QStringLiteral("line %1: items are numbered 01, 02, ... in order").arg(lineNumber));
            QString sorted = item.key;
            std::sort(sorted.begin(), sorted.end());
            if (sorted != kLetters)
                fail(QStringLiteral("line %1: the key must hold each of а, б, в, г once").arg(lineNumber));
            items.append(item);
            continue;
        }
        if (items.isEmpty() || items.last().words.size() == 4)
            fail(QStringLiteral("line %1: a word outside an item, or a fifth word").arg(lineNumber));
        Word word;
        word.parts = fields[0].split(u'|');
        for (int i = 1; i < fields.size(); ++i)
            word.kinds.append(kindFromName(fields[i], lineNumber));
        checkWord(word, lineNumber);
        items.last().words.append(word);
    }
    if (items.isEmpty() || items.last().words.size() != 4)
        fail(QStringLiteral("the last item has not four words"));
    for (const Item& item : items)
        for (int a = 0; a < 4; ++a)
            for (int b = a + 1; b < 4; ++b)
                if (item.words[a].kinds == item.words[b].kinds)
                    fail(QStringLiteral("item %1: words %2 and %3 have the same structure")
                             .arg(item.number)
                             .arg(a + 1)
                             .arg(b + 1));
    return items;
}

QFont font(const QString& family, int pixels, bool bold, bool italic = false)
{
    QFont f(family);
    f.setPixelSize(pixels);
    f.setBold(bold);
    f.setItalic(italic);
    f.setStyleStrategy(QFont::PreferAntialias);
    if (QFontInfo(f).family() != family)
        fail(QStringLiteral("the font %1 is not installed (Debian package fonts-liberation2)").arg(family));
    return f;
}

// Draws text centred on (cx, cy), the centre taken between the font's ascent and descent.
void drawCentred(QPainter& p, const QString& text, double cx, double cy)
{
    const QFontMetricsF m(p.font());
    const double baseline = cy + (m.ascent() - m.descent()) / 2;
    p.drawText(QPointF(cx - m.horizontalAdvance(text) / 2, baseline), text);
}

// Draws text starting at x, its line centred on cy; returns the x where it ends.
double drawFrom(QPainter& p, const QString& text, double x, double cy)
{
    const QFontMetricsF m(p.font());
    p.drawText(QPointF(x, cy + (m.ascent() - m.descent()) / 2), text);
    return x + m.horizontalAdvance(text);
}

// ---- schemes

double partWidth(Kind kind)
{
    switch (kind) {
    case Kind::Prefix:
        return 34;
    case Kind::Root:
        return 50;
    case Kind::Suffix:
        return 30;
    case Kind::Ending:
    case Kind::Zero:
        return 28;
    }
    return 0;
}

constexpr double kPartGap = 5;

double schemeWidth(const QList<Kind>& kinds)
{
    double width = 0;
    for (Kind kind : kinds)
        width += partWidth(kind);
    return width + kPartGap * (kinds.size() - 1);
}

// The structure scheme of a word, as drawn in school: a line stands for the letters of each part; the
// prefix has the corner mark over it, the root the arc, the suffix the caret; the ending is a box around
// its letters, and the zero ending an empty box. cy is the middle of the row.
void drawScheme(QPainter& p, const QList<Kind>& kinds, double x, double cy)
{
    const double letters = cy + 9;  // the line that stands for letters
    QPen letterPen(kLetterLine, 2.2, Qt::SolidLine, Qt::RoundCap);
    QPen markPen(kMarkInk, 2.4, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin);
    p.setBrush(Qt::NoBrush);
    for (Kind kind : kinds) {
        const double w = partWidth(kind);
        const double left = x + 3;
        const double right = x + w - 3;
        if (kind != Kind::Zero) {
            p.setPen(letterPen);
            p.drawLine(QPointF(left + 1, letters), QPointF(right - 1, letters));
        }
        p.setPen(markPen);
        switch (kind) {
        case Kind::Prefix: {
            const QPointF corner[] = {{left, cy - 7}, {right, cy - 7}, {right, cy + 3}};
            p.drawPolyline(corner, 3);
            break;
        }
        case Kind::Root: {
            QPainterPath arc;
            arc.moveTo(left, cy + 1);
            arc.cubicTo(left + 4, cy - 16, right - 4, cy - 16, right, cy + 1);
            p.drawPath(arc);
            break;
        }
        case Kind::Suffix: {
            const QPointF caret[] = {{left, cy + 1}, {(left + right) / 2, cy - 12}, {right, cy + 1}};
            p.drawPolyline(caret, 3);
            break;
        }
        case Kind::Ending:
        case Kind::Zero:
            p.drawRect(QRectF(x + 1, cy - 3, w - 2, 20));
            break;
        }
        x += w + kPartGap;
    }
}

// ---- the answer sheet: a table with a label column and four columns

struct Sheet {
    QList<int> columns;  // x of the vertical lines: label column's left edge, then each column's left edge,
                         // then the right edge
    QList<int> rows;     // y of the horizontal lines: top, between the rows, bottom
    int line = 2;        // a line covers the pixels x .. x + line - 1
    QFont labelFont;
    QFont numberFont;
    QString upperLabel;
    QString lowerLabel;

    QRectF cell(int row, int column) const
    {
        const double left = columns[column] + line;
        const double top = rows[row] + line;
        return QRectF(left, top, columns[column + 1] - left, rows[row + 1] - top);
    }
};

void drawSheet(QPainter& p, const Sheet& s)
{
    p.setPen(Qt::NoPen);
    p.fillRect(QRect(s.columns.first(), s.rows.first(), s.columns.last() + s.line - s.columns.first(),
                     s.rows.last() + s.line - s.rows.first()),
               kCell);
    for (int x : s.columns)
        p.fillRect(QRect(x, s.rows.first(), s.line, s.rows.last() + s.line - s.rows.first()), kGrid);
    for (int y : s.rows)
        p.fillRect(QRect(s.columns.first(), y, s.columns.last() + s.line - s.columns.first(), s.line), kGrid);
    p.setPen(kInk);
    p.setFont(s.labelFont);
    const QRectF upper = s.cell(0, 0);
    const QRectF lower = s.cell(1, 0);
    if (QFontMetricsF(s.labelFont).horizontalAdvance(s.lowerLabel) > lower.width() - 4)
        fail(QStringLiteral("the row label does not fit its cell"));
    drawCentred(p, s.upperLabel, upper.center().x(), upper.center().y());
    drawCentred(p, s.lowerLabel, lower.center().x(), lower.center().y());
    p.setFont(s.numberFont);
    for (int k = 1; k <= 4; ++k) {
        const QRectF cell = s.cell(0, k);
        drawCentred(p, QString::number(k), cell.center().x(), cell.center().y());
    }
}

// Task picture area of the drill: 535 x 361. The four answer boxes stand over it at x = 194, 261, 328,
// 395 (57 wide) and y = 277 (63 high); the lines of the lower row run through the 10-pixel gaps between
// them, 4 pixels clear of each box, so every box covers its cell.
Sheet taskSheet()
{
    Sheet s;
    s.columns = {98, 188, 255, 322, 389, 456};
    s.rows = {233, 271, 344};
    s.labelFont = font(QStringLiteral("Liberation Serif"), 21, true, true);
    s.numberFont = font(QStringLiteral("Liberation Serif"), 24, true);
    s.upperLabel = QStringLiteral("слово");
    s.lowerLabel = QStringLiteral("схема");
    return s;
}

// Answer picture area of the drill: 185 x 105.
Sheet answerSheet()
{
    Sheet s;
    s.columns = {4, 60, 89, 118, 147, 176};
    s.rows = {10, 38, 90};
    s.labelFont = font(QStringLiteral("Liberation Serif"), 14, true, true);
    s.numberFont = font(QStringLiteral("Liberation Serif"), 17, true);
    s.upperLabel = QStringLiteral("слово");
    s.lowerLabel = QStringLiteral("схема");
    return s;
}

QImage taskPicture(const Item& item)
{
    QImage image(535, 361, QImage::Format_RGB32);
    image.fill(kWindow);
    QPainter p(&image);
    p.setRenderHint(QPainter::Antialiasing);
    p.setRenderHint(QPainter::TextAntialiasing);

    // exercise-book card with the words on the left and the schemes on the right
    const QRectF card(8.5, 6.5, 518, 220);
    p.setPen(QPen(kPaperEdge, 1));
    p.setBrush(kPaper);
    p.drawRoundedRect(card, 8, 8);
    p.setPen(QPen(QColor(0xF3, 0xC5, 0x8E), 1, Qt::DashLine));
    p.drawLine(QPointF(272.5, 18), QPointF(272.5, 215));

    const QFont numberFont = font(QStringLiteral("Liberation Serif"), 26, true);
    const QFont wordFont = font(QStringLiteral("Liberation Serif"), 28, false);
    for (int row = 0; row < 4; ++row) {
        const double cy = 35 + 54 * row;
        // word row+1
        p.setPen(kInk);
        p.setFont(numberFont);
        double x = drawFrom(p, QStringLiteral("%1.").arg(row + 1), 26, cy);
        p.setPen(kWordInk);
        p.setFont(wordFont);
        x = drawFrom(p, item.words[row].text(), x + 10, cy);
        if (x > 262)
            fail(QStringLiteral("item %1: word %2 is too long for the picture").arg(item.number).arg(row + 1));
        // scheme of the letter а, б, в, г in turn: drawn from the word whose key letter it is
        const QChar letter = kLetters[row];
        const int word = int(item.key.indexOf(letter));
        p.setPen(kInk);
        p.setFont(numberFont);
        x = drawFrom(p, QString(letter) + u')', 292, cy);
        const QList<Kind>& kinds = item.words[word].kinds;
        if (345 + schemeWidth(kinds) > 512)
            fail(QStringLiteral("item %1: scheme %2 is too wide").arg(item.number).arg(letter));
        drawScheme(p, kinds, 345, cy);
    }

    p.setRenderHint(QPainter::Antialiasing, false);
    drawSheet(p, taskSheet());
    return image;
}

QImage answerPicture(const Item& item)
{
    QImage image(185, 105, QImage::Format_RGB32);
    image.fill(kWindow);
    QPainter p(&image);
    p.setRenderHint(QPainter::TextAntialiasing);
    const Sheet s = answerSheet();
    drawSheet(p, s);
    p.setPen(kAnswerInk);
    p.setFont(font(QStringLiteral("Liberation Serif"), 32, true));
    for (int k = 1; k <= 4; ++k) {
        const QRectF cell = s.cell(1, k);
        drawCentred(p, QString(item.key[k - 1]), cell.center().x(), cell.center().y());
    }
    return image;
}

QString fileName(const char* stem, int number)
{
    return QStringLiteral("%1%2.png").arg(QLatin1String(stem)).arg(number, 2, 10, QLatin1Char('0'));
}

}  // namespace

int main(int argc, char** argv)
{
    if (!qEnvironmentVariableIsSet("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    QGuiApplication app(argc, argv);
    if (argc != 4) {
        std::fprintf(stderr, "usage: make_pictures ITEMS IMAGE_FOLDER ITEM_FILE\n");
        return 2;
    }
    const QList<Item> items = readItems(QString::fromLocal8Bit(argv[1]));
    const QString folder = QString::fromLocal8Bit(argv[2]);
    QString records;
    for (const Item& item : items) {
        const QString task = fileName("zavd", item.number);
        const QString answer = fileName("vidp", item.number);
        if (!taskPicture(item).save(folder + u'/' + task, "PNG"))
            fail(QStringLiteral("cannot write %1/%2").arg(folder, task));
        if (!answerPicture(item).save(folder + u'/' + answer, "PNG"))
            fail(QStringLiteral("cannot write %1/%2").arg(folder, answer));
        records += task + u',' + item.key + u',' + answer + u'\n';
    }
    QFile out(QString::fromLocal8Bit(argv[3]));
    if (!out.open(QIODevice::WriteOnly | QIODevice::Truncate))
        fail(QStringLiteral("cannot write %1").arg(out.fileName()));
    out.write(records.toUtf8());
    std::printf("%lld items: %lld task and answer pictures written\n", qlonglong(items.size()),
                qlonglong(items.size()));
    return 0;
}
