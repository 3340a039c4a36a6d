// The INI reader and writer: whatever the file holds, a key that SaveSetting
// accepts reads back as the value written (trimmed, unquoted, cut to 1023
// characters), and a refused save leaves the file as it was.
//
// Input: section, key and value separated by 0x01 bytes, then the file.

#include "FuzzSupport.h"

#include <gmr/Create.h>
#include <gmr/clsINI.h>
#include <platform/Cp936.h>

#include <QFile>

#include <cstdint>
#include <cstdlib>

namespace {

// Text as it comes back from the file: code page 936 and back once.
QString fileText(const QByteArray &bytes)
{
    return platform::cp936::decode(platform::cp936::encode(platform::cp936::decode(bytes)));
}

QString expectedValue(const QString &written)
{
    QString value = written.trimmed();
    if (value.size() >= 2 && (value.front() == u'"' || value.front() == u'\'') && value.back() == value.front())
        value = value.mid(1, value.size() - 2);
    return value.left(1023);
}

QByteArray readAll(const QString &path)
{
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

} // namespace

extern "C" int LLVMFuzzerInitialize(int *argc, char ***argv)
{
    fuzz::startQt(argc, argv);
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t *data, std::size_t size)
{
    const QByteArray input(reinterpret_cast<const char *>(data), static_cast<qsizetype>(size));
    const QList<QByteArray> parts = input.split('\x01');
    if (parts.size() < 4)
        return 0;
    const QString section = fileText(parts[0]);
    const QString key = fileText(parts[1]);
    const QString value = fileText(parts[2]);
    const QByteArray before = input.mid(parts[0].size() + parts[1].size() + parts[2].size() + 3);

    const QString path = fuzz::scratchFolder() + QStringLiteral("/fuzz.ini");
    {
        QFile file(path);
        if (!file.open(QIODevice::WriteOnly | QIODevice::Truncate) || file.write(before) != before.size())
            std::abort();
    }
    auto ini = gmr::create<gmr::clsINI>();
    ini->GetSetting(section, key, path); // any file reads without harm
    if (!ini->SaveSetting(section, key, value, path)) {
        if (readAll(path) != before)
            std::abort();
        return 0;
    }
    if (ini->GetSetting(section, key, path) != expectedValue(value))
        std::abort();
    return 0;
}
