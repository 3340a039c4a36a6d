/*
 * Builds the About dialog on a 330 × 336 design that a GrowLayout holds. The product picture band
 * runs across the top, followed by the version, a tagline, two grey notices, a separator, a logo
 * button and OK. The services reference supplies the background colour and the shell service that
 * the logo's click uses to open the home page. The layout fixes the dialog's size first, and only
 * then is the dialog centred on the primary screen.
 */
#include "shell/frmAbout.h"

#include "common/ui/GrowLayout.h"
#include "shell/PictureBand.h"

#include "common/AppTitle.h"
#include "common/ui/ApplyBackColor.h"
#include "shell/ShellPictures.h"
#include "shell/modMain.h"

#include <platform/Fonts.h>

#include <QCoreApplication>
#include <QFrame>
#include <QGuiApplication>
#include <QLabel>
#include <QPushButton>
#include <QScreen>
#include <QToolButton>

namespace shell {

frmAbout::frmAbout(common::ModuleContext &services, QWidget *parent)
    : QDialog(parent, Qt::Dialog | Qt::WindowTitleHint | Qt::WindowSystemMenuHint | Qt::WindowCloseButtonHint |
                          Qt::MSWindowsFixedSizeDialogHint)
{
    // Registers the ":/shell/" resources before the picture band and the logo icon load from them.
    LoadShellPictures();
    setObjectName(QStringLiteral("frmAbout"));
    setWindowTitle(QCoreApplication::translate("frmAbout", "About %1").arg(common::AppTitle()));
    common::ApplyBackColor(this, services.settings.gBackColor);
    // A fixed size, drawn for kWidth × kHeight: a longer text in another
    // language widens the window instead of being cut.
    auto *layout = new common::GrowLayout(this, QSize(kWidth, kHeight));
    // Nearly every control grows wider with longer translated text; the logo keeps its box and OK
    // follows the right edge.
    const common::Follow widens = common::follow::Wider;

    auto *picture = new PictureBand(QStringLiteral("aboutbox"), this);
    picture->setObjectName(QStringLiteral("imgProduct"));
    layout->place(picture, {0, 0, kWidth, 112}, widens);

    auto *lblVer = new QLabel(VersionText(), this);
    lblVer->setObjectName(QStringLiteral("lblVer"));
    lblVer->setFont(platform::Fonts::make(QStringLiteral("MS Sans Serif"), 9, true));
    lblVer->setStyleSheet(QStringLiteral("color: #0a2a8c;"));
    layout->place(lblVer, {20, 128, 290, 20}, widens);

    auto *tagline =
        new QLabel(QCoreApplication::translate("frmAbout", "Pictures and words, redrawn in characters."), this);
    tagline->setObjectName(QStringLiteral("lblTagline"));
    layout->place(tagline, {20, 150, 290, 18}, widens);

    greyNotice(
        QCoreApplication::translate("frmAbout", "Copyright \u00A9 The Glyphmoor developers. All rights reserved."),
        {20, 184, 290, 32});
    greyNotice(QCoreApplication::translate("frmAbout", "This program is protected by copyright law. The character art "
                                                       "you make with it is yours."),
               {20, 218, 290, 32});

    auto *line = new QFrame(this);
    line->setObjectName(QStringLiteral("lineSeparator"));
    line->setFrameShape(QFrame::HLine);
    line->setFrameShadow(QFrame::Sunken);
    layout->place(line, {12, 262, kWidth - 24, 4}, widens);

    auto *image4 = new QToolButton(this);
    image4->setObjectName(QStringLiteral("Image4"));
    image4->setIcon(QIcon(QStringLiteral(":/shell/logo.png")));
    image4->setIconSize({50, 26});
    // No follow mode given, so the logo keeps its place and size however wide the dialog grows.
    layout->place(image4, {20, 286, 50, 26});
    image4->setStyleSheet(QStringLiteral("QToolButton { border: none; background: transparent; }"));
    image4->setCursor(Qt::PointingHandCursor);
    image4->setToolTip(QCoreApplication::translate("frmAbout", "Visit the Glyphmoor web site"));
    // Captures the shell service by pointer, so the services must outlive the dialog for a click
    // to be sound.
    connect(image4, &QToolButton::clicked, this, [this, s = &services.shell] { OpenHomePage(*s, this); });

    auto *btnOk = new QPushButton(QCoreApplication::translate("frmAbout", "OK"), this);
    btnOk->setObjectName(QStringLiteral("BtnOK"));
    layout->place(btnOk, {226, 286, 84, 26}, common::follow::Right);
    btnOk->setDefault(true);
    connect(btnOk, &QPushButton::clicked, this, &QDialog::accept);

    // SetFixedSize gives the dialog the layout's size and forbids resizing; activating now makes
    // width() and height() final before centreOnScreen reads them.
    layout->setSizeConstraint(QLayout::SetFixedSize);
    layout->activate();
    centreOnScreen();
}

frmAbout::~frmAbout() = default;

QString frmAbout::VersionText()
{
    return QCoreApplication::translate("frmAbout", "Version %1 Build %2")
        .arg(QStringLiteral("2.2.288"), QStringLiteral("0105"));
}

// Makes a wrapping grey label placed through common::Place with the Wider follow mode, the same
// growth the other texts get.
QLabel *frmAbout::greyNotice(const QString &text, const QRect &geometry)
{
    auto *label = new QLabel(text, this);
    label->setObjectName(QStringLiteral("lblNotice"));
    label->setWordWrap(true);
    label->setStyleSheet(QStringLiteral("color: #808080;"));
    common::Place(label, geometry, common::follow::Wider);
    return label;
}

void frmAbout::centreOnScreen()
{
    const QScreen *screen = QGuiApplication::primaryScreen();
    if (!screen)
        return;
    // Centres using the dialog's current size, which the fixed-size layout has already set; with
    // no primary screen the dialog stays where it is.
    move(screen->availableGeometry().center() - QPoint(width() / 2, height() / 2));
}

} // namespace shell
