#include "tools/common/ToolFonts.h"

#include "tools/common/ToolCommandLine.h"

#include <platform/FontForText.h>
#include <platform/Fonts.h>

#include <QFont>
#include <QFontInfo>

namespace tools {

QString FallbackFontFamily(const QString &name, bool bold, bool italic)
{
    if (name.isEmpty())
        return QString();
    platform::Fonts::installSubstitutions();
    QString used = QFontInfo(platform::Fonts::make(name, 12, bold, italic)).family();
    // A family two foundries make is told apart by the foundry: "Standard
    // Symbols PS [URW ]" is still the font asked for.
    if (const qsizetype foundry = used.indexOf(QLatin1String(" [")); foundry > 0 && used.endsWith(u']'))
        used.truncate(foundry);
    if (used.compare(name, Qt::CaseInsensitive) == 0)
        return QString();
    for (const QString &substitute : QFont::substitutes(name))
        if (used.compare(substitute, Qt::CaseInsensitive) == 0)
            return QString();
    return used;
}

void NoteFontFallback(const QString &tool, const QString &name, bool bold, bool italic)
{
    const QString used = FallbackFontFamily(name, bold, italic);
    if (!used.isEmpty())
        PrintError(tool, QStringLiteral("font '%1' is not installed; drawing with '%2'").arg(name, used));
}

void NoteCharacterFallback(const QString &tool, const QString &name, const QString &characters,
                           const QString &family)
{
    PrintError(tool, QStringLiteral("font '%1' cannot draw %2; drawing them with '%3'")
                         .arg(name, platform::DescribeCharacters(characters), family));
}

QString NoFontDrawsMessage(const QString &characters)
{
    return QStringLiteral("no installed font can draw %1").arg(platform::DescribeCharacters(characters));
}

} // namespace tools
