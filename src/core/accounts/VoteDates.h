#pragma once

#include <QDate>
#include <QString>
#include <QStringList>
#include <QStringView>

// The dates on which votes were made, from the terminal's vote index "Lg-file.jra": the date list
// of the NoteBet window, each date written "2002年01月14日".
namespace morv {

// The vote dates of the index in the PAT folder `patDir`, newest first, each once; empty when
// there is no index.
QStringList VoteDates(const QString& patDir);

// The day a vote date text ("2002年01月14日") names; invalid for any other text.
QDate VoteDateDay(QStringView text);

// The vote date text of `day`: "2002年01月14日".
QString VoteDateText(const QDate& day);

} // namespace morv
