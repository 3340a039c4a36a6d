// Must not compile: the widget-free common layer cannot include its windows.
#include "common/ui/ModuleRegistry.h"
