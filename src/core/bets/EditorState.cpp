#include "EditorState.h"

#include "AmountBox.h"
#include "app/Settings.h"
#include "app/Vocabulary.h"
#include "EditorChoices.h"

namespace morv {
namespace {

bool isPairTypeIndex(int type) {
    return type == Wakuren || type == Umaren || type == Wide;
}

void refill(NumberList& list, int count) {
    list.ticked.assign(std::size_t(count), false);
    list.highlighted = -1;
}

} // namespace

EditorState makeEditorState(Settings& settings) {
    EditorState state;
    changeAmount(state, settings.Money, settings);
    return state;
}

void chooseType(EditorState& state, int type) {
    if (type == Tansho || type == Fukusho) {
        state.partner.enabled = false;
        state.mode = EditorMode::Normal;
        state.boxEnabled = false;
    } else if (isPairTypeIndex(type)) {
        state.partner.enabled = true;
        state.boxEnabled = true;
    }
    state.type = type;
    refill(state.first, editor::numberCount(type));
    refill(state.partner, editor::numberCount(type));
    if (state.mode == EditorMode::Box)
        state.partner.enabled = false;
}

void chooseMode(EditorState& state, EditorMode mode) {
    if (mode == EditorMode::Box && !state.boxEnabled)
        return;
    state.mode = mode;
    if (mode != EditorMode::Box)
        state.partner.enabled = true;
    else if (isPairTypeIndex(state.type))
        state.partner.enabled = false;
}

void untickNumbers(EditorState& state) {
    state.first.ticked.assign(state.first.ticked.size(), false);
    state.partner.ticked.assign(state.partner.ticked.size(), false);
}

} // namespace morv
