/*
 * Registers a factory that builds the image editor window when its module starts, and makes that
 * window the one the image-editor provider returns.
 */
#include "imageeditor/ui/ImageEditorModule.h"

#include "common/ImageEditorContract.h"
#include "imageeditor/ui/frmImgEdit.h"
#include "imageeditor/engine/modImgEdit.h"
#include "common/ui/ModuleRegistry.h"

#include <QPointer>

namespace imageeditor {

namespace {
QPointer<frmImgEdit> gEditor;
} // namespace

void RegisterImageEditor()
{
    common::ModuleRegistry::add(common::ModuleKind::ImageEditor, [](common::ModuleContext &context) {
        auto *editor = new frmImgEdit(context);
        gEditor = editor;
        // QPointer turns null once the window is destroyed, so the provider then returns null
        // rather than a dangling pointer.
        common::SetImageEditorProvider([]() -> common::ImageEditor * { return gEditor.data(); });
        common::ModuleWindow window;
        window.window = editor;
        window.unload = [editor] { editor->Unload(); };
        return window;
    });
}

} // namespace imageeditor
