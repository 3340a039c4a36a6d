/*
 * Holds the single Ui service the program talks to and creates a HeadlessUi when none has been
 * installed. It also turns filter strings of the form description|patterns|description|patterns
 * into Qt file-dialog filters.
 */
#include <platform/Ui.h>

#include <platform/HeadlessUi.h>

#include <QStringList>

namespace platform {

namespace {
std::unique_ptr<Ui> &current()
{
    static std::unique_ptr<Ui> ui;
    return ui;
}

// Qt matches patterns by case on Linux; the windows write them for a file
// system that does not, so offer both spellings.
QString qtPatterns(const QString &vbPatterns)
{
    QStringList out;
    for (const QString &raw : vbPatterns.split(u';', Qt::SkipEmptyParts)) {
        const QString pattern = raw.trimmed();
        for (const QString &variant : {pattern, pattern.toLower(), pattern.toUpper()})
            if (!variant.isEmpty() && !out.contains(variant))
                out << variant;
    }
    return out.join(u' ');
}
} // namespace

Ui::~Ui() = default;

// These base versions drop the extra argument (the default answer, the start folder) and fall back
// to the plain call; a subclass can override them to use it.
MsgAnswer Ui::question(QWidget *parent, const QString &text, const QString &title, MsgIcon icon, MsgButtons buttons,
                       MsgAnswer)
{
    return messageBox(parent, text, title, icon, buttons);
}

std::optional<QString> Ui::browseForFolderFrom(QWidget *parent, const QString &prompt, const QString &)
{
    return browseForFolder(parent, prompt);
}

Ui &Ui::instance()
{
    auto &ui = current();
    if (!ui)
        ui = std::make_unique<HeadlessUi>();
    return *ui;
}

std::unique_ptr<Ui> Ui::install(std::unique_ptr<Ui> ui)
{
    // The old Ui is handed back to the caller, who can keep it and restore it later. Installing
    // nullptr lets the next instance() create a fresh HeadlessUi.
    auto previous = std::move(current());
    current() = std::move(ui);
    return previous;
}

QStringList qtFiltersFromVb(const QString &vbFilter)
{
    QStringList filters;
    const QStringList parts = vbFilter.split(u'|');
    for (qsizetype i = 0; i < parts.size(); i += 2) {
        const QString description = parts.at(i).trimmed();
        // A trailing description without patterns serves as its own patterns. For example,
        // "Text|*.txt" becomes "Text (*.txt *.TXT)".
        const QString patterns = i + 1 < parts.size() ? parts.at(i + 1) : description;
        if (description.isEmpty() && patterns.trimmed().isEmpty())
            continue;
        filters << QStringLiteral("%1 (%2)").arg(description.isEmpty() ? patterns : description, qtPatterns(patterns));
    }
    return filters;
}

} // namespace platform
