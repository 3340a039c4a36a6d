/*
 * Keeps the three gray character sets behind the mode list, and checks and sorts every text the
 * Char box takes. modeChosen puts the chosen mode's set into the box and makes the box editable
 * only for Custom. Each edit then goes through changed, which runs ReSortGrayChars and keeps the
 * result as the custom set while Custom is on. A text that fails a check is replaced by the custom
 * default after an error message box.
 */
#include "animation/ui/GraySetBox.h"

#include "animation/engine/AnimationDefaults.h"
#include "animation/ui/AniMakerTexts.h"

#include <common/AppTitle.h>
#include <common/GrayCharRules.h>
#include <platform/Cp936.h>
#include <platform/Ui.h>

#include <QLineEdit>

namespace animation {

GraySetBox::GraySetBox(AniMakerControls &c, QWidget &window, platform::Ui &ui) : c_(c), window_(window), ui_(ui)
{
    reset();
}

void GraySetBox::reset()
{
    commonSet_ = AnimationDefaults::commonSet();
    levelSet_ = AnimationDefaults::ninetyFourLevelSet();
    customDefault_ = AnimationDefaults::customDefaultSet();
    customSet_ = customDefault_;
    customEditing_ = false;
}

QString GraySetBox::refuse(const QString &message)
{
    ui_.messageBox(&window_, message, common::ErrorTitle(), platform::MsgIcon::Error, platform::MsgButtons::Ok);
    return customDefault_;
}

// The checks run in order: length, control characters, then any character that cp936 counts as
// double-byte. The first failure returns the custom default, and the tooltip is left as it was.
QString GraySetBox::ReSortGrayChars(const QString &text)
{
    if (text.size() < AnimationDefaults::kMinGrayChars)
        return refuse(AniMakerTexts::tooFewGrayChars());
    if (common::hasGrayControlChar(text))
        return refuse(common::grayControlCharMessage());
    for (const QChar ch : text)
        if (platform::cp936::isDoubleByte(ch.unicode()))
            return refuse(AniMakerTexts::wideGrayChar());
    const QString sorted = sorter_.sorted(text);
    c_.textMYGraySet->setToolTip(AniMakerTexts::grayTooltip(sorted));
    return sorted;
}

void GraySetBox::modeChosen(const QString &mode)
{
    c_.textMYGraySet->setReadOnly(true);
    customEditing_ = false;
    // The mode is the English word stored as item data. Any word other than the two fixed ones,
    // Custom included, takes the editable branch.
    if (mode == u"Common") {
        c_.textMYGraySet->setText(commonSet_);
    } else if (mode == u"94 Level") {
        c_.textMYGraySet->setText(levelSet_);
    } else {
        c_.textMYGraySet->setText(customSet_);
        c_.textMYGraySet->setReadOnly(false);
        customEditing_ = true;
    }
}

void GraySetBox::changed()
{
    const QString text = c_.textMYGraySet->text();
    const QString result = ReSortGrayChars(text);
    if (customEditing_)
        customSet_ = result;
    // Putting the result in raises the change once more; that pass finds
    // the set in order and leaves it.
    if (result != text)
        c_.textMYGraySet->setText(result);
}

void GraySetBox::setCustomSet(const QString &set)
{
    customSet_ = set;
    if (customEditing_)
        c_.textMYGraySet->setText(set);
}

} // namespace animation
