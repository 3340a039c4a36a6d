/*
 * Reads and writes single values in an INI-style file by editing its raw lines, so comments,
 * order, blank lines and line endings away from the touched key are kept. get() and set() each
 * reread the file and find the key through locate(), using the same rules. set() rewrites the
 * whole file through AtomicFile::replace. Values follow the quoting and escape rules of
 * unescapedValue and escapedValue, so what set() writes, get() reads back unchanged.
 */
#include <platform/AtomicFile.h>
#include <platform/RawLines.h>
#include <platform/SettingsStore.h>

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QList>
#include <QStandardPaths>

#include <optional>

namespace platform {

namespace {

std::optional<QByteArray> sectionName(const QByteArray &line)
{
    // The line is trimmed first, so indented headers count; whatever lies between the brackets,
    // even nothing, is the name.
    const QByteArray text = line.trimmed();
    if (!text.startsWith('[') || !text.endsWith(']'))
        return std::nullopt;
    return text.mid(1, text.size() - 2);
}

std::optional<QByteArray> keyName(const QByteArray &line)
{
    const QByteArray text = line.trimmed();
    // Blank lines, lines starting with ";" or "#", and header-like lines are never keys; a line
    // without "=" is skipped too.
    if (text.isEmpty() || text.startsWith(';') || text.startsWith('#') || text.startsWith('['))
        return std::nullopt;
    const qsizetype equals = text.indexOf('=');
    if (equals < 0)
        return std::nullopt;
    return text.left(equals).trimmed();
}

// Where a key stands: like the settings classes, a later line of the same
// key (in any section of that name) wins.
struct Location {
    qsizetype key = -1;
    // The header line of the first section with the requested name; -1 when there is none.
    qsizetype firstSection = -1;
    qsizetype endOfFirstSection = -1; // last line of that section's keys
};

Location locate(const QList<RawLine> &lines, const QByteArray &section, const QByteArray &key)
{
    Location at;
    bool inSection = false;
    bool inFirstSection = false;
    for (qsizetype i = 0; i < lines.size(); ++i) {
        if (const auto name = sectionName(lines[i].text)) {
            // Every header resets inSection, so keys under a later repeat of the section still
            // count; only the first repeat sets firstSection.
            inSection = *name == section;
            inFirstSection = inSection && at.firstSection < 0;
            if (inFirstSection)
                at.firstSection = at.endOfFirstSection = i;
            continue;
        }
        const auto name = keyName(lines[i].text);
        if (!inSection || !name)
            continue;
        // Only key lines extend the section, so comments or blank lines after its last key stay
        // below an inserted key.
        if (inFirstSection)
            at.endOfFirstSection = i;
        // A later match overwrites an earlier one, so the last occurrence wins.
        if (*name == key)
            at.key = i;
    }
    return at;
}

int hexValue(char ch)
{
    if (ch >= '0' && ch <= '9')
        return ch - '0';
    if (ch >= 'a' && ch <= 'f')
        return ch - 'a' + 10;
    if (ch >= 'A' && ch <= 'F')
        return ch - 'A' + 10;
    return -1;
}

char simpleEscape(char ch)
{
    switch (ch) {
    case 'a':
        return '\a';
    case 'b':
        return '\b';
    case 'f':
        return '\f';
    case 'n':
        return '\n';
    case 'r':
        return '\r';
    case 't':
        return '\t';
    case 'v':
        return '\v';
    default:
        // An unknown escape keeps its character, so "\q" gives "q" and "\;" gives a literal ";".
        return ch;
    }
}

// A value as the settings classes read it: blanks around an unquoted part
// dropped, quotes removed, backslash escapes (\n, \xhh..., \0oo...)
// decoded, ";" outside quotes starting a comment, and a leading "@@"
// standing for "@".
QString unescapedValue(const QByteArray &raw)
{
    QByteArray bytes;   // UTF-8
    qsizetype keep = 0; // length without unquoted trailing blanks
    bool quoted = false;
    qsizetype i = 0;
    while (i < raw.size()) {
        const char ch = raw[i++];
        if (ch == '"') {
            // Quotes toggle and are dropped; between them, blanks and ";" are kept as text.
            quoted = !quoted;
        } else if (ch == ';' && !quoted) {
            break;
        } else if (ch == '\\' && i < raw.size()) {
            const char code = raw[i++];
            if (code == 'x' || (code >= '0' && code <= '7')) {
                const bool hex = code == 'x';
                // Octal's first digit is already read: "\101" gives 1, 8, then 65 ("A"), and
                // "\x41" gives 65 as well.
                char32_t number = hex ? 0 : static_cast<char32_t>(code - '0');
                while (i < raw.size()) {
                    const int digit = hex ? hexValue(raw[i]) : (raw[i] >= '0' && raw[i] <= '7' ? raw[i] - '0' : -1);
                    if (digit < 0)
                        break;
                    // Digits are read greedily; the number keeps only its low 16 bits when stored
                    // as one UTF-16 unit.
                    number = number * (hex ? 16 : 8) + static_cast<char32_t>(digit);
                    ++i;
                }
                bytes += QString(QChar(static_cast<char16_t>(number))).toUtf8();
            } else {
                bytes += simpleEscape(code);
            }
        } else if ((ch == ' ' || ch == '\t') && !quoted) {
            // Leading unquoted blanks are dropped; inner ones are added but do not move keep, so
            // trailing ones are truncated at the end.
            if (!bytes.isEmpty())
                bytes += ch;
            continue;
        } else {
            bytes += ch;
        }
        keep = bytes.size();
    }
    bytes.truncate(keep);
    QString value = QString::fromUtf8(bytes);
    if (value.startsWith(QStringLiteral("@@")))
        value.remove(0, 1);
    return value;
}

// Always quoted, so blanks, ";", "," and "=" need no further care.
QByteArray escapedValue(const QString &text)
{
    // Doubles a leading "@", matching the "@@" handling in unescapedValue.
    const QString value = text.startsWith(u'@') ? u'@' + text : text;
    QByteArray out("\"");
    bool escapeHexDigit = false; // after \x, a hex digit would join the number
    for (const QChar ch : value) {
        const char16_t code = ch.unicode();
        // Only ASCII characters can be hex digits.
        const bool isHex = code < 0x80 && hexValue(static_cast<char>(code)) >= 0;
        if (code == u'"' || code == u'\\') {
            out += '\\';
            out += static_cast<char>(code);
            escapeHexDigit = false;
        } else if (code < 0x20 || (escapeHexDigit && isHex)) {
            out += "\\x" + QByteArray::number(code, 16);
            escapeHexDigit = true;
        } else {
            // Printable characters are copied as they are.
            out += QString(ch).toUtf8();
            escapeHexDigit = false;
        }
    }
    return out + '"';
}

bool readFile(const QString &path, QByteArray &data)
{
    QFile file(path);
    // A missing file counts as success with empty data, so get() returns the default and set()
    // creates the file.
    if (!file.exists())
        return true;
    // A folder at the path, or a file that cannot be opened, counts as failure.
    if (!QFileInfo(path).isFile() || !file.open(QIODevice::ReadOnly))
        return false;
    data = file.readAll();
    // A read error counts as failure even after some data was read.
    return file.error() == QFileDevice::NoError;
}

} // namespace

QString SettingsStore::filePath()
{
    QString config = QStandardPaths::writableLocation(QStandardPaths::GenericConfigLocation);
    if (config.isEmpty())
        config = QDir::homePath() + QStringLiteral("/.config");
    // The path is built afresh on every call; nothing is cached.
    return config + QStringLiteral("/Glyphmoor/Glyphmoor.conf");
}

QString SettingsStore::get(const QString &section, const QString &key, const QString &defaultValue)
{
    QByteArray data;
    // An unreadable file gives the default, the same as a missing key.
    if (!readFile(filePath(), data))
        return defaultValue;
    const QList<RawLine> lines = SplitRawLines(data);
    const Location at = locate(lines, section.toUtf8(), key.toUtf8());
    if (at.key < 0)
        return defaultValue;
    const QByteArray &line = lines[at.key].text;
    // Everything after the line's first "=" is the raw value; keyName cut the key at that same
    // "=".
    return unescapedValue(line.mid(line.indexOf('=') + 1));
}

bool SettingsStore::set(const QString &section, const QString &key, const QString &value)
{
    const QString path = filePath();
    QByteArray data;
    // A file that cannot be read is never replaced by one holding only
    // this value.
    if (!readFile(path, data))
        return false;
    // Creates the settings folder so that the first write can succeed.
    if (!QDir().mkpath(QFileInfo(path).absolutePath()))
        return false;
    const QByteArray sectionBytes = section.toUtf8();
    const QByteArray keyBytes = key.toUtf8();
    QList<RawLine> lines = SplitRawLines(data);
    const Location at = locate(lines, sectionBytes, keyBytes);
    // The value is always quoted by escapedValue, so blanks and ";" in it survive a reread.
    const QByteArray keyLine = keyBytes + '=' + escapedValue(value);
    if (at.key >= 0) {
        // Only the last occurrence, the one get() reads, is changed; its line ending is kept and
        // earlier duplicates stay as they are.
        lines[at.key].text = keyLine;
    } else if (at.firstSection >= 0) {
        // A section ending at end of file gets a terminator first; otherwise the new key would
        // join that line.
        if (lines[at.endOfFirstSection].end.isEmpty())
            lines[at.endOfFirstSection].end = "\n";
        lines.insert(at.endOfFirstSection + 1, RawLine{keyLine, "\n"});
    } else {
        // A new section goes at the end, after a blank line unless the file already ends with one.
        if (!lines.isEmpty() && lines.back().end.isEmpty())
            lines.back().end = "\n";
        if (!lines.isEmpty() && !lines.back().text.trimmed().isEmpty())
            lines.append(RawLine{{}, "\n"});
        lines.append(RawLine{'[' + sectionBytes + ']', "\n"});
        lines.append(RawLine{keyLine, "\n"});
    }
    // The whole file is rewritten, even when only one line changed.
    return AtomicFile::replace(path, JoinRawLines(lines));
}

} // namespace platform
