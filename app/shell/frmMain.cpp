/*
 * Builds the main window from five regions that GrowLayouts place on a fixed design size: a banner
 * with picture buttons, a left bar of module buttons, a white right column, a bottom strip and the
 * module area. addModuleWindow stores module windows by kind. Those with a left-bar place share
 * one grid cell of the module area, and ShowChildWindow shows one of them and hides the rest. The
 * banner buttons copy or collect the current module's art and open help, About or Options. Closing
 * first asks the modules holding user work, then saves the window size, closes each module in the
 * closing order and ends the program run.
 */
#include "shell/frmMain.h"

#include "common/AppTitle.h"
#include "common/ArtLibraryFiles.h"
#include "common/ui/ArtTextView.h"
#include "common/ui/GrowLayout.h"
#include "shell/PictureBand.h"
#include "shell/ProgramRun.h"
#include "common/SettingsTable.h"
#include "shell/ShellPictures.h"
#include "shell/frmAbout.h"
#include "shell/frmOption.h"
#include "shell/modMain.h"

#include <gmr/Common.h>
#include <gmr/Create.h>
#include <platform/Fonts.h>
#include <platform/Paths.h>
#include <platform/Shell.h>
#include <platform/TextFile.h>
#include <platform/Ui.h>

#include <QClipboard>
#include <QCloseEvent>
#include <QCoreApplication>
#include <QDir>
#include <QFileInfo>
#include <QGridLayout>
#include <QGuiApplication>
#include <QNetworkAccessManager>
#include <QPushButton>
#include <QScreen>
#include <QToolButton>

