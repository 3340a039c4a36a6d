#include <gmr/clsINI.h>

#include <platform/AtomicFile.h>
#include <platform/Cp936.h>
#include <platform/Paths.h>
#include <platform/RawLines.h>

#include <QFile>
#include <QFileInfo>
#include <QList>

namespace gmr {

namespace {

// The reader hands back at most this many characters, like a 1024-character
// buffer with its terminating NUL.
constexpr qsizetype kMaxValueLength = 1023;

const QByteArray kNewLine = QByteArrayLiteral("\r\n");

using platform::RawLine;

enum class LineKind { Other, Section, Key };

struct ParsedLine {
    LineKind kind = LineKind::Other;
    QString name;
    QString value;
};

ParsedLine parseLine(const QByteArray &raw)
{
    ParsedLine parsed;
    const QString text = platform::cp936::decode(raw).trimmed();
    if (text.isEmpty() || text.startsWith(u';'))
        return parsed;
    if (text.startsWith(u'[')) {
        const qsizetype close = text.lastIndexOf(u']');
        if (close > 0) {
            parsed.kind = LineKind::Section;
            parsed.name = text.mid(1, close - 1).trimmed();
            return parsed;
        }
    }
    const qsizetype equals = text.indexOf(u'=');
    if (equals < 0)
        return parsed;
    parsed.kind = LineKind::Key;
    parsed.name = text.left(equals).trimmed();
    parsed.value = text.mid(equals + 1).trimmed();
    return parsed;
}

bool sameName(const QString &a, const QString &b) { return a.compare(b, Qt::CaseInsensitive) == 0; }

// Where a section and a key of it stand in the file; -1 when absent.
struct Location {
    qsizetype section = -1;
    qsizetype key = -1;
    qsizetype lastKey = -1; // last key line of the section, for a new key
    QString value;
};

// Like the Windows reader, only the first section of a name counts, and the
// first key of a name in it.
Location locate(const QList<RawLine> &lines, const QString &section, const QString &key)
{
    Location at;
    for (qsizetype i = 0; i < lines.size(); ++i) {
        const ParsedLine line = parseLine(lines[i].text);
        if (line.kind == LineKind::Section) {
            if (at.section >= 0)
                break;
            if (sameName(line.name, section))
                at.section = i;
        } else if (line.kind == LineKind::Key && at.section >= 0) {
            at.lastKey = i;
            if (sameName(line.name, key)) {
                at.key = i;
                at.value = line.value;
                break;
            }
        }
    }
    return at;
}

// A name without a folder lives in the Windows directory, as on Windows;
// any other relative path is taken from the current folder.
QString resolvePath(const QString &fileName)
{
    if (fileName.isEmpty())
        return {};
    if (!fileName.contains(u'/'))
        return platform::Paths::windowsDir() + u'/' + fileName;
    return fileName;
}

QString unquoted(const QString &value)
{
    if (value.size() >= 2) {
        const QChar first = value.front();
        if ((first == u'"' || first == u'\'') && value.back() == first)
            return value.mid(1, value.size() - 2);
    }
    return value;
}

bool hasLineBreak(const QString &text) { return text.contains(u'\n') || text.contains(u'\r'); }

// A key that would read back as a section header, a comment or another key.
bool isUnreadableKey(const QString &key)
{
    const QString trimmed = key.trimmed();
    return trimmed.startsWith(u'[') || trimmed.startsWith(u';') || key.contains(u'=');
}

} // namespace

QString clsINI::INIFile() const { return iniFile_; }

void clsINI::setINIFile(const QString &value) { iniFile_ = value.trimmed(); }

QString clsINI::GetSetting(const QString &Section, const QString &Key, const QString &FileName)
{
    try {
        const QString path = resolvePath(FileName.isEmpty() ? iniFile_ : FileName);
        if (path.isEmpty() || QFileInfo(path).isDir())
            return {};
        QFile file(path);
        if (!file.open(QIODevice::ReadOnly))
            return {};
        const Location at = locate(platform::SplitRawLines(file.readAll()), Section.trimmed(), Key.trimmed());
        if (at.key < 0)
            return {};
        return unquoted(at.value).left(kMaxValueLength);
    } catch (...) {
        return {};
    }
}

bool clsINI::SaveSetting(const QString &Section, const QString &Key, const QString &Value, const QString &FileName)
{
    try {
        const QString path = resolvePath(FileName.isEmpty() ? iniFile_ : FileName);
        // A line break would turn the rest of the text into lines of their own.
        if (path.isEmpty() || hasLineBreak(Section) || hasLineBreak(Key) || hasLineBreak(Value) || isUnreadableKey(Key))
            return false;
        const QFileInfo info(path);
        if (info.isDir())
            return false;

        QByteArray data;
        if (info.exists()) {
            QFile file(path);
            if (!file.open(QIODevice::ReadOnly))
                return false;
            data = file.readAll();
        }

        const QString section = Section.trimmed();
        const QString key = Key.trimmed();
        QList<RawLine> lines = platform::SplitRawLines(data);
        const Location at = locate(lines, section, key);

        if (at.key >= 0) {
            // Keep the line up to its "=" byte for byte; only the value changes.
            RawLine &line = lines[at.key];
            line.text = line.text.left(line.text.indexOf('=') + 1) + platform::cp936::encode(Value);
        } else {
            const RawLine keyLine{platform::cp936::encode(QString(key + u'=' + Value)), kNewLine};
            if (at.section >= 0) {
                const qsizetype after = at.lastKey >= 0 ? at.lastKey : at.section;
                if (lines[after].end.isEmpty())
                    lines[after].end = kNewLine;
                lines.insert(after + 1, keyLine);
            } else {
                if (!lines.isEmpty() && lines.back().end.isEmpty())
                    lines.back().end = kNewLine;
                lines.append(RawLine{platform::cp936::encode(QString(u'[' + section + u']')), kNewLine});
                lines.append(keyLine);
            }
        }

        // A failed write leaves the old file as it was.
        return platform::AtomicFile::replace(path, platform::JoinRawLines(lines));
    } catch (...) {
        return false;
    }
}

} // namespace gmr
