#include "conversion/ui/ImgConvEditorLink.h"

#include "conversion/ui/frmImgConv.h"

namespace conversion {

bool ImgConvEditorLink::open()
{
    common::ImageEditor *editor = editor_ ? editor_ : common::CurrentImageEditor();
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
