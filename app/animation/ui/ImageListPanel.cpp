/*
 * Manages the list widget of picture paths and a preview surface holding the current picture,
 * fitted into the preview box. add, item clicks and setPaths load a picture into preview_ and
 * record its size. remove, item clicks and setPaths clear the surface when the list ends up empty.
 * Moving an entry swaps item texts rather than items. The recorded size feeds the preview tooltip
 * and the refit after the box changes size.
 */
#include "animation/ui/ImageListPanel.h"

#include "animation/engine/PicturesAhead.h"
#include "animation/ui/AniMakerTexts.h"

#include <common/AppTitle.h>
#include <common/ui/PreviewFit.h>
#include <gmr/Common.h>
#include <gmr/Create.h>
#include <platform/SurfaceView.h>
#include <platform/Ui.h>

#include <QCoreApplication>
#include <QFileInfo>
#include <QListWidget>

#include <algorithm>

namespace animation {

namespace {

using platform::MsgButtons;
using platform::MsgIcon;

void tellReadError(platform::Ui &ui, QWidget *parent, const QString &path)
{
    ui.messageBox(parent, AniMakerTexts::imageReadError(path), common::ErrorTitle(), MsgIcon::Warning, MsgButtons::Ok);
}

} // namespace

ImageListPanel::ImageListPanel(AniMakerControls &c, QWidget &window, platform::Ui &ui) : c_(c), window_(window), ui_(ui)
{
    preview_.setBackColor(0xFFFFFF);
}

bool ImageListPanel::PreviewImage(const QString &path)
{
    // A big picture is read aside while the window keeps painting; clicks
    // wait until it is in.
    const auto paint = [] { QCoreApplication::processEvents(QEventLoop::ExcludeUserInputEvents); };
    // A blank path is refused without any read and gets the same read-error message as a failed
    // load. The size is stored only after a successful load, so a failure keeps the previous
    // picture's size.
    if (path.trimmed().isEmpty() || !LoadPictureAside(path, preview_, paint)) {
        tellReadError(ui_, &window_, path);
        return false;
    }
    previewWidth_ = preview_.width();
    previewHeight_ = preview_.height();
    showPreview();
    return true;
}

void ImageListPanel::showPreview()
{
    common::ShowPreviewFitted(*c_.imgMYPre, *c_.picPreBox, preview_, previewWidth_, previewHeight_);
}

void ImageListPanel::refitPreview()
{
    // clearPreview leaves the stored size as it was, so an empty list is what stops a refit after
    // the last picture has gone.
    if (previewWidth_ > 0 && previewHeight_ > 0 && c_.lstImgList->count() > 0)
        showPreview();
}

void ImageListPanel::clearPreview()
{
    // The view is detached and shrunk to nothing before the surface is emptied to 1x1;
    // previewWidth_ and previewHeight_ keep their old values.
    c_.imgMYPre->setSurface(nullptr);
    c_.imgMYPre->setGeometry(0, 0, 0, 0);
    preview_.setImage(QImage());
    preview_.resize(1, 1);
}

void ImageListPanel::add()
{
    const auto chosen = ui_.openFile(&window_, AniMakerTexts::addTitle(), AniMakerTexts::pictureFilter(), QString());
    if (!chosen || chosen->trimmed().isEmpty())
        return;
    const QString name = *chosen;
    // The trimmed name must pass the library's AvailFile check, and the untrimmed name must be a
    // regular file.
    if (!gmr::shared<gmr::Common>().AvailFile(name.trimmed()) || !QFileInfo(name).isFile()) {
        ui_.messageBox(&window_, AniMakerTexts::invalidPicturePath(), common::InformationTitle(), MsgIcon::Information,
                       MsgButtons::Ok);
        return;
    }
    // Previewing first means an unreadable picture is never inserted; PreviewImage has already
    // shown the message.
    if (!PreviewImage(name))
        return;
    // The new path goes after the selection and becomes the selection: with row 2 selected it is
    // inserted at 3.
    const int at = c_.lstImgList->currentRow() + 1; // 0 without a selection
    c_.lstImgList->insertItem(at, name);
    c_.lstImgList->setCurrentRow(at);
}

void ImageListPanel::remove()
{
    const int row = c_.lstImgList->currentRow();
    if (row < 0)
        return;
    delete c_.lstImgList->takeItem(row);
    const int left = c_.lstImgList->count();
    if (left == 0) {
        clearPreview();
        return;
    }
    // The selection stays on the same row or moves to the new last row: removing row 4 of 5 leaves
    // 4 items and selects row 3.
    c_.lstImgList->setCurrentRow(std::min(row, left - 1));
}

void ImageListPanel::exchange(int from, int to)
{
    QListWidgetItem *a = c_.lstImgList->item(from);
    QListWidgetItem *b = c_.lstImgList->item(to);
    // Only the texts change places, so the item objects stay where they are; the selection follows
    // the moved text to row to.
    const QString text = a->text();
    a->setText(b->text());
    b->setText(text);
    c_.lstImgList->setCurrentRow(to);
}

void ImageListPanel::moveUp()
{
    const int row = c_.lstImgList->currentRow();
    if (row > 0)
        exchange(row, row - 1);
}

void ImageListPanel::moveDown()
{
    const int row = c_.lstImgList->currentRow();
    if (row >= 0 && row + 1 < c_.lstImgList->count())
        exchange(row, row + 1);
}

void ImageListPanel::itemClicked()
{
    const int row = c_.lstImgList->currentRow();
    if (row < 0)
        return;
    // An item that cannot be read is dropped after the message. The preview keeps the previous
    // picture unless the list is now empty.
    if (!PreviewImage(c_.lstImgList->item(row)->text())) {
        delete c_.lstImgList->takeItem(row);
        if (c_.lstImgList->count() == 0)
            clearPreview();
    }
}

QStringList ImageListPanel::paths() const
{
    QStringList list;
    for (int i = 0; i < c_.lstImgList->count(); ++i)
        list.append(c_.lstImgList->item(i)->text());
    return list;
}

void ImageListPanel::setPaths(const QStringList &paths)
{
    c_.lstImgList->clear();
    c_.lstImgList->addItems(paths);
    clearPreview();
    if (paths.isEmpty())
        return;
    c_.lstImgList->setCurrentRow(0);
    // A picture that cannot be read stays listed; clicking it removes it.
    if (preview_.load(paths.first())) {
        previewWidth_ = preview_.width();
        previewHeight_ = preview_.height();
        showPreview();
    }
}

QString ImageListPanel::listTooltip() const
{
    const QListWidgetItem *item = c_.lstImgList->currentItem();
    return item ? item->text() : QString();
}

QString ImageListPanel::previewTooltip() const
{
    if (c_.lstImgList->count() == 0)
        return AniMakerTexts::noPreviewTooltip();
    return AniMakerTexts::previewTooltip(previewWidth_, previewHeight_);
}

} // namespace animation
