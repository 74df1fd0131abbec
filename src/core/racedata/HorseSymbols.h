#pragma once

#include "CodeTable.h"

// The horse symbols, which the JRA-VAN and KOL horse records code alike ("00" none, "01" (抽) …
// "27" (父)[外]); each service's lookup has its own default.
namespace morv {

inline constexpr CodeText kHorseSymbols[] = {
    {u"00", u""},
    {u"01", u"(抽)"},
    {u"02", u"[抽]"},
    {u"03", u"(父)"},
    {u"04", u"(市)"},
    {u"05", u"(地)"},
    {u"06", u"(外)"},
    {u"07", u"(父)(抽)"},
    {u"08", u"(父)(市)"},
    {u"09", u"(父)(地)"},
    {u"10", u"(市)(地)"},
    {u"11", u"(外)(地)"},
    {u"12", u"(父)(市)(地)"},
    {u"15", u"(招)"},
    {u"16", u"(招)(外)"},
    {u"17", u"(招)(父)"},
    {u"18", u"(招)(市)"},
    {u"19", u"(招)(父)(市)"},
    {u"20", u"(父)(外)"},
    {u"21", u"[地]"},
    {u"22", u"(外)[地]"},
    {u"23", u"(父)[地]"},
    {u"24", u"(市)[地]"},
    {u"25", u"(父)(市)[地]"},
    {u"26", u"[外]"},
    {u"27", u"(父)[外]"},
};

} // namespace morv
