#pragma once

#include <QString>

namespace morv {

// The text of the NoteBet editor, into which the odds views copy bet lines.
struct NoteBetText {
    QString text;
    // Set when bet lines were added, so the editor is shown.
    bool showRequested = false;
};

} // namespace morv
