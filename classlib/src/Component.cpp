/*
 * Implements the component-server entry points. Registration writes, for each class in the class
 * table, a ProgID-to-class-id entry and a class-id group naming the library file, into an INI
 * registry in the user's config folder. DllGetClassObject hands out a factory for a known class
 * id, and DllCanUnloadNow reports whether anything is still alive. Object and Factory constructors
 * raise one shared counter and their destructors lower it. LockServer moves a second counter. Both
 * registry edits go through editRegistry, which records the failure text that
 * componentRegistryError returns.
 */
#include <gmr/Component.h>

#include "ClassTable.h"

#include <platform/AtomicFile.h>

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QSettings>
#include <QStandardPaths>
#include <QTemporaryDir>

#include <atomic>
#include <cerrno>
#include <cstring>
#include <dlfcn.h>
#include <functional>

namespace gmr {

namespace {
// Raised by each Object and each Factory constructor and lowered by their destructors.
std::atomic<long> gLiveObjects{0};
// Counts LockServer(true) calls not yet matched by an unlock.
std::atomic<long> gServerLocks{0};

// Asks the dynamic loader which file holds DllGetClassObject's code. An empty result means the
// loader could not tell, and registration then fails.
QString libraryPath()
{
    Dl_info info{};
    if (dladdr(reinterpret_cast<void *>(&DllGetClassObject), &info) == 0 || !info.dli_fname)
        return {};
    return QFileInfo(QString::fromLocal8Bit(info.dli_fname)).absoluteFilePath();
}

// Flattens every key, with grouped keys written as slash paths, into one map, so that two reads of
// the registry can be compared whole.
QSettings::SettingsMap everything(const QSettings &settings)
{
    QSettings::SettingsMap values;
    for (const QString &key : settings.allKeys())
        values.insert(key, settings.value(key));
    return values;
}

// Why the last registration or unregistration failed.
QString gRegistryError;

// Always returns false, so a failure can be recorded and returned in one statement. The stored
// text starts with the registry path.
bool registryFailed(const QString &cause)
{
    gRegistryError = QStringLiteral("%1: %2").arg(componentRegistryPath(), cause);
    return false;
}

QString systemReason(int error) { return QString::fromLocal8Bit(std::strerror(error)); }

// QSettings remembers what it read of a file by name and does not report a
// buffered write that the disk refused, so the registry is edited in a copy
// under a fresh name, read back from a second fresh copy to prove it
// whole, and only then put in place through the program's one writer.
bool editRegistry(const std::function<void(QSettings &)> &edit)
{
    // Cleared first so that an earlier failure's text does not survive a success.
    gRegistryError.clear();
    const QString path = componentRegistryPath();
    if (QFileInfo(path).isDir())
        return registryFailed(systemReason(EISDIR));
    // Every scratch file lives in this fresh temporary folder, which is removed with its contents
    // when scratch goes out of scope.
    const QTemporaryDir scratch;
    if (!scratch.isValid())
        return registryFailed(QStringLiteral("no temporary folder: %1").arg(scratch.errorString()));
    const QString edited = scratch.filePath(QStringLiteral("edited.ini"));
    // Without an existing registry file, the edit starts from an empty copy.
    if (QFile::exists(path)) {
        QFile original(path);
        if (!original.copy(edited))
            return registryFailed(original.errorString());
    }
    // Snapshot of what the edit left, taken before sync; the read-back check must find exactly
    // this.
    QSettings::SettingsMap expected;
    {
        QSettings registry(edited, QSettings::IniFormat);
        if (registry.status() == QSettings::FormatError)
            return registryFailed(QStringLiteral("not a registry file (it is not in INI form)"));
        edit(registry);
        expected = everything(registry);
        // QSettings keeps no reason of its own; the failed write's errno is
        // the one left when it returns.
        errno = 0;
        registry.sync();
        const int writeError = errno;
        if (registry.status() == QSettings::FormatError)
            return registryFailed(QStringLiteral("not a registry file (it is not in INI form)"));
        if (registry.status() != QSettings::NoError)
            return registryFailed(QStringLiteral("the edited copy cannot be written in %1: %2")
                                      .arg(scratch.path(), systemReason(writeError == 0 ? EIO : writeError)));
    }
    // If the edited copy does not exist after sync, bytes stays empty, and an empty file takes the
    // registry's place.
    QByteArray bytes;
    if (QFile file(edited); file.exists()) {
        if (!file.open(QIODevice::ReadOnly))
            return registryFailed(file.errorString());
        bytes = file.readAll();
    }
    // The check copy has a name QSettings has never read, so the comparison below reads it from
    // disk rather than from QSettings' memory of the edited copy.
    const QString check = scratch.filePath(QStringLiteral("check.ini"));
    if (!platform::AtomicFile::replace(check, bytes))
        return registryFailed(
            QStringLiteral("the edited copy cannot be written: %1").arg(platform::AtomicFile::lastError()));
    if (everything(QSettings(check, QSettings::IniFormat)) != expected) {
        // QSettings lost part of the edited copy without a word: learn why
        // writes in that folder fail by writing a file of the size it needed.
        const QString probe = scratch.filePath(QStringLiteral("probe"));
        // The probe is 4096 bytes larger than the copy, so a folder short of room for the copy
        // fails it too.
        const QString cause = platform::AtomicFile::replace(probe, QByteArray(bytes.size() + 4096, '\n'))
                                  ? QStringLiteral("unknown")
                                  : platform::AtomicFile::lastError();
        return registryFailed(
            QStringLiteral("the edited copy in %1 was not written whole: %2").arg(scratch.path(), cause));
    }
    // The target folder is made only after the copy has been proven whole, so a failed edit
    // creates no folder.
    const QString folder = QFileInfo(path).absolutePath();
    if (!QDir().mkpath(folder))
        return registryFailed(QStringLiteral("cannot make the folder %1").arg(folder));
    if (!platform::AtomicFile::replace(path, bytes))
        return registryFailed(platform::AtomicFile::lastError());
    return true;
}

QString progIdOf(const detail::ClassEntry &entry) { return QStringLiteral("GMRLib.") + QLatin1String(entry.name); }

// Linear search over the table; a class id missing from it yields null.
const detail::ClassEntry *findClass(const Guid &clsid)
{
    for (const auto &entry : detail::classTable())
        if (entry.clsid == clsid)
            return &entry;
    return nullptr;
}

// A new factory is made per request. It starts with one reference, which DllGetClassObject hands
// to the caller, and it deletes itself when Release brings the count to zero.
class Factory final : public ClassFactory {
public:
    explicit Factory(const detail::ClassEntry &entry) : entry_(entry) { ++gLiveObjects; }
    ~Factory() override { --gLiveObjects; }

