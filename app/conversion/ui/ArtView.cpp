/*
 * Shows the art image or, while there is none, the note text in one QLabel inside a scroll area.
 * Each setter, and each resize in fit mode, redraws through showArt(), which sets the scroll-bar
 * policy, shrinks the art when needed and sizes the label.
 */
#include "conversion/ui/ArtView.h"

#include <QLabel>
#include <QPixmap>

#include <algorithm>

namespace conversion {

ArtView::ArtView(QWidget *parent) : QScrollArea(parent), canvas_(new QLabel)
{
    setObjectName(QStringLiteral("artView"));
    canvas_->setAlignment(Qt::AlignCenter);
    // Lets a long note wrap inside the box instead of widening the label.
    canvas_->setWordWrap(true);
    setWidget(canvas_);
    setAlignment(Qt::AlignCenter);
    setFrameShape(QFrame::NoFrame);
    // White fills whatever the label leaves uncovered around the art.
    QPalette white = palette();
    white.setColor(QPalette::Window, Qt::white);
    setPalette(white);
    setBackgroundRole(QPalette::Window);
    setAutoFillBackground(true);
}

void ArtView::setArt(const QImage &art)
{
    art_ = art;
    showArt();
}

void ArtView::setNote(const QString &note)
{
    note_ = note;
    showArt();
}

void ArtView::setFit(bool fit)
{
    fit_ = fit;
    showArt();
}

void ArtView::resizeEvent(QResizeEvent *event)
{
    QScrollArea::resizeEvent(event);
    if (fit_)
        showArt();
}

void ArtView::showArt()
{
    setHorizontalScrollBarPolicy(fit_ ? Qt::ScrollBarAlwaysOff : Qt::ScrollBarAsNeeded);
    setVerticalScrollBarPolicy(fit_ ? Qt::ScrollBarAlwaysOff : Qt::ScrollBarAsNeeded);
    if (art_.isNull()) {
        canvas_->setPixmap(QPixmap());
        canvas_->setText(note_);
        // The label takes the viewport's size so the note is centred in the box.
        canvas_->resize(viewport()->size());
        return;
    }
    QImage shown = art_;
    // Only shrinks: a 400x300 art in a 200x200 viewport becomes 200x150, while a 100x100 art stays
    // 100x100; the max(1, ...) keeps a zero-sized viewport from being passed as the target size.
    if (fit_ && (art_.width() > viewport()->width() || art_.height() > viewport()->height()))
        shown = art_.scaled(std::max(1, viewport()->width()), std::max(1, viewport()->height()), Qt::KeepAspectRatio,
                            Qt::SmoothTransformation);
    canvas_->setPixmap(QPixmap::fromImage(shown));
    // Centred in the box when smaller than it.
    canvas_->resize(shown.size().expandedTo(fit_ ? viewport()->size() : shown.size()));
}

} // namespace conversion