namespace shell {

namespace {
// One left-bar button: index is also its slot in leftBtn_ and the value ShowChildWindow receives,
// top is in bar pixels.
struct LeftButton {
    int index;
    const char *caption;
    int top;
};

// Pixels of the left bar's button places; the hidden buttons keep theirs.
constexpr LeftButton kLeftButtons[] = {
    {0, QT_TRANSLATE_NOOP("frmMain", "My Art Library"), 8},
    {1, QT_TRANSLATE_NOOP("frmMain", "Word Art"), 40},
    {2, QT_TRANSLATE_NOOP("frmMain", "Free Draw"), 72},
    {3, QT_TRANSLATE_NOOP("frmMain", "Image Conversion"), 104},
    {5, QT_TRANSLATE_NOOP("frmMain", "ASCII Animation Maker"), 136},
    {9, QT_TRANSLATE_NOOP("frmMain", "Add-In Manager"), 168},
    {4, "", 200},
    {6, "", 224},
    {7, "", 248},
    {8, "", 272},
};
constexpr int kLeftButtonLeft = 10;
constexpr int kLeftButtonWidth = 145;
constexpr int kLeftButtonHeight = 25;

// Set on leftPBox_, so it reaches every push button and the logo button in the bar; the checked
// look marks the module on show.
const char *const kLeftBarStyle = R"(
QPushButton {
    color: #0a2a8c; background: rgba(255, 255, 255, 190);
    border: 1px solid #9db4f0; border-radius: 4px; padding: 0 8px; text-align: left;
}
QPushButton:hover { background: #ffffff; border-color: #0b40e6; }
QPushButton:checked { color: #ffffff; background: #0b40e6; border-color: #0a2a8c; }
QToolButton { border: none; background: transparent; }
)";

const char *const kBannerStyle = R"(
QToolButton { border: none; background: transparent; border-radius: 6px; }
QToolButton:hover { background: rgba(255, 255, 255, 40); }
QToolButton:pressed { background: rgba(0, 0, 0, 50); }
)";

// Outside a dialog a push button answers Space only; in the module windows
// Enter presses the focused button too, as it does in every dialog.
void pressButtonsOnEnter(QWidget *window)
{
    // Affects only the buttons existing at the time of the call, so it is called after a module
    // window has been built.
    for (QPushButton *button : window->findChildren<QPushButton *>())
        button->setAutoDefault(true);
}

QWidget *whiteBox(QWidget *parent, const char *name)
{
    auto *box = new QWidget(parent);
    box->setObjectName(QLatin1String(name));
    box->setAutoFillBackground(true);
    QPalette white = box->palette();
    white.setColor(QPalette::Window, Qt::white);
    box->setPalette(white);
    return box;
}
} // namespace

frmMain::frmMain(common::ModuleContext &services, QWidget *parent)
    : QWidget(parent, Qt::Window), topPBox_(new PictureBand(QStringLiteral("banner"), this)),
      leftPBox_(new PictureBand(QStringLiteral("leftbar"), this)), rightPBox_(whiteBox(this, "rightPBox")),
      bottomPBox_(whiteBox(this, "bottomPBox")), clientArea_(whiteBox(this, "clientArea")), ctx_(services),
      inet_(new QNetworkAccessManager(this))
{
    LoadShellPictures();
    setObjectName(QStringLiteral("frmMain"));
    setWindowTitle(common::AppTitle());
    // The square icon: the logo badge is wide and would be squashed.
    setWindowIcon(ProgramIcon());
    inet_->setObjectName(QStringLiteral("Inet"));
    // Order matters: the banner and bar create the buttons, layoutRegions places the regions and
    // sets the design size, and restoreWindowSize then overrides that size.
    buildBanner();
    buildLeftBar();
    layoutRegions();
    restoreWindowSize();
}

frmMain::~frmMain() = default;

void frmMain::buildBanner()
{
    topPBox_->setObjectName(QStringLiteral("topPBox"));
    topPBox_->setStyleSheet(QLatin1String(kBannerStyle));
    // The buttons are drawn on the banner's picture: they keep their places
    // on it however wide the window is.
    bannerLayout_ = new common::GrowLayout(topPBox_, QSize(kWidth, kBannerHeight));
    makePictureButton(topPBox_, QStringLiteral("btnOptions"), QStringLiteral("options"),
                      QCoreApplication::translate("frmMain", "Options"), {320, 35, 52, 52});
    makePictureButton(topPBox_, QStringLiteral("btnHelp"), QStringLiteral("help"),
                      QCoreApplication::translate("frmMain", "Help of Glyphmoor"), {376, 35, 52, 52});
    makePictureButton(topPBox_, QStringLiteral("btnAbout"), QStringLiteral("about"),
                      QCoreApplication::translate("frmMain", "About Glyphmoor"), {432, 35, 52, 52});
    makePictureButton(topPBox_, QStringLiteral("btnExit"), QStringLiteral("exit"),
                      QCoreApplication::translate("frmMain", "Exit"), {488, 35, 52, 52});
    makePictureButton(topPBox_, QStringLiteral("btnCopyToClipBoard"), QStringLiteral("copy"),
                      QCoreApplication::translate("frmMain", "Copy to Clipboard"), {656, 67, 20, 20});
    makePictureButton(topPBox_, QStringLiteral("btnAddToFavor"), QStringLiteral("favorite"),
                      QCoreApplication::translate("frmMain", "Add to MyFavorite"), {680, 67, 20, 20});

    // Buttons are found by the object names just set; a renamed button makes findChild return null
    // and the connection fails.
    connect(findChild<QToolButton *>(QStringLiteral("btnOptions")), &QToolButton::clicked, this, &frmMain::ShowOptions);
    connect(findChild<QToolButton *>(QStringLiteral("btnHelp")), &QToolButton::clicked, this, &frmMain::ShowHelp);
    connect(findChild<QToolButton *>(QStringLiteral("btnAbout")), &QToolButton::clicked, this, &frmMain::ShowAbout);
    connect(findChild<QToolButton *>(QStringLiteral("btnExit")), &QToolButton::clicked, this, &QWidget::close);
    connect(findChild<QToolButton *>(QStringLiteral("btnCopyToClipBoard")), &QToolButton::clicked, this,
            &frmMain::CopyToClipboard);
    connect(findChild<QToolButton *>(QStringLiteral("btnAddToFavor")), &QToolButton::clicked, this,
            &frmMain::AddToFavorite);
}

void frmMain::buildLeftBar()
{
    leftPBox_->setObjectName(QStringLiteral("leftPBox"));
    leftPBox_->setStyleSheet(QLatin1String(kLeftBarStyle));
    // The bar's design height is the middle band between banner and bottom strip.
    auto *bar = new common::GrowLayout(leftPBox_, QSize(kLeftBarWidth, kHeight - kBannerHeight - kBottomHeight));
    const QFont font = platform::Fonts::make(QStringLiteral("MS Sans Serif"), 8.25, true);
    for (const LeftButton &place : kLeftButtons) {
        // The hidden buttons have no caption to translate.
        const QString caption = *place.caption ? QCoreApplication::translate("frmMain", place.caption) : QString();
        auto *button = new QPushButton(caption, leftPBox_);
        button->setObjectName(QStringLiteral("leftBtn%1").arg(place.index));
        button->setFont(font);
        button->setCheckable(true);
        button->setCursor(Qt::PointingHandCursor);
        bar->place(button, {kLeftButtonLeft, place.top, kLeftButtonWidth, kLeftButtonHeight});
        // Hidden buttons are still created, so every slot of leftBtn_ holds a button that
        // ShowChildWindow can uncheck.
        button->setVisible(common::ModuleAtLeftBarIndex(place.index).has_value());
        // Narrowed to the std::int16_t that ShowChildWindow takes.
        const auto index = static_cast<std::int16_t>(place.index);
        connect(button, &QPushButton::clicked, this, [this, index] { ShowChildWindow(index); });
        leftBtn_[static_cast<std::size_t>(place.index)] = button;
    }
    QToolButton *logo = makePictureButton(leftPBox_, QStringLiteral("Image1"), QStringLiteral("logo"),
                                          QCoreApplication::translate("frmMain", "Welcome to the Glyphmoor web site!"),
                                          {104, 328, 50, 26});
    // makePictureButton only resizes buttons outside the banner, so the bar's layout places the
    // logo here.
    bar->place(logo, {104, 328, 50, 26});
    connect(logo, &QToolButton::clicked, this, [this] { OpenHomePage(ctx_.shell, this); });
}

QToolButton *frmMain::makePictureButton(QWidget *parent, const QString &name, const QString &picture,
                                        const QString &toolTip, const QRect &geometry)
{
    auto *button = new QToolButton(parent);
    button->setObjectName(name);
    button->setToolTip(toolTip);
    button->setIcon(QIcon(QStringLiteral(":/shell/%1.png").arg(picture)));
    button->setIconSize(geometry.size());
    // Banner buttons go to bannerLayout_, which buildBanner creates before its first call.
    if (parent == topPBox_)
        bannerLayout_->place(button, geometry);
    else
        button->resize(geometry.size());
    button->setCursor(Qt::PointingHandCursor);
    button->setFocusPolicy(Qt::NoFocus);
    return button;
}

void frmMain::layoutRegions()
{
    // Drawn for the default size; the module area takes what the window
    // gains, the banner and the bottom strip run on to the right, the bar
    // downwards.
    auto *regions = new common::GrowLayout(this, QSize(kWidth, kHeight));
    const int middle = kHeight - kBannerHeight - kBottomHeight;
    // The right column takes the width left over by the bar and the module area.
    const int rightWidth = kWidth - kLeftBarWidth - kModuleWidth;
    // The banner widens, the bottom strip widens and moves down, the bar grows taller, the right
    // column grows taller and moves right, and the module area takes the rest.
    regions->place(topPBox_, {0, 0, kWidth, kBannerHeight}, common::follow::Wider);
    regions->place(bottomPBox_, {0, kHeight - kBottomHeight, kWidth, kBottomHeight}, common::follow::WiderDown);
    regions->place(leftPBox_, {0, kBannerHeight, kLeftBarWidth, middle}, common::follow::Taller);
    regions->place(rightPBox_, {kWidth - rightWidth, kBannerHeight, rightWidth, middle}, common::follow::TallerRight);
    regions->place(clientArea_, {kLeftBarWidth, kBannerHeight, kModuleWidth, middle}, common::follow::Fill);
    // Every module window fills the module area; one of a fixed size keeps
    // it at the area's top left.
    auto *modules = new QGridLayout(clientArea_);
    modules->setContentsMargins(0, 0, 0, 0);
    modules->setSpacing(0);
    modulesLayout_ = modules;
    // Starts at the design size; restoreWindowSize may replace it.
    resize(kWidth, kHeight);
}

void frmMain::restoreWindowSize()
{
    // The setting is stored as "WIDTHxHEIGHT", such as "900x600"; any other form leaves wide or
    // high false and keeps the design size.
    const QStringList stored = common::ReadSetting(common::settings::WindowSize).split(u'x');
    bool wide = false;
    bool high = false;
    const int width = stored.size() == 2 ? stored[0].toInt(&wide) : 0;
    const int height = stored.size() == 2 ? stored[1].toInt(&high) : 0;
    if (wide && high) {
        QSize kept(width, height);
        // A size kept from a larger screen fits the one there is now.
        if (const QScreen *now = QGuiApplication::primaryScreen())
            kept = kept.boundedTo(now->availableGeometry().size());
        // Bounded to the screen before being raised to the design size, so the design size wins
        // even on a smaller screen: 2000x1200 on a 1280x1000 area becomes 1280x1000, and 600x400
        // becomes kWidth × kHeight.
        resize(kept.expandedTo(QSize(kWidth, kHeight)));
    }
    // Maximised after the resize, so the normal size under it is the one restored.
    if (common::ReadSetting(common::settings::WindowMaximised) == QLatin1String("1"))
        setWindowState(windowState() | Qt::WindowMaximized);
}

void frmMain::saveWindowSize() const
{
    // The size to come back to from a maximised window is the one kept.
    const QSize normal = isMaximized() || isFullScreen() ? normalGeometry().size() : size();
    // An invalid size leaves the stored one unchanged; the maximised flag is always written.
    if (normal.isValid())
        common::WriteSetting(common::settings::WindowSize,
                             QStringLiteral("%1x%2").arg(normal.width()).arg(normal.height()));
    common::WriteSetting(common::settings::WindowMaximised, isMaximized() ? QStringLiteral("1") : QStringLiteral("0"));
}

void frmMain::addModuleWindow(common::ModuleKind kind, common::ModuleWindow window)
{
    // A kind with no window is not recorded at all.
    if (!window.window)
        return;
    if (common::LeftBarIndex(kind) != common::kNoLeftBarButton) {
        // Left-bar modules become plain children of the module area, hidden until chosen, all in
        // grid cell 0,0.
        window.window->setParent(clientArea_, Qt::Widget);
        window.window->hide();
        modulesLayout_->addWidget(window.window, 0, 0);
        pressButtonsOnEnter(window.window);
    } else if (!window.window->parent()) {
        window.window->setParent(this, window.window->windowFlags() | Qt::Window);
    }
    // A second window of the same kind replaces the earlier entry.
    modules_[kind] = {window.window, window.artView, std::move(window.unload), std::move(window.confirmClose)};
}

QWidget *frmMain::moduleWindow(common::ModuleKind kind) const
{
    const auto found = modules_.find(kind);
    // Null when the kind was never added or its window is gone.
    return found == modules_.end() ? nullptr : found->second.window.data();
}

void frmMain::ShowChildWindow(std::int16_t Index)
{
    // Unchecks every button, then checks the chosen one; an out-of-range index leaves none
    // checked.
    for (QPushButton *button : leftBtn_)
        button->setChecked(false);
    if (Index >= 0 && Index < common::kLeftBarButtons)
        leftBtn_[static_cast<std::size_t>(Index)]->setChecked(true);
    const auto kind = common::ModuleAtLeftBarIndex(Index);
    QWidget *window = kind ? moduleWindow(*kind) : nullptr;
    // With no window for the index, the button stays checked but gCurrentModule keeps its old
    // value.
    if (!window)
        return;
    window->move(0, 0);
    window->show();
    window->raise();
    // The module windows differ in height: one left shown behind would
    // show through below the front one, take its clicks and its Tab stops.
    for (const auto &[other, entry] : modules_)
        if (entry.window && entry.window != window && entry.window->parentWidget() == clientArea_)
            entry.window->hide();
    // artToTake reads this to find the view whose art the banner buttons take.
    ctx_.settings.gCurrentModule = Index;
}

common::ArtTextView *frmMain::artViewAt(int index) const
{
    // Only the first three left-bar places have art views.
    if (index < 0 || index > 2)
        return nullptr;
    const auto kind = common::ModuleAtLeftBarIndex(index);
    const auto found = kind ? modules_.find(*kind) : modules_.end();
    if (found == modules_.end() || !found->second.window)
        return nullptr;
    return found->second.artView;
}

QString frmMain::artToTake()
{
    // The selection, else all the art of the view: a button press never
    // does nothing silently, and never adds an empty entry.
    const common::ArtTextView *view = artViewAt(ctx_.settings.gCurrentModule);
    QString text = view ? view->selectedText() : QString();
    if (text.isEmpty() && view)
        text = view->wholeText();
    // Whitespace-only art counts as none, and the empty string returned tells the callers to stop.
    if (text.trimmed().isEmpty()) {
        ctx_.ui.messageBox(this, QCoreApplication::translate("frmMain", "There is no art here to take!"),
                           common::InformationTitle(), platform::MsgIcon::Information, platform::MsgButtons::Ok);
        return QString();
    }
    return text;
}

void frmMain::CopyToClipboard()
{
    const QString text = artToTake();
    if (text.isEmpty())
        return;
    QClipboard *clipboard = QGuiApplication::clipboard();
    clipboard->clear();
    clipboard->setText(text);
}

void frmMain::AddToFavorite()
{
    const QString text = artToTake();
    if (text.isEmpty())
        return;
    // The library folder comes from the settings at the moment of the call.
    const common::ArtLibraryFiles library(ctx_.settings.gArtLibPath);
    // One appending write: a failure never cuts what was collected before.
    if (!library.appendFavorite(text)) {
        ctx_.ui.messageBox(this, QCoreApplication::translate("frmMain", "Can not add to MyFavorite now!"),
                           common::ErrorTitle(), platform::MsgIcon::Error, platform::MsgButtons::Ok);
        return;
    }
    // Repaints the library module's view so the new favourite shows.
    if (common::ArtTextView *libraryView = artViewAt(0))
        libraryView->repaintView();
}

void frmMain::ShowHelp()
{
    const QString chm = gmr::shared<gmr::Common>().DealDir(common::ProgramFolder() + platform::Paths::separator() +
                                                           QStringLiteral("help.chm"));
    // help.chm beside the program when someone put one there; else the
    // HTML help installed with the program.
    const QString path = QFileInfo(chm).isFile() ? chm : HtmlHelpPage();
    if (path.isEmpty()) {
        // Where the help belongs, not the help.chm that nobody installs.
        ctx_.ui.messageBox(this,
                           QCoreApplication::translate("frmMain", "Can not find the help file %1").arg(HtmlHelpPlace()),
                           common::InformationTitle(), platform::MsgIcon::Information, platform::MsgButtons::Ok);
        return;
    }
    if (!ctx_.shell.openDocument(path, this))
        ctx_.ui.messageBox(this, QCoreApplication::translate("frmMain", "Can not open the help file %1").arg(path),
                           common::InformationTitle(), platform::MsgIcon::Information, platform::MsgButtons::Ok);
}

QString frmMain::HtmlHelpPlace()
{
    // Beside the program as installed (bin/../share/glyphmoor/help), found
    // as the translations are; the build tree holds a copy in the same place.
    return QDir::cleanPath(common::ProgramFolder() + u'/' + QStringLiteral(GLYPHMOOR_HELP_BESIDE_PROGRAM) +
                           QStringLiteral("/index.html"));
}

QString frmMain::HtmlHelpPage()
{
    const QFileInfo page(HtmlHelpPlace());
    // Returns the canonical path of the page, or an empty string when it is missing, which
    // ShowHelp reports with HtmlHelpPlace.
    return page.isFile() ? page.canonicalFilePath() : QString();
}

void frmMain::ShowAbout()
{
    // Modal on the stack: exec blocks until the dialog closes, and the dialog is destroyed on
    // return.
    frmAbout about(ctx_, this);
    about.exec();
}

void frmMain::ShowOptions()
{
    // Hands over the window's network manager, so Options works through inet_ rather than one of
    // its own.
    frmOption options(ctx_, inet_, this);
    options.exec();
}

void frmMain::closeEvent(QCloseEvent *event)
{
    // Once closing_ is set, a later close event passes straight through without asking the modules
    // again.
    event->accept();
    if (closing_)
        return;
    if (!modulesAgreeToClose()) {
        event->ignore();
        return;
    }
    // Set before the closing steps so that a close arriving during them skips them.
    closing_ = true;
    saveWindowSize();
    closeModuleWindows();
    ProgramRun::current().end();
}

bool frmMain::modulesAgreeToClose()
{
    // The modules with the user's own work ask about what is unsaved, in
    // the order of their buttons; when the user cancels, or wanted the work
    // saved and that failed, the program stays open with it.
    for (common::ModuleKind kind :
         {common::ModuleKind::ArtLibrary, common::ModuleKind::WordArt, common::ModuleKind::FreeDraw}) {
        const auto found = modules_.find(kind);
        // Skips modules never added, already gone or with nothing to ask.
        if (found == modules_.end() || !found->second.window || !found->second.confirmClose)
            continue;
        try {
            if (!found->second.confirmClose())
                return false;
        } catch (...) {
            // An exception counts as a refusal, so the program stays open with the work.
            return false;
        }
    }
    return true;
}

void frmMain::closeModuleWindows()
{
    // The closing order comes from common; a module's own unload is preferred to a plain close().
    for (common::ModuleKind kind : common::ClosingOrder()) {
        const auto found = modules_.find(kind);
        if (found == modules_.end())
            continue;
        try {
            if (found->second.unload)
                found->second.unload();
            else if (found->second.window)
                found->second.window->close();
        } catch (...) {
            // A window that fails to close must not keep the others open or
            // the program running.
        }
    }
}

} // namespace shell
