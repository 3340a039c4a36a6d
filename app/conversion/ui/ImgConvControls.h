#pragma once

// The controls of the Image Conversion window. The frames only draw their
// borders: every control is a direct child of the window placed over its
// frame, so each one is enabled or disabled on its own.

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

    // Chk(0) auto browse, (1) auto output path, (2) auto caption,
    // (3) default colours, (4) double width.
    std::array<QCheckBox *, 5> Chk{};

    QWidget *picMYPreBox = nullptr;
    platform::SurfaceView *imgMYPre = nullptr;
    platform::SurfaceView *pState = nullptr;
    QLabel *lblState = nullptr;

    // Btn(0) convert, (3) stop, (4) browse the output, (5) image editor;
    // 1 and 2 do not exist.
    std::array<QPushButton *, 6> Btn{};
};

// Creates every control of the window with its caption, tooltip and place.
void BuildImgConvControls(QWidget &window, ImgConvControls &c);

// Shows a colour (0x00BBGGRR) on a swatch.
void ShowSwatchColor(QPushButton *swatch, int color);

} // namespace conversion
