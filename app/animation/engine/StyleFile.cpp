/*
 * Reads and writes a TextAreaStyle as one INI section, driven by a single table of keys in which
 * each entry pairs a writer that turns a field into text with a reader that checks text before
 * storing it. write() builds the whole file text from the table, in table order, and hands it to
 * one atomic write. read() first confirms the section header is present, then asks the INI reader
 * for every key and lets each reader accept or refuse its value on its own. Readers assign only on
 * success, so a missing or bad key leaves the caller's field as it was.
 */
#include "animation/engine/StyleFile.h"

#include "common/GrayCharRules.h"

#include "animation/engine/AnimationDefaults.h"

#include <gmr/Create.h>
#include <gmr/clsINI.h>
#include <platform/Cp936.h>
#include <platform/TextFile.h>

#include <QFile>
#include <QRegularExpression>

#include <functional>
#include <optional>
#include <vector>

namespace animation::StyleFile {

namespace {

// The same name is used for the header that write() emits and for the lookups in read();
// hasSection() matches the header without regard to case.
const QString kSection = QStringLiteral("TextAreaStyle");

// Accepts a decimal integer only inside the inclusive range: with 1..9999, "12" gives 12, while
// "0" and "abc" both give nullopt.
std::optional<int> wholeNumber(const QString &text, int low, int high)
{
    bool ok = false;
    const int value = text.toInt(&ok);
    return ok && value >= low && value <= high ? std::optional<int>(value) : std::nullopt;
}

// Only "1", "0", or true/false in any letter case count; anything else, "yes" or an empty value
// included, gives nullopt, so the flag keeps its old value.
std::optional<bool> flag(const QString &text)
{
    if (text == u"1" || text.compare(u"true", Qt::CaseInsensitive) == 0)
        return true;
    if (text == u"0" || text.compare(u"false", Qt::CaseInsensitive) == 0)
        return false;
    return std::nullopt;
}

// Exactly six hex digits must match: "FF8000" is read as 0xFF8000, while a leading '#', a "0x"
// prefix or a three-digit form is refused.
std::optional<platform::Colour> colour(const QString &text)
{
    static const QRegularExpression digits(QStringLiteral("^[0-9A-Fa-f]{6}$"));
    if (!digits.match(text).hasMatch())
        return std::nullopt;
    return platform::Colour::fromRgb(static_cast<int>(text.toUInt(nullptr, 16)));
}

// Zero-padded to six uppercase hex digits, which is the form colour() accepts back; 0x00A0FF is
// written as "00A0FF".
QString colourText(platform::Colour c)
{
    return QStringLiteral("%1").arg(c.toRgb(), 6, 16, QLatin1Char('0')).toUpper();
}

// Custom characters are refused when the length falls outside the default bounds, when a gray
// control character is present, or when any character is double-byte in code page 936.
bool validChars(const QString &text)
{
    if (text.size() < AnimationDefaults::kMinGrayChars || text.size() > AnimationDefaults::kMaxGrayChars)
        return false;
    if (common::hasGrayControlChar(text))
        return false;
    for (const QChar ch : text)
        if (platform::cp936::isDoubleByte(ch.unicode()))
            return false;
    return true;
}

// Quoted, so that the reader keeps leading and trailing blanks.
QString quoted(const QString &text) { return u'"' + text + u'"'; }

// One row of the style table: the INI key, how to render the field, and how to parse it back.
struct Key {
    const char *name;
    std::function<QString(const TextAreaStyle &)> write;
    // Takes a valid value into the style; false for an invalid one.
    std::function<bool(const QString &, TextAreaStyle &)> read;
};

// Runs the parser and assigns only on success, then reports whether it succeeded. The cast lets an
// int from wholeNumber fill the int16 customLineHeightNumber, whose accepted range 0..100 fits.
template <class T, class Parse>
bool take(const QString &text, T &into, Parse parse)
{
    const auto value = parse(text);
    if (value)
        into = static_cast<T>(*value);
    return value.has_value();
}

// The match is exact and case-sensitive: "auto" does not match an entry "Auto".
std::optional<QString> listEntry(const QString &text, const QStringList &entries)
{
    return entries.contains(text) ? std::optional<QString>(text) : std::nullopt;
}

// The table is built on the first call and reused afterwards. Its order is the order in which keys
// are written; because every key is read on its own, that order does not change what read()
// yields.
const std::vector<Key> &keys()
{
    using S = TextAreaStyle;
    static const std::vector<Key> table{
        {"Rows", [](const S &s) { return QString::number(s.rows); },
         [](const QString &t, S &s) {
             // These are the same bounds that the Row and Col boxes of the window offer.
             return take(t, s.rows, [](const QString &v) { return wholeNumber(v, 1, 9999); });
         }},
        {"Cols", [](const S &s) { return QString::number(s.cols); },
         [](const QString &t, S &s) {
             return take(t, s.cols, [](const QString &v) { return wholeNumber(v, 1, 9999); });
         }},
        {"Interval", [](const S &s) { return QString::number(s.interval); },
         [](const QString &t, S &s) {
             return take(t, s.interval, [](const QString &v) { return wholeNumber(v, 0, 10000); });
         }},
        {"FontName", [](const S &s) { return quoted(s.fontName); },
         [](const QString &t, S &s) {
             return take(t, s.fontName, [](const QString &v) {
                 // A blank or all-space name is refused. An accepted name keeps its surrounding
                 // spaces, and the quoting writer preserves them.
                 return v.trimmed().isEmpty() ? std::nullopt : std::optional<QString>(v);
             });
         }},
        {"FontSize", [](const S &s) { return s.fontSize; },
         [](const QString &t, S &s) {
             // The value must be one of the entries that also fill the Size list of the window.
             return take(t, s.fontSize, [](const QString &v) { return listEntry(v, AnimationDefaults::fontSizes()); });
         }},
        {"Italic", [](const S &s) { return QString::number(s.italic ? 1 : 0); },
         [](const QString &t, S &s) { return take(t, s.italic, flag); }},
        {"Bold", [](const S &s) { return QString::number(s.bold ? 1 : 0); },
         [](const QString &t, S &s) { return take(t, s.bold, flag); }},
        {"LineHeight", [](const S &s) { return s.lineHeight; },
         [](const QString &t, S &s) {
             return take(t, s.lineHeight,
                         [](const QString &v) { return listEntry(v, AnimationDefaults::lineHeights()); });
         }},
        {"CustomLineHeightNumber", [](const S &s) { return QString::number(s.customLineHeightNumber); },
         [](const QString &t, S &s) {
             return take(t, s.customLineHeightNumber, [](const QString &v) { return wholeNumber(v, 0, 100); });
         }},
        {"CustomLineHeightUnit", [](const S &s) { return s.customLineHeightUnit; },
         [](const QString &t, S &s) {
             return take(t, s.customLineHeightUnit, [](const QString &v) {
                 // Only these three units are accepted.
                 return listEntry(v, {QStringLiteral("%"), QStringLiteral("px"), QStringLiteral("pt")});
             });
         }},
        {"CharMode", [](const S &s) { return s.charMode; },
         [](const QString &t, S &s) {
             return take(t, s.charMode, [](const QString &v) { return listEntry(v, AnimationDefaults::charModes()); });
         }},
        {"CustomChars", [](const S &s) { return quoted(s.customChars); },
         [](const QString &t, S &s) {
             return take(t, s.customChars,
                         [](const QString &v) { return validChars(v) ? std::optional<QString>(v) : std::nullopt; });
         }},
        {"ForeColor", [](const S &s) { return colourText(s.foreColor); },
         [](const QString &t, S &s) { return take(t, s.foreColor, colour); }},
        {"BackColor", [](const S &s) { return colourText(s.backColor); },
         [](const QString &t, S &s) { return take(t, s.backColor, colour); }},
        {"EveryGifFrame", [](const S &s) { return QString::number(s.everyGifFrame ? 1 : 0); },
         [](const QString &t, S &s) { return take(t, s.everyGifFrame, flag); }},
    };
    return table;
}

// The file is decoded as code page 936 and split at '\n'; trimmed() also drops the '\r' left by CR
// LF endings. A file that cannot be opened counts as having no section, so read() fails without
// touching the style.
bool hasSection(const QString &path)
{
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly))
        return false;
    const QString header = u'[' + kSection + u']';
    for (const QString &line : platform::cp936::decode(file.readAll()).split(u'\n'))
        if (line.trimmed().compare(header, Qt::CaseInsensitive) == 0)
            return true;
    return false;
}

} // namespace

bool write(const QString &path, const TextAreaStyle &style)
{
    // The whole file in one piece, as the INI reader reads it back; one
    // replacement, so the old file stays whole when it fails.
    QString text = u'[' + kSection + u']' + QStringLiteral("\r\n");
    for (const Key &key : keys()) {
        const QString value = key.write(style);
        // A line break would turn the rest of the value into lines of its own.
        if (value.contains(u'\n') || value.contains(u'\r'))
            return false;
        // Each line is key=value closed by CR LF.
        text += QString::fromLatin1(key.name) + u'=' + value + QStringLiteral("\r\n");
    }
    return platform::TextFile::writeAtomically(path, text);
}

bool read(const QString &path, TextAreaStyle &style)
{
    if (!hasSection(path))
        return false;
    // A new INI reader is made for each read() call.
    auto ini = gmr::create<gmr::clsINI>();
    for (const Key &key : keys())
        key.read(ini->GetSetting(kSection, QString::fromLatin1(key.name), path), style);
    return true;
}

} // namespace animation::StyleFile
