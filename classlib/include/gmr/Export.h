#pragma once

// Symbols of GMRLib that callers may use; everything else stays hidden.
#define GMR_EXPORT __attribute__((visibility("default")))
// Private helpers of exported classes: callable inside the library only.
#define GMR_LOCAL __attribute__((visibility("hidden")))
