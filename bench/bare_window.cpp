// Baseline for the start-up benchmark: a Qt Widgets program that shows one empty window of the
// launcher's size and does nothing else.
#include <QApplication>
#include <QWidget>

int main(int argc, char* argv[])
{
    QApplication app(argc, argv);
    QWidget window;
    window.setFixedSize(955, 720);
    window.show();
    return QApplication::exec();
}
