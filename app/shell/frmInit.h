#pragma once

// The splash window shown while the module windows are created: the
// product picture with a gradient progress strip and a state label along
// its bottom edge.

#include <platform/Surface.h>

#include <QWidget>

class QLabel;

namespace platform {
class SurfaceView;
}

namespace shell {

class frmInit : public QWidget {
    Q_OBJECT

public:
    static constexpr int kWidth = 207;
    static constexpr int kHeight = 146;
    static constexpr int kStripHeight = 16;

    explicit frmInit(QWidget *parent = nullptr);
    ~frmInit() override;

    // Advances the strip one hundredth per percentage point above the last
    // one shown, up to RateNumber (0..100), and sets the label to
    // StateString followed by the percentage and "%".
    void DrawInitState(int RateNumber, const QString &StateString);

    QString stateText() const;
    const platform::Surface &strip() const { return stripSurface_; }

private:
    void centreOnScreen();

    QLabel *picLogo_;
    platform::Surface stripSurface_;
    platform::SurfaceView *pState_;
    QLabel *lblState_;
    int lastRate_ = 0;
};

} // namespace shell
