/*
 * Picks a terminal colour depth from the environment alone. The checks run in a fixed order, so an
 * opt-out wins over any colour claim and true colour wins over a 256-colour TERM.
 */
#include "TerminalColorChoice.h"

#include <QByteArray>
#include <QtGlobal>

namespace convert {

conversion::TerminalColors DetectTerminalColors()
{
    using conversion::TerminalColors;
    const QByteArray term = qgetenv("TERM");
    if (!qEnvironmentVariableIsEmpty("NO_COLOR") || term == "dumb")
        return TerminalColors::None;
    const QByteArray colorTerm = qgetenv("COLORTERM").toLower();
    // The value is lowered first, so COLORTERM=TrueColor also counts.
    if (colorTerm == "truecolor" || colorTerm == "24bit")
        return TerminalColors::TrueColor;
    if (term.contains("256color"))
        return TerminalColors::Colors256;
    return TerminalColors::Colors16;
}

} // namespace convert
