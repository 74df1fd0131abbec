#pragma once

#include <gtest/gtest.h>
#include <QProcess>
#include <QString>
#include <QStringList>

namespace morv::test {

// What one run of the built morv-cli printed and how it ended.
struct CliRun {
    int exitCode = -1;
    QStringList out; // stdout lines
    QString err;
};

inline CliRun morvCli(const QStringList& args) {
    QProcess process;
    process.start(QStringLiteral(MORV_CLI_PATH), args);
    EXPECT_TRUE(process.waitForFinished(10000));
    CliRun run;
    run.exitCode = process.exitCode();
    run.out = QString::fromUtf8(process.readAllStandardOutput()).split(u'\n', Qt::SkipEmptyParts);
    run.err = QString::fromUtf8(process.readAllStandardError());
    return run;
}

} // namespace morv::test
