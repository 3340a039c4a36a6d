/*
 * Tells the user when a font name resolves to another family. FallbackFontFamily asks the platform
 * fonts whether the name is installed and, if not, which family Qt really matched. The Note
 * functions print that as one line through PrintError.
 */
#include "tools/common/ToolFonts.h"

#include "tools/common/ToolCommandLine.h"

#include <platform/FontForText.h>
#include <platform/Fonts.h>

#include <QFont>
#include <QFontInfo>

namespace tools {

QString FallbackFontFamily(const QString &name, bool bold, bool italic)
{
    // An empty name asks for no particular font, so there is no lookup and nothing to report.
    if (name.isEmpty())
        return QString();
    platform::Fonts::installSubstitutions();
    if (platform::Fonts::installed(name))
        return QString();
    // Not installed: what stands in, unless it is one of the substitutes the
    // program maps the name to.
    const QString used = platform::Fonts::familyName(QFontInfo(platform::Fonts::make(name, 12, bold, italic)).family());
    for (const QString &substitute : QFont::substitutes(name))
        if (platform::Fonts::sameFamily(used, substitute))
            return QString();
    return used;
}

void NoteFontFallback(const QString &tool, const QString &name, bool bold, bool italic)
{
    const QString used = FallbackFontFamily(name, bold, italic);
    // Nothing is printed when the requested family is the one used.
    if (!used.isEmpty())
        PrintError(tool, QStringLiteral("font '%1' is not installed; drawing with '%2'").arg(name, used));
}

void NoteCharacterFallback(const QString &tool, const QString &name, const QString &characters,
                           const QString &family)
{
    PrintError(tool, QStringLiteral("font '%1' cannot draw %2; drawing them with '%3'")
                         .arg(name, platform::DescribeCharacters(characters), platform::Fonts::familyName(family)));
}

QString NoFontDrawsMessage(const QString &characters)
{
    return QStringLiteral("no installed font can draw %1").arg(platform::DescribeCharacters(characters));
}

} // namespace tools
