#pragma once

#include <gtest/gtest.h>
#include <QProcess>
#include <QString>
#include <QStringList>

// A program of the build run to its end, as the demo tests run the demo's generator and morv-cli.
namespace morv::test {

struct ProgramRun {
    int exitCode = -1;
    QStringList out; // the lines of its standard output, empty ones left out
    QString err;
};

inline ProgramRun run(const QString& program, const QStringList& args) {
    QProcess process;
    process.start(program, args);
    EXPECT_TRUE(process.waitForFinished(60000));
    return {process.exitCode(),
            QString::fromUtf8(process.readAllStandardOutput()).split(u'\n', Qt::SkipEmptyParts),
            QString::fromUtf8(process.readAllStandardError())};
}

} // namespace morv::test
