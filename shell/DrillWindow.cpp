#include "shell/DrillWindow.h"

#include "platform/Pictures.h"
#include "shell/RulesWindow.h"
#include "shell/ScoreRules.h"

#include <QDir>
#include <QFileInfo>

namespace shell {

namespace {

using namespace platform::colour;

platform::Label* makeLabel(QWidget* parent, const QString& name, const QString& caption, double left,
                     double top, double width, double height, const platform::FontSpec& font)
{
    auto* label = new platform::Label(parent);
    label->setObjectName(name);
    label->setFontSpec(font);
    label->setCaption(caption);
    label->place(left, top, width, height);
    return label;
}

platform::Line* makeLine(QWidget* parent, const QString& name, double x1, double y1, double x2, double y2,
                   int width)
{
    auto* line = new platform::Line(parent);
    line->setObjectName(name);
    line->setColor(kDarkRed);
    line->setLineWidth(width);
    line->setEnds(x1, y1, x2, y2);
    return line;
}

// A white value box of the score panel.
platform::Label* makeValueBox(QWidget* parent, const QString& name, double left, std::uint32_t color)
{
    platform::Label* box =
        makeLabel(parent, name, QString(), left, 240, 735, 615, {QStringLiteral("MS Sans Serif"), 24, true});
    box->setBackColor(kWhite);
    box->setBorder(true);
    box->setAlignment(Qt::AlignCenter);
    box->setForeColor(color);
    return box;
}

}  // namespace

DrillWindow::DrillWindow(const DrillLooks& looks, platform::Runtime& runtime)
    : platform::Form(nullptr, looks.width, looks.height, looks.taskBarButton), looks_(looks), runtime_(runtime)
{
    setObjectName(looks.name);
    setWindowTitle(looks.caption);
    setWindowIcon(platform::programIcon());
    setBackColor(kBeige);

    const platform::FontSpec scoreFont{QStringLiteral("Times New Roman"), 20.25, true};
    const platform::FontSpec flowFont{QStringLiteral("Times New Roman"), 18, true};

    Frame2 = new platform::Frame(this);
    Frame2->setObjectName(QStringLiteral("Frame2"));
    Frame2->setBackColor(kDarkRed);
    Frame2->place(looks.frameLeft, 0, looks.titleStripWidth, 495);
    Label14 = makeLabel(Frame2, QStringLiteral("Label14"), looks.title, looks.titleLeft, 120,
                        looks.titleWidth, 375, {QStringLiteral("Times New Roman"), 14.25});
    Label14->setForeColor(platform::kSysHighlightText);

    Line1 = makeLine(this, QStringLiteral("Line1"), looks.line1X, 0, looks.line1X, looks.frameBottom,
                     looks.line1Width);
    Line2 = makeLine(this, QStringLiteral("Line2"), looks.line2X, 0, looks.line2X, looks.frameBottom, 7);
    Line3 = makeLine(this, QStringLiteral("Line3"), 0, looks.frameBottom, looks.line3ToX, looks.frameBottom,
                     15);
    Line4 = makeLine(this, QStringLiteral("Line4"), 0, 450, looks.line4ToX, 450, 15);

    Frame1 = new platform::Frame(this);
    Frame1->setObjectName(QStringLiteral("Frame1"));
    Frame1->setBackColor(kDarkRed);
    Frame1->place(looks.frameLeft, looks.scoreTop, 12950, 960);
    Label1 = makeLabel(Frame1, QStringLiteral("Label1"), QStringLiteral("Всього: "), 360, 360, 1455, 495,
                       scoreFont);
    Label2 = makeLabel(Frame1, QStringLiteral("Label2"), QStringLiteral("Правильно:"), 3000, 360, 2295,
                       495, scoreFont);
    Label3 = makeLabel(Frame1, QStringLiteral("Label3"), QStringLiteral("Неправильно:"), 6480, 360, 2655,
                       495, scoreFont);
    Label4 = makeLabel(Frame1, QStringLiteral("Label4"), QStringLiteral("Оцінка:"), 10440, 360, 1455, 495,
                       scoreFont);
    for (platform::Label* caption : {Label1, Label2, Label3, Label4})
        caption->setForeColor(kWhite);
    Label18 = makeValueBox(Frame1, QStringLiteral("Label18"), 1800, kPurple);
    Label19 = makeValueBox(Frame1, QStringLiteral("Label19"), 5280, kPurple);
    Label20 = makeValueBox(Frame1, QStringLiteral("Label20"), 9120, kPurple);
    Label17 = makeValueBox(Frame1, QStringLiteral("Label17"), 12000, kRed);

    const platform::FontSpec clockFont{QStringLiteral("MS Sans Serif"), 19.5, true};
    Label13 = makeLabel(this, QStringLiteral("Label13"), QStringLiteral("00"), 11040, looks.clockTop, 645,
                        645, clockFont);
    Label12 = makeLabel(this, QStringLiteral("Label12"), QStringLiteral("00"), 11640, looks.clockTop, 645,
                        645, clockFont);
    Label11 = makeLabel(this, QStringLiteral("Label11"), QStringLiteral("00"), 12240, looks.clockTop, 645,
                        645, clockFont);
    for (platform::Label* box : {Label13, Label12, Label11}) {
        box->setBackColor(looks.clockColor);
        box->setBorder(true);
        box->setAlignment(Qt::AlignCenter);
        box->setForeColor(kDarkRed);
    }
    Timer1 = new platform::Timer(this, 1000);
    connect(Timer1, &platform::Timer::tick, this, [this] { guarded([this] { tick(); }); });

    Command2 = makeButton(QStringLiteral("Command2"), QStringLiteral("Старт"), looks.start, 1815, 615,
                          looks.flowColor, {QStringLiteral("Times New Roman"), 20.25, true}, true);
    Command3 = makeButton(QStringLiteral("Command3"), QStringLiteral("Далі"), looks.next, 1815, 615,
                          looks.flowColor, flowFont, true);
    if (looks.check) {
        Command6 = makeButton(QStringLiteral("Command6"), QStringLiteral("Перевірка"), *looks.check, 1815,
                              615, looks.flowColor, flowFont, true);
        Command6->hide();
    }
    Command7 = makeButton(QStringLiteral("Command7"), QStringLiteral("Правила"), {240, looks.clockTop}, 1815,
                          615, looks.rulesColor, {QStringLiteral("MS Sans Serif"), 18, true}, true);
    Command7->hide();
    Command1 = makeButton(QStringLiteral("Command1"), looks.resultCaption, looks.result, 6015, 615,
                          looks.flowColor, flowFont, looks.resultButtonCursor);
    Command1->hide();
    if (looks.startIsCancel)
        setCancelButton(Command2);

    const platform::FontSpec closeFont{QStringLiteral("MS Sans Serif"), 13.5, true};
    if (looks.secondClose) {
        secondClose = makeButton(looks.secondCloseName, QStringLiteral("х"), *looks.secondClose, 375, 360,
                                 kBeige, closeFont, false);
    }
    closeButton = makeButton(looks.closeName, QStringLiteral("х"), looks.close, 375, 360, kBeige, closeFont,
                             false);

    onClick(Command7, [this] { showRules(); });
    onClick(Command1, [this] { returnToLauncher(); });
    onClick(closeButton, [this] { returnToLauncher(); });
}

DrillWindow::~DrillWindow() = default;

platform::CommandButton* DrillWindow::makeButton(const QString& name, const QString& caption, Spot place,
                                           double width, double height, std::uint32_t color,
                                           const platform::FontSpec& font, bool buttonCursor)
{
    auto* button = new platform::CommandButton(this);
    button->setObjectName(name);
    button->setCaption(caption);
    button->place(place.left, place.top, width, height);
    button->setBackColor(color);
    button->setFontSpec(font);
    button->setButtonCursor(buttonCursor);
    return button;
}

void DrillWindow::guarded(const std::function<void()>& handler)
{
    platform::runGuarded(runtime_, handler);
}

void DrillWindow::onClick(platform::CommandButton* button, std::function<void()> handler)
{
    connect(button, &QPushButton::clicked, this,
            [this, handler = std::move(handler)] { guarded(handler); });
}

void DrillWindow::startClock()
{
    Label11->setCaption(QStringLiteral("00"));
    Label12->setCaption(QStringLiteral("00"));
    Label13->setCaption(QStringLiteral("00"));
    Timer1->setEnabled(true);
}

void DrillWindow::tick()
{
    const ClockCaptions next =
        tickClock({Label13->caption(), Label12->caption(), Label11->caption()});
    Label13->setCaption(next.hours);
    Label12->setCaption(next.minutes);
    Label11->setCaption(next.seconds);
}

int DrillWindow::questionNumber() const
{
    return Label18->caption().toInt();
}

void addOne(platform::Label* count)
{
    count->setCaption(QString::number(count->caption().toInt() + 1));
}

void DrillWindow::countAnswer(bool right)
{
    addOne(right ? Label19 : Label20);
    const int rightAnswers = Label19->caption().toInt();
    if (rightAnswers != 0)
        Label17->setCaption(gradeText(rightAnswers, questionNumber()));
}

void DrillWindow::offerNextOrResult(bool runOver)
{
    platform::CommandButton* offered = runOver ? Command1 : Command3;
    offered->show();
    offered->setFocus();
}

void DrillWindow::showRules()
{
    if (!rules_) {
        const RulesLooks& looks = rulesLooks(looks_.name);
        rules_ = std::make_unique<RulesWindow>(
            looks, platform::builtInPicture(QStringLiteral(":/rules.svg"), looks.pictureWidth,
                                      looks.pictureHeight));
        rules_->centreOver(*this);
    }
    rules_->show();
    rules_->raise();
    rules_->activateWindow();
}

void DrillWindow::returnToLauncher()
{
    // The launcher lies in the parent folder of the drill's own folder, whatever that folder is called.
    const QString suiteFolder = QFileInfo(runtime_.programFolder()).dir().path();
    const QString launcher = QDir(suiteFolder).filePath(platform::programFileName(QStringLiteral("Zembrola")));
    if (!runtime_.startProgram(launcher)) {
        runtime_.showMessage(QStringLiteral("Не вдалося запустити меню вправ:\n«%1»\n— такої програми немає "
                                            "або її не можна запустити.")
                                 .arg(QDir::toNativeSeparators(launcher)),
                             looks_.name, platform::MessageIcon::Critical);
    }
    runtime_.endProgram();
}

}  // namespace shell
