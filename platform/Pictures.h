#pragma once

#include <QCursor>
#include <QIcon>
#include <QImage>
#include <QPixmap>
#include <QString>

namespace platform {

// A built-in picture by the resource path of its SVG source (":/pictures/x.svg"), at the given pixel size.
// The build renders each SVG at the size it states (its width and height), so the program reads pixels
// and needs no SVG renderer; a picture drawn at another size is scaled. A picture that the program does
// not hold is a run-time error that names it.
QPixmap builtInPicture(const QString& resource, int width, int height);

// A picture file of the installation (GIF, PNG, BMP, JPEG), by path; a relative path is resolved against
// the current folder. Where no file has exactly the name of the path, a file of the same folder whose name
// differs only in letter case is taken. The file is read into memory (RegularFile). A file that is missing,
// that may not be read, that is larger than the toolkit decodes, or that cannot be read whole as a picture
// is a run-time error that says which and names the path as the program tried it.
QPixmap pictureFile(const QString& path);
// The same, read into an image.
QImage readPictureFile(const QString& path);
// Only that the file is there.
void requirePictureFile(const QString& path);

// The cursor shown over buttons and menu items (32 x 32, hot spot 6 from the left and 16 from the top).
const QCursor& buttonCursor();

// The program icon shared by all programs of the suite (128 x 128).
const QIcon& programIcon();

}  // namespace platform
