/*
 * Takes a font name and bold and italic buttons through the platform font dialog and back.
 */
#include "common/ui/FontBoxes.h"

#include <platform/Ui.h>

#include <QAbstractButton>
#include <QLineEdit>

namespace common {

void ChooseFontInto(platform::Ui &ui, QWidget *parent, QLineEdit *name, QAbstractButton *bold, QAbstractButton *italic)
{
    platform::FontChoice initial;
    // The name is offered trimmed.
    initial.name = name->text().trimmed();
    initial.italic = italic->isChecked();
    initial.bold = bold->isChecked();
    const auto chosen = ui.chooseFont(parent, initial);
    // A cancelled dialog gives no choice and leaves all three boxes as they were.
    if (!chosen)
        return;
    name->setText(chosen->name);
    italic->setChecked(chosen->italic);
    bold->setChecked(chosen->bold);
}

} // namespace common
