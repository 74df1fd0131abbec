#include "Key.h"

namespace morv::patsim {

QString Key::notation() const {
    QString name;
    switch (code) {
    case Code::Character:
        name = QString(character);
        break;
    case Code::Enter:
        name = QStringLiteral("{ENTER}");
        break;
    case Code::Tab:
        name = QStringLiteral("{TAB}");
        break;
    case Code::Backtab:
        name = QStringLiteral("+{TAB}");
        break;
    case Code::Escape:
        name = QStringLiteral("{ESC}");
        break;
    case Code::Backspace:
        name = QStringLiteral("{BS}");
        break;
    case Code::Left:
        name = QStringLiteral("{LEFT}");
        break;
    case Code::Right:
        name = QStringLiteral("{RIGHT}");
        break;
    case Code::Up:
        name = QStringLiteral("{UP}");
        break;
    case Code::Down:
        name = QStringLiteral("{DOWN}");
        break;
    case Code::F4:
        name = QStringLiteral("{F4}");
        break;
    case Code::Other:
        name = QStringLiteral("{?}");
        break;
    }
    return alt ? u'%' + name : name;
}

} // namespace morv::patsim
