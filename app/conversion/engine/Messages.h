/*
 * Fixed texts shown to the user, each built as a new QString from a literal. Each prompt has a
 * matching title function, and both failure texts share errorTitle.
 */
#pragma once

// The texts a conversion shows the user.

#include <QString>

namespace conversion::Messages {

inline QString blankCustomText() { return QStringLiteral("The custom text can not be only blanks or empty!"); }
inline QString blankCustomTextTitle() { return QStringLiteral("Information :)"); }
// Worded as a yes-or-no question about stopping a conversion.
inline QString stopQuestion() { return QStringLiteral("Do you want to stop converting?"); }
inline QString stopQuestionTitle() { return QStringLiteral("Information"); }
inline QString convertingFailed() { return QStringLiteral("Some errors have occurred in the converting process!"); }
inline QString writingFailed() { return QStringLiteral("Some errors have occurred in the writing process!"); }
inline QString errorTitle() { return QStringLiteral("Error information :O"); }
inline QString idleStatus() { return QStringLiteral("State:Idle :)"); }

} // namespace conversion::Messages
