#include "shell/FeedbackLine.h"

#include "platform/Builders.h"

namespace shell {

using namespace platform::colour;

platform::Label* makeFeedbackLine(QWidget* parent, const FeedbackLooks& looks)
{
    platform::Label* line =
        platform::makeLabel(parent, QStringLiteral("Label7"), looks.place, looks.font, kRed, {}, Qt::AlignCenter);
    line->lower();
    return line;
}

void showVerdict(platform::Label* line, bool right, const QString& wrongText)
{
    line->setForeColor(right ? kGreen : kRed);
    line->setCaption(right ? QStringLiteral("Правильно! Молодець!") : wrongText);
}

}  // namespace shell
