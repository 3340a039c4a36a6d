/*
 * Works out which characters a BMP or PNG conversion will draw and asks the chosen font whether it
 * can draw them. DrawnCharacters takes them from the gray set, the custom text or the pool of a
 * built-in mode, each once. CheckDrawnCharacters builds the font the picture writers use and turns
 * FontForText's answer into a refusal message or a fallback note.
 */
#include "DrawnCharacters.h"

#include "tools/common/ToolCommandLine.h"
#include "tools/common/ToolFonts.h"

#include "conversion/engine/ArtCodes.h"
#include "conversion/engine/CellTextSource.h"

#include <platform/FontForText.h>
#include <platform/Fonts.h>

#include <QSet>

namespace convert {

namespace {

// Each character once: a long custom text is asked of the font quickly.
QString distinct(const QString &text)
{
    // Code points rather than UTF-16 units, so a character outside the basic plane counts once and
    // is never split.
    QSet<char32_t> seen;
    QString once;
    for (const char32_t c : text.toUcs4())
        if (!seen.contains(c)) {
            seen.insert(c);
            once += QString::fromUcs4(&c, 1);
        }
    return once;
}

} // namespace

QString DrawnCharacters(const ConvertOptions &options, const QString &graySet, const QString &customText)
{
    // Shape is checked before gray, since gray with --symbols also sets shape and then draws no
    // gray set.
    if (options.shape)
        return QString();
    if (options.gray)
        return distinct(graySet);
    const conversion::CharMode mode = options.mode;
    if (mode == conversion::CharMode::User)
        return distinct(customText);
    // For a built-in mode, a throwaway source set to that mode gives its pool of characters.
    conversion::CellTextState state;
    conversion::CellTextSource source(state, QString(), false);
    source.setMode(mode);
    return distinct(source.chars().toString());
}

QString CheckDrawnCharacters(const ConvertOptions &options, const QString &graySet, const QString &customText)
{
    // The font as the picture writers take it.
    const QString name = options.fontName.isEmpty() ? QStringLiteral("System") : options.fontName;
    // An empty or unreadable size parses as 0 and falls back to 9 points, e.g. "" gives 9, "12"
    // gives 12.
    const double points = options.size.trimmed().toDouble();
    const QFont font = platform::Fonts::make(name, points > 0 ? points : 9, options.bold, options.italic);
    const platform::TextFont drawing =
        platform::FontForText(font, DrawnCharacters(options, graySet, customText));
    if (!drawing.drawable())
        return tools::NoFontDrawsMessage(drawing.missing);
    if (!drawing.fallback.isEmpty())
        tools::NoteCharacterFallback(QStringLiteral("gmr-convert"), name, drawing.missing, drawing.fallback);
    return QString();
}

} // namespace convert
