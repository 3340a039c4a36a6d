#include "conversion/ui/ImgConvTexts.h"

namespace conversion::ImgConvTexts {

QString saveFilter(const QString &style)
{
    if (style == u"HTML")
        return QStringLiteral("HTML File(*.html;*.htm)|*.html;*.htm");
    if (style == u"RTF")
        return QStringLiteral("Rich Text File(*.rtf)|*.rtf");
    if (style == u"BMP")
        return QStringLiteral("Windows Bitmap File(*.bmp)|*.bmp");
    // Plain text has no filter of its own in the window; offer text files.
    return QStringLiteral("Text File(*.txt)|*.txt");
}

QStringList styles()
{
    return {QStringLiteral("HTML"), QStringLiteral("RTF"), QStringLiteral("BMP"), QStringLiteral("TXT")};
}

QStringList alignments() { return {QStringLiteral("Center"), QStringLiteral("Left"), QStringLiteral("Right")}; }

QStringList charModes()
{
    return {QStringLiteral("Custom Text"),
            QStringLiteral("Random Letters(All)"),
            QStringLiteral("Random Letters(Lowercase)"),
            QStringLiteral("Random Letters(Uppercase)"),
            QStringLiteral("Random Numbers"),
            QStringLiteral("Binary Numbers"),
            QStringLiteral("Hex Numbers"),
            grayCharsMode(),
            QStringLiteral("Shape")};
}

QStringList charModeCodes()
{
    return {QStringLiteral("user"), QStringLiteral("rl"), QStringLiteral("rll"), QStringLiteral("rlu"),
            QStringLiteral("rn"),   QStringLiteral("bn"), QStringLiteral("hn"),  QString(),
            QStringLiteral("shape")};
}

QStringList htmlSizes()
{
    return {QStringLiteral("-1"),        QStringLiteral("-2"),        QStringLiteral("CSS - 60%"),
            QStringLiteral("CSS - 50%"), QStringLiteral("CSS - 40%"), QStringLiteral("CSS - 30%"),
            QStringLiteral("CSS - 20%"), QStringLiteral("CSS - 10%"), customEntry()};
}

QStringList pointSizes()
{
    QStringList sizes;
    for (int i = 1; i <= 20; ++i)
        sizes.append(QString::number(i));
    for (int size : {22, 24, 26, 28, 36, 48, 72, 144})
        sizes.append(QString::number(size));
    return sizes;
}

QStringList lineHeights()
{
    return {QStringLiteral("Auto Line Height"),
            QStringLiteral("CSS - 1Pixel"),
            QStringLiteral("CSS - 1Point"),
            QStringLiteral("CSS - 10%"),
            QStringLiteral("CSS - 20%"),
            QStringLiteral("CSS - 30%"),
            customEntry()};
}

} // namespace conversion::ImgConvTexts
