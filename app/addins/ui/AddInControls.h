#pragma once

// The controls of the Add-In Manager window. Each frame owns its labels,
// boxes and buttons, so enabling a frame enables all of its parts.

#include <array>

class QGroupBox;
class QLabel;
class QLineEdit;
class QListWidget;
class QPushButton;
class QRadioButton;
class QWidget;

namespace addins {

struct AddInControls {
    QLabel *lblCJ0 = nullptr; // "Add-In List:", then the count line
    QListWidget *lstCJ = nullptr;

    // btnCJ(0) Run, (1) Save, (2) Save As, (3) Add, (4) Clear, (5) Uninstall.
    std::array<QPushButton *, 6> btnCJ{};
    // chkCJ(0) edit mode, (1) new mode.
    std::array<QRadioButton *, 2> chkCJ{};
    // Frame(0) the selected add-in, (1) the new add-in.
    std::array<QGroupBox *, 2> Frame{};
    // cmdCJ(0), (1): the browse buttons of the two frames.
    std::array<QPushButton *, 2> cmdCJ{};

    QLineEdit *CJCName = nullptr;
    QLineEdit *CJCVer = nullptr;
    QLineEdit *CJCPath = nullptr;
    QLineEdit *CJCDes = nullptr;

    QLineEdit *CJNName = nullptr;
    QLineEdit *CJNVer = nullptr;
    QLineEdit *CJNPath = nullptr;
    QLineEdit *CJNDes = nullptr;
};

// Creates every control of the window with its caption and place.
void BuildAddInControls(QWidget &window, AddInControls &c);

} // namespace addins
