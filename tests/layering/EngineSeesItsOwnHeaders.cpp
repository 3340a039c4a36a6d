// Compiles: an engine's users see the engine and what it builds on.
#include "common/modTools.h"
#include "conversion/engine/modTesslo.h"
