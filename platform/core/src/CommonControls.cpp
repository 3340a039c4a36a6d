/*
 * Holds one replaceable initializer; initialize runs it when one is set and otherwise simply
 * reports success.
 */
#include <platform/CommonControls.h>

namespace platform {

namespace {
std::function<bool()> &current()
{
    static std::function<bool()> initializer;
    return initializer;
}
} // namespace

bool CommonControls::initialize() { return current() ? current()() : true; }

void CommonControls::setInitializer(std::function<bool()> initializer) { current() = std::move(initializer); }

} // namespace platform
