#pragma once

#include <gmr/Component.h>

#include <span>

namespace gmr::detail {

struct ClassEntry {
    const char *name; // ProgID without the "GMRLib." prefix
    Guid clsid;
    Object *(*make)();
};

std::span<const ClassEntry> classTable();

} // namespace gmr::detail
