#include <platform/Ui.h>

#include <QStringList>

#include <cstdio>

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

MsgAnswer Ui::question(QWidget *parent, const QString &text, const QString &title, MsgIcon icon, MsgButtons buttons,
                       MsgAnswer)
{
    return messageBox(parent, text, title, icon, buttons);
}

std::optional<QString> Ui::browseForFolderFrom(QWidget *parent, const QString &prompt, const QString &)
{
    return browseForFolder(parent, prompt);
}

namespace {
// What a program without windows gets until it installs its own Ui: the
// message goes to stderr and every question is answered as cancelled, so a
// tool never waits for an answer nobody can give.
class HeadlessUi : public Ui {
public:
    MsgAnswer messageBox(QWidget *, const QString &text, const QString &title, MsgIcon, MsgButtons buttons) override
    {
        std::fprintf(stderr, "%s: %s\n", qUtf8Printable(title), qUtf8Printable(text));
        switch (buttons) {
        case MsgButtons::Ok:
            return MsgAnswer::Ok;
        case MsgButtons::OkCancel:
            return MsgAnswer::Cancel;
        case MsgButtons::YesNo:
        case MsgButtons::YesNoCancel:
            return MsgAnswer::No;
        }
        return MsgAnswer::Cancel;
    }
    std::optional<QString> inputBox(QWidget *, const QString &, const QString &, const QString &) override { return {}; }
    std::optional<QString> openFile(QWidget *, const QString &, const QString &, const QString &) override { return {}; }
    std::optional<QString> saveFile(QWidget *, const QString &, const QString &, const QString &) override { return {}; }
    std::optional<FontChoice> chooseFont(QWidget *, const FontChoice &) override { return {}; }
    std::optional<int> chooseColor(QWidget *, int) override { return {}; }
    std::optional<QString> browseForFolder(QWidget *, const QString &) override { return {}; }
};
} // namespace

Ui &Ui::instance()
{
    auto &ui = current();
    if (!ui)
        ui = std::make_unique<HeadlessUi>();
    return *ui;
}

std::unique_ptr<Ui> Ui::install(std::unique_ptr<Ui> ui)
{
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
        const QString patterns = i + 1 < parts.size() ? parts.at(i + 1) : description;
        if (description.isEmpty() && patterns.trimmed().isEmpty())
            continue;
        filters << QStringLiteral("%1 (%2)").arg(description.isEmpty() ? patterns : description, qtPatterns(patterns));
    }
    return filters;
}

} // namespace platform
