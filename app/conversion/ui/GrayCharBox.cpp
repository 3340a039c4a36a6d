/*
 * Checks and sorts the gray-set box. ReSortGrayChars returns the text sorted by ink, or tells the
 * user why it was refused, puts the default set back in the box and returns that default; edited()
 * stores whichever came back as the current set in the shared state. InitGrayChars sorts the
 * default characters and makes them both the default and the current set.
 */
#include "conversion/ui/GrayCharBox.h"

#include "conversion/engine/ConversionDefaults.h"
#include "conversion/engine/GrayCharRules.h"
#include "conversion/ui/ImgConvTexts.h"

#include <gmr/CharFun.h>
#include <gmr/Create.h>
#include <platform/MessagePump.h>
#include <platform/Ui.h>

#include <QLineEdit>

namespace conversion {

namespace {
// A text of 7 characters is refused; 8 is the least accepted.
constexpr int kMinimumChars = 8;
} // namespace

GrayCharBox::GrayCharBox(ImgConvControls &c, ImgConvState &state, QWidget &window, platform::Ui &ui)
    : c_(c), state_(state), window_(window), ui_(ui)
{}

QString GrayCharBox::refuse(const QString &message, const QString &title)
{
    ui_.messageBox(&window_, message, title, platform::MsgIcon::Error, platform::MsgButtons::Ok);
    // The box shows the default again, and the caller stores the returned default as the set.
    c_.textMYGraySet->setText(state_.DefaultGraySet);
    return state_.DefaultGraySet;
}

QString GrayCharBox::ReSortGrayChars(const QString &text)
{
    // size() counts UTF-16 units, so a character outside the BMP counts as two.
    if (text.size() < kMinimumChars)
        return refuse(ImgConvTexts::tooFewGrayChars(), ImgConvTexts::tooFewGrayCharsTitle());
    if (hasGrayControlChar(text))
        return refuse(grayControlCharMessage(), ImgConvTexts::wideGrayCharTitle());
    const gmr::CharFun &charFun = gmr::shared<gmr::CharFun>();
    // The first character that QJChar reports true refuses the whole text.
    for (const QChar c : text)
        if (charFun.QJChar(QString(c)))
            return refuse(ImgConvTexts::wideGrayChar(), ImgConvTexts::wideGrayCharTitle());
    const QString sorted = sorter_.sorted(text);
    c_.textMYGraySet->setToolTip(ImgConvTexts::grayTooltip(sorted));
    return sorted;
}

void GrayCharBox::setSet(const QString &set) { state_.GraySet = set; }

void GrayCharBox::InitGrayChars()
{
    platform::MessagePump::doEvents();
    const QString sorted = sorter_.sorted(ConversionDefaults::grayChars());
    state_.DefaultGraySet = sorted;
    setSet(sorted);
    c_.textMYGraySet->setText(sorted);
    c_.textMYGraySet->setToolTip(ImgConvTexts::grayTooltip(sorted));
}

void GrayCharBox::edited() { setSet(ReSortGrayChars(c_.textMYGraySet->text())); }

// Replaces the text as typed with the set edited() stored, which is the sorted text or the
// default.
void GrayCharBox::left() { c_.textMYGraySet->setText(state_.GraySet); }

} // namespace conversion
