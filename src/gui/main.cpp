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
    // For measuring start-up (scripts/side-by-side.sh): end once the main window is shown.
    if (qEnvironmentVariableIsSet("MORV_EXIT_WHEN_SHOWN"))
        return 0;
    return QApplication::exec();
}
