#pragma once

#include "platform/Controls.h"

#include <QRectF>

namespace shell {

// The feedback line `Label7` of the drills that judge in words.
struct FeedbackLooks {
    QRectF place{150, 5520, 12735, 855};
    platform::FontSpec font{QStringLiteral("Monotype Corsiva"), 27.75, false, true};
};

platform::Label* makeFeedbackLine(QWidget* parent, const FeedbackLooks& looks);

// "Правильно! Молодець!" in green, or the wrong-answer text in red.
void showVerdict(platform::Label* line, bool right, const QString& wrongText);

}  // namespace shell
