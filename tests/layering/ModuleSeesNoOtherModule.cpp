// Must not compile: a module reaches another only through app/common.
#include "imageeditor/engine/modImgEdit.h"
