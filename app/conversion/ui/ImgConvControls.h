#pragma once

// The controls of the Image Conversion window. The frames only draw their
// borders: every control is a direct child of the window placed over its
// frame, so each one is enabled or disabled on its own.

#include "common/ui/Swatch.h"
#include <array>

class QCheckBox;
class QComboBox;
class QGroupBox;
class QLabel;
class QLineEdit;
class QPlainTextEdit;
class QPushButton;
class QWidget;

namespace platform {
class SurfaceView;
}

namespace conversion {

class ArtView;

struct ImgConvControls {
    // Frame(0) preview, (1) input, (2) output formatting, (3) gray chars,
    // (4) font property.
    std::array<QGroupBox *, 5> Frame{};

    QLabel *lblInputFile = nullptr;
    QLineEdit *txtInputFile = nullptr;
    QPushButton *cmdOpen = nullptr;

    QLabel *lblOutputFile = nullptr;
    QLineEdit *txtOutputFile = nullptr;
    QPushButton *cmdSave = nullptr;
    QLabel *lblStyle = nullptr;
    QComboBox *cStyle = nullptr;
    QLabel *lblAlign = nullptr;
    QComboBox *cAlign = nullptr;
    QLabel *LblFM = nullptr;
    QComboBox *cFMode = nullptr;
    QLabel *lblPageCaption = nullptr;
    QLineEdit *txtPageCaption = nullptr;
    QLabel *lblBackColor = nullptr;
    QPushButton *pageBGColor = nullptr;
    QLabel *lblUserChar = nullptr;
    QPlainTextEdit *txtUserChar = nullptr;

    QLabel *lblFontName = nullptr;
    QLineEdit *txtFontName = nullptr;
    QPushButton *cmdFont = nullptr;
    QPushButton *chkFontI = nullptr;
    QPushButton *chkFontB = nullptr;
    QLabel *lblSize = nullptr;
    QComboBox *cFSize = nullptr;
    QComboBox *cRtfFontSize = nullptr;
    QLabel *lblLineHeight = nullptr;
    QComboBox *cFLineHeight = nullptr;

    QLabel *lblGraySet = nullptr;
    QLineEdit *textMYGraySet = nullptr;
    QLabel *lblCharColor = nullptr;
    QPushButton *GrayCharColor = nullptr;

    std::array<QCheckBox *, 5> Chk{}; // indexed by the kChk... constants below

    QWidget *picMYPreBox = nullptr;
    platform::SurfaceView *imgMYPre = nullptr;
    // The art in place of the picture, and the buttons below the two.
    ArtView *artView = nullptr;
    QPushButton *btnShowPicture = nullptr;
    QPushButton *btnShowArt = nullptr;
    QPushButton *btnZoom = nullptr;
    QPushButton *btnCopyArt = nullptr;
    platform::SurfaceView *pState = nullptr;
    QLabel *lblState = nullptr;

    std::array<QPushButton *, 6> Btn{}; // indexed by the kBtn... constants below; 1 and 2 do not exist
};

// The members of the window's control arrays.
inline constexpr int kChkAutoBrowse = 0;
inline constexpr int kChkAutoOutputPath = 1;
inline constexpr int kChkAutoCaption = 2;
inline constexpr int kChkDefaultColors = 3;
inline constexpr int kChkDoubleWidth = 4;
inline constexpr int kBtnConvert = 0;
inline constexpr int kBtnStop = 3;
inline constexpr int kBtnBrowse = 4;
inline constexpr int kBtnImageEditor = 5;

// Creates every control of the window with its caption, tooltip and place.
void BuildImgConvControls(QWidget &window, ImgConvControls &c);

// Shows a colour (0x00BBGGRR) on a swatch.
using common::ShowSwatchColor;

} // namespace conversion
