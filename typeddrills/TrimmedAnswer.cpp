/*
 * Trims an answer by moving two indices inward past spaces and copying the rest.
 */
#include "typeddrills/TrimmedAnswer.h"

namespace typeddrills {

QString trimmedAnswer(const QString& typed)
{
    qsizetype first = 0;
    qsizetype end = typed.size();
    while (first < end && typed[first] == u' ')
        ++first;
    // The end > first bound makes "   " give "".
    while (end > first && typed[end - 1] == u' ')
        --end;
    return typed.mid(first, end - first);
}

}  // namespace typeddrills
