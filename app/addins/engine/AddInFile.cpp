#include "addins/engine/AddInFile.h"

#include <platform/TextFile.h>

namespace addins {

namespace {
// A key anywhere in the line sets its field to the line minus as many
// leading characters as the key has: a key line starts with its key.
void takeKey(const QString &line, const QString &key, QString &field)
{
    if (line.contains(key))
        field = line.mid(key.size());
}

// Files written by hand for the program's folder use backslashes; they
// become this system's separators so that the program is found.
QString expandAppPath(const QString &path, const QString &programFolder)
{
    if (!path.contains(AddInFile::AppPathMarker()))
        return path;
    QString expanded = path;
    expanded.replace(AddInFile::AppPathMarker(), programFolder);
    expanded.replace(u'\\', u'/');
    return expanded;
}
} // namespace

QString AddInFile::Header() { return QStringLiteral("%Glyphmoor AddIn File"); }

QString AddInFile::NameKey() { return QStringLiteral("[Name]="); }

QString AddInFile::VersionKey() { return QStringLiteral("[Version]="); }

QString AddInFile::PathKey() { return QStringLiteral("[Path]="); }

QString AddInFile::DescriptionKey() { return QStringLiteral("[Description]="); }

QString AddInFile::AppPathMarker() { return QStringLiteral("{app.path}"); }

AddInRecord AddInFile::Parse(const QStringList &lines, const QString &programFolder)
{
    AddInRecord record;
    bool headerSeen = false;
    for (const QString &raw : lines) {
        const QString line = raw.trimmed();
        headerSeen = headerSeen || line.contains(Header());
        if (!headerSeen || line.isEmpty())
            continue;
        takeKey(line, NameKey(), record.Name);
        takeKey(line, VersionKey(), record.Version);
        takeKey(line, PathKey(), record.Path);
        takeKey(line, DescriptionKey(), record.Description);
    }
    if (!headerSeen)
        return {};
    record.Path = expandAppPath(record.Path, programFolder);
    record.valid = true;
    return record;
}

AddInReadResult AddInFile::Read(const QString &fileN, const QString &programFolder)
{
    QStringList lines;
    if (!platform::TextFile::readAllLines(fileN, lines))
        return {};
    AddInReadResult result;
    result.record = Parse(lines, programFolder);
    result.status = result.record.valid ? AddInReadStatus::Valid : AddInReadStatus::NoHeader;
    return result;
}

QStringList AddInFile::Lines(const AddInRecord &record)
{
    return {Header(), NameKey() + record.Name, VersionKey() + record.Version, PathKey() + record.Path,
            DescriptionKey() + record.Description};
}

bool AddInFile::Write(const QString &fileN, const AddInRecord &record)
{
    QString text;
    for (const QString &line : Lines(record))
        text += line + QStringLiteral("\r\n");
    return platform::TextFile::writeAtomically(fileN, text);
}

} // namespace addins
