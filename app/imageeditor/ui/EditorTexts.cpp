/*
 * Builds the two editor texts that take numbers, each translated in the window's context before
 * its placeholders are filled.
 */
#include "imageeditor/ui/EditorTexts.h"

namespace imageeditor {

QString GrowLimitText(int width, int height)
{
    // The two-argument arg fills %1 and %2 in one pass, so 640 and 480 give 640X480.
    return QCoreApplication::translate("frmImgEdit",
                                       "The image size:[width X height:%1X%2pixel]\r\n"
                                       "The image size should be less then 1600X1200(pixel)!The Image is too large!")
        .arg(QString::number(width), QString::number(height));
}

QString LoadFailureText(int number)
{
    return QCoreApplication::translate("frmImgEdit", "Unknown Error!The error number is:%1\r\n"
                                                     "Please E-mail the ErrNum to me in order to improve this "
                                                     "software.Thank you!^_^")
        .arg(number);
}

} // namespace imageeditor
