#include "Terminal.h"

#include "YenText.h"

namespace morv::patsim {

QStringList Terminal::view(WindowId window) const {
    QStringList lines;
    switch (window) {
    case WindowId::Login:
        lines = login_.view();
        break;
    case WindowId::Message:
        if (message_)
            lines = message_->text + QStringList{QString(), message_->buttons.view()};
        break;
    case WindowId::Communication:
        lines = {QStringLiteral("センターと通信中です")};
        break;
    case WindowId::VenueGuide:
        lines = {QStringLiteral("本日の開催場"), QString()};
        for (const SaleMeeting& m : meetings_)
            lines << QStringLiteral("　%1　%2　%3")
                         .arg(m.name, m.day.date.toString(u"yyyy/MM/dd"),
                              m.saleKind == 1 ? QStringLiteral("当日発売")
                                              : QStringLiteral("前日発売"));
        lines << QString() << QStringLiteral("［ＯＫ］");
        break;
    case WindowId::Main:
        lines = main_.view();
        lines << QString() << QStringLiteral("購入限度額　") + yenText(purchasable_ * 100);
        break;
    case WindowId::Vote:
        if (voting_)
            lines = voting_->view();
        break;
    case WindowId::VoteResult:
        lines = voteResult_ + QStringList{QString(), QStringLiteral("［ＯＫ］")};
        break;
    case WindowId::Paddock:
        if (paddock_)
            lines = paddock_->view();
        break;
    }
    if (const auto refusal = lastRefusal_.find(window); refusal != lastRefusal_.end())
        lines << QString() << QStringLiteral("エラー：") + refusal->second;
    return lines;
}

} // namespace morv::patsim
