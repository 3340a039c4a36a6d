#pragma once

// The Image Editor window: shows the picture it was opened on, runs the
// effects of the pop-up menu and the flip, shrink and grow buttons on it,
// and hands it back on OK. The effects themselves live in modImgEdit.

#include "imageeditor/engine/Effect.h"
#include "common/ImageEditorContract.h"
#include "common/RunHost.h"
#include "common/ui/ModuleContext.h"

#include <platform/Surface.h>

#include <QWidget>

#include <array>

class QLabel;
class QMenu;
class QPushButton;
class QScrollBar;

namespace platform {
class SurfaceView;
}

namespace imageeditor {

class frmImgEdit : public QWidget, public common::ImageEditor, private common::RunHost {
    Q_OBJECT

public:
    // Builds the window and runs its load routine; hidden until opened.
    explicit frmImgEdit(common::ModuleContext &context, QWidget *parent = nullptr);

    void open(common::EditedPictureOwner &owner) override;

    void PicHandle(Effect effect);
    void SpecialPicHandle(Effect effect);
    // Gives the picture the size w × h by stretching (0 counts as 1).
    void ResizePic(int w, int h);
    void Abled(bool flag);

    // The unload routine: the window is going away, so any run stops.
    void Unload();
    // Set when the editor closes (OK, Cancel, close box), cleared when it
    // opens; a run started while it is set stops at its first row.
    bool stopRequested() const { return stopRequest().requested(); }

    const platform::Surface &currentPicture() const { return current_; }
    // The picture the current one was only resized from; null when the
    // current picture is its own detail (after an effect, say).
    const QImage &detailPicture() const { return detail_; }
    QMenu *effectMenu() const { return MenuEffect_; }

protected:
    void closeEvent(QCloseEvent *event) override;
    void keyPressEvent(QKeyEvent *event) override;
    void paintEvent(QPaintEvent *event) override;

private:
    enum ButtonIndex {
        BtnEffects = 0,
        BtnOk = 1,
        BtnCancel = 2,
        BtnShrink = 3,
        BtnFlipH = 4,
        BtnFlipV = 5,
        BtnGrow = 6,
        BtnReload = 7
    };

    void InitFirst();
    void buildControls();
    void Btn_Click(int index);
    void popUpEffects();
    void growPicture();
    void reloadPicture();
    void acceptPicture();
    void dropPicture();
    void takeResult();
    void pictureChanged();
    void updateScrollBars();
    void scrollTo();

    platform::Surface *progressStrip() override { return &strip_; }
    platform::Colour progressBackColor() const override { return platform::Colour::fromBgr(strip_.backColor()); }
    void setStatusText(const QString &text) override;
    QWidget *dialogParent() const override { return const_cast<frmImgEdit *>(this); }
    void runFailed() override;

    common::ModuleContext ctx_;

    platform::Surface current_; // the picture of thTable
    // Shrink and Grow change the number of cells, not what the picture
    // shows: the detail stays for shape-matched cells to sample. An effect
    // changes what it shows, and its result is the detail from then on.
    QImage detail_;
    platform::Surface sPic_;
    platform::Surface ePic_;
    platform::Surface strip_;

    QWidget *thContainer_ = nullptr;
    platform::SurfaceView *thTable_ = nullptr;
    QScrollBar *thVS_ = nullptr;
    QScrollBar *thHS_ = nullptr;
    std::array<QPushButton *, 8> Btn_{};
    platform::SurfaceView *pState_ = nullptr;
    QLabel *lblState_ = nullptr;
    QMenu *MenuEffect_ = nullptr;

    common::EditedPictureOwner *owner_ = nullptr;
    bool placed_ = false;
};

} // namespace imageeditor
