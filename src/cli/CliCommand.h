#pragma once

#include <functional>
#include <QString>
#include <QStringList>

// The conventions of every morv-cli command: UTF-8 output, one record per line, fields separated
// by a tab; exit 0 on success, 1 with a message on stderr when the command fails, 2 on bad usage.
namespace morv::cli {

enum ExitCode { Success = 0, Failure = 1, BadUsage = 2 };

// Prints one record: the fields joined by tabs.
void printRecord(const QStringList& fields);
// Prints one line as it is.
void printLine(const QString& line);
// Prints a note on stderr; the command goes on.
void note(const QString& message);
// Prints a message on stderr and gives Failure.
int fail(const QString& message);
// Prints the command's usage on stderr and gives BadUsage.
int badUsage(const QString& usage);

// Splits the arguments of a command that takes "--ini INI" and words: false when another option
// is given or INI is missing.
bool iniAndWords(const QStringList& args, QString& ini, QStringList& words);

struct Command {
    QString name;  // the words that select it, e.g. "settings show"
    QString usage; // its argument line, e.g. "INI"
    QString help;  // one line for --help
    // Runs with the arguments after the command's words.
    std::function<int(const QStringList& args)> run;
};

// Adds a command to the list that main() dispatches over. Each command file registers its
// commands with a static CommandRegistration.
void registerCommand(Command command);

struct CommandRegistration {
    explicit CommandRegistration(Command command) { registerCommand(std::move(command)); }
};

} // namespace morv::cli
