/*
 * Loads Qt's qtbase catalog and every glyphmoor catalog beside the program for one locale, and
 * installs each into the application. The translators live in a function-local list that keeps
 * them alive while Qt uses them. Each install first removes and destroys the previous set, so it
 * can be called again when the language changes.
 */
#include <platform/Translations.h>

#include <platform/Paths.h>

#include <QCoreApplication>
#include <QDir>
#include <QLibraryInfo>
#include <QStringList>
#include <QTranslator>

#include <memory>
#include <vector>

namespace platform {
namespace {

std::vector<std::unique_ptr<QTranslator>> &installed()
{
    static std::vector<std::unique_ptr<QTranslator>> translators;
    return translators;
}

bool installOne(const QLocale &locale, const QString &name, const QString &folder)
{
    auto translator = std::make_unique<QTranslator>();
    // If there is no catalog for this locale, the translator is simply freed and nothing is kept.
    if (!translator->load(locale, name, QStringLiteral("_"), folder) ||
        !QCoreApplication::installTranslator(translator.get()))
        return false;
    installed().push_back(std::move(translator));
    return true;
}

// "glyphmoor_conversion" of "glyphmoor_conversion_zh_CN.qm": the folder
// names hold no underscore, the language may.
QStringList translatedFolders(const QString &folder)
{
    QStringList names;
    const QStringList files = QDir(folder).entryList({QStringLiteral("glyphmoor_*.qm")}, QDir::Files, QDir::Name);
    for (const QString &file : files) {
        // Fields 0 and 1 of the underscore-split name are taken, so all language files of one
        // catalog yield one entry, in name order.
        const QString name = file.section(u'_', 0, 1);
        if (!names.contains(name))
            names << name;
    }
    return names;
}

} // namespace

QString TranslationsFolder()
{
    return QDir::cleanPath(Paths::programFolder() + u'/' + QStringLiteral(GLYPHMOOR_TRANSLATIONS_BESIDE_PROGRAM));
}

int InstallTranslations(const QLocale &locale)
{
    RemoveTranslations();
    // Qt's own catalog is not counted in the result.
    installOne(locale, QStringLiteral("qtbase"), QLibraryInfo::path(QLibraryInfo::TranslationsPath));
    int ours = 0;
    const QString folder = TranslationsFolder();
    for (const QString &name : translatedFolders(folder))
        if (installOne(locale, name, folder))
            ++ours;
    return ours;
}

void RemoveTranslations()
{
    for (const std::unique_ptr<QTranslator> &translator : installed())
        QCoreApplication::removeTranslator(translator.get());
    installed().clear();
}

} // namespace platform
