#pragma once

// The controls of the ASCII Animation Maker window. The Input and Output
// frames lie on one panel, which a run disables as a whole; the other
// controls sit in their frames.

#include <array>

class QCheckBox;
class QComboBox;
class QGroupBox;
class QLabel;
class QLineEdit;
class QListWidget;
class QPushButton;
class QWidget;

namespace platform {
class SurfaceView;
}

namespace animation {

class UpwardScrollBox;

struct AniMakerControls {
    QWidget *panel = nullptr;
    QGroupBox *fraInput = nullptr;
    QGroupBox *fraOutput = nullptr;
    QGroupBox *fraPreview = nullptr;
    QGroupBox *fraStyle = nullptr;
    QGroupBox *fraCommon = nullptr;
    QGroupBox *fraFont = nullptr;
    QGroupBox *fraCharMode = nullptr;
    QGroupBox *fraColor = nullptr;

    QLabel *lblImgList = nullptr;
    QListWidget *lstImgList = nullptr;
    QPushButton *cmdAddImg = nullptr;
    QPushButton *cmdRemoveImg = nullptr;
    QPushButton *cmdPosUp = nullptr;
    QPushButton *cmdPosDown = nullptr;
    QPushButton *cmdOpenImgList = nullptr;
    QPushButton *cmdSaveImgList = nullptr;

    QWidget *picPreBox = nullptr;
    platform::SurfaceView *imgMYPre = nullptr;

    QLineEdit *txtOutputFile = nullptr;
    QPushButton *cmdSave = nullptr;
    QLineEdit *txtPageCaption = nullptr;
    QComboBox *cAlign = nullptr;
    QPushButton *pageBGColor = nullptr;
    QLabel *lblSameWidth = nullptr;
    QLabel *lblSameHeight = nullptr;
    UpwardScrollBox *txtSameWidth = nullptr;
    UpwardScrollBox *txtSameHeight = nullptr;
    std::array<QCheckBox *, 3> Chk{}; // indexed by the kChk... constants below

    UpwardScrollBox *txtTARow = nullptr;
    UpwardScrollBox *txtTACol = nullptr;
    UpwardScrollBox *txtTimeInterval = nullptr;
    QLineEdit *txtFontName = nullptr;
    QPushButton *cmdFont = nullptr;
    QPushButton *chkFontI = nullptr;
    QPushButton *chkFontB = nullptr;
    QComboBox *cRtfFontSize = nullptr;
    QComboBox *cFLineHeight = nullptr;
    QComboBox *cFMode = nullptr;
    QLineEdit *textMYGraySet = nullptr;
    // Off: an animated GIF gives its first frame only.
    QCheckBox *chkEveryGifFrame = nullptr;
    QPushButton *picTAForeColor = nullptr;
    QPushButton *picTABkColor = nullptr;
    QPushButton *imgChangeColor = nullptr;
    QPushButton *cmdOpenStyle = nullptr;
    QPushButton *cmdSaveStyle = nullptr;
    QPushButton *chkOptionShow = nullptr;

    QLabel *lblState = nullptr;
    std::array<QPushButton *, 5> Btn{}; // indexed by the kBtn... constants below; 1 and 2 do not exist
};

inline constexpr int kChkAutoBrowse = 0;
inline constexpr int kChkSameSize = 1;
inline constexpr int kChkDoubleWidth = 2;
inline constexpr int kBtnMake = 0;
inline constexpr int kBtnStop = 3;
inline constexpr int kBtnBrowse = 4;

// Creates every control of the window with its caption, tooltip, range and
// place.
void BuildAniMakerControls(QWidget &window, AniMakerControls &c);

// Shows a colour on a swatch.

// The TextArea Style frame with or without its lower row (Char Mode and
// Color).
void ShowStyleOptions(AniMakerControls &c, bool whole);

} // namespace animation
