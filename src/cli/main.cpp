#include "CliCommand.h"

#include <algorithm>
#include <cstdio>
#include <QCoreApplication>
#include <QTextStream>
#include <vector>

namespace morv::cli {
namespace {

std::vector<Command>& commands() {
    static std::vector<Command> list;
    return list;
}

QTextStream& out() {
    static QTextStream stream(stdout);
    stream.setEncoding(QStringConverter::Utf8);
    return stream;
}

QTextStream& err() {
    static QTextStream stream(stderr);
    stream.setEncoding(QStringConverter::Utf8);
    return stream;
}

void printHelp(QTextStream& to) {
    to << "Usage: morv-cli COMMAND ARGUMENTS\n\nCommands:\n";
    auto sorted = commands();
    std::sort(sorted.begin(), sorted.end(),
              [](const Command& a, const Command& b) { return a.name < b.name; });
    for (const Command& c : sorted)
        to << "  " << c.name << ' ' << c.usage << "\n      " << c.help << '\n';
    to.flush();
}

} // namespace

void printRecord(const QStringList& fields) {
    printLine(fields.join(u'\t'));
}

void printLine(const QString& line) {
    out() << line << '\n';
}

void note(const QString& message) {
    out().flush();
    err() << "morv-cli: " << message << '\n';
    err().flush();
}

int fail(const QString& message) {
    note(message);
    return Failure;
}

int badUsage(const QString& usage) {
    out().flush();
    err() << "usage: morv-cli " << usage << '\n';
    err().flush();
    return BadUsage;
}

bool iniAndWords(const QStringList& args, QString& ini, QStringList& words) {
    for (qsizetype i = 0; i < args.size(); ++i) {
        if (args[i] == u"--ini" && i + 1 < args.size())
            ini = args[++i];
        else if (args[i].startsWith(u"--"))
            return false;
        else
            words << args[i];
    }
    return !ini.isEmpty();
}

void registerCommand(Command command) {
    commands().push_back(std::move(command));
}

} // namespace morv::cli

int main(int argc, char** argv) {
    using namespace morv::cli;
    QCoreApplication app(argc, argv);
    const QStringList args = app.arguments().mid(1);
    if (args.isEmpty()) {
        printHelp(err());
        return BadUsage;
    }
    if (args.first() == u"--help" || args.first() == u"-h") {
        printHelp(out());
        return Success;
    }
    // The longest command name whose words begin the arguments wins ("settings show").
    const Command* chosen = nullptr;
    qsizetype chosenWords = 0;
    for (const Command& c : commands()) {
        const QStringList words = c.name.split(u' ');
        if (words.size() <= args.size() && args.mid(0, words.size()) == words &&
            words.size() > chosenWords) {
            chosen = &c;
            chosenWords = words.size();
        }
    }
    if (!chosen) {
        err() << "morv-cli: unknown command '" << args.first() << "'\n";
        printHelp(err());
        return BadUsage;
    }
    const int code = chosen->run(args.mid(chosenWords));
    out().flush();
    return code;
}
