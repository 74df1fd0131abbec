#pragma once

#include <QString>
#include <QStringList>

// The arguments of the commands that check or send a bet file: FILE --ini INI, and the options
// each command takes.
namespace morv::cli {

struct SendingArguments {
    QString file;
    QString ini;
    QString mode; // one of the command's modes; the first when none is given
    bool testMode = false;
    bool resendUnconfirmed = false;
    bool buyAgain = false;
    bool ok = true;
};

struct SendingOptions {
    QStringList modes; // the words --mode takes; none: no --mode
    bool testMode = false;
    bool resendUnconfirmed = false;
    bool buyAgain = false;
};

SendingArguments parseSendingArguments(const QStringList& args, const SendingOptions& options);

} // namespace morv::cli
