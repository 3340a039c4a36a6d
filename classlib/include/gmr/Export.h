#pragma once

// Symbols of GMRLib that callers may use; everything else stays hidden.
#define GMR_EXPORT __attribute__((visibility("default")))
