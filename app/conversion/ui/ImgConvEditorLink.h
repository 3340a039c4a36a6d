#pragma once

// The Image Conversion window's side of the image editor: the editor opens
// on the window's picture, and OK puts the edited picture back with its
// size.

#include "common/ImageEditorContract.h"

namespace conversion {

class frmImgConv;

class ImgConvEditorLink : public common::EditedPictureOwner {
public:
    explicit ImgConvEditorLink(frmImgConv &window) : window_(window) {}

    // Opens the editor (the one the program start-up created unless
    // another was given); false when there is none.
    bool open();
    // Uses editor instead of the start-up's (nullptr: the start-up's).
    void setEditor(common::ImageEditor *editor) { editor_ = editor; }

    QImage previewPicture() const override;
    QImage detailPicture() const override;
    void acceptEditedPicture(const QImage &picture, const QImage &detail, int width, int height) override;

private:
    frmImgConv &window_;
    common::ImageEditor *editor_ = nullptr;
};

} // namespace conversion
