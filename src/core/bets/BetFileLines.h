#pragma once

#include <optional>
#include <QByteArray>
#include <QString>

namespace morv {

// The lines of a bet file's bytes, each decoded when it is taken: a reader that stops early
// decodes no more than it read. Bet files are code page 932, but a file that is valid UTF-8
// (with or without a byte-order mark) is read as UTF-8, as editors on this platform write it.
// Lines end at LF, CR LF or a lone CR.
class BetFileLines {
  public:
    explicit BetFileLines(QByteArray content);

    // The next line; nothing after the last.
    std::optional<QString> next();

  private:
    QByteArray m_content;
    qsizetype m_at = 0;
    bool m_utf8 = false;
};

} // namespace morv
