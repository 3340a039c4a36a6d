#pragma once

// The controls of the Word Art window, named as the window's handlers know
// them, and the function that lays them out.

#include <array>

class QCheckBox;
class QComboBox;
class QGroupBox;
class QLabel;
class QLineEdit;
class QPlainTextEdit;
class QPushButton;
class QRadioButton;
class QScrollBar;
class QToolButton;
class QWidget;

namespace wordart {

struct WordArtControls {
    QGroupBox *frameWord = nullptr;
    QLabel *lblWZInput = nullptr;
    QLineEdit *textWZInput = nullptr;
    QLabel *lblWZLoop = nullptr;
    QLineEdit *textWZLoop = nullptr;

    QGroupBox *frameFont = nullptr;
    QLabel *lblWZFontName = nullptr;
    QLineEdit *textWZFontName = nullptr;
    QLabel *lblWZFontSize = nullptr;
    QLineEdit *textWZFontSize = nullptr;
    QScrollBar *WZFontSizeScroll = nullptr;
    QToolButton *chkWZFontB = nullptr;
    QToolButton *chkWZFontI = nullptr;

    QGroupBox *frameEffects = nullptr;
    QComboBox *comWZEffect = nullptr;

    QGroupBox *frameChars = nullptr;
    QLabel *lblWZbjFront = nullptr;
    QLineEdit *textWZbjFront = nullptr;
    QLabel *lblWZbjBack = nullptr;
    QLineEdit *textWZbjBack = nullptr;

    QCheckBox *chkWZBeginAddMode = nullptr;
    QGroupBox *frameJoint = nullptr;
    std::array<QRadioButton *, 2> optWZAddMode{};

    QLabel *lblWZShowBox = nullptr;
    QPlainTextEdit *textWZShowBox = nullptr;

    // Says when the words were drawn in another font than the chosen one.
    QLabel *lblWZStatus = nullptr;

    // 0 Make, 1 Save, 2 Clear, 3 Spacefold, 4 Font.
    std::array<QPushButton *, 5> btnWZ{};
};

void BuildWordArtControls(QWidget &window, WordArtControls &c);

} // namespace wordart
