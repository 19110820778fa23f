// Baseline for the start-up benchmark: the empty window of bare_window.cpp with one label of Ukrainian
// text in Liberation Serif, so that the cost of loading a font and shaping Cyrillic text shows.
#include <QApplication>
#include <QFont>
#include <QLabel>
#include <QWidget>

int main(int argc, char* argv[])
{
    QApplication app(argc, argv);
    QWidget window;
    window.setFixedSize(955, 720);
    auto* label = new QLabel(QStringLiteral("Правильно! Молодець!"), &window);
    label->setFont(QFont(QStringLiteral("Liberation Serif"), 20));
    label->move(80, 300);
    label->adjustSize();
    window.show();
    return QApplication::exec();
}
