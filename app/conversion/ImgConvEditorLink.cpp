/*
 * Links the conversion window to the image editor. open hands this link to an editor, which reads
 * the preview picture from it and passes the edited picture back to the window.
 */
#include "conversion/ImgConvEditorLink.h"

#include "conversion/frmImgConv.h"

namespace conversion {

bool ImgConvEditorLink::open()
{
    // An editor set on the link comes first, then the current one; with neither, open returns
    // false.
    imageeditor::ImageEditor *editor = editor_ ? editor_ : imageeditor::CurrentImageEditor();
    if (!editor)
        return false;
    editor->open(*this);
    return true;
}

QImage ImgConvEditorLink::previewPicture() const
{
    return window_.picture().image();
}

void ImgConvEditorLink::acceptEditedPicture(const QImage &picture, int width, int height)
{
    window_.TakePicture(picture, width, height);
}

} // namespace conversion
