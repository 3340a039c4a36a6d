#pragma once

// Titles of the program's message and input boxes: the application title
// followed by what kind of message it is.

#include <QString>

namespace common {

inline QString AppTitle() { return QStringLiteral("Glyphmoor"); }

inline QString InformationTitle() { return AppTitle() + QStringLiteral(" - Information"); }

inline QString ErrorTitle() { return AppTitle() + QStringLiteral(" - Error"); }

} // namespace common
