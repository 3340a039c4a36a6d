#include <platform/Fonts.h>
#include <platform/QtUi.h>

#include <QColorDialog>
#include <QFileDialog>
#include <QFontDialog>
#include <QInputDialog>
#include <QMessageBox>

namespace platform {

namespace {
QMessageBox::Icon qtIcon(MsgIcon icon)
{
    switch (icon) {
    case MsgIcon::None: return QMessageBox::NoIcon;
    case MsgIcon::Information: return QMessageBox::Information;
    case MsgIcon::Warning: return QMessageBox::Warning;
    case MsgIcon::Error: return QMessageBox::Critical;
    case MsgIcon::Question: return QMessageBox::Question;
    }
    return QMessageBox::NoIcon;
}

QMessageBox::StandardButtons qtButtons(MsgButtons buttons)
{
    switch (buttons) {
    case MsgButtons::Ok: return QMessageBox::Ok;
    case MsgButtons::OkCancel: return QMessageBox::Ok | QMessageBox::Cancel;
    case MsgButtons::YesNo: return QMessageBox::Yes | QMessageBox::No;
    case MsgButtons::YesNoCancel: return QMessageBox::Yes | QMessageBox::No | QMessageBox::Cancel;
    }
    return QMessageBox::Ok;
}

// The close box counts as the least committal answer the buttons offer.
MsgAnswer escapeAnswer(MsgButtons buttons)
{
    switch (buttons) {
    case MsgButtons::Ok: return MsgAnswer::Ok;
    case MsgButtons::YesNo: return MsgAnswer::No;
    default: return MsgAnswer::Cancel;
    }
}

std::optional<QString> runFileDialog(QWidget *parent, const QString &title, const QString &vbFilter,
                                     const QString &initialFile, QFileDialog::AcceptMode mode)
{
    QFileDialog dialog(parent, title);
    dialog.setAcceptMode(mode);
    dialog.setFileMode(mode == QFileDialog::AcceptOpen ? QFileDialog::ExistingFile : QFileDialog::AnyFile);
    const QStringList filters = qtFiltersFromVb(vbFilter);
    if (!filters.isEmpty())
        dialog.setNameFilters(filters);
    if (!initialFile.isEmpty())
        dialog.selectFile(initialFile);
    if (dialog.exec() != QDialog::Accepted || dialog.selectedFiles().isEmpty())
        return std::nullopt;
    return dialog.selectedFiles().constFirst();
}

QColor toQColor(int bgr)
{
    return QColor(bgr & 0xFF, (bgr >> 8) & 0xFF, (bgr >> 16) & 0xFF);
}

int toBgr(const QColor &color)
{
    return color.red() | (color.green() << 8) | (color.blue() << 16);
}
} // namespace

MsgAnswer QtUi::messageBox(QWidget *parent, const QString &text, const QString &title, MsgIcon icon,
                           MsgButtons buttons)
{
    QMessageBox box(qtIcon(icon), title, text, qtButtons(buttons), parent);
    switch (box.exec()) {
    case QMessageBox::Ok: return MsgAnswer::Ok;
    case QMessageBox::Yes: return MsgAnswer::Yes;
    case QMessageBox::No: return MsgAnswer::No;
    case QMessageBox::Cancel: return MsgAnswer::Cancel;
    default: return escapeAnswer(buttons);
    }
}

std::optional<QString> QtUi::inputBox(QWidget *parent, const QString &prompt, const QString &title,
                                      const QString &defaultText)
{
    bool ok = false;
    const QString text = QInputDialog::getText(parent, title, prompt, QLineEdit::Normal, defaultText, &ok);
    if (!ok)
        return std::nullopt;
    return text;
}

std::optional<QString> QtUi::openFile(QWidget *parent, const QString &title, const QString &vbFilter,
                                      const QString &initialFile)
{
    return runFileDialog(parent, title, vbFilter, initialFile, QFileDialog::AcceptOpen);
}

std::optional<QString> QtUi::saveFile(QWidget *parent, const QString &title, const QString &vbFilter,
                                      const QString &initialFile)
{
    return runFileDialog(parent, title, vbFilter, initialFile, QFileDialog::AcceptSave);
}

std::optional<FontChoice> QtUi::chooseFont(QWidget *parent, const FontChoice &initial)
{
    QFont start(initial.name);
    start.setPointSizeF(initial.size > 0 ? initial.size : 9);
    start.setBold(initial.bold);
    start.setItalic(initial.italic);
    bool ok = false;
    const QFont chosen = QFontDialog::getFont(&ok, start, parent);
    if (!ok)
        return std::nullopt;
    return FontChoice{chosen.family(), chosen.pointSizeF(), chosen.bold(), chosen.italic()};
}

std::optional<int> QtUi::chooseColor(QWidget *parent, int initialColor)
{
    const QColor chosen = QColorDialog::getColor(toQColor(initialColor), parent);
    if (!chosen.isValid())
        return std::nullopt;
    return toBgr(chosen);
}

std::optional<QString> QtUi::browseForFolder(QWidget *parent, const QString &prompt)
{
    const QString folder = QFileDialog::getExistingDirectory(parent, prompt);
    if (folder.isEmpty())
        return std::nullopt;
    return folder;
}

} // namespace platform
