#include "Terminal.h"

#include "app/Vocabulary.h"
#include "KeyHasNoUse.h"
#include "pat/PatNames.h"
#include "PatVoteLogWriter.h"
#include "YenText.h"

#include <algorithm>
#include <utility>

namespace morv::patsim {
namespace {

ButtonRow okButton() {
    return ButtonRow({QStringLiteral("ＯＫ")}, 0, QString(), 0);
}

} // namespace

Terminal::Terminal(Scenario scenario, const QString& folder, Journal& journal, const Clock& clock)
    : scenario_(std::move(scenario)), meetings_(saleMeetings(scenario_, clock.now().date())),
      files_(folder), journal_(journal), clock_(clock) {
    const DaySpending spent = files_.spending(clock_.now().date());
    purchasable_ = std::max<qint64>(scenario_.purchasable - spent.units, 0);
    betsToday_ = spent.bets;
}

void Terminal::start() {
    open(WindowId::Login);
}

// Windows ---------------------------------------------------------------------------------------

bool Terminal::isOpen(WindowId window) const {
    return std::find(windows_.begin(), windows_.end(), window) != windows_.end();
}

void Terminal::open(WindowId window) {
    if (isOpen(window)) {
        raise(window);
        return;
    }
    windows_.push_back(window);
    journal_.write({QStringLiteral("shown"), windowTitle(window)});
}

void Terminal::close(WindowId window) {
    const auto found = std::find(windows_.begin(), windows_.end(), window);
    if (found == windows_.end())
        return;
    windows_.erase(found);
    lastRefusal_.erase(window);
    journal_.write({QStringLiteral("closed"), windowTitle(window)});
}

void Terminal::raise(WindowId window) {
    const auto found = std::find(windows_.begin(), windows_.end(), window);
    if (found != windows_.end())
        std::rotate(found, found + 1, windows_.end());
}

void Terminal::quit() {
    journal_.write({QStringLiteral("quit")});
    while (!windows_.empty())
        close(windows_.back());
    quit_ = true;
}

std::optional<WindowId> Terminal::modalWindow() const {
    for (auto w = windows_.rbegin(); w != windows_.rend(); ++w)
        if (*w == WindowId::Communication || *w == WindowId::Message || *w == WindowId::VoteResult)
            return *w;
    return std::nullopt;
}

void Terminal::refuse(WindowId window, const Key& key, const QString& reason) {
    // What is typed into the log-in window is never written down.
    const bool secret = window == WindowId::Login && key.code == Key::Code::Character;
    journal_.write({QStringLiteral("error"), windowTitle(window),
                    secret ? QStringLiteral("*") : key.notation(), reason});
    lastRefusal_[window] = reason;
}

void Terminal::fileError(const std::exception& e) {
    journal_.write(
        {QStringLiteral("error"), QString(), QString(), QString::fromLocal8Bit(e.what())});
}

void Terminal::wrote(const QString& name) {
    journal_.write({QStringLiteral("file"), name});
}

// Keys ------------------------------------------------------------------------------------------

void Terminal::press(WindowId window, const Key& key) {
    if (quit_ || !isOpen(window))
        return;
    raise(window);
    lastRefusal_.erase(window);
    if (const std::optional<WindowId> modal = modalWindow(); modal && *modal != window) {
        refuse(window, key, QStringLiteral("「%1」が開いています").arg(windowTitle(*modal)));
        return;
    }
    if (key.code == Key::Code::F4 && key.alt) {
        closeRequested(window);
        return;
    }
    switch (window) {
    case WindowId::Login:
        return pressLogin(key);
    case WindowId::Message:
        return pressMessage(key);
    case WindowId::Communication:
        return refuse(window, key, QStringLiteral("通信中です"));
    case WindowId::VenueGuide:
        return pressVenueGuide(key);
    case WindowId::Main:
        return pressMain(key);
    case WindowId::Vote:
        return pressVote(key);
    case WindowId::VoteResult:
        return pressVoteResult(key);
    case WindowId::Paddock:
        return pressPaddock(key);
    }
}

void Terminal::closeRequested(WindowId window) {
    if (quit_ || !isOpen(window))
        return;
    switch (window) {
    case WindowId::Login:
        return quit();
    case WindowId::Main:
        return askToQuit();
    case WindowId::Vote:
        if (voting_->step() != VotingScreen::Step::Sending) {
            close(WindowId::Vote);
            voting_.reset();
        }
        return;
    case WindowId::Paddock:
        close(WindowId::Paddock);
        paddock_.reset();
        return;
    case WindowId::Message:
        return pressMessage(Key::named(Key::Code::Escape));
    case WindowId::VenueGuide:
    case WindowId::VoteResult:
        return press(window, Key::named(Key::Code::Enter));
    case WindowId::Communication:
        return;
    }
}

void Terminal::pressLogin(const Key& key) {
    const LoginScreen::Reply reply = login_.press(key);
    if (const auto* refused = std::get_if<LoginScreen::Refused>(&reply))
        refuse(WindowId::Login, key, refused->reason);
    else if (std::holds_alternative<LoginScreen::LogIn>(reply))
        logIn(key);
    else if (std::holds_alternative<LoginScreen::Quit>(reply))
        quit();
}

void Terminal::logIn(const Key& key) {
    const bool accepted = login_.number() == scenario_.subscriber && login_.pin() == scenario_.pin;
    journal_.write({QStringLiteral("login"), QString(login_.number().size(), u'*'),
                    accepted ? QStringLiteral("accepted") : QStringLiteral("refused")});
    if (!accepted) {
        const QString reason = QStringLiteral("加入者番号または暗証番号が違います");
        refuse(WindowId::Login, key, reason);
        showMessage(MessagePurpose::LoginRefused, {reason}, okButton());
        return;
    }
    close(WindowId::Login);
    writeMeetingFiles();
    try {
        wrote(files_.writeNumberFile(scenario_.subscriber));
    } catch (const std::exception& e) {
        fileError(e);
    }
    askForVotingData();
}

void Terminal::pressMessage(const Key& key) {
    const ButtonRow::Reply reply = message_->buttons.press(key);
    if (const auto* refused = std::get_if<ButtonRow::Refused>(&reply))
        refuse(WindowId::Message, key, refused->reason);
    else if (const auto* pushed = std::get_if<ButtonRow::Pushed>(&reply))
        answer(message_->purpose, pushed->button);
}

void Terminal::answer(MessagePurpose purpose, int button) {
    const bool yes = button == 1;
    switch (purpose) {
    case MessagePurpose::LoginRefused:
        closeMessage();
        login_.startAgain();
        return;
    case MessagePurpose::VotingDataQuestion:
        if (yes) {
            message_.emplace(Message{
                MessagePurpose::VotingDataStart,
                {QStringLiteral("センターと通信して投票要項を取得します")},
                ButtonRow({QStringLiteral("中止"), QStringLiteral("開始")}, 0, QString(), 0)});
            return;
        }
        [[fallthrough]];
    case MessagePurpose::VotingDataStart:
        closeMessage();
        journal_.write(
            {QStringLiteral("question"), yes ? QStringLiteral("fetch") : QStringLiteral("no")});
        if (yes)
            startCommunication(Communication::VotingData);
        else
            showVenueGuide();
        return;
    case MessagePurpose::Exit:
        // はい comes first, as the box lists it.
        if (button == 0)
            quit();
        else
            closeMessage();
        return;
    case MessagePurpose::Balance:
        closeMessage();
        return;
    case MessagePurpose::VoteAccepted:
        closeMessage();
        open(WindowId::VoteResult);
        return;
    case MessagePurpose::VoteRefused:
        closeMessage();
        if (voting_)
            voting_->submissionEnded(false);
        return;
    case MessagePurpose::MissingFiles:
        closeMessage();
        writeMissingFiles();
        return;
    }
}

void Terminal::pressVenueGuide(const Key& key) {
    if (!key.is(Key::Code::Enter))
        return refuse(WindowId::VenueGuide, key, kKeyHasNoUse);
    close(WindowId::VenueGuide);
    open(WindowId::Main);
    openVoting();
}

void Terminal::pressMain(const Key& key) {
    const MainScreen::Reply reply = main_.press(key);
    if (const auto* refused = std::get_if<MainScreen::Refused>(&reply))
        return refuse(WindowId::Main, key, refused->reason);
    const auto* pushed = std::get_if<MainScreen::Pushed>(&reply);
    if (!pushed)
        return;
    switch (pushed->button) {
    case MainScreen::Button::Vote:
        return openVoting();
    case MainScreen::Button::Paddock:
        return openPaddock();
    case MainScreen::Button::Balance:
        return showMessage(MessagePurpose::Balance,
                           {QStringLiteral("購入限度額　") + yenText(purchasable_ * 100),
                            QStringLiteral("口座残高　　") + yenText(scenario_.bankBalance)},
                           okButton());
    case MainScreen::Button::Quit:
        return askToQuit();
    }
}

void Terminal::pressVote(const Key& key) {
    const VotingScreen::Reply reply = voting_->press(key);
    if (const auto* refused = std::get_if<VotingScreen::Refused>(&reply)) {
        refuse(WindowId::Vote, key, refused->reason);
    } else if (const auto* registered = std::get_if<VotingScreen::Registered>(&reply)) {
        journal_.write(QStringList{QStringLiteral("bet")} + betFields(registered->bet));
    } else if (const auto* removed = std::get_if<VotingScreen::Removed>(&reply)) {
        for (const Bet& bet : removed->bets)
            journal_.write(QStringList{QStringLiteral("removed")} + betFields(bet));
    } else if (std::holds_alternative<VotingScreen::Submitted>(reply)) {
        journal_.write({QStringLiteral("submit"), QString::number(voting_->entries().size()),
                        QString::number(voting_->totalYen())});
        startCommunication(Communication::Vote);
    } else if (std::holds_alternative<VotingScreen::Cancelled>(reply)) {
        journal_.write({QStringLiteral("cancelled"), QString::number(voting_->entries().size()),
                        QString::number(voting_->totalYen())});
    } else if (std::holds_alternative<VotingScreen::CloseWindow>(reply)) {
        close(WindowId::Vote);
        voting_.reset();
    }
}

void Terminal::pressVoteResult(const Key& key) {
    if (key.is(Key::Code::Enter) || key.is(Key::Code::Escape))
        closeVoteResult();
    else
        refuse(WindowId::VoteResult, key, kKeyHasNoUse);
}

void Terminal::pressPaddock(const Key& key) {
    const PaddockScreen::Reply reply = paddock_->press(key);
    if (const auto* refused = std::get_if<PaddockScreen::Refused>(&reply)) {
        refuse(WindowId::Paddock, key, refused->reason);
    } else if (const auto* marked = std::get_if<PaddockScreen::Marked>(&reply)) {
        const DataRequest& r = marked->request;
        journal_.write({marked->marked ? QStringLiteral("request") : QStringLiteral("unrequest"),
                        meetings_.at(size_t(r.meeting)).name, QString::number(r.race),
                        dataKindName(r.kind)});
    } else if (const auto* save = std::get_if<PaddockScreen::Save>(&reply)) {
        if (save->receive)
            startCommunication(Communication::Paddock);
        else
            saveData(false);
    } else if (std::holds_alternative<PaddockScreen::CloseWindow>(reply)) {
        close(WindowId::Paddock);
        paddock_.reset();
    }
}

// Steps -----------------------------------------------------------------------------------------

void Terminal::showMessage(MessagePurpose purpose, QStringList text, ButtonRow buttons) {
    message_.emplace(Message{purpose, std::move(text), std::move(buttons)});
    open(WindowId::Message);
}

void Terminal::closeMessage() {
    message_.reset();
    close(WindowId::Message);
}

void Terminal::askToQuit() {
    showMessage(MessagePurpose::Exit, {QStringLiteral("終了しますか")},
                ButtonRow({QStringLiteral("はい(Y)"), QStringLiteral("いいえ(N)")}, 1,
                          QStringLiteral("yn"), 1));
}

void Terminal::askForVotingData() {
    ++question_;
    showMessage(MessagePurpose::VotingDataQuestion,
                {QStringLiteral("投票要項を取得しますか"),
                 QStringLiteral("（%1秒お答えがなければ「いいえ」で進みます）")
                     .arg((scenario_.questionTimeoutMs + 999) / 1000)},
                ButtonRow({QStringLiteral("いいえ"), QStringLiteral("はい")}, 0, QString(), 0));
    const int timer = nextTimer_++;
    timers_[timer] = Timer{std::nullopt, question_};
    timerRequests_.push_back({timer, scenario_.questionTimeoutMs});
}

void Terminal::showVenueGuide() {
    try {
        wrote(files_.writeVenueGuide(meetings_));
    } catch (const std::exception& e) {
        fileError(e);
    }
    open(WindowId::VenueGuide);
}

void Terminal::openVoting() {
    if (!voting_)
        voting_.emplace(meetings_);
    voting_->setPurchasable(purchasable_);
    open(WindowId::Vote);
}

void Terminal::openPaddock() {
    if (!paddock_)
        paddock_.emplace(meetings_);
    open(WindowId::Paddock);
}

void Terminal::startCommunication(Communication communication) {
    open(WindowId::Communication);
    const int timer = nextTimer_++;
    timers_[timer] = Timer{communication, 0};
    const int ms = communication == Communication::Vote
                       ? scenario_.voteCommunicationMs.value_or(scenario_.communicationMs)
                       : scenario_.communicationMs;
    timerRequests_.push_back({timer, ms});
    if (communication == Communication::Vote)
        faultAt(ScenarioFault::When::Communicating);
}

void Terminal::faultAt(ScenarioFault::When when) {
    if (!scenario_.fault || scenario_.fault->when != when || faultStruck_)
        return;
    faultStruck_ = true;
    const ScenarioFault& fault = *scenario_.fault;
    journal_.write({QStringLiteral("fault"),
                    fault.what == ScenarioFault::What::Crash ? QStringLiteral("crash")
                                                             : QStringLiteral("freeze"),
                    QString::number(fault.freezeMs)});
    if (faultHandler_)
        faultHandler_(fault);
}

bool Terminal::refusesBet(const Bet& bet) const {
    const ScenarioMeeting& meeting = scenario_.meetings.at(size_t(bet.meeting));
    const auto race = meeting.races.find(bet.race);
    return race != meeting.races.end() && race->second.refusesBets;
}

std::vector<Terminal::TimerRequest> Terminal::takeTimerRequests() {
    return std::exchange(timerRequests_, {});
}

void Terminal::timerElapsed(int timer) {
    const auto found = timers_.find(timer);
    if (found == timers_.end() || quit_)
        return;
    const Timer elapsed = found->second;
    timers_.erase(found);
    if (elapsed.communication) {
        close(WindowId::Communication);
        endCommunication(*elapsed.communication);
        return;
    }
    const bool stillAsking = message_ && elapsed.question == question_ &&
                             (message_->purpose == MessagePurpose::VotingDataQuestion ||
                              message_->purpose == MessagePurpose::VotingDataStart);
    if (!stillAsking)
        return;
    closeMessage();
    journal_.write({QStringLiteral("question"), QStringLiteral("timeout")});
    showVenueGuide();
}

void Terminal::endCommunication(Communication communication) {
    switch (communication) {
    case Communication::VotingData:
        writeMeetingFiles();
        showVenueGuide();
        return;
    case Communication::Vote:
        finishVote();
        return;
    case Communication::Paddock:
        saveData(true);
        return;
    }
}

void Terminal::finishVote() {
    const std::vector<Bet> bets = voting_->entries();
    std::vector<bool> accepted;
    qint64 units = 0;
    for (const Bet& bet : bets) {
        accepted.push_back(!refusesBet(bet));
        units += accepted.back() ? bet.units : 0;
    }
    if (units > purchasable_) {
        const QString reason = QStringLiteral("購入限度額を超えています");
        journal_.write({QStringLiteral("refused"), reason});
        showMessage(MessagePurpose::VoteRefused, {reason}, okButton());
        return;
    }
    purchasable_ -= units;
    betsToday_ += int(bets.size());
    voting_->setPurchasable(purchasable_);
    const int remainingBets = std::max(kBetsPerDay - betsToday_, 0);
    QString log;
    try {
        log = files_.writeVoteLog(meetings_, bets, accepted, clock_.now(), remainingBets,
                                  purchasable_);
        wrote(log);
        wrote(test::kVoteIndexFileName);
    } catch (const std::exception& e) {
        fileError(e);
    }
    journal_.write({QStringLiteral("accepted"), log, QString::number(bets.size()),
                    QString::number(units * 100)});
    faultAt(ScenarioFault::When::Accepted);
    voteResult_ = {QStringLiteral("投票を受け付けました"),
                   QString(),
                   QStringLiteral("件数　　　　%1件").arg(bets.size()),
                   QStringLiteral("合計金額　　") + yenText(units * 100),
                   QStringLiteral("購入限度額　") + yenText(purchasable_ * 100),
                   QStringLiteral("残り　　　　%1枚").arg(remainingBets)};
    showMessage(MessagePurpose::VoteAccepted, {QStringLiteral("投票を受け付けました")}, okButton());
}

void Terminal::closeVoteResult() {
    close(WindowId::VoteResult);
    if (voting_)
        voting_->submissionEnded(true);
}

void Terminal::saveData(bool received) {
    const std::vector<DataRequest> requests = paddock_->requests();
    journal_.write({QStringLiteral("save"),
                    paddock_->appends() ? QStringLiteral("追加") : QStringLiteral("新規"),
                    received ? QStringLiteral("受信") : QStringLiteral("保存"),
                    QString::number(requests.size())});
    for (const DataRequest& r : requests) {
        const ScenarioRace& race = scenario_.meetings.at(size_t(r.meeting)).races.at(r.race);
        try {
            if (const std::optional<QString> name = files_.writeRaceData(race, r.kind))
                wrote(*name);
            else
                journal_.write({QStringLiteral("unavailable"), meetings_.at(size_t(r.meeting)).name,
                                QString::number(r.race), dataKindName(r.kind)});
        } catch (const std::exception& e) {
            fileError(e);
        }
    }
    paddock_->clearRequests();
    if (received)
        askForMissingFiles();
}

// After talking to the centre the data-save window creates its own two files when either is
// missing, both after one notice: however quickly its notice is answered, the next look into the
// folder finds nothing left to ask for.
void Terminal::askForMissingFiles() {
    if (!files_.exists(kTitleFile) || !files_.exists(kOj6File))
        showMessage(MessagePurpose::MissingFiles, {QStringLiteral("番組情報を保存します")},
                    okButton());
}

void Terminal::writeMissingFiles() {
    try {
        if (!files_.exists(kTitleFile))
            wrote(files_.writeTitleFile(meetings_));
        if (!files_.exists(kOj6File))
            wrote(files_.writeOj6File());
    } catch (const std::exception& e) {
        fileError(e);
    }
}

void Terminal::writeMeetingFiles() {
    try {
        for (const QString& name :
             files_.writeMeetingInfo(meetings_, purchasable_, scenario_.bankBalance))
            wrote(name);
    } catch (const std::exception& e) {
        fileError(e);
    }
}

QStringList Terminal::betFields(const Bet& bet) const {
    return {meetings_.at(size_t(bet.meeting)).name, QString::number(bet.race),
            BetTypeName(bet.type), numbersText(bet), QString::number(bet.yen())};
}

} // namespace morv::patsim
