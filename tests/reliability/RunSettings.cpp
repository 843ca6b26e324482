/*
 * Decides a run's seed and length from environment variables: a soak count that parses and is
 * positive wins over the ordinary count, and text that does not parse counts as unset.
 */
#include "RunSettings.h"

#include <QRandomGenerator>
#include <QString>
#include <QtGlobal>

namespace reliability {

namespace {
constexpr long long kOrdinaryRun = 20000;
} // namespace

RunSettings RunSettings::fromEnvironment() {
    RunSettings settings;
    bool ok = false;
    settings.seed = qEnvironmentVariable("TONARIK_RANDOM_SEED").toULongLong(&ok);
    // The parse result decides, not the value, so a seed of 0 still counts as given.
    settings.seedGiven = ok;
    if (!ok)
        settings.seed = QRandomGenerator::system()->generate64();

    settings.actions = qEnvironmentVariable("TONARIK_SOAK_ACTIONS").toLongLong(&ok);
    settings.soak = ok && settings.actions > 0;
    if (!settings.soak) {
        settings.actions = qEnvironmentVariable("TONARIK_RANDOM_ACTIONS").toLongLong(&ok);
        if (!ok || settings.actions <= 0)
            settings.actions = kOrdinaryRun;
    }
    return settings;
}

} // namespace reliability
