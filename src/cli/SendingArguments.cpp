#include "SendingArguments.h"

namespace morv::cli {

SendingArguments parseSendingArguments(const QStringList& args, const SendingOptions& options) {
    SendingArguments parsed;
    parsed.mode = options.modes.value(0);
    QStringList positional;
    for (qsizetype i = 0; i < args.size(); ++i) {
        const QString& arg = args[i];
        if (arg == u"--ini" && i + 1 < args.size()) {
            parsed.ini = args[++i];
        } else if (!options.modes.isEmpty() && arg == u"--mode" && i + 1 < args.size()) {
            parsed.mode = args[++i];
            parsed.ok = parsed.ok && options.modes.contains(parsed.mode);
        } else if (options.testMode && arg == u"--test-mode") {
            parsed.testMode = true;
        } else if (options.resendUnconfirmed && arg == u"--resend-unconfirmed") {
            parsed.resendUnconfirmed = true;
        } else if (options.buyAgain && arg == u"--buy-again") {
            parsed.buyAgain = true;
        } else if (arg.startsWith(u"--")) {
            parsed.ok = false;
        } else {
            positional.append(arg);
        }
    }
    parsed.ok = parsed.ok && positional.size() == 1 && !parsed.ini.isEmpty();
    if (parsed.ok)
        parsed.file = positional.front();
    return parsed;
}

} // namespace morv::cli
