#pragma once

// What the Image Conversion window and the image editor say to each other.
// The conversion window owns the picture; it opens the editor on it and,
// when the user presses OK, gets the edited picture back. Cancel and the
// close box give nothing back.

#include <QImage>

#include <functional>

namespace common {

class EditedPictureOwner {
public:
    virtual ~EditedPictureOwner() = default;

    // The picture the editor opens with and Reload takes again (the
    // conversion window's preview picture).
    virtual QImage previewPicture() const = 0;
    // The picture the preview picture was only resized from (the picture as
    // loaded, at full size): shape-matched cells sample its detail. Null
    // when there is none but the preview picture itself.
    virtual QImage detailPicture() const { return {}; }
    // OK: the preview and working pictures receive `picture`, the recorded
    // file size `width` × `height`; `detail` is what detailPicture() would
    // give for it now (null: the picture itself).
    virtual void acceptEditedPicture(const QImage &picture, const QImage &detail, int width, int height) = 0;
};

class ImageEditor {
public:
    virtual ~ImageEditor() = default;

    // Shows the editor on owner's preview picture and clears its stop request.
    // The owner must outlive the open editor.
    virtual void open(EditedPictureOwner &owner) = 0;
};

// The editor the program start-up created; nullptr before that and after
// the program's windows are gone.
ImageEditor *CurrentImageEditor();
// The image editor module tells here how to find its window; the
// conversion window only ever sees the contract above.
void SetImageEditorProvider(std::function<ImageEditor *()> provider);

} // namespace common
