#pragma once

#include <memory>

class QTranslator;

namespace morv::gui {

// Installs Qt's own Japanese texts, so that its standard dialogs (open, save, folder) and the
// buttons of its message boxes speak the program's language whatever the system's locale.
// They stay installed as long as the returned translator lives; none when Qt's translations
// are not installed.
std::unique_ptr<QTranslator> installQtJapanese();

} // namespace morv::gui
