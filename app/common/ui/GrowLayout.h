#pragma once

// A layout for windows drawn at one size: each control keeps the place it
// was drawn in while the window has that size, and says how it follows the
// window when the window is larger (stays, moves with the right or bottom
// edge, grows with the window, or takes a share of the extra room). The
// window cannot become smaller than the size it was drawn for; when a text
// (a translation) needs more room than its control was drawn with, the
// drawn size grows by what the widest such text lacks, so texts widen the
// window instead of being cut.

#include <QLayout>
#include <QRect>

#include <vector>

class QWidget;

namespace common {

// Shares of the window's extra width and height (0 to 1): `moveX` of it
// moves the control right, `growX` of it widens it; likewise downwards.
struct Follow {
    double moveX = 0;
    double growX = 0;
    double moveY = 0;
    double growY = 0;
};

namespace follow {
inline constexpr Follow Stay{};
inline constexpr Follow Right{1, 0, 0, 0};      // moves with the right edge
inline constexpr Follow Down{0, 0, 1, 0};       // moves with the bottom edge
inline constexpr Follow Corner{1, 0, 1, 0};     // moves with the bottom right corner
inline constexpr Follow Wider{0, 1, 0, 0};      // grows to the right
inline constexpr Follow Taller{0, 0, 0, 1};     // grows downwards
inline constexpr Follow Fill{0, 1, 0, 1};       // grows both ways
inline constexpr Follow WiderDown{0, 1, 1, 0};  // grows to the right along the bottom edge
inline constexpr Follow TallerRight{1, 0, 0, 1}; // grows downwards along the right edge
} // namespace follow

class GrowLayout : public QLayout {
public:
    // drawn: the size the places are given for (the window's default).
    GrowLayout(QWidget *parent, QSize drawn);
    ~GrowLayout() override;

    // Places `widget` (a child of the layout's widget) at `drawn` and lets
    // it follow the window by `how`.
    template <typename W>
    W *place(W *widget, const QRect &drawn, Follow how = follow::Stay)
    {
        placeWidget(widget, drawn, how);
        return widget;
    }
    // A widget placed before takes its new place.
    void placeWidget(QWidget *widget, const QRect &drawn, Follow how);
    QSize drawnSize() const { return drawn_; }

    void addItem(QLayoutItem *item) override;
    QLayoutItem *itemAt(int index) const override;
    QLayoutItem *takeAt(int index) override;
    int count() const override;
    QSize sizeHint() const override;
    QSize minimumSize() const override;
    void setGeometry(const QRect &rect) override;
    Qt::Orientations expandingDirections() const override;

private:
    struct Placed {
        QLayoutItem *item;
        QRect drawn;
        Follow how;
    };
    // The extra room the texts of the controls need beyond the drawn size.
    QSize textNeed() const;

    QSize drawn_;
    std::vector<Placed> placed_;
};

// Places `widget` at `drawn` in its parent's GrowLayout, which is made for
// the parent's present size when the parent has none yet.
void PlaceWidget(QWidget *widget, const QRect &drawn, Follow how = follow::Stay);
template <typename W>
W *Place(W *widget, const QRect &drawn, Follow how = follow::Stay)
{
    PlaceWidget(widget, drawn, how);
    return widget;
}

// The width a control needs to show its text whole; 0 when it has none.
int TextWidthNeeded(const QWidget *widget);

} // namespace common
