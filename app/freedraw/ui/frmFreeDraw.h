#pragma once

// The Free Draw window: paints characters into the character canvas with
// a pencil or an eraser, shows the same art as plain text, imports and
// saves it, and hands it to the Spacefold add-in.

#include "freedraw/engine/CanvasRenderer.h"
#include "freedraw/engine/CharCanvas.h"

#include "common/ui/ModuleContext.h"

#include <platform/Surface.h>

#include <QWidget>

#include <array>
#include <functional>

class QCheckBox;
class QComboBox;
class QGroupBox;
class QKeyEvent;
class QLabel;
class QLineEdit;
class QMouseEvent;
class QPlainTextEdit;
class QPushButton;
class QRadioButton;
class QScrollBar;
class QToolButton;

namespace platform {
class SurfaceView;
}

namespace freedraw {

class frmFreeDraw : public QWidget {
    Q_OBJECT

public:
    // Builds the window and runs its initialisation.
    explicit frmFreeDraw(common::ModuleContext &context, QWidget *parent = nullptr);

    enum Button { BtnClear = 0, BtnImport = 1, BtnSave = 2, BtnCreate = 3, BtnMode = 4, BtnSpacefold = 5 };

    void CreateCanvas(int cols, int rows);
    void thCopyToTextBox();
    void thCopyToTable();

    const CharCanvas &canvas() const { return canvas_; }
    const platform::Surface &surface() const { return surface_; }
    QPlainTextEdit *textBox() const { return thTextBox_; }
    bool canvasMode() const { return CanvasMode_; }
    // All the art, CR LF line breaks: the canvas's rows in canvas mode, the
    // text view's text in text mode.
    QString wholeArt() const;
    bool pencilOn() const { return PencilOn_; }
    char32_t curChar() const { return CurChar_; }

    // True while the art was changed since it was last created, imported
    // or saved.
    bool hasUnsavedArt() const { return unsaved_; }
    // Asked before the program closes: with unsaved art, Yes saves it
    // (as Save does), No drops it. False when the user cancels or the art
    // was not saved after all: the program stays open.
    bool SaveBeforeClose();

    // What runs before each row of a text import; the message loop by
    // default.
    void setImportYield(std::function<void()> yield) { importYield_ = std::move(yield); }

protected:
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    // Layout (frmFreeDrawLayout.cpp).
    void buildControls();
    void buildToolFrames();
    void buildCharSet();
    void buildSizeFrame();
    void buildTable();
    void buildButtons();
    void connectControls();

    void InitTH();
    void InitTHSize();
    void InitthQJChar();
    void applyBackColors();

    // Pointer, keys and pickers (frmFreeDraw.cpp).
    void tableMouseMove(const QMouseEvent &event);
    void tableMousePress(const QMouseEvent &event);
    bool tableKeyPress(QKeyEvent &event);
    void showPosition(double x, double y);
    // The labels for where the pointer is now.
    void showPointerCell();
    void takeCurChar();
    // False when nothing was painted.
    bool paintCurChar();
    char32_t activePickerChar() const;
    void thBJChar_Change();
    void thQJChar_Change();
    void thQJChar_Click(int index);
    void thOptChar_Click(int index);
    void selectPencil();
    void sizeField_Change(QComboBox *field, int current);
    int sizeFieldValue(const QComboBox *field, int current) const;
    void setupScrollBars();
    void followViewport();
    void placeSurface();

    // Buttons (frmFreeDrawActions.cpp).
    void btnTH_Click(int index);
    void clearCanvas();
    void createFromFields();
    void createAsked();
    void importFile();
    // True when the art was written.
    bool saveFile();
    void switchMode();
    void showTextMode();
    void showCanvasMode();
    void runSpacefold();
    void importFailed(const QString &text);
    QString viewText() const;
    void setViewText(const QString &text);

    common::ModuleContext ctx_;
    platform::Surface surface_;
    CanvasRenderer renderer_;
    CharCanvas canvas_;
    std::function<void()> importYield_;

    bool CanvasMode_ = true;
    bool PencilOn_ = true;
    bool AutoResize_ = false;
    bool MouseIsDown_ = false;
    bool unsaved_ = false;
    // The text view is being filled by the window, not edited by the user.
    bool fillingView_ = false;
    char32_t CurChar_ = U'#';
    int CurCol_ = 0;
    int CurRow_ = 0;

    QWidget *panBox_ = nullptr;
    std::array<QGroupBox *, 4> thFrame_{};
    std::array<QToolButton *, 2> thOptTool_{};
    QLabel *thlblCurR_ = nullptr;
    QLabel *thlblCurC_ = nullptr;
    // Says when the pencil's character is drawn in another font.
    QLabel *thlblStatus_ = nullptr;
    QWidget *pBoxCharSet_ = nullptr;
    QLineEdit *thBJChar_ = nullptr;
    QComboBox *thQJChar_ = nullptr;
    std::array<QRadioButton *, 2> thOptChar_{};
    QComboBox *comTHw_ = nullptr;
    QComboBox *comTHh_ = nullptr;
    QCheckBox *chkTHAutoSize_ = nullptr;
    std::array<QPushButton *, 6> btnTH_{};
    QWidget *pBoxTable_ = nullptr;
    QWidget *thContainer_ = nullptr;
    platform::SurfaceView *thTable_ = nullptr;
    QScrollBar *thVS_ = nullptr;
    QScrollBar *thHS_ = nullptr;
    QPlainTextEdit *thTextBox_ = nullptr;
};

} // namespace freedraw
