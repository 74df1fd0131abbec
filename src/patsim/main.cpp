// pat-sim: the simulated betting terminal that the tests and the demo drive.
//
//     pat-sim --scenario FILE [--dir FOLDER] [--journal FILE]
//     pat-sim --install FOLDER --scenario FILE [--journal FILE]
//
// See README.md for the scenario, the windows and their keys, and the journal.

#include "Journal.h"
#include "Launcher.h"
#include "Scenario.h"
#include "Terminal.h"
#include "windows/TerminalWindows.h"

#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <QApplication>
#include <QCommandLineParser>
#include <QDir>
#include <QFileInfo>
#include <QThread>
#include <string_view>

using namespace morv;
using namespace morv::patsim;

namespace {

struct Options {
    QString scenario; // absolute
    QString journal;  // absolute
    QString folder;   // absolute: the terminal's folder, or where to install the launcher
};

int fail(const QString& message) {
    std::fprintf(stderr, "pat-sim: %s\n", qPrintable(message));
    return 2;
}

QString optionOrEnvironment(const QCommandLineParser& parser, const QString& option,
                            const char* variable) {
    return parser.isSet(option) ? parser.value(option) : qEnvironmentVariable(variable);
}

// The options of the command line, with the journal beside the scenario unless told otherwise;
// none when the scenario is missing.
std::optional<Options> readOptions(const QCoreApplication& app) {
    QCommandLineParser parser;
    parser.setApplicationDescription(QStringLiteral("The simulated betting terminal."));
    parser.addHelpOption();
    parser.addOption({QStringLiteral("scenario"),
                      QStringLiteral("The scenario file (or PATSIM_SCENARIO)."),
                      QStringLiteral("file")});
    parser.addOption({QStringLiteral("dir"),
                      QStringLiteral("The terminal's folder (default: the current folder)."),
                      QStringLiteral("folder")});
    parser.addOption({QStringLiteral("journal"),
                      QStringLiteral("The journal file (or PATSIM_JOURNAL; default: "
                                     "pat-sim-journal.txt beside the scenario)."),
                      QStringLiteral("file")});
    parser.addOption({QStringLiteral("install"),
                      QStringLiteral("Write FOLDER/PAT98.exe that starts pat-sim with these "
                                     "options in that folder, then stop."),
                      QStringLiteral("folder")});
    parser.process(app);

    const QString scenario =
        optionOrEnvironment(parser, QStringLiteral("scenario"), "PATSIM_SCENARIO");
    if (scenario.isEmpty())
        return std::nullopt;
    Options options;
    options.scenario = QFileInfo(scenario).absoluteFilePath();
    const QString journal =
        optionOrEnvironment(parser, QStringLiteral("journal"), "PATSIM_JOURNAL");
    options.journal =
        QFileInfo(
            journal.isEmpty()
                ? QFileInfo(options.scenario).dir().filePath(QStringLiteral("pat-sim-journal.txt"))
                : journal)
            .absoluteFilePath();
    const QString folder =
        parser.isSet(QStringLiteral("install")) ? parser.value(QStringLiteral("install"))
        : parser.isSet(QStringLiteral("dir"))   ? parser.value(QStringLiteral("dir"))
                                                : QDir::currentPath();
    options.folder = QFileInfo(folder).absoluteFilePath();
    return options;
}

int install(const Options& options) {
    const QString launcher =
        writeLauncher(options.folder, QCoreApplication::applicationFilePath(),
                      {QStringLiteral("--scenario"), options.scenario, QStringLiteral("--journal"),
                       options.journal, QStringLiteral("--dir"), options.folder});
    if (launcher.isEmpty())
        return fail(QStringLiteral("cannot write the launcher into %1").arg(options.folder));
    std::printf("%s\n", qPrintable(launcher));
    return 0;
}

int run(QApplication& app, const Options& options) {
    Journal journal(options.journal);
    journal.write({QStringLiteral("start"), QString::number(QCoreApplication::applicationPid()),
                   options.scenario, options.folder});
    if (journal.fileFailed())
        return fail(QStringLiteral("cannot write the journal %1").arg(options.journal));
    const SystemClock clock;
    ScenarioReading reading = readScenario(options.scenario, clock.now().date());
    if (!reading.scenario) {
        journal.write({QStringLiteral("error"), QString(), QString(),
                       QStringLiteral("scenario: ") + reading.error});
        return fail(reading.error);
    }
    // A fault strikes once for the journal: a terminal started again after it goes on sound.
    for (const QStringList& entry : readJournal(options.journal))
        if (entry.value(0) == u"fault")
            reading.scenario->fault.reset();
    Terminal terminal(std::move(*reading.scenario), options.folder, journal, clock);
    // A crash ends the process at once, its windows with it; a freeze handles no event for a
    // while, so keys typed meanwhile wait in the window system's queue.
    terminal.setFaultHandler([](const ScenarioFault& fault) {
        if (fault.what == ScenarioFault::What::Crash)
            std::_Exit(3);
        QThread::msleep(ulong(fault.freezeMs));
    });
    TerminalWindows windows(terminal, [] { QCoreApplication::quit(); });
    windows.start();
    return app.exec();
}

} // namespace

int main(int argc, char** argv) {
    // Installing the launcher needs no display.
    const bool installing = std::any_of(argv + 1, argv + argc, [](const char* argument) {
        return std::string_view(argument).starts_with("--install");
    });
    if (installing) {
        const QCoreApplication app(argc, argv);
        const std::optional<Options> options = readOptions(app);
        return options ? install(*options) : fail(QStringLiteral("no scenario: give --scenario"));
    }
    QApplication app(argc, argv);
    const std::optional<Options> options = readOptions(app);
    return options ? run(app, *options) : fail(QStringLiteral("no scenario: give --scenario"));
}
