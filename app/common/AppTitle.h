#pragma once

// Titles of the program's message and input boxes: the application title
// followed by what kind of message it is.

#include <QCoreApplication>
#include <QString>

namespace common {

inline QString AppTitle() { return QStringLiteral("Glyphmoor"); }

inline QString InformationTitle() { return QCoreApplication::translate("common", "%1 - Information").arg(AppTitle()); }

inline QString ErrorTitle() { return QCoreApplication::translate("common", "%1 - Error").arg(AppTitle()); }

} // namespace common
