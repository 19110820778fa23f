#include "shell/DrillRun.h"

#include <QDir>

namespace shell {

namespace {
int columnsOf(const RunValues& values)
{
    return values.columns > 0 ? values.columns : values.fields;
}
}  // namespace

DrillRun::DrillRun(RunValues values, platform::Runtime& runtime)
    : values_(std::move(values)), runtime_(runtime), table_(columnsOf(values_))
{
}

QString DrillRun::itemFilePath() const
{
    return runtime_.programFolder() + values_.itemFile;
}

void DrillRun::load(const ItemCheck& check)
{
    table_ = items::loadItemFile(itemFilePath(), values_.fields, columnsOf(values_), values_.textFields, check);
    if (!check)
        return;
    for (int row = 1; row <= values_.pickRange; ++row) {
        if (!table_.hasItem(row))
            continue;
        if (const std::optional<QString> problem = check(table_.row(row)))
            throw platform::RunError(items::itemProblem(itemFilePath(), row, table_.line(row), *problem));
    }
}

void DrillRun::pickNextRow()
{
    const std::optional<int> row = items::pickRow(table_, values_.pickRange, runtime_);
    if (!row) {
        throw platform::RunError(QStringLiteral("У файлі завдань\n«%1»\nнемає жодного завдання серед перших %2 "
                                                "записів.")
                                     .arg(QDir::toNativeSeparators(itemFilePath()),
                                          QString::number(values_.pickRange)));
    }
    currentRow_ = *row;
}

bool DrillRun::finishQuestion(int questionNumber)
{
    table_.emptyRow(currentRow_);
    return questionNumber > values_.questionLimit - 1 || !table_.anyItemIn(values_.pickRange);
}

}  // namespace shell
