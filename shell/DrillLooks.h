#pragma once

#include <QString>
#include <cstdint>
#include <optional>

namespace shell {

struct Spot {
    double left = 0;
    double top = 0;
};

// How one drill window looks: the values in which the 19 drill windows differ.
struct DrillLooks {
    QString name;          // program and form name, also the name of the drill folder
    int menuItem = 0;      // number of the topic in the launcher's menu
    QString caption;       // shown only on the task-bar button
    QString title;         // title strip text, blanks included
    double titleWidth = 7095;
    double titleLeft = 120;
    double width = 13155;
    double height = 9630;
    bool taskBarButton = true;

    Spot start;
    Spot next;
    std::optional<Spot> check;  // the picture-choice drills have no "Перевірка"
    Spot result;
    std::uint32_t flowColor = 0x000080FF;
    std::uint32_t rulesColor = 0x00FFC0FF;
    std::uint32_t clockColor = 0x00FFC0FF;
    double clockTop = 600;

    QString closeName = QStringLiteral("Command8");
    Spot close{12600, 100};
    QString secondCloseName;  // a second "х" without action lies beneath the close button
    std::optional<Spot> secondClose;

    bool startIsCancel = false;      // Escape presses "Старт"
    bool resultButtonCursor = true;  // prefix's result button keeps the ordinary pointer
    QString resultCaption = QStringLiteral("Повідомте результат учителю");

    // The frame of four lines and the two strips.
    double frameLeft = 90;
    double titleStripWidth = 12975;
    double scoreTop = 8600;
    double line1X = 30;
    int line1Width = 7;
    double line2X = 13080;
    double frameBottom = 9600;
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

// The looks of the drill of that name; throws when there is no such drill.
const DrillLooks& drillLooks(const QString& name);
const RulesLooks& rulesLooks(const QString& name);

}  // namespace shell
