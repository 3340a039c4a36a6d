#pragma once

// The Word Art window: the user types words, chooses a font, an effect and
// the characters to draw with, and makes character art into the display
// area, optionally joined below or beside the art already there; the art
// can be saved, cleared or handed to the Spacefold add-in.

#include "wordart/engine/WZGrid.h"
#include "wordart/engine/modWordArt.h"
#include "wordart/ui/WordArtControls.h"

#include "common/ui/ModuleContext.h"

#include <platform/Surface.h>

#include <QWidget>

#include <memory>

namespace common {
class ArtTextView;
}

namespace wordart {

class frmWordArt : public QWidget {
    Q_OBJECT

public:
    static constexpr int kWidth = 549;
    static constexpr int kHeight = 411;

    // Builds the window and runs its load routine.
    explicit frmWordArt(common::ModuleContext &context, QWidget *parent = nullptr);
    ~frmWordArt() override;

    const WordArtControls &controls() const { return c_; }
    common::ArtTextView &artView() { return *artView_; }
    // The art shown, with CR LF line ends.
    const QString &displayText() const { return display_; }
    void setDisplayFont(const QString &name);
    // True while art made since the last save or clear is shown.
    bool hasUnsavedArt() const { return unsaved_; }
    // Asked before the program closes: with unsaved art, Yes saves it (as
    // Save does), No drops it. False when the user cancels or the art was
    // not saved after all: the program stays open.
    bool SaveBeforeClose();

    // Index of the chosen effect.
    int WZFindActEffect() const;
    JointMode jointMode() const { return joint_; }
    const QString &cycleString() const { return cycle_; }
    const platform::Surface &drawingSurface() const { return WZTempPicBox; }
    const WZGrid &grid() const { return grid_; }

protected:
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    void Form_Load();
    void connectControls();
    void paintPanels();

    void comWZEffect_Click();
    void textWZLoop_Change();
    void keepOneHalfWidth(QLineEdit *box);
    void jointMode_Click();
    void fontSize_Change(int value);
    void applySurfaceFont();
    void showDisplay(const QString &text);

    // The actions of the buttons, each under the window's action handler.
    void Make();
    void makeArt();
    void ChooseFont();
    void Save();
    // True when the art was written.
    bool saveArt();
    void Clear();
    void Spacefold();

    common::ModuleContext ctx_;
    WordArtControls c_;
    platform::Surface WZTempPicBox;
    WZGrid grid_;
    QString cycle_;
    JointMode joint_ = JointMode::None;
    QString display_;
    std::unique_ptr<common::ArtTextView> artView_;
    bool making_ = false;
    bool unsaved_ = false;
};

} // namespace wordart
