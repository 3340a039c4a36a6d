#pragma once

// Fixed texts of the image editor window.

#include <QString>

namespace imageeditor {

inline const QString kStateIdle = QStringLiteral("State:Idle :)");

inline const QString kEffectFailureText =
    QStringLiteral("Some errors have occurred in the process of dealing with the image !");
inline const QString kEffectFailureTitle = QStringLiteral("Error information :O");

inline const QString kEditorCaption = QStringLiteral("Image Editor");
inline const QString kGrowLimitTitle = QStringLiteral("Information:O");
inline const QString kLoadFailureTitle = QStringLiteral("Information :I");
inline const QString kUnloadFailureText = QStringLiteral("Some errors have occurred!");
inline const QString kUnloadFailureTitle = QStringLiteral("Error information :I");

// "The image size:[width X height:640X480pixel]" CR LF "...too large!"
QString GrowLimitText(int width, int height);
// "Unknown Error!The error number is:5" CR LF "Please E-mail ..."
QString LoadFailureText(int number);

} // namespace imageeditor
