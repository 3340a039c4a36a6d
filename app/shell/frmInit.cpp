/*
 * Builds the frameless, always-on-top splash window: the splash picture fills it and a progress
 * strip view covers its bottom 16 pixels, with the state label laid over the strip. The strip is a
 * Surface owned by the window and shown through a SurfaceView. DrawInitState paints only the steps
 * between the last shown percentage and the new one, then refreshes the view.
 */
#include "shell/frmInit.h"

#include "shell/PictureBand.h"
#include "shell/ShellPictures.h"

#include "common/ui/GrowLayout.h"

#include "common/modTools.h"

#include <platform/Fonts.h>
#include <platform/SurfaceView.h>

#include <QCoreApplication>
#include <QGuiApplication>
#include <QLabel>
#include <QScreen>

namespace shell {

namespace {
constexpr int kWhite = 0xFFFFFF;
// One strip step per percentage point; DrawInitState clamps rates to 0..kSteps.
constexpr int kSteps = 100;
} // namespace

frmInit::frmInit(QWidget *parent)
    : QWidget(parent, Qt::SplashScreen | Qt::FramelessWindowHint | Qt::WindowStaysOnTopHint),
      picLogo_(new QLabel(this)), stripSurface_(kWidth, kStripHeight), pState_(new platform::SurfaceView(this)),
      lblState_(new QLabel(QCoreApplication::translate("frmInit", "State:Idle :)"), pState_))
{
    LoadShellPictures();
    setObjectName(QStringLiteral("frmInit"));
    auto *layout = new common::GrowLayout(this, QSize(kWidth, kHeight));
    setAutoFillBackground(true);
    QPalette white = palette();
    white.setColor(QPalette::Window, Qt::white);
    setPalette(white);

    picLogo_->setObjectName(QStringLiteral("picLogo"));
    layout->place(picLogo_, {0, 0, kWidth, kHeight});
    picLogo_->setPixmap(PictureBand::ShellPixmap(QStringLiteral("splash"), devicePixelRatioF()));

    pState_->setObjectName(QStringLiteral("pState"));
    layout->place(pState_, {0, kHeight - kStripHeight, kWidth, kStripHeight});
    pState_->setSurface(&stripSurface_);
    // The strip surface gets its starting paint before the view first shows it; later steps only
    // add to it.
    common::PaintProgressStart(stripSurface_, kWhite, kSteps, common::kSplashProgressStart, common::kProgressEnd);
    // Re-renders the surface whenever the view's device pixel ratio changes, such as on a move to
    // a denser screen.
    pState_->setRatioFollower([this](double ratio) { common::FollowPixelRatio(stripSurface_, ratio); });

    lblState_->setObjectName(QStringLiteral("lblState"));
    common::Place(lblState_, {0, 0, kWidth, kStripHeight});
    lblState_->setAlignment(Qt::AlignCenter);
    lblState_->setFont(platform::Fonts::make(QStringLiteral("MS Sans Serif"), 8.25));
    lblState_->setAttribute(Qt::WA_TranslucentBackground);
    lblState_->setAutoFillBackground(false);

    layout->setSizeConstraint(QLayout::SetFixedSize);
    layout->activate();
    centreOnScreen();
}

frmInit::~frmInit() = default;

void frmInit::DrawInitState(int RateNumber, const QString &StateString)
{
    const int rate = qBound(0, RateNumber, kSteps);
    // Paints only the points above lastRate_, each at p / 100: going from 30 to 45 paints 0.31
    // through 0.45, and a lower rate paints nothing but lowers lastRate_.
    for (int p = lastRate_ + 1; p <= rate; ++p)
        common::PaintProgressStep(stripSurface_, p / 100.0, common::kSplashProgressStart, common::kProgressEnd);
    lblState_->setText(StateString + QString::number(RateNumber) + QLatin1Char('%'));
    lastRate_ = rate;
    // Refreshes after painting so the view shows the new steps.
    pState_->refresh();
}

QString frmInit::stateText() const { return lblState_->text(); }

void frmInit::centreOnScreen()
{
    const QScreen *screen = QGuiApplication::primaryScreen();
    if (!screen)
        return;
    const QRect area = screen->availableGeometry();
    // Uses the design size rather than width() and height(), which match it because the layout
    // fixes the size.
    move(area.center() - QPoint(kWidth / 2, kHeight / 2));
}

} // namespace shell
