#pragma once

// The choice handlers of the Image Conversion window's lists (style, char
// mode, HTML size, point size, line height, alignment) and the enabling of
// the formatting controls that goes with them.

#include "common/ui/CustomCssMemory.h"
#include "conversion/ui/ImgConvControls.h"
#include "conversion/ui/ImgConvState.h"

#include <platform/Ui.h>

#include <QString>

#include <functional>

class QComboBox;

namespace conversion {

class ImgConvFormatting {
public:
    ImgConvFormatting(ImgConvControls &c, ImgConvState &state, common::CustomCssMemory &memory, QWidget &window,
                      platform::Ui &ui);

    // Runs after every style choice (the output path and Chk(1) follow
    // the style).
    void setAfterStyle(std::function<void()> afterStyle) { afterStyle_ = std::move(afterStyle); }

    // Connects the lists' choices to their handlers.
    void connectLists();
    // Selects the first entry of every list in the load order, running
    // each list's handler.
    void fillLists();

    // Selects entry index by code and runs the list's handler, as a
    // selection by the user does.
    void select(QComboBox *list, int index);
    void selectText(QComboBox *list, const QString &text);

    void EnableFormatting(bool on);

    void cStyle_Click();
    void cFMode_Click();
    void cFSize_Click();
    void cRtfFontSize_Click();
    void cFLineHeight_Click();

    QString style() const;

private:
    void runHandler(QComboBox *list);
    void styleHtml();
    void stylePoints(const QString &size);
    void keepLineHeight();
    void styleRtf();
    void styleBmp();
    void styleTxt();
    void syncLabels();

    ImgConvControls &c_;
    ImgConvState &state_;
    common::CustomCssMemory &memory_;
    QWidget &window_;
    platform::Ui &ui_;
    std::function<void()> afterStyle_;
};

} // namespace conversion
