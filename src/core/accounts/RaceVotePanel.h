#pragma once

#include "app/Grid.h"

// The race vote panel: the user's accepted votes on the race shown in the odds window, in its
// side panel.
namespace morv {

// Sets `panel` up as the empty race vote panel: five columns, the header row only.
void VotePanelHeader(Grid& panel);

} // namespace morv
