/*
 * Holds one process-wide provider function; CurrentImageEditor calls it when one is set and
 * otherwise returns nullptr.
 */
#include "common/ImageEditorContract.h"

namespace common {

namespace {
std::function<ImageEditor *()> &provider()
{
    static std::function<ImageEditor *()> instance;
    return instance;
}
} // namespace

ImageEditor *CurrentImageEditor() { return provider() ? provider()() : nullptr; }

void SetImageEditorProvider(std::function<ImageEditor *()> editorProvider) { provider() = std::move(editorProvider); }

} // namespace common
