/*
 * Forwards the editor's calls to the window: the editor reads the window's picture and detail
 * picture, and acceptEditedPicture hands the edited pair and size back through TakePicture.
 */
#include "conversion/ui/ImgConvEditorLink.h"

#include "conversion/ui/frmImgConv.h"

namespace conversion {

bool ImgConvEditorLink::open()
{
    // An editor given through setEditor wins over the start-up's.
    common::ImageEditor *editor = editor_ ? editor_ : common::CurrentImageEditor();
    if (!editor)
        return false;
    editor->open(*this);
    return true;
}

QImage ImgConvEditorLink::previewPicture() const { return window_.picture().image(); }

QImage ImgConvEditorLink::detailPicture() const { return window_.detailPicture(); }

void ImgConvEditorLink::acceptEditedPicture(const QImage &picture, const QImage &detail, int width, int height)
{
    window_.TakePicture(picture, width, height, detail);
}

} // namespace conversion
