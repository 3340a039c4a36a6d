/*
 * Maps the engine's output formats, character modes and alignments to and from their text codes
 * through three constant tables of pairs. Each parse walks its table comparing case-insensitively
 * and returns the first match, or nullopt (CharMode::None for modes) when nothing matches. Each
 * reverse lookup walks the same table by value, so a code and its enum are paired in one place
 * only.
 */
#include "conversion/engine/ArtCodes.h"

#include <array>
#include <utility>

namespace conversion {

namespace {
// Each format appears once, so ParseArtFormat(ArtFormatName(f)) gives f back; a duplicate text
// would make the first entry win the parse.
constexpr std::array<std::pair<ArtFormat, const char *>, 6> kFormats{{{ArtFormat::Html, "HTML"},
                                                                      {ArtFormat::Rtf, "RTF"},
                                                                      {ArtFormat::Txt, "TXT"},
                                                                      {ArtFormat::Bmp, "BMP"},
                                                                      {ArtFormat::Ansi, "ANSI"},
                                                                      {ArtFormat::Png, "PNG"}}};

// User and Shape are here so that they parse, but CharModeCode gives them no code; the six other
// codes name the random pools.
constexpr std::array<std::pair<CharMode, const char *>, 8> kModes{{{CharMode::User, "user"},
                                                                   {CharMode::RandomNumbers, "rn"},
                                                                   {CharMode::RandomLetters, "rl"},
                                                                   {CharMode::RandomLowercase, "rll"},
                                                                   {CharMode::RandomUppercase, "rlu"},
                                                                   {CharMode::Binary, "bn"},
                                                                   {CharMode::Hex, "hn"},
                                                                   {CharMode::Shape, "shape"}}};
constexpr std::array<std::pair<ArtAlignment, const char *>, 3> kAlignments{
    {{ArtAlignment::Center, "center"}, {ArtAlignment::Left, "left"}, {ArtAlignment::Right, "right"}}};
} // namespace

// A Latin-1 comparison ignoring case, so "LEFT" and "Left" both give ArtAlignment::Left; an empty
// code matches no entry and gives nullopt.
std::optional<ArtAlignment> ParseArtAlignment(QStringView code)
{
    for (const auto &[alignment, text] : kAlignments)
        if (code.compare(QLatin1String(text), Qt::CaseInsensitive) == 0)
            return alignment;
    return std::nullopt;
}

QString ArtAlignmentCode(ArtAlignment alignment)
{
    for (const auto &[known, text] : kAlignments)
        if (known == alignment)
            return QLatin1String(text);
    return QString();
}

std::optional<ArtFormat> ParseArtFormat(QStringView name)
{
    for (const auto &[format, text] : kFormats)
        if (name.compare(QLatin1String(text), Qt::CaseInsensitive) == 0)
            return format;
    return std::nullopt;
}

QString ArtFormatName(ArtFormat format)
{
    for (const auto &[known, text] : kFormats)
        if (known == format)
            return QLatin1String(text);
    return QString();
}

// Unlike the other parses, an unknown code gives no error value but CharMode::None, which draws no
// cell text.
CharMode ParseCharMode(QStringView code)
{
    for (const auto &[mode, text] : kModes)
        if (code.compare(QLatin1String(text), Qt::CaseInsensitive) == 0)
            return mode;
    return CharMode::None;
}

QString CharModeCode(CharMode mode)
{
    // Only a random mode's code is handed out, since CellTextSource::setMode looks its pool up by
    // this code; an empty code finds no pool there.
    if (mode == CharMode::None || mode == CharMode::User || mode == CharMode::Shape)
        return QString();
    for (const auto &[known, text] : kModes)
        if (known == mode)
            return QLatin1String(text);
    return QString();
}

} // namespace conversion
