#include "WindowId.h"

#include "pat/PatTerminal.h"

namespace morv::patsim {

QString windowTitle(WindowId window) {
    switch (window) {
    case WindowId::Login:
        return kPatLoginTitle;
    case WindowId::Message:
        return kPatMessageTitle;
    case WindowId::Communication:
        return kPatCommunicationTitle;
    case WindowId::VenueGuide:
        return kPatVenueGuideTitle;
    case WindowId::Main:
        return kPatMainTitle;
    case WindowId::Vote:
        return kPatVoteTitle;
    case WindowId::VoteResult:
        return kPatVoteResultTitle;
    case WindowId::Paddock:
        return kPatPaddockTitle;
    }
    return {};
}

} // namespace morv::patsim
