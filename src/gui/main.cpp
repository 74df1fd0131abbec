#include "app/Application.h"
#include "app/JapaneseFonts.h"

#include <QApplication>

int main(int argc, char** argv) {
    QApplication app(argc, argv);
    QApplication::setApplicationName(QStringLiteral("Morv"));
    morv::gui::installJapaneseFontSubstitutes();

    morv::gui::MessageBoxPrompt prompt;
    morv::gui::Application program(QApplication::applicationDirPath(), prompt);
    if (!program.Main())
        return 0;
    return QApplication::exec();
}
