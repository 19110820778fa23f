#include "shell/DrillWindow.h"

#include "platform/Builders.h"
#include "platform/DesktopWindows.h"
#include "platform/Pictures.h"
#include "shell/RulesWindow.h"
#include "shell/ScoreRules.h"

#include <QDir>
#include <QFileInfo>
#include <algorithm>
#include <utility>

namespace shell {

namespace {

using namespace platform::colour;

// A white value box of the score panel.
platform::Label* makeValueBox(QWidget* parent, const QString& name, double left, std::uint32_t color)
{
    platform::Label* box = platform::makeLabel(parent, name, {left, 240, 735, 615},
                                               {QStringLiteral("MS Sans Serif"), 24, true}, color, {},
                                               Qt::AlignCenter);
    box->setBackColor(kWhite);
    box->setBorder(true);
    return box;
}

}  // namespace

DrillWindow::DrillWindow(const DrillLooks& looks, const RunValues& run, platform::Runtime& runtime)
    : platform::Form(nullptr, looks.width, looks.height, looks.taskBarButton), looks_(looks), runtime_(runtime),
      run_(run, runtime)
{
    using platform::makeButton;
    using platform::makeLabel;
    using platform::makeLine;
    setObjectName(looks.name);
    setWindowTitle(looks.caption);
    setWindowIcon(platform::programIcon());
    setBackColor(kBeige);

    const platform::FontSpec scoreFont{QStringLiteral("Times New Roman"), 20.25, true};
    const platform::FontSpec flowFont{QStringLiteral("Times New Roman"), 18, true};
    const FrameLines& frame = looks.frame;

    Frame2 = new platform::Frame(this);
    Frame2->setObjectName(QStringLiteral("Frame2"));
    Frame2->setBackColor(kDarkRed);
    Frame2->place(frame.left, 0, frame.titleStripWidth, 495);
    Label14 = makeLabel(Frame2, QStringLiteral("Label14"), {looks.titleLeft, 120, looks.titleWidth, 375},
                        {QStringLiteral("Times New Roman"), 14.25}, platform::kSysHighlightText, looks.title);

    Line1 = makeLine(this, QStringLiteral("Line1"), {frame.line1X, 0, frame.line1X, frame.bottom},
                     frame.line1Width, kDarkRed);
    Line2 = makeLine(this, QStringLiteral("Line2"), {frame.line2X, 0, frame.line2X, frame.bottom}, 7, kDarkRed);
    Line3 = makeLine(this, QStringLiteral("Line3"), {0, frame.bottom, frame.line3ToX, frame.bottom}, 15,
                     kDarkRed);
    Line4 = makeLine(this, QStringLiteral("Line4"), {0, 450, frame.line4ToX, 450}, 15, kDarkRed);

    Frame1 = new platform::Frame(this);
    Frame1->setObjectName(QStringLiteral("Frame1"));
    Frame1->setBackColor(kDarkRed);
    Frame1->place(frame.left, frame.scoreTop, 12950, 960);
    Label1 = makeLabel(Frame1, QStringLiteral("Label1"), {360, 360, 1455, 495}, scoreFont, kWhite,
                       QStringLiteral("Всього: "));
    Label2 = makeLabel(Frame1, QStringLiteral("Label2"), {3000, 360, 2295, 495}, scoreFont, kWhite,
                       QStringLiteral("Правильно:"));
    Label3 = makeLabel(Frame1, QStringLiteral("Label3"), {6480, 360, 2655, 495}, scoreFont, kWhite,
                       QStringLiteral("Неправильно:"));
    Label4 = makeLabel(Frame1, QStringLiteral("Label4"), {10440, 360, 1455, 495}, scoreFont, kWhite,
                       QStringLiteral("Оцінка:"));
    Label18 = makeValueBox(Frame1, QStringLiteral("Label18"), 1800, kPurple);
    Label19 = makeValueBox(Frame1, QStringLiteral("Label19"), 5280, kPurple);
    Label20 = makeValueBox(Frame1, QStringLiteral("Label20"), 9120, kPurple);
    Label17 = makeValueBox(Frame1, QStringLiteral("Label17"), 12000, kRed);

    const platform::FontSpec clockFont{QStringLiteral("MS Sans Serif"), 19.5, true};
    const double clockTop = looks.colours.clockTop;
    Label13 = makeLabel(this, QStringLiteral("Label13"), {11040, clockTop, 645, 645}, clockFont, kDarkRed,
                        QStringLiteral("00"), Qt::AlignCenter);
    Label12 = makeLabel(this, QStringLiteral("Label12"), {11640, clockTop, 645, 645}, clockFont, kDarkRed,
                        QStringLiteral("00"), Qt::AlignCenter);
    Label11 = makeLabel(this, QStringLiteral("Label11"), {12240, clockTop, 645, 645}, clockFont, kDarkRed,
                        QStringLiteral("00"), Qt::AlignCenter);
    for (platform::Label* box : {Label13, Label12, Label11}) {
        box->setBackColor(looks.colours.clock);
        box->setBorder(true);
    }
    Timer1 = new platform::Timer(this, 1000);
    connect(Timer1, &platform::Timer::tick, this, [this] { guarded([this] { tick(); }); });

    const FlowButtons& flow = looks.flow;
    const std::uint32_t flowColor = looks.colours.flow;
    Command2 = makeButton(this, QStringLiteral("Command2"), QStringLiteral("Старт"),
                          {flow.start.left, flow.start.top, 1815, 615}, flowColor,
                          {QStringLiteral("Times New Roman"), 20.25, true});
    Command3 = makeButton(this, QStringLiteral("Command3"), QStringLiteral("Далі"),
                          {flow.next.left, flow.next.top, 1815, 615}, flowColor, flowFont);
    if (flow.check) {
        Command6 = makeButton(this, QStringLiteral("Command6"), QStringLiteral("Перевірка"),
                              {flow.check->left, flow.check->top, 1815, 615}, flowColor, flowFont);
        Command6->hide();
    }
    Command7 = makeButton(this, QStringLiteral("Command7"), QStringLiteral("Правила"), {240, clockTop, 1815, 615},
                          looks.colours.rules, {QStringLiteral("MS Sans Serif"), 18, true});
    Command7->hide();
    Command1 = makeButton(this, QStringLiteral("Command1"), looks.resultCaption,
                          {flow.result.left, flow.result.top, 6015, 615}, flowColor, flowFont,
                          looks.resultButtonCursor);
    Command1->hide();
    if (looks.startIsCancel)
        setCancelButton(Command2);

    const platform::FontSpec closeFont{QStringLiteral("MS Sans Serif"), 13.5, true};
    const CloseButtons& close = looks.close;
    if (close.silent) {
        secondClose = makeButton(this, close.silentName, QStringLiteral("х"),
                                 {close.silent->left, close.silent->top, 375, 360}, kBeige, closeFont, false);
        secondClose->setFocusPolicy(Qt::NoFocus);  // hidden beneath "х"
    }
    closeButton = makeButton(this, close.name, QStringLiteral("х"), {close.place.left, close.place.top, 375, 360},
                             kBeige, closeFont, false);

    onClick(Command2, [this] { start(); });
    onClick(Command3, [this] { next(); });
    onClick(Command7, [this] { showRules(); });
    onClick(Command1, [this] { returnToLauncher(); });
    onClick(closeButton, [this] { returnToLauncher(); });
}

DrillWindow::~DrillWindow() = default;

void DrillWindow::guarded(const std::function<void()>& handler)
{
    platform::runGuarded(runtime_, handler);
}

void DrillWindow::onClick(platform::CommandButton* button, std::function<void()> handler)
{
    connect(button, &QPushButton::clicked, this,
            [this, handler = std::move(handler)] { guarded(handler); });
}

void DrillWindow::orderTabs()
{
    // The engine's answer controls come first, as they are read: row by row from the top, each row from the
    // left; the flow buttons follow, then the controls that come after them, "Правила" and "х".
    const QList<QWidget*> following = QList<QWidget*>{Command2, Command6, Command3, Command1} + afterFlowButtons_ +
                                      QList<QWidget*>{Command7, closeButton};
    QList<QWidget*> order;
    for (QWidget* control = nextInFocusChain(); control != this; control = control->nextInFocusChain()) {
        if (control->focusPolicy() != Qt::NoFocus && !following.contains(control))
            order << control;
    }
    std::stable_sort(order.begin(), order.end(), [this](const QWidget* a, const QWidget* b) {
        const QPoint first = a->mapTo(this, QPoint());
        const QPoint second = b->mapTo(this, QPoint());
        return std::pair(first.y(), first.x()) < std::pair(second.y(), second.x());
    });
    order.prepend(this);
    for (QWidget* control : following) {
        if (control)
            order << control;
    }
    // Qt takes the order as a ring of the controls that take the focus, so that the last control already
    // "comes before" the first; for a moment the window is part of the ring and marks where it begins.
    const Qt::FocusPolicy windowPolicy = focusPolicy();
    setFocusPolicy(Qt::TabFocus);
    for (qsizetype i = 1; i < order.size(); ++i)
        setTabOrder(order[i - 1], order[i]);
    setFocusPolicy(windowPolicy);
}

void DrillWindow::load()
{
    orderTabs();
    guarded([this] {
        Label18->setCaption(QStringLiteral("0"));
        Label19->setCaption(QStringLiteral("0"));
        Label20->setCaption(QStringLiteral("0"));
        runtime_.seedRandom();
        Command3->hide();
        run_.load([this](const QStringList& item) { return itemProblem(item); });
        loadDrillFiles();
    });
}

void DrillWindow::start()
{
    Command2->hide();
    Command7->show();
    Label11->setCaption(QStringLiteral("00"));
    Label12->setCaption(QStringLiteral("00"));
    Label13->setCaption(QStringLiteral("00"));
    Timer1->setEnabled(true);
    Label18->setCaption(QStringLiteral("1"));
    showAnswerControls();
    run_.pickNextRow();
    showQuestion(run_.currentItem());
}

void DrillWindow::next()
{
    clearQuestion();
    addOne(Label18);
    run_.pickNextRow();
    showQuestion(run_.currentItem());
    Command3->hide();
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

void DrillWindow::finishCheck(bool right)
{
    if (Command6)
        Command6->hide();
    addOne(right ? Label19 : Label20);
    const int rightAnswers = Label19->caption().toInt();
    if (rightAnswers != 0)
        Label17->setCaption(gradeText(rightAnswers, questionNumber()));
    const bool runOver = run_.finishQuestion(questionNumber());
    platform::CommandButton* offered = runOver ? Command1 : Command3;
    offered->show();
    offered->setFocus();
}

void DrillWindow::showRules()
{
    if (!rules_) {
        const RulesLooks& looks = looks_.rules;
        rules_ = std::make_unique<RulesWindow>(
            looks, platform::builtInPicture(QStringLiteral(":/rules.svg"), looks.pictureWidth, looks.pictureHeight),
            platform::parentForPlacingOver(*this));
        rules_->centreOver(*this);
    }
    rules_->show();
    rules_->bringToFront();
}

void DrillWindow::closeEvent(QCloseEvent* event)
{
    // The end of the program closes this window too, and then nothing runs any more.
    guarded([this] { returnToLauncher(); });
    platform::Form::closeEvent(event);
}

void DrillWindow::returnToLauncher()
{
    // The launcher lies in the parent folder of the drill's own folder, whatever that folder is called; it
    // runs in that folder, where it finds its drills, wherever the drill was started from.
    const QString suiteFolder = QFileInfo(runtime_.programFolder()).dir().path();
    const QString launcher = QDir(suiteFolder).filePath(platform::programFileName(QStringLiteral("Zembrola")));
    if (!runtime_.startProgram(launcher, suiteFolder)) {
        runtime_.showMessage(QStringLiteral("Не вдалося запустити меню вправ:\n«%1»\n— такої програми немає "
                                            "або її не можна запустити.")
                                 .arg(QDir::toNativeSeparators(launcher)),
                             looks_.name, platform::MessageIcon::Critical);
    }
    runtime_.endProgram();
}

}  // namespace shell
