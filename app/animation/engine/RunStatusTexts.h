#pragma once

// What a run reports to its host's status line. The window shows it in the
// user's language; the command-line animator loads no translation and
// keeps it English.

#include <QCoreApplication>
#include <QString>

namespace animation::RunStatusTexts {

inline QString makingFrame(int number)
{
    return QCoreApplication::translate("frmASCAniMaker", "Making frame %1 ...").arg(number);
}
inline QString finished() { return QCoreApplication::translate("frmASCAniMaker", "Finish!"); }

} // namespace animation::RunStatusTexts