    std::uint32_t AddRef() override { return ++refs_; }
    std::uint32_t Release() override
    {
        const std::uint32_t left = --refs_;
        if (left == 0)
            delete this;
        return left;
    }
    // An exception from a constructor becomes a null result instead of crossing the entry point.
    Object *CreateInstance() override
    {
        try {
            return entry_.make();
        } catch (...) {
            return nullptr;
        }
    }
    // An unlock while the count is zero is ignored.
    void LockServer(bool lock) override
    {
        if (lock)
            ++gServerLocks;
        else if (gServerLocks > 0)
            --gServerLocks;
    }

private:
    // Refers into the static class table, which outlives every factory.
    const detail::ClassEntry &entry_;
    std::atomic<std::uint32_t> refs_{1};
};

// Upper-case hexadecimal padded with zeros to the given number of digits; for example, hex(0xAB,
// 4) gives "00AB".
QString hex(std::uint64_t value, int digits)
{
    return QStringLiteral("%1").arg(value, digits, 16, QLatin1Char('0')).toUpper();
}
} // namespace

Object::Object() { ++gLiveObjects; }
Object::~Object() { --gLiveObjects; }
ClassFactory::~ClassFactory() = default;

long liveComponentCount() { return gLiveObjects + gServerLocks; }

// Braced form with groups of 8, 4, 4, 4 and 12 hex digits. The fourth group is data4[0] and
// data4[1]; the last group is data4[2] to data4[7].
QString Guid::toString() const
{
    QString tail;
    for (int i = 2; i < 8; ++i)
        tail += hex(data4[i], 2);
    return QStringLiteral("{%1-%2-%3-%4%5-%6}")
        .arg(hex(data1, 8), hex(data2, 4), hex(data3, 4), hex(data4[0], 2), hex(data4[1], 2), tail);
}

// Expects the braced 38-character form that toString writes, after trimming surrounding blanks.
// out is written only when every field parses.
bool Guid::fromString(const QString &text, Guid &out)
{
    QString digits = text.trimmed();
    if (digits.size() != 38 || digits.front() != u'{' || digits.back() != u'}')
        return false;
    digits = digits.mid(1, 36);
    // Positions of the four dashes within the 36 characters between the braces; removing them
    // leaves 32 hex digits.
    const int dashes[] = {8, 13, 18, 23};
    for (int at : dashes)
        if (digits.at(at) != u'-')
            return false;
    digits.remove(u'-');
    bool ok = true;
    Guid g{};
    g.data1 = digits.mid(0, 8).toUInt(&ok, 16);
    if (!ok)
        return false;
    g.data2 = static_cast<std::uint16_t>(digits.mid(8, 4).toUInt(&ok, 16));
    if (!ok)
        return false;
    g.data3 = static_cast<std::uint16_t>(digits.mid(12, 4).toUInt(&ok, 16));
    if (!ok)
        return false;
    for (int i = 0; i < 8; ++i) {
        g.data4[i] = static_cast<std::uint8_t>(digits.mid(16 + 2 * i, 2).toUInt(&ok, 16));
        if (!ok)
            return false;
    }
    out = g;
    return true;
}

// The registry file sits under the generic config folder, for example ~/.config on a typical Linux
// desktop.
QString componentRegistryPath()
{
    const QString config = QStandardPaths::writableLocation(QStandardPaths::GenericConfigLocation);
    return config + QStringLiteral("/Glyphmoor/components.ini");
}

QString componentRegistryError() { return gRegistryError; }

// Reads the registry file directly. Returns false when the ProgID has no entry or its value is not
// a well-formed GUID.
bool CLSIDFromProgID(const QString &progId, Guid &clsid)
{
    QSettings registry(componentRegistryPath(), QSettings::IniFormat);
    const QString text = registry.value(QStringLiteral("ProgID/") + progId).toString();
    return !text.isEmpty() && Guid::fromString(text, clsid);
}

} // namespace gmr

