/*
 * Registers the image editor's window factory and keeps a guarded pointer to the last editor it
 * made, which CurrentImageEditor returns.
 */
#include "imageeditor/ImageEditorModule.h"

#include "imageeditor/ImageEditorContract.h"
#include "imageeditor/frmImgEdit.h"
#include "imageeditor/modImgEdit.h"
#include "shell/ModuleRegistry.h"

#include <QPointer>

namespace imageeditor {

namespace {
// QPointer turns null when the window is destroyed, so CurrentImageEditor then returns nullptr.
QPointer<frmImgEdit> gEditor;
} // namespace

ImageEditor *CurrentImageEditor()
{
    return gEditor.data();
}

void RegisterImageEditor()
{
    shell::ModuleRegistry::add(shell::ModuleKind::ImageEditor, [](shell::frmMain &) {
        auto *editor = new frmImgEdit();
        // Each factory call replaces the previous editor held here.
        gEditor = editor;
        shell::ModuleWindow window;
        window.window = editor;
        window.unload = [editor] { editor->Unload(); };
        return window;
    });
}

} // namespace imageeditor
