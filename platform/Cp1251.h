#pragma once

#include <QByteArray>
#include <QString>

namespace platform {

// Item files are Windows-1251 text; the programs work in Unicode inside.
QString decodeCp1251(const QByteArray& bytes);

}  // namespace platform
