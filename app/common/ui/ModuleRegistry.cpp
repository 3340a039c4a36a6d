/*
 * Keeps module factories in one process-wide map keyed by module kind: add overwrites, while
 * remove and clear erase.
 */
#include "common/ui/ModuleRegistry.h"

#include <map>

namespace common {

namespace {
std::map<ModuleKind, ModuleFactory> &factories()
{
    // A function-local static is built on first use, so registration works whatever the order of
    // static start-up.
    static std::map<ModuleKind, ModuleFactory> table;
    return table;
}
} // namespace

void ModuleRegistry::add(ModuleKind kind, ModuleFactory factory) { factories()[kind] = std::move(factory); }

void ModuleRegistry::remove(ModuleKind kind) { factories().erase(kind); }

void ModuleRegistry::clear() { factories().clear(); }

const ModuleFactory *ModuleRegistry::find(ModuleKind kind)
{
    const auto found = factories().find(kind);
    // An empty std::function counts as no factory as well.
    return found == factories().end() || !found->second ? nullptr : &found->second;
}

} // namespace common
