/*
 * Builds the list entries and save filters that ImgConvTexts.h declares; each call returns a new
 * list, translated at call time in the "frmImgConv" context.
 */
#include "conversion/ui/ImgConvTexts.h"

namespace conversion::ImgConvTexts {

QString saveFilter(const QString &style)
{
    // Each filter is a translated description, then "|" and patterns that stay fixed; the style is
    // matched against the untranslated names from styles().
    if (style == u"HTML")
        return QCoreApplication::translate("frmImgConv", "HTML File(*.html;*.htm)") + QStringLiteral("|*.html;*.htm");
    if (style == u"RTF")
        return QCoreApplication::translate("frmImgConv", "Rich Text File(*.rtf)") + QStringLiteral("|*.rtf");
    if (style == u"BMP")
        return QCoreApplication::translate("frmImgConv", "Windows Bitmap File(*.bmp)") + QStringLiteral("|*.bmp");
    // Plain text has no filter of its own in the window; offer text files.
    return QCoreApplication::translate("frmImgConv", "Text File(*.txt)") + QStringLiteral("|*.txt");
}

QStringList styles()
{
    // These names are not translated, so they can be compared and lower-cased directly; for
    // example, "BMP" becomes the ".bmp" extension in OutputPathFor.
    return {QStringLiteral("HTML"), QStringLiteral("RTF"), QStringLiteral("BMP"), QStringLiteral("TXT")};
}

QStringList alignments()
{
    return {QCoreApplication::translate("frmImgConv", "Center"), QCoreApplication::translate("frmImgConv", "Left"),
            QCoreApplication::translate("frmImgConv", "Right")};
}

// Entry i here is the code for entry i of alignments(), so the two lists need the same order and
// length.
QStringList alignmentCodes() { return {QStringLiteral("center"), QStringLiteral("left"), QStringLiteral("right")}; }

QStringList charModes()
{
    return {QCoreApplication::translate("frmImgConv", "Custom Text"),
            QCoreApplication::translate("frmImgConv", "Random Letters(All)"),
            QCoreApplication::translate("frmImgConv", "Random Letters(Lowercase)"),
            QCoreApplication::translate("frmImgConv", "Random Letters(Uppercase)"),
            QCoreApplication::translate("frmImgConv", "Random Numbers"),
            QCoreApplication::translate("frmImgConv", "Binary Numbers"),
            QCoreApplication::translate("frmImgConv", "Hex Numbers"),
            QCoreApplication::translate("frmImgConv", "GMR Gray Chars"),
            QCoreApplication::translate("frmImgConv", "Shape")};
}

QStringList charModeCodes()
{
    // The codes pair with charModes() by index; the entry at kGrayCharsMode (7) is empty.
    return {QStringLiteral("user"), QStringLiteral("rl"), QStringLiteral("rll"), QStringLiteral("rlu"),
            QStringLiteral("rn"),   QStringLiteral("bn"), QStringLiteral("hn"),  QString(),
            QStringLiteral("shape")};
}

QStringList htmlSizes()
{
    // The last entry is customEntry() and is translated; the other sizes are the same in every
    // language.
    return {QStringLiteral("-1"),        QStringLiteral("-2"),        QStringLiteral("CSS - 60%"),
            QStringLiteral("CSS - 50%"), QStringLiteral("CSS - 40%"), QStringLiteral("CSS - 30%"),
            QStringLiteral("CSS - 20%"), QStringLiteral("CSS - 10%"), customEntry()};
}

QStringList pointSizes()
{
    QStringList sizes;
    // The sizes 1 to 20 and eight larger ones from 22 to 144, 28 entries in all.
    for (int i = 1; i <= 20; ++i)
        sizes.append(QString::number(i));
    for (int size : {22, 24, 26, 28, 36, 48, 72, 144})
        sizes.append(QString::number(size));
    return sizes;
}

QStringList lineHeights()
{
    // Seven entries: three translated, three fixed CSS percentages, and the custom entry last.
    return {QCoreApplication::translate("frmImgConv", "Auto Line Height"),
            QCoreApplication::translate("frmImgConv", "CSS - 1Pixel"),
            QCoreApplication::translate("frmImgConv", "CSS - 1Point"),
            QStringLiteral("CSS - 10%"),
            QStringLiteral("CSS - 20%"),
            QStringLiteral("CSS - 30%"),
            customEntry()};
}

} // namespace conversion::ImgConvTexts
