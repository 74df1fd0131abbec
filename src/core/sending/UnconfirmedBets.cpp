#include "UnconfirmedBets.h"

#include "app/RegularFile.h"

#include <algorithm>
#include <QFile>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>

namespace morv {
namespace {

// The file holds a few submissions of at most 50 bets; anything far larger is not ours.
constexpr qint64 kMostFileBytes = 4 * 1024 * 1024;

QJsonObject toJson(const UnconfirmedBet& bet) {
    return {{u"meeting"_qs, bet.meeting}, {u"race"_qs, bet.race},     {u"type"_qs, bet.type},
            {u"first"_qs, bet.first},     {u"second"_qs, bet.second}, {u"venue"_qs, bet.key.venue},
            {u"units"_qs, bet.key.units}};
}

UnconfirmedBet betFromJson(const QJsonObject& o) {
    UnconfirmedBet bet;
    bet.meeting = o[u"meeting"].toString();
    bet.race = o[u"race"].toInt();
    bet.type = o[u"type"].toInt();
    bet.first = o[u"first"].toInt();
    bet.second = o[u"second"].toInt();
    bet.key = {o[u"venue"].toInt(), bet.race, bet.type, bet.first, bet.second, o[u"units"].toInt()};
    return bet;
}

QJsonObject toJson(const UnconfirmedSubmission& submission) {
    QJsonObject logs;
    for (const auto& [name, print] : submission.logsBefore)
        logs[name] = QString::fromLatin1(print.toHex());
    QJsonArray bets;
    for (const UnconfirmedBet& bet : submission.bets)
        bets.append(toJson(bet));
    return {{u"typedAt"_qs, submission.typedAt.toString(Qt::ISODate)},
            {u"logsBefore"_qs, logs},
            {u"bets"_qs, bets}};
}

UnconfirmedSubmission submissionFromJson(const QJsonObject& o) {
    UnconfirmedSubmission submission;
    submission.typedAt = QDateTime::fromString(o[u"typedAt"].toString(), Qt::ISODate);
    const QJsonObject logs = o[u"logsBefore"].toObject();
    for (auto it = logs.begin(); it != logs.end(); ++it)
        submission.logsBefore[it.key()] = QByteArray::fromHex(it.value().toString().toLatin1());
    for (const QJsonValue& bet : o[u"bets"].toArray())
        submission.bets.push_back(betFromJson(bet.toObject()));
    return submission;
}

} // namespace

UnconfirmedBets::UnconfirmedBets(QString path) : m_path(std::move(path)) {}

bool UnconfirmedBets::load(const QDate& today, QString* error) {
    m_submissions.clear();
    if (m_path.isEmpty())
        return true;
    const RegularFileRead read = readRegularFile(m_path, kMostFileBytes);
    if (!read.exists)
        return true;
    if (!read.ok()) {
        if (error)
            *error = read.error;
        return false;
    }
    QJsonParseError parse;
    const QJsonDocument document = QJsonDocument::fromJson(read.bytes, &parse);
    if (parse.error != QJsonParseError::NoError || !document.isArray()) {
        if (error)
            *error = QStringLiteral("%1 が壊れています: %2").arg(m_path, parse.errorString());
        return false;
    }
    for (const QJsonValue& value : document.array()) {
        UnconfirmedSubmission submission = submissionFromJson(value.toObject());
        if (!submission.typedAt.isValid() || submission.typedAt.date() >= today.addDays(-1))
            m_submissions.push_back(std::move(submission));
    }
    return true;
}

bool UnconfirmedBets::holds(const UnconfirmedBet& bet) const {
    for (const UnconfirmedSubmission& submission : m_submissions)
        for (const UnconfirmedBet& kept : submission.bets)
            if (kept.isSameBetAs(bet))
                return true;
    return false;
}

bool UnconfirmedBets::add(UnconfirmedSubmission submission, QString* error) {
    m_submissions.push_back(std::move(submission));
    return save(error);
}

SettledBets UnconfirmedBets::settle(const QString& folder, QString* error) {
    SettledBets settled;
    bool changed = false;
    for (auto it = m_submissions.begin(); it != m_submissions.end();) {
        std::vector<PurchaseKey> keys;
        for (const UnconfirmedBet& bet : it->bets)
            keys.push_back(bet.key);
        const std::vector<PurchaseState> states = SettlePurchases(folder, it->logsBefore, keys);
        if (!states.empty() && states.front() == PurchaseState::Unsettled) {
            ++it;
            continue;
        }
        for (std::size_t i = 0; i < states.size(); ++i)
            (states[i] == PurchaseState::Bought ? settled.bought : settled.notBought)
                .push_back(it->bets[i]);
        it = m_submissions.erase(it);
        changed = true;
    }
    if (changed)
        save(error);
    return settled;
}

bool UnconfirmedBets::release(const std::vector<UnconfirmedBet>& named, QString* error) {
    for (UnconfirmedSubmission& submission : m_submissions) {
        std::erase_if(submission.bets, [&](const UnconfirmedBet& bet) {
            return std::any_of(named.begin(), named.end(),
                               [&](const UnconfirmedBet& n) { return bet.isSameBetAs(n); });
        });
    }
    std::erase_if(m_submissions, [](const UnconfirmedSubmission& s) { return s.bets.empty(); });
    return save(error);
}

bool UnconfirmedBets::save(QString* error) const {
    if (m_path.isEmpty())
        return true;
    if (m_submissions.empty()) {
        if (!QFile::exists(m_path) || QFile::remove(m_path))
            return true;
        if (error)
            *error = QStringLiteral("%1 を消せません").arg(m_path);
        return false;
    }
    QJsonArray submissions;
    for (const UnconfirmedSubmission& submission : m_submissions)
        submissions.append(toJson(submission));
    const QString failed = writeRegularFile(m_path, QJsonDocument(submissions).toJson());
    if (failed.isEmpty())
        return true;
    if (error)
        *error = QStringLiteral("書けません: %1").arg(failed);
    return false;
}

} // namespace morv
