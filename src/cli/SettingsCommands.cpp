// morv-cli settings show | resave: the settings file as the program reads and writes it.
#include "CliCommand.h"

#include "app/SettingsFile.h"
#include "app/SettingsLayout.h"

namespace morv::cli {
namespace {

// A saved field as the record holds it; the PIN only as whether one is set.
QString shownValue(const Settings& settings, const SettingsLine& line) {
    if (line.kind == SettingKind::Pin)
        return settings.PassWord.trimmed().isEmpty() ? QString() : QStringLiteral("****");
    if (line.intField)
        return QString::number(settings.*line.intField);
    if (line.capField)
        return QString::number(settings.*line.capField);
    return settings.*line.textField;
}

int show(const QStringList& args) {
    if (args.size() != 1)
        return badUsage(QStringLiteral("settings show INI"));
    Settings settings;
    const SettingsFileResult loaded = LoadSettings(settings, args[0]);
    if (!loaded.ok)
        return fail(loaded.error);
    for (const SettingsLine& line : settingsLayout())
        if (line.kind != SettingKind::Verbatim && line.kind != SettingKind::Version)
            printLine(line.text.toString() + shownValue(settings, line));
    return Success;
}

int resave(const QStringList& args) {
    if (args.size() != 2)
        return badUsage(QStringLiteral("settings resave INI OUT"));
    Settings settings;
    const SettingsFileResult loaded = LoadSettings(settings, args[0]);
    if (!loaded.ok)
        return fail(loaded.error);
    const SettingsFileResult saved = SaveSettings(settings, args[1]);
    if (!saved.ok)
        return fail(saved.error);
    return Success;
}

const CommandRegistration showCommand({
    QStringLiteral("settings show"),
    QStringLiteral("INI"),
    QStringLiteral("Prints every saved setting of INI as Key=value in file order (PIN masked)."),
    show,
});

const CommandRegistration resaveCommand({
    QStringLiteral("settings resave"),
    QStringLiteral("INI OUT"),
    QStringLiteral("Loads INI and writes it to OUT as the program saves its settings."),
    resave,
});

} // namespace
} // namespace morv::cli
