#pragma once

// The image list of the animation maker and its preview: adding, removing
// and moving pictures, and showing the chosen one fitted into the preview
// box.

#include "animation/ui/AniMakerControls.h"

#include <platform/Surface.h>

#include <QString>
#include <QStringList>

#include <cstdint>

class QWidget;
#include <platform/Ui.h>

namespace animation {

class ImageListPanel {
public:
    ImageListPanel(AniMakerControls &c, QWidget &window, platform::Ui &ui);

    // False, after telling the user, when the picture cannot be read.
    bool PreviewImage(const QString &path);
    // The buttons of the Input frame.
    void add();
    void remove();
    void moveUp();
    void moveDown();
    // A click on an item: previews it, or removes it when it cannot be read.
    void itemClicked();

    // Fits the previewed picture into the preview box again (it changed
    // its size).
    void refitPreview();

    QStringList paths() const;
    // Replaces the list; the first picture is chosen and previewed.
    void setPaths(const QStringList &paths);

    QString listTooltip() const;
    QString previewTooltip() const;
    std::int32_t previewWidth() const { return previewWidth_; }
    std::int32_t previewHeight() const { return previewHeight_; }
    const platform::Surface &previewSurface() const { return preview_; }

private:
    void showPreview();
    void clearPreview();
    void exchange(int from, int to);

    AniMakerControls &c_;
    QWidget &window_;
    platform::Ui &ui_;
    platform::Surface preview_;
    std::int32_t previewWidth_ = 0;
    std::int32_t previewHeight_ = 0;
};

} // namespace animation
