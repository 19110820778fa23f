#pragma once

#include "platform/Looks.h"

#include <QString>
#include <cstdint>
#include <optional>

namespace shell {

struct Spot {
    double left = 0;
    double top = 0;
};

// Where the flow buttons stand.
struct FlowButtons {
    Spot start;
    Spot next;
    std::optional<Spot> check;  // the picture-choice drills have no "Перевірка"
    Spot result;
};

// The colours of the flow buttons, "Правила" and the clock, and the top of the clock and "Правила".
struct ShellColours {
    std::uint32_t flow = platform::colour::kOrange;
    std::uint32_t rules = platform::colour::kPink;
    std::uint32_t clock = platform::colour::kPink;
    double clockTop = 600;
};

// The close button "х", and in some drills a second "х" without action beneath it.
struct CloseButtons {
    QString name = QStringLiteral("Command8");
    Spot place{12600, 100};
    QString silentName;
    std::optional<Spot> silent;
};

// The frame of four lines, the title strip and the score panel.
struct FrameLines {
    double left = 90;
    double titleStripWidth = 12975;
    double scoreTop = 8600;
    double line1X = 30;
    int line1Width = 7;
    double line2X = 13080;
    double bottom = 9600;
    double line3ToX = 13010;
    double line4ToX = 13010;
};

// How the rules window of a drill looks.
struct RulesLooks {
    QString caption;  // never drawn
    double width = 0;
    double height = 0;
    int pictureWidth = 0;
    int pictureHeight = 0;
    Spot closeButton;
    bool buttonCursor = true;
};

// How one drill window looks: the values in which the drill windows differ.
struct DrillLooks {
    QString name;       // program and form name, also the name of the drill folder
    int menuItem = 0;   // number of the topic in the launcher's menu
    QString caption;    // shown only on the task-bar button
    QString title;      // title strip text, blanks included
    double titleWidth = 7095;
    double titleLeft = 120;
    double width = 13155;
    double height = 9630;
    bool taskBarButton = true;
    FlowButtons flow;
    ShellColours colours;
    CloseButtons close;
    FrameLines frame;
    bool startIsCancel = false;      // Escape presses "Старт"
    bool resultButtonCursor = true;  // prefix's result button keeps the ordinary pointer
    QString resultCaption = QStringLiteral("Повідомте результат учителю");
    RulesLooks rules;
};

}  // namespace shell