using namespace gmr;

// For each class, writes "ProgID/<progid>" holding the class id, and a group "CLSID {id}" holding
// the ProgID and the library's absolute path.
extern "C" std::int32_t DllRegisterServer()
{
    const QString path = libraryPath();
    if (path.isEmpty())
        return SELFREG_E_CLASS;
    const bool written = editRegistry([&path](QSettings &registry) {
        for (const auto &entry : detail::classTable()) {
            const QString id = entry.clsid.toString();
            registry.setValue(QStringLiteral("ProgID/") + progIdOf(entry), id);
            registry.beginGroup(QStringLiteral("CLSID ") + id);
            registry.setValue(QStringLiteral("ProgID"), progIdOf(entry));
            registry.setValue(QStringLiteral("InprocServer32"), path);
            registry.endGroup();
        }
    });
    return written ? S_OK : SELFREG_E_CLASS;
}

// Removes both entries of every class; keys belonging to anything else in the file are left as
// they are.
extern "C" std::int32_t DllUnregisterServer()
{
    const bool written = editRegistry([](QSettings &registry) {
        for (const auto &entry : detail::classTable()) {
            registry.remove(QStringLiteral("ProgID/") + progIdOf(entry));
            registry.remove(QStringLiteral("CLSID ") + entry.clsid.toString());
        }
    });
    return written ? S_OK : SELFREG_E_CLASS;
}

// Once ppv is known to be valid, it is null on every failure. A returned factory carries one
// reference that belongs to the caller.
extern "C" std::int32_t DllGetClassObject(const Guid *clsid, const Guid *iid, void **ppv)
{
    if (!ppv)
        return E_POINTER;
    *ppv = nullptr;
    if (!clsid || !iid)
        return E_POINTER;
    const detail::ClassEntry *entry = findClass(*clsid);
    if (!entry)
        return CLASS_E_CLASSNOTAVAILABLE;
    // The class is checked before the interface, so an unknown class reports
    // CLASS_E_CLASSNOTAVAILABLE even when the interface is also wrong.
    if (!(*iid == IID_IClassFactory || *iid == IID_IUnknown))
        return E_NOINTERFACE;
    *ppv = static_cast<ClassFactory *>(new Factory(*entry));
    return S_OK;
}

// Unloading is allowed only when no object, factory or server lock is outstanding.
extern "C" std::int32_t DllCanUnloadNow() { return liveComponentCount() == 0 ? S_OK : S_FALSE; }
