#pragma once

// How the program makes library objects: through the class factory that the
// library's DllGetClassObject hands out, never with new on the class.

#include <gmr/Component.h>
#include <gmr/Error.h>

#include <memory>

namespace gmr {

Object *createObject(const Guid &clsid);

template <class T>
std::unique_ptr<T> create()
{
    Object *object = createObject(T::ClassId);
    auto *typed = dynamic_cast<T *>(object);
    if (!typed) {
        delete object;
        throw Error(ErrCannotCreateObject, QStringLiteral("ActiveX component can't create object"));
    }
    return std::unique_ptr<T>(typed);
}

// The one shared instance of a stateless class, made on first use and kept
// until the program ends.
template <class T>
T &shared()
{
    static std::unique_ptr<T> instance = create<T>();
    return *instance;
}

inline Object *createObject(const Guid &clsid)
{
    void *raw = nullptr;
    if (DllGetClassObject(&clsid, &IID_IClassFactory, &raw) != S_OK || !raw)
        throw Error(ErrCannotCreateObject, QStringLiteral("ActiveX component can't create object"));
    auto *factory = static_cast<ClassFactory *>(raw);
    Object *object = factory->CreateInstance();
    factory->Release();
    if (!object)
        throw Error(ErrCannotCreateObject, QStringLiteral("ActiveX component can't create object"));
    return object;
}

} // namespace gmr
