/*
 * Tests the COM-style component layer of GMRLib: GUID text conversion, registering every known
 * class under its ProgID in an INI-format registry file, the class factory reached through
 * DllGetClassObject, and the live count that decides DllCanUnloadNow. kKnownClasses pairs each of
 * the ten ProgIDs with its class id, so registration and unregistration are checked the same way
 * for each.
 */
#include <gmr/ClassIds.h>
#include <gmr/Create.h>
#include <gmr/Tesslo.h>
#include <gmr/XPStyle.h>

#include <QFile>
#include <QRegularExpression>
#include <QSettings>
#include <gtest/gtest.h>

using namespace gmr;

namespace {
struct Known {
    const char *progId;
    Guid clsid;
};
const Known kKnownClasses[] = {
    {"GMRLib.StrFun", clsid::StrFun},   {"GMRLib.CharFun", clsid::CharFun},     {"GMRLib.ImgColor", clsid::ImgColor},
    {"GMRLib.Tesslo", clsid::Tesslo},   {"GMRLib.clsINI", clsid::clsINI},       {"GMRLib.Common", clsid::Common},
    {"GMRLib.XPStyle", clsid::XPStyle}, {"GMRLib.clsString", clsid::clsString}, {"GMRLib.cDIBImage", clsid::cDIBImage},
    {"GMRLib.AAM", clsid::AAM},
};
} // namespace

TEST(Component, GuidTextRoundTrip)
{
    const QString text = clsid::Tesslo.toString();
    EXPECT_EQ(text, QStringLiteral("{08C0DAF2-B5F7-459C-95AE-1C19C2319203}"));
    Guid parsed{};
    ASSERT_TRUE(Guid::fromString(text, parsed));
    EXPECT_EQ(parsed, clsid::Tesslo);
    // A last group two digits short is rejected.
    EXPECT_FALSE(Guid::fromString(QStringLiteral("{08C0DAF2-B5F7-459C-95AE-1C19C23192}"), parsed));
    // A letter where a hyphen belongs is rejected.
    EXPECT_FALSE(Guid::fromString(QStringLiteral("{08C0DAF2xB5F7-459C-95AE-1C19C2319203}"), parsed));
}

TEST(Component, RegisterRecordsEveryClassAndUnregisterRemovesThem)
{
    ASSERT_EQ(DllRegisterServer(), S_OK);
    // Read back through QSettings: each class sits under a "CLSID {guid}" group whose
    // InprocServer32 key names the library.
    QSettings registry(componentRegistryPath(), QSettings::IniFormat);
    for (const Known &k : kKnownClasses) {
        Guid found{};
        ASSERT_TRUE(CLSIDFromProgID(QString::fromLatin1(k.progId), found)) << k.progId;
        EXPECT_EQ(found, k.clsid) << k.progId;
        const QString library =
            registry.value(QStringLiteral("CLSID ") + k.clsid.toString() + "/InprocServer32").toString();
        // The library as the loader found it: its name carries the ABI version.
        EXPECT_TRUE(QRegularExpression(QStringLiteral("/libGMRLib\\.so(\\.[0-9]+)*$")).match(library).hasMatch())
            << library.toStdString();
        // The path must also name a file that exists, not just match the pattern.
        EXPECT_TRUE(QFile::exists(library));
    }
    ASSERT_EQ(DllUnregisterServer(), S_OK);
    Guid found{};
    // After unregistration no ProgID resolves any more.
    for (const Known &k : kKnownClasses)
        EXPECT_FALSE(CLSIDFromProgID(QString::fromLatin1(k.progId), found)) << k.progId;
}

TEST(Component, FactoryCreatesByIdentityAndRefusesUnknownOnes)
{
    void *raw = nullptr;
    // A factory for a known class builds that class; the dynamic_cast checks the dynamic type of
    // what CreateInstance returns.
    EXPECT_EQ(DllGetClassObject(&clsid::Tesslo, &IID_IClassFactory, &raw), S_OK);
    ASSERT_NE(raw, nullptr);
    auto *factory = static_cast<ClassFactory *>(raw);
    Object *object = factory->CreateInstance();
    EXPECT_NE(dynamic_cast<Tesslo *>(object), nullptr);
    // The object is deleted directly, while the factory is given up through Release.
    delete object;
    factory->Release();

    const Guid unknown{0x12345678, 0x1234, 0x1234, {1, 2, 3, 4, 5, 6, 7, 8}};
    // Seeded with a non-null value, so the check below shows the failure path clears the out
    // pointer.
    raw = reinterpret_cast<void *>(1);
    EXPECT_EQ(DllGetClassObject(&unknown, &IID_IClassFactory, &raw), CLASS_E_CLASSNOTAVAILABLE);
    EXPECT_EQ(raw, nullptr);
    // A known class asked for an interface it does not offer gives E_NOINTERFACE, and a null out
    // pointer gives E_POINTER.
    EXPECT_EQ(DllGetClassObject(&clsid::Tesslo, &unknown, &raw), E_NOINTERFACE);
    EXPECT_EQ(DllGetClassObject(&clsid::Tesslo, &IID_IClassFactory, nullptr), E_POINTER);
}

TEST(Component, CanUnloadOnlyWhenNoObjectOrLockIsAlive)
{
    // Other tests of this process may hold shared instances, so measure
    // the change against the count at the start.
    const long before = liveComponentCount();
    {
        auto first = create<Tesslo>();
        auto second = create<XPStyle>();
        // Each live object adds one, and the count falls back once the owners leave the block.
        EXPECT_EQ(liveComponentCount(), before + 2);
        EXPECT_EQ(DllCanUnloadNow(), S_FALSE);
    }
    EXPECT_EQ(liveComponentCount(), before);

    void *raw = nullptr;
    ASSERT_EQ(DllGetClassObject(&clsid::Common, &IID_IUnknown, &raw), S_OK);
    auto *factory = static_cast<ClassFactory *>(raw);
    // A lock counts like a live object: after the factory is released, the lock alone keeps the
    // count one higher.
    factory->LockServer(true);
    factory->Release();
    EXPECT_EQ(liveComponentCount(), before + 1);
    EXPECT_EQ(DllCanUnloadNow(), S_FALSE);
    // A second factory releases the lock taken through the first, so the lock is not tied to one
    // factory object.
    ASSERT_EQ(DllGetClassObject(&clsid::Common, &IID_IUnknown, &raw), S_OK);
    factory = static_cast<ClassFactory *>(raw);
    factory->LockServer(false);
    factory->Release();
    EXPECT_EQ(liveComponentCount(), before);
    // S_OK is expected only when nothing else in the process was alive at the start.
    if (before == 0) {
        EXPECT_EQ(DllCanUnloadNow(), S_OK);
    }
}
