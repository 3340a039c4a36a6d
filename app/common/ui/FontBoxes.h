#pragma once

// The font controls several windows share: a name box and checkable bold
// and italic buttons, filled from the font dialog.

namespace platform {
class Ui;
}

class QAbstractButton;
class QLineEdit;
class QWidget;

namespace common {

// Opens the font dialog (through Ui) on what the boxes hold and, unless the
// user cancels, puts the chosen name, bold and italic back into them.
void ChooseFontInto(platform::Ui &ui, QWidget *parent, QLineEdit *name, QAbstractButton *bold, QAbstractButton *italic);

} // namespace common
