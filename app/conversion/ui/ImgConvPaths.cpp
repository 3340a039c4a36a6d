/*
 * Reads the input, output and style fields. When their auto checks are on, it fills the output
 * path and the page caption from the input path, and it enables those checks and the Convert
 * button from what the boxes hold.
 */
#include "conversion/ui/ImgConvPaths.h"

#include "conversion/ui/ImgConvTexts.h"

#include <platform/Ui.h>

#include <QCheckBox>
#include <QComboBox>
#include <QLineEdit>
#include <QPushButton>

namespace conversion {

ImgConvPaths::ImgConvPaths(ImgConvControls &c, QWidget &window, platform::Ui &ui) : c_(c), window_(window), ui_(ui) {}

QString ImgConvPaths::OutputPathFor(const QString &input, const QString &style)
{
    // Only a dot of the file name starts the extension, not one of a folder.
    const qsizetype slash = input.lastIndexOf(u'/');
    const qsizetype dot = input.lastIndexOf(u'.');
    // For example, "/p/cat.jpg" in BMP gives "/p/cat_m.bmp", so a BMP input never gets its own
    // path back; "/p/a.b/cat" has no extension and gives "/p/a.b/cat.html"; an empty input gives
    // ".html".
    const QString stem = dot > slash ? input.left(dot) : input;
    return stem + (style == u"BMP" ? QStringLiteral("_m") : QString()) + u'.' + style.toLower();
}

QString ImgConvPaths::input() const { return c_.txtInputFile->text(); }

QString ImgConvPaths::output() const { return c_.txtOutputFile->text(); }

QString ImgConvPaths::style() const { return c_.cStyle->currentText(); }

void ImgConvPaths::fillOutputPath()
{
    if (c_.Chk[kChkAutoOutputPath]->isChecked())
        c_.txtOutputFile->setText(OutputPathFor(input(), style()));
}

void ImgConvPaths::fillCaption()
{
    if (c_.Chk[kChkAutoCaption]->isChecked()) {
        // While the check is on, the caption is read-only and holds the text derived from the
        // input.
        c_.txtPageCaption->setReadOnly(true);
        c_.txtPageCaption->setText(ImgConvTexts::autoCaption(input()));
    } else {
        c_.txtPageCaption->setReadOnly(false);
    }
}

void ImgConvPaths::afterPictureChoice()
{
    fillCaption();
    fillOutputPath();
}

void ImgConvPaths::inputChanged()
{
    const bool given = !input().trimmed().isEmpty();
    c_.txtInputFile->setToolTip(ImgConvTexts::inputTooltip(input()));
    c_.Chk[kChkAutoOutputPath]->setEnabled(given);
    // The caption check is enabled only when the style is HTML and an input is given.
    c_.Chk[kChkAutoCaption]->setEnabled(given && style() == u"HTML");
    c_.Btn[kBtnConvert]->setEnabled(given && !output().trimmed().isEmpty());
}

void ImgConvPaths::outputChanged()
{
    c_.txtOutputFile->setToolTip(ImgConvTexts::outputTooltip(output()));
    c_.Btn[kBtnConvert]->setEnabled(!input().trimmed().isEmpty());
}

void ImgConvPaths::chooseOutput()
{
    const auto chosen =
        ui_.saveFile(&window_, ImgConvTexts::saveAsTitle(), ImgConvTexts::saveFilter(style()), output());
    // A cancelled dialog or a blank choice keeps the current output path.
    if (chosen && !chosen->trimmed().isEmpty())
        c_.txtOutputFile->setText(*chosen);
}

} // namespace conversion
