#pragma once

#include <QString>

// The terminal's windows. Each is a top-level window with its own exact title; the voting-data
// question and every other message box are the window "ﾒｯｾｰｼﾞ".
namespace morv::patsim {

enum class WindowId { Login, Message, Communication, VenueGuide, Main, Vote, VoteResult, Paddock };

QString windowTitle(WindowId window);

} // namespace morv::patsim
