// The floor of the program's start-up: a Qt process that shows an empty main window and ends as
// soon as it is shown, as the program does with MORV_EXIT_WHEN_SHOWN set.
#include <QApplication>
#include <QMainWindow>

int main(int argc, char** argv) {
    QApplication app(argc, argv);
    QMainWindow window;
    window.show();
    QCoreApplication::processEvents();
    return 0;
}
