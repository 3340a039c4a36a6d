/*
 * Holds only the host interface's defaulted virtual destructor, defined out of line.
 */
#include "animation/engine/AnimationHost.h"

namespace animation {

AnimationHost::~AnimationHost() = default;

} // namespace animation
