#pragma once

// Fixed texts of the image editor window, in the current language.

#include <QCoreApplication>
#include <QString>

namespace imageeditor {

inline QString StateIdleText() { return QCoreApplication::translate("frmImgEdit", "State:Idle :)"); }

inline QString EffectFailureText()
{
    return QCoreApplication::translate("frmImgEdit",
                                       "Some errors have occurred in the process of dealing with the image !");
}
inline QString EffectFailureTitle() { return QCoreApplication::translate("frmImgEdit", "Error information :O"); }

inline QString EditorCaption() { return QCoreApplication::translate("frmImgEdit", "Image Editor"); }
inline QString GrowLimitTitle() { return QCoreApplication::translate("frmImgEdit", "Information:O"); }
inline QString LoadFailureTitle() { return QCoreApplication::translate("frmImgEdit", "Information :I"); }
inline QString UnloadFailureText() { return QCoreApplication::translate("frmImgEdit", "Some errors have occurred!"); }
inline QString UnloadFailureTitle() { return QCoreApplication::translate("frmImgEdit", "Error information :I"); }

// "The image size:[width X height:640X480pixel]" CR LF "...too large!"
QString GrowLimitText(int width, int height);
// "Unknown Error!The error number is:5" CR LF "Please E-mail ..."
QString LoadFailureText(int number);

} // namespace imageeditor
