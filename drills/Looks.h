#pragma once

#include "shell/DrillLooks.h"

// Looks that several drills share.
namespace drills {

// The picture-choice and matching drills: orange "Правила" and clock, both 120 lower, and "х" at 120.
inline const shell::ShellColours kOrangeShell{.flow = platform::colour::kOrange,
                                              .rules = platform::colour::kOrange,
                                              .clock = platform::colour::kOrange,
                                              .clockTop = 720};
inline const shell::CloseButtons kCloseAt120{.place = {12600, 120}};
// Two "х" one over the other: antonim and frazeolog close with Command8 at 120 over a silent Command4 at
// 100; the matching drills the other way round.
inline const shell::CloseButtons kCloseOverSilentCommand4{
    .place = {12600, 120}, .silentName = QStringLiteral("Command4"), .silent = shell::Spot{12600, 100}};
inline const shell::CloseButtons kCommand4OverSilentClose{.name = QStringLiteral("Command4"),
                                                          .place = {12600, 100},
                                                          .silentName = QStringLiteral("Command8"),
                                                          .silent = shell::Spot{12600, 120}};

// The taller windows of the matching drills: the score panel and the frame's bottom line one row lower.
inline const shell::FrameLines kTallFrame{.scoreTop = 9600, .bottom = 10560};

inline constexpr double kTallWindow = 10620;

}  // namespace drills
