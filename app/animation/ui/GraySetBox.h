#pragma once

// The Char box and the mode list of the animation maker: the three
// character sets, the Custom mode's editing, and the re-sorting of every
// text the box takes.

#include "animation/ui/AniMakerControls.h"

#include <common/GrayCharSorter.h>

#include <QString>

class QWidget;
#include <platform/Ui.h>

namespace animation {

class GraySetBox {
public:
    GraySetBox(AniMakerControls &c, QWidget &window, platform::Ui &ui);

    // The sets as the window starts with them.
    void reset();
    // The text sorted by ink, or the custom default after telling the
    // user why the text cannot be a gray set.
    QString ReSortGrayChars(const QString &text);
    // The mode list's choice.
    void modeChosen(const QString &mode);
    // The box's change handler.
    void changed();

    QString customSet() const { return customSet_; }
    // Takes a set for the Custom mode, shown at once when that mode is on.
    void setCustomSet(const QString &set);
    bool customEditing() const { return customEditing_; }

private:
    QString refuse(const QString &message);

    AniMakerControls &c_;
    QWidget &window_;
    platform::Ui &ui_;
    common::GrayCharSorter sorter_;
    QString commonSet_;
    QString levelSet_;
    QString customSet_;
    QString customDefault_;
    bool customEditing_ = false;
};

} // namespace animation
