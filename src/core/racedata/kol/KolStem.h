#pragma once

#include <QByteArrayView>
#include <QString>

// The stem of a meeting day's KOL files: the KOL venue name followed by YYYYMMDD (東京20020105).
namespace morv {

// The stem a line opened by a KOL race key names: the venue name of its venue code and its date
// as stored. A code the venue table does not list leaves the date alone.
QString KolStemOfLine(QByteArrayView line);

} // namespace morv
