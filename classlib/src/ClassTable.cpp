/*
 * Holds, in one fixed table, each class name the library publishes together with its class id and
 * a function that builds a new instance. classTable hands that table out as a read-only span.
 */
#include "ClassTable.h"

#include <gmr/AAM.h>
#include <gmr/CharFun.h>
#include <gmr/Common.h>
#include <gmr/ImgColor.h>
#include <gmr/StrFun.h>
#include <gmr/Tesslo.h>
#include <gmr/XPStyle.h>
#include <gmr/cDIBImage.h>
#include <gmr/clsString.h>
#include <gmr/clsINI.h>

namespace gmr::detail {

namespace {
// There is one instantiation per class, so each table entry holds a plain function pointer with no
// captured state.
template <class T>
Object *makeInstance()
{
    return new T();
}

template <class T>
constexpr ClassEntry entry(const char *name)
{
    return ClassEntry{name, T::ClassId, &makeInstance<T>};
}

// In the order of the library's interface description.
const ClassEntry kClasses[] = {
    entry<clsString>("clsString"),
    entry<StrFun>("StrFun"),
    entry<CharFun>("CharFun"),
    entry<ImgColor>("ImgColor"),
    entry<Tesslo>("Tesslo"),
    entry<cDIBImage>("cDIBImage"),
    entry<AAM>("AAM"),
    entry<clsINI>("clsINI"),
    entry<Common>("Common"),
    entry<XPStyle>("XPStyle"),
};
} // namespace

std::span<const ClassEntry> classTable() { return kClasses; }

} // namespace gmr::detail
