#pragma once

#include "BetRowStore.h"
#include "BetWordScan.h"

#include <optional>
#include <QString>
#include <QStringList>
#include <QStringView>

namespace morv {

// The two line formats of hand-written bet files: words separated by blanks (BET) or by
// commas (CSV). Only BET expands flows (1-2,5,7) and boxes (2-4-6) into several bets.
enum class BetTextFormat { Bet, Csv };

// The most bets the list takes from one BET or CSV file.
inline constexpr std::size_t kBetTextRecordLimit = 899;

// Reads the lines of a BET or CSV file one after another. Venue, day, race and type carry over
// from line to line, so a line may give only some of the words; horses, odds and amount belong
// to their line alone.
class BetTextReader {
  public:
    explicit BetTextReader(BetTextFormat format) : m_format(format) {}

    // Adds the bets of one line to `store`; once it is full they are only counted. A line handed
    // over (moved) is upper-cased in place.
    void readLine(QString line, BetRowStore& store);

  private:
    // What a word may be, by its first character.
    enum class Lead { Venue, Type, Number, Other };
    static Lead leadOf(QStringView word);

    // A word of a line in half-width form; for an accepted word, the name it stands for, which
    // the fields it sets share.
    struct Word {
        QStringView text;
        const QString* name = nullptr;
        WordMarks marks;
        Lead lead = Lead::Other;

        // A name lives as long as the program, without a count of references: its copy shares its
        // characters, and costs nothing in each record that holds it.
        QString toString() const { return name ? *name : text.toString(); }
    };

    // The words that belong to one line, viewed in the line while it is read.
    struct LineWords {
        explicit LineWords(QStringView line) : line(line) {}

        QStringView line;
        QStringView horses;
        // A word read while the type named one horse: it becomes the horses when its value is
        // 1 to 18, which is read only once no later word of the line could replace it.
        QStringView horseNumber;
        QStringView odds;
        QStringView amount;
        qsizetype dayTextFrom = -1;  // where the day text starts in the line, when a kai set it
        bool venueGiven = false;     // a venue word was read: the meeting is made anew
        QStringList halfWidthCopies; // narrowed words, which the views above may point into
        std::optional<qsizetype> lastDay; // where the last 日 is, once a kai word asked

        // Whether 日 follows `from` anywhere in the line. A kai word asks it: the last 日, looked
        // for once, answers for all.
        bool dayFollows(qsizetype from);

        // The word as it is read: in half-width form (the word itself, or a narrowed copy kept
        // with the line), or the name it stands for, with its marks.
        Word wordOf(const ScannedWord& word);
        // Takes the waiting horse number as the horses when its value is a horse's.
        void settleHorseNumber();
    };

    void readWord(const Word& word, qsizetype restFrom, LineWords& line);
    void setType(const Word& word);
    void setRace(QStringView word);
    void storeBets(const LineWords& line, BetRowStore& store);

    BetTextFormat m_format;
    BetWordScan m_scan;
    QString m_venue;
    QString m_dayText;
    // The cells the line's bets share, each bet's row a copy of it: the meeting of venue and day
    // (made when either changes), the race word less its last character (11R → 11) and the
    // type carry over from line to line; odds and amount are the line's own.
    BetRow m_shared;
    bool m_hasRace = false;
    bool m_singleHorse = false; // the type is win or place
};

} // namespace morv
