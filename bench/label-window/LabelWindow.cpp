// A second floor of the start-up: the bare main window with one label of Japanese text, so that
// the cost of loading and shaping a Japanese font is seen apart from the program's own work.
#include <QApplication>
#include <QLabel>
#include <QMainWindow>

int main(int argc, char** argv) {
    QApplication app(argc, argv);
    QMainWindow window;
    window.setCentralWidget(new QLabel(QStringLiteral("中山 11R 馬連"), &window));
    window.show();
    QCoreApplication::processEvents();
    return 0;
}
