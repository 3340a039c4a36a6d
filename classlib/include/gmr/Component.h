#pragma once

// The in-process component server: class identities, the object base that
// keeps the library's live-object count, class factories and the four
// standard exports.

#include <gmr/Export.h>

#include <QString>
#include <cstdint>

namespace gmr {

struct Guid {
    std::uint32_t data1;
    std::uint16_t data2;
    std::uint16_t data3;
    std::uint8_t data4[8];

    friend constexpr bool operator==(const Guid &, const Guid &) = default;
    // "{XXXXXXXX-XXXX-XXXX-XXXX-XXXXXXXXXXXX}"
    GMR_EXPORT QString toString() const;
    GMR_EXPORT static bool fromString(const QString &text, Guid &out);
};

inline constexpr Guid IID_IUnknown{0x00000000, 0x0000, 0x0000, {0xC0, 0, 0, 0, 0, 0, 0, 0x46}};
inline constexpr Guid IID_IClassFactory{0x00000001, 0x0000, 0x0000, {0xC0, 0, 0, 0, 0, 0, 0, 0x46}};

// Result codes of the exports.
inline constexpr std::int32_t S_OK = 0;
inline constexpr std::int32_t S_FALSE = 1;
inline constexpr std::int32_t E_NOINTERFACE = static_cast<std::int32_t>(0x80004002u);
inline constexpr std::int32_t E_POINTER = static_cast<std::int32_t>(0x80004003u);
inline constexpr std::int32_t E_OUTOFMEMORY = static_cast<std::int32_t>(0x8007000Eu);
inline constexpr std::int32_t CLASS_E_CLASSNOTAVAILABLE = static_cast<std::int32_t>(0x80040111u);
inline constexpr std::int32_t SELFREG_E_CLASS = static_cast<std::int32_t>(0x80040201u);

// Base of every creatable class: while one is alive the library cannot unload.
class GMR_EXPORT Object {
public:
    Object();
    virtual ~Object();
    Object(const Object &) = delete;
    Object &operator=(const Object &) = delete;
};

// Hands out instances of one class. Reference counted like any component
// object; LockServer keeps the library loaded without an instance.
class GMR_EXPORT ClassFactory {
public:
    virtual ~ClassFactory();
    virtual std::uint32_t AddRef() = 0;
    virtual std::uint32_t Release() = 0;
    // nullptr when the instance could not be made.
    virtual Object *CreateInstance() = 0;
    virtual void LockServer(bool lock) = 0;
};

// Live objects and factories of the library plus server locks.
GMR_EXPORT long liveComponentCount();

// The per-user component registry file the library registers itself in.
GMR_EXPORT QString componentRegistryPath();
// Why the last DllRegisterServer or DllUnregisterServer failed: the
// registry file and the cause ("PATH: No space left on device"), or "".
GMR_EXPORT QString componentRegistryError();

// Looks a ProgID ("GMRLib.Tesslo") up in the component registry.
// False when it is not registered.
GMR_EXPORT bool CLSIDFromProgID(const QString &progId, Guid &clsid);

} // namespace gmr

extern "C" {
GMR_EXPORT std::int32_t DllRegisterServer();
GMR_EXPORT std::int32_t DllUnregisterServer();
GMR_EXPORT std::int32_t DllGetClassObject(const gmr::Guid *clsid, const gmr::Guid *iid, void **ppv);
GMR_EXPORT std::int32_t DllCanUnloadNow();
}
