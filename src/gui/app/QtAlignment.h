#pragma once

#include "app/Alignment.h"

#include <Qt>

namespace morv::gui {

// A cell or panel alignment as Qt draws it, vertically centred.
inline Qt::Alignment toQtAlignment(HAlign align) {
    switch (align) {
    case HAlign::Left:
        return Qt::AlignLeft | Qt::AlignVCenter;
    case HAlign::Right:
        return Qt::AlignRight | Qt::AlignVCenter;
    case HAlign::Centre:
        break;
    }
    return Qt::AlignCenter;
}

} // namespace morv::gui
