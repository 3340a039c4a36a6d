// Must not compile: an engine cannot include its module's windows.
#include "conversion/ui/frmImgConv.h"
