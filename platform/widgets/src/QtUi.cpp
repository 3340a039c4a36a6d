#include <platform/Fonts.h>
#include <platform/QtUi.h>

#include <QColorDialog>
#include <QFileDialog>
#include <QFileInfo>
#include <QFontDatabase>
#include <QFontDialog>
#include <QFontInfo>
#include <QFontMetrics>
#include <QGridLayout>
#include <QHash>
#include <QInputDialog>
#include <QLayout>
#include <QLineEdit>
#include <QRegularExpression>
#include <QSpacerItem>
#include <QMessageBox>

namespace platform {

int TitleRoomWidth(const QFontMetrics &metrics, const QString &title)
{
    // The title bar shows the title between the window's icon and its
    // buttons; the title font is about the dialog's, a little bolder.
    constexpr int kIconAndButtons = 140;
    return metrics.horizontalAdvance(title) * 12 / 10 + kIconAndButtons;
}

namespace {
QMessageBox::Icon qtIcon(MsgIcon icon)
{
    switch (icon) {
    case MsgIcon::None:
        return QMessageBox::NoIcon;
    case MsgIcon::Information:
        return QMessageBox::Information;
    case MsgIcon::Warning:
        return QMessageBox::Warning;
    case MsgIcon::Error:
        return QMessageBox::Critical;
    case MsgIcon::Question:
        return QMessageBox::Question;
    }
    return QMessageBox::NoIcon;
}

QMessageBox::StandardButtons qtButtons(MsgButtons buttons)
{
    switch (buttons) {
    case MsgButtons::Ok:
        return QMessageBox::Ok;
    case MsgButtons::OkCancel:
        return QMessageBox::Ok | QMessageBox::Cancel;
    case MsgButtons::YesNo:
        return QMessageBox::Yes | QMessageBox::No;
    case MsgButtons::YesNoCancel:
        return QMessageBox::Yes | QMessageBox::No | QMessageBox::Cancel;
    }
    return QMessageBox::Ok;
}

QMessageBox::StandardButton qtButton(MsgAnswer answer)
{
    switch (answer) {
    case MsgAnswer::Ok:
        return QMessageBox::Ok;
    case MsgAnswer::Cancel:
        return QMessageBox::Cancel;
    case MsgAnswer::Yes:
        return QMessageBox::Yes;
    case MsgAnswer::No:
        return QMessageBox::No;
    }
    return QMessageBox::NoButton;
}

// What a title bar holds beside its title: the window icon and the close,
// and possibly minimise and maximise, buttons.
constexpr int kTitleBarExtras = 120;

// The close box counts as the least committal answer the buttons offer.
MsgAnswer escapeAnswer(MsgButtons buttons)
{
    switch (buttons) {
    case MsgButtons::Ok:
        return MsgAnswer::Ok;
    case MsgButtons::YesNo:
        return MsgAnswer::No;
    default:
        return MsgAnswer::Cancel;
    }
}

// The folder each window used last, by the window's name: a window's next
// dialog starts there instead of in the process's current folder.
QHash<QString, QString> &lastFolders()
{
    static QHash<QString, QString> folders;
    return folders;
}

QString windowKey(const QWidget *parent)
{
    if (!parent)
        return QString();
    return QString::fromLatin1(parent->metaObject()->className()) + u'/' + parent->objectName();
}

std::optional<QString> runFileDialog(QWidget *parent, const QString &title, const QString &vbFilter,
                                     const QString &initialFile, QFileDialog::AcceptMode mode)
{
    QFileDialog dialog(parent, title);
    dialog.setObjectName(QStringLiteral("GlyphmoorFileDialog"));
    dialog.setAcceptMode(mode);
    dialog.setFileMode(mode == QFileDialog::AcceptOpen ? QFileDialog::ExistingFile : QFileDialog::AnyFile);
    const QStringList filters = qtFiltersFromVb(vbFilter);
    if (!filters.isEmpty())
        dialog.setNameFilters(filters);
    const QString key = windowKey(parent);
    const QString lastFolder = lastFolders().value(key);
    if (!lastFolder.isEmpty() && QFileInfo(lastFolder).isDir() &&
        (initialFile.isEmpty() || QFileInfo(initialFile).isRelative()))
        dialog.setDirectory(lastFolder);
    if (!initialFile.isEmpty())
        dialog.selectFile(initialFile);
    if (dialog.exec() != QDialog::Accepted || dialog.selectedFiles().isEmpty())
        return std::nullopt;
    QString chosen = dialog.selectedFiles().constFirst();
    if (mode == QFileDialog::AcceptSave)
        chosen = withFilterExtension(chosen, dialog.selectedNameFilter());
    lastFolders().insert(key, QFileInfo(chosen).absolutePath());
    return chosen;
}

// The font Qt actually draws for a name, after our substitutions ("Courier
// New" is "Liberation Mono" here): the dialog can only show families that
// exist.
QString resolvedFamily(const QString &name) { return QFontInfo(QFont(name)).family(); }

// The family's own style for bold and italic ("Book" rather than "Normal"
// for DejaVu): the dialog selects a style by its name and takes its first
// one when the name is unknown.
QFont fontFor(const QString &family, double size, bool bold, bool italic)
{
    QFont font(family);
    font.setPointSizeF(size > 0 ? size : 9);
    font.setBold(bold);
    font.setItalic(italic);
    for (const QString &style : QFontDatabase::styles(family)) {
        // QFontDatabase::italic() does not count an oblique style; the font does.
        const QFont candidate = QFontDatabase::font(family, style, 12);
        if ((candidate.weight() >= QFont::DemiBold) == bold && candidate.italic() == italic) {
            font.setStyleName(style);
            break;
        }
    }
    return font;
}

QColor toQColor(int bgr) { return QColor(bgr & 0xFF, (bgr >> 8) & 0xFF, (bgr >> 16) & 0xFF); }

int toBgr(const QColor &color) { return color.red() | (color.green() << 8) | (color.blue() << 16); }

MsgAnswer showMessage(QWidget *parent, const QString &text, const QString &title, MsgIcon icon, MsgButtons buttons,
                      std::optional<MsgAnswer> defaultAnswer)
{
    QMessageBox box(qtIcon(icon), title, text, qtButtons(buttons), parent);
    box.setObjectName(QStringLiteral("GlyphmoorMessageBox"));
    // A short text makes a narrow box whose title bar cuts the title; the
    // title sets the least width (its text, the icon and the bar's buttons).
    if (auto *grid = qobject_cast<QGridLayout *>(box.layout())) {
        const int titleWidth =
            QFontMetrics(QFontDatabase::systemFont(QFontDatabase::TitleFont)).horizontalAdvance(title);
        grid->addItem(new QSpacerItem(titleWidth + kTitleBarExtras, 0, QSizePolicy::Minimum, QSizePolicy::Minimum),
                      grid->rowCount(), 0, 1, grid->columnCount());
    }
    if (defaultAnswer)
        box.setDefaultButton(qtButton(*defaultAnswer));
    switch (box.exec()) {
    case QMessageBox::Ok:
        return MsgAnswer::Ok;
    case QMessageBox::Yes:
        return MsgAnswer::Yes;
    case QMessageBox::No:
        return MsgAnswer::No;
    case QMessageBox::Cancel:
        return MsgAnswer::Cancel;
    default:
        return escapeAnswer(buttons);
    }
}
} // namespace

MsgAnswer QtUi::messageBox(QWidget *parent, const QString &text, const QString &title, MsgIcon icon, MsgButtons buttons)
{
    return showMessage(parent, text, title, icon, buttons, std::nullopt);
}

MsgAnswer QtUi::question(QWidget *parent, const QString &text, const QString &title, MsgIcon icon, MsgButtons buttons,
                         MsgAnswer defaultAnswer)
{
    return showMessage(parent, text, title, icon, buttons, defaultAnswer);
}

std::optional<QString> QtUi::inputBox(QWidget *parent, const QString &prompt, const QString &title,
                                      const QString &defaultText)
{
    QInputDialog dialog(parent);
    dialog.setWindowTitle(title);
    dialog.setLabelText(prompt);
    dialog.setTextValue(defaultText);
    // The dialog's own layout sets its smallest size from its contents: the
    // text box is what takes the title's width.
    const int room = TitleRoomWidth(dialog.fontMetrics(), title);
    if (auto *box = dialog.findChild<QLineEdit *>()) {
        const QMargins margins = dialog.layout() ? dialog.layout()->contentsMargins() : QMargins();
        box->setMinimumWidth(room - margins.left() - margins.right());
    }
    dialog.resize(room, dialog.sizeHint().height());
    if (dialog.exec() != QDialog::Accepted)
        return std::nullopt;
    return dialog.textValue();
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
    const QString startFamily = resolvedFamily(initial.name);
    QFontDialog dialog(fontFor(startFamily, initial.size, initial.bold, initial.italic), parent);
    dialog.setObjectName(QStringLiteral("GlyphmoorFontDialog"));
    // Picking another family keeps the bold and italic the font had; the
    // dialog would otherwise land on whatever style it lists first
    // (DejaVu Sans Mono: Oblique). Only a style the user picks changes them.
    QString shownFamily = startFamily;
    bool bold = initial.bold;
    bool italic = initial.italic;
    QObject::connect(&dialog, &QFontDialog::currentFontChanged, &dialog, [&](const QFont &font) {
        if (font.family() == shownFamily) {
            bold = font.bold();
            italic = font.italic();
            return;
        }
        shownFamily = font.family();
        dialog.setCurrentFont(fontFor(shownFamily, font.pointSizeF(), bold, italic));
    });
    if (dialog.exec() != QDialog::Accepted)
        return std::nullopt;
    const QFont chosen = dialog.selectedFont();
    // An untouched family gives back the name the window had, not the
    // substitute standing in for it; a family picked from the list comes
    // back by its name alone, without the foundry the list shows when two
    // make it ("Nimbus Sans [urw]"), as pages, documents and the tools know it.
    const QString name = platform::Fonts::sameFamily(chosen.family(), startFamily)
                             ? initial.name
                             : platform::Fonts::familyName(chosen.family());
    return FontChoice{name, chosen.pointSizeF(), chosen.bold(), chosen.italic()};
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
    return browseForFolderFrom(parent, prompt, QString());
}

std::optional<QString> QtUi::browseForFolderFrom(QWidget *parent, const QString &prompt, const QString &startFolder)
{
    const QString start = QFileInfo(startFolder).isDir() ? startFolder : QString();
    const QString folder = QFileDialog::getExistingDirectory(parent, prompt, start);
    if (folder.isEmpty())
        return std::nullopt;
    return folder;
}

QString withFilterExtension(const QString &path, const QString &qtFilter)
{
    const qsizetype slash = path.lastIndexOf(u'/');
    if (path.isEmpty() || path.endsWith(u'/') || path.indexOf(u'.', slash + 1) >= 0)
        return path;
    // The patterns are the last parenthesised group: "Desc(*.a) (*.a *.b)".
    const qsizetype open = qtFilter.lastIndexOf(u'(');
    const qsizetype close = qtFilter.lastIndexOf(u')');
    if (open < 0 || close < open)
        return path;
    const QStringList patterns = qtFilter.mid(open + 1, close - open - 1).split(u' ', Qt::SkipEmptyParts);
    static const QRegularExpression plainExtension(QStringLiteral("^\\*\\.([A-Za-z0-9_]+)$"));
    // The lower-case spelling where the filter offers both.
    QString extension;
    for (const QString &pattern : patterns) {
        const QString found = plainExtension.match(pattern).captured(1);
        if (!found.isEmpty() && (extension.isEmpty() || (found == found.toLower() && extension != extension.toLower())))
            extension = found;
    }
    return extension.isEmpty() ? path : path + u'.' + extension;
}

} // namespace platform
