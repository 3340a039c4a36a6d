#include "imageeditor/ui/EditorTexts.h"

namespace imageeditor {

QString GrowLimitText(int width, int height)
{
    return QStringLiteral("The image size:[width X height:") + QString::number(width) + QLatin1Char('X') +
           QString::number(height) + QStringLiteral("pixel]\r\n") +
           QStringLiteral("The image size should be less then 1600X1200(pixel)!The Image is too large!");
}

QString LoadFailureText(int number)
{
    return QStringLiteral("Unknown Error!The error number is:") + QString::number(number) + QStringLiteral("\r\n") +
           QStringLiteral("Please E-mail the ErrNum to me in order to improve this software.Thank you!^_^");
}

} // namespace imageeditor
