#pragma once

#include <optional>
#include <QString>
#include <vector>

namespace morv {

struct Settings;

// The editor's three ways of turning ticked numbers into bets.
enum class EditorMode {
    Normal = 0,   // 通常: one bet
    AxisFlow = 1, // 軸流: the first ticked number against every partner
    Box = 2,      // BOX: every pair of the ticked numbers
};

// A check-box list of numbers: entry i stands for number i + 1.
struct NumberList {
    std::vector<bool> ticked;
    int highlighted = -1; // the entry shown as current; -1 for none
    bool enabled = true;
};

// Everything the bet editor shows. The window draws it and forwards its controls' events to the
// functions below and in KaimeEdit.h.
struct EditorState {
    // Drop-down list indexes; 0 is the heading ("not chosen"), so the index is the venue code,
    // the day, the race and the bet type number.
    int venue = 0;
    int day = 0;
    int race = 0;
    int type = 0;
    NumberList first;   // the horse, the axis or the box members
    NumberList partner; // the partners of pair bets
    EditorMode mode = EditorMode::Normal;
    bool boxEnabled = true; // the BOX mode button
    QString amount;         // the amount box
    int amountCaret = 0;
    std::optional<qsizetype> editRow; // the bet-list row loaded for "修正"
};

// The state at start: nothing chosen, mode 通常, the amount box given Money (normalised, as
// every text the box gets).
EditorState makeEditorState(Settings& settings);

// The type list was clicked on entry `type`. Win and place have no partner and no box; every
// choice refills both number lists with no entry ticked.
void chooseType(EditorState& state, int type);

// A mode button was clicked; BOX does nothing while its button is disabled.
void chooseMode(EditorState& state, EditorMode mode);

// Unticks every entry of both number lists.
void untickNumbers(EditorState& state);

} // namespace morv
