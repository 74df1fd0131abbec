#include "app/Application.h"
#include "app/JapaneseFonts.h"
#include "app/QtJapanese.h"

#include <QApplication>
#include <QTranslator>

int main(int argc, char** argv) {
    QApplication app(argc, argv);
    QApplication::setApplicationName(QStringLiteral("Morv"));
    morv::gui::installJapaneseFontSubstitutes();
    const auto qtJapanese = morv::gui::installQtJapanese();

    morv::gui::MessageBoxPrompt prompt;
    morv::gui::Application program(QApplication::applicationDirPath(), prompt);
    if (!program.Main())
        return 0;
    return QApplication::exec();
}
