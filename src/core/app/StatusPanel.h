#pragma once

#include "Alignment.h"

#include <QString>
#include <QStringView>
#include <vector>

namespace morv {

// One panel of a window's status bar.
struct StatusPanel {
    QString text;
    int widthTwips = 0; // 0 for a panel that takes the width the others leave
    HAlign align = HAlign::Centre;
    bool raised = false;
};

// Widths in twips written as one text of four-digit fields five characters apart
// ("0800,0600,1200"): one number per field.
std::vector<int> twipsFromText(QStringView widths);

} // namespace morv
