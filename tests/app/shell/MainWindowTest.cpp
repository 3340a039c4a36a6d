/*
 * Drives the main window through the shell test fixture: module windows registered as fakes or
 * through factories, a scripted UI that records message boxes, and a shell that records what it is
 * asked to open. Each test registers its modules, calls start(), then presses buttons by object
 * name. It checks module visibility, clipboard and favourites contents, help lookup, geometry,
 * stored settings, shutdown order and translations. Answers to message boxes are queued with
 * answer() before the click that raises them, and scriptUsedUp() confirms each queued answer was
 * taken.
 */
#include "ShellFixture.h"

#include "common/SettingsTable.h"
#include "common/ui/ArtTextView.h"
#include "Screenshots.h"
#include "TranslationScope.h"
#include "WindowTexts.h"
#include "shell/ProgramRun.h"
#include "shell/frmAbout.h"
#include "shell/frmInit.h"
#include "shell/frmMain.h"

#include <platform/Shell.h>
#include "shell/modMain.h"

#include <gmr/Error.h>
#include <platform/Cp936.h>

#include <QApplication>
#include <QClipboard>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QLabel>
#include <QPushButton>
#include <QScreen>
#include <QTextEdit>
#include <QToolButton>

namespace shell::testing {
namespace {

using platform::MsgAnswer;
using platform::MsgIcon;
using platform::testing::ShellCallKind;

// Gives the marker "<missing>" when the file cannot be opened, so a failed comparison shows a
// readable value instead of an empty array.
QByteArray readBytes(const QString &path)
{
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray("<missing>");
}

// main() dereferences shell::MainWindow() without a check. leftButton finds the module buttons
// named leftBtn0 to leftBtn9. click dereferences findChild's result unchecked, so the name must
// exist. favourites is the favourites file under the shared art-library path.
class MainWindow : public ShellTest {
protected:
    frmMain &main() { return *shell::MainWindow(); }
    QPushButton *leftButton(int index)
    {
        return main().findChild<QPushButton *>(QStringLiteral("leftBtn%1").arg(index));
    }
    void click(const char *name) { main().findChild<QToolButton *>(QLatin1String(name))->click(); }
    QString favourites() const { return common::Shared().gArtLibPath + "/MyFavor/Favorite.txt"; }
};

// Pressing left button 2 must make FreeDraw current (gCurrentModule 2), parent it to the client
// area at the origin and raise it to the last child. The ArtLibrary window stays a hidden child of
// the same area.
TEST_F(MainWindow, ShowChildWindowShowsTheModuleAloneAndKeepsTheOthersHidden)
{
    FakeModuleWindow **library = addFake(common::ModuleKind::ArtLibrary);
    FakeModuleWindow **freeDraw = addFake(common::ModuleKind::FreeDraw);
    start();
    (*freeDraw)->move(40, 40);

    // The window was moved to (40, 40) first, so the position check below shows that showing it
    // puts it back at (0, 0).
    leftButton(2)->click();

    EXPECT_EQ(common::Shared().gCurrentModule, 2);
    EXPECT_TRUE((*freeDraw)->isVisible());
    EXPECT_EQ((*freeDraw)->parentWidget(), main().clientArea());
    EXPECT_EQ((*freeDraw)->pos(), QPoint(0, 0));
    EXPECT_EQ(main().clientArea()->children().last(), *freeDraw); // raised
    EXPECT_TRUE((*library)->isHidden());                          // kept, with its state, but not shown
    EXPECT_EQ((*library)->parentWidget(), main().clientArea());
    // Exactly one of the ten buttons is checked: the one for the module in front.
    for (int index = 0; index < 10; ++index)
        EXPECT_EQ(leftButton(index)->isChecked(), index == 2) << index;

    // Pressing the button of the window in front again changes nothing.
    leftButton(2)->click();
    EXPECT_TRUE(leftButton(2)->isChecked());
    EXPECT_EQ(main().clientArea()->children().last(), *freeDraw);
}

TEST_F(MainWindow, IndexesWithoutAWindowShowNothingAndKeepTheCurrentModule)
{
    FakeModuleWindow **freeDraw = addFake(common::ModuleKind::FreeDraw);
    start();
    // FreeDraw is made current first, so each later call can be seen to leave it current and in
    // front.
    main().ShowChildWindow(2);

    for (int index : {4, 6, 7, 8, 3}) { // hidden buttons; Image Conversion not registered
        main().ShowChildWindow(static_cast<std::int16_t>(index));
        EXPECT_EQ(common::Shared().gCurrentModule, 2) << index;
        EXPECT_EQ(main().clientArea()->children().last(), *freeDraw) << index;
    }
    for (int index : {4, 6, 7, 8})
        EXPECT_TRUE(leftButton(index)->isHidden()) << index;
    for (int index : {0, 1, 2, 3, 5, 9})
        EXPECT_FALSE(leftButton(index)->isHidden()) << index;
    // Button 5 stays visible with its caption even though only FreeDraw is registered here.
    EXPECT_EQ(leftButton(5)->text(), "ASCII Animation Maker");
}

// Copy takes the current module's selection first, then its whole art when nothing is selected.
// Whitespace-only art, or a module without an art view, counts as nothing to copy: the clipboard
// is left alone and an information box is shown.
TEST_F(MainWindow, CopyTakesTheSelectionElseTheWholeArtElseSaysThereIsNone)
{
    FakeModuleWindow **library = addFake(common::ModuleKind::ArtLibrary);
    FakeModuleWindow **wordArt = addFake(common::ModuleKind::WordArt);
    FakeModuleWindow **freeDraw = addFake(common::ModuleKind::FreeDraw);
    FakeModuleWindow **conversion = addFake(common::ModuleKind::ImageConversion);
    start();
    (*library)->selection = "##\r\n@@";
    (*library)->whole = "all of it";
    (*wordArt)->whole = "*#\r\n#*";
    (*freeDraw)->whole = "   \r\n   "; // a blank canvas is no art
    (*conversion)->selection = "not an art view";

    struct Case {
        std::int16_t module;
        QString expected;
        bool toldNothing;
    } cases[] = {
        {0, "##\r\n@@", false},   // the selection
        {1, "*#\r\n#*", false},   // nothing selected: the whole art
        {2, "before", true},      // no art at all
        {3, "before", true},      // Image Conversion has no art view
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.module);
        // Resetting the clipboard to "before" for each case makes an unchanged clipboard prove
        // that nothing was copied.
        QApplication::clipboard()->setText("before");
        main().ShowChildWindow(c.module);
        // The OK answer is queued only for the cases that expect a box; scriptUsedUp at the end
        // shows each queued answer was used.
        if (c.toldNothing)
            ui_->answer(MsgAnswer::Ok);
        // Counting from here keeps earlier cases' boxes out of this case's check.
        const std::size_t before = ui_->messages().size();
        click("btnCopyToClipBoard");
        EXPECT_EQ(QApplication::clipboard()->text(), c.expected);
        ASSERT_EQ(ui_->messages().size(), before + (c.toldNothing ? 1 : 0));
        if (c.toldNothing) {
            EXPECT_EQ(ui_->messages().back().text, "There is no art here to take!");
            EXPECT_EQ(ui_->messages().back().title, "Glyphmoor - Information");
            EXPECT_EQ(ui_->messages().back().icon, MsgIcon::Information);
        }
    }
    EXPECT_TRUE(ui_->scriptUsedUp());
}

// Two presses append the selection twice. Each entry is the CP936 encoding of the text followed by
// CR LF, so the non-ASCII character is stored in that code page. Each add repaints the library
// window once, giving 2.
TEST_F(MainWindow, AddToFavoriteAppendsTheSelectionWithCrLfEachTime)
{
    FakeModuleWindow **library = addFake(common::ModuleKind::ArtLibrary);
    FakeModuleWindow **freeDraw = addFake(common::ModuleKind::FreeDraw);
    start();
    (*freeDraw)->selection = QString::fromUtf8("\u4E2D A\r\n:.");
    // FreeDraw is shown so that its selection, not the library's, is the one added.
    main().ShowChildWindow(2);

    click("btnAddToFavor");
    click("btnAddToFavor");

    const QByteArray once = platform::cp936::encode((*freeDraw)->selection) + "\r\n";
    EXPECT_EQ(readBytes(favourites()), once + once);
    EXPECT_EQ((*library)->repaints, 2);
    EXPECT_TRUE(ui_->messages().empty());
}

TEST_F(MainWindow, AddToFavoriteWithoutSelectionTakesTheWholeArtAndNeverAddsNothing)
{
    FakeModuleWindow **library = addFake(common::ModuleKind::ArtLibrary);
    FakeModuleWindow **wordArt = addFake(common::ModuleKind::WordArt);
    start();
    // The file is absent at the start, so its absence after the first two presses shows nothing
    // was written.
    ASSERT_FALSE(QFile::exists(favourites()));

    // No art in the library view, none in the conversion window: said so,
    // and no empty favourites file.
    for (const std::int16_t module : {std::int16_t{0}, std::int16_t{3}}) {
        main().ShowChildWindow(module);
        ui_->answer(MsgAnswer::Ok);
        click("btnAddToFavor");
        EXPECT_FALSE(QFile::exists(favourites())) << module;
    }
    ASSERT_EQ(ui_->messages().size(), 2u);
    EXPECT_EQ(ui_->messages().front().text, "There is no art here to take!");

    (*wordArt)->whole = "*#";
    // With word art shown and nothing selected, the whole text is written, creating a file that
    // holds "*#" plus CR LF.
    main().ShowChildWindow(1);
    click("btnAddToFavor");
    EXPECT_EQ(readBytes(favourites()), "*#\r\n");
    // One repaint for the one successful add.
    EXPECT_EQ((*library)->repaints, 1);

    QFile::remove(favourites());
    // Removing the MyFavor folder itself makes the next append impossible, and that must be
    // reported in a box with the error icon.
    QDir(common::Shared().gArtLibPath + "/MyFavor").removeRecursively();
    ui_->answer(MsgAnswer::Ok);
    click("btnAddToFavor");
    // Three boxes in all: the two "no art" boxes and this error.
    ASSERT_EQ(ui_->messages().size(), 3u);
    EXPECT_EQ(ui_->messages().back().text, "Can not add to MyFavorite now!");
    EXPECT_EQ(ui_->messages().back().title, "Glyphmoor - Error");
    EXPECT_EQ(ui_->messages().back().icon, MsgIcon::Error);
    EXPECT_TRUE(ui_->scriptUsedUp());
}

// Asked for 64 by 64, the icon must come back at least 32 pixels wide and as tall as it is wide.
TEST_F(MainWindow, TheWindowIconIsSquare)
{
    start();
    const QIcon icon = main().windowIcon();
    ASSERT_FALSE(icon.isNull());
    const QSize size = icon.actualSize(QSize(64, 64));
    EXPECT_GE(size.width(), 32);
    EXPECT_EQ(size.width(), size.height());
}

// With neither help.chm nor the installed HTML page present, Help shows a box naming the expected
// HTML path and the shell is asked to open nothing. Once help.chm exists beside the program, it is
// opened as a document owned by the main window, with no further box.
TEST_F(MainWindow, HelpOpensTheHelpFileOrSaysWhereItIsMissing)
{
    start();
    ui_->answer(MsgAnswer::Ok);
    click("btnHelp");
    ASSERT_EQ(ui_->messages().size(), 1u);
    // The message names where the help belongs, beside the program.
    EXPECT_EQ(ui_->messages().front().text,
              "Can not find the help file " + QDir::cleanPath(programFolder_ + "/../share/glyphmoor/help/index.html"));
    EXPECT_EQ(ui_->messages().front().title, "Glyphmoor - Information");
    EXPECT_EQ(ui_->messages().front().icon, MsgIcon::Information);
    EXPECT_TRUE(shell_->calls().empty());

    // An empty help.chm is created beside the program; its content plays no part in the checks.
    QFile help(programFolder_ + "/help.chm");
    ASSERT_TRUE(help.open(QIODevice::WriteOnly));
    help.close();
    click("btnHelp");
    ASSERT_EQ(shell_->calls().size(), 1u);
    EXPECT_EQ(shell_->calls().front().kind, ShellCallKind::OpenDocument);
    EXPECT_EQ(shell_->calls().front().target, programFolder_ + "/help.chm");
    EXPECT_EQ(shell_->calls().front().owner, &main());
    // Still one message, so the second press showed no box.
    EXPECT_EQ(ui_->messages().size(), 1u);
}

// With no help.chm, Help opens the HTML page under ../share/glyphmoor/help, passing the shell the
// page's canonical path.
TEST_F(MainWindow, WithoutHelpChmHelpOpensTheInstalledHtmlHelpAndSaysWhenNothingOpensIt)
{
    start();
    // Installed: the program in bin, its help in share beside it.
    const QString helpFolder = programFolder_ + "/../share/glyphmoor/help";
    ASSERT_TRUE(QDir().mkpath(helpFolder));
    QFile page(helpFolder + "/index.html");
    ASSERT_TRUE(page.open(QIODevice::WriteOnly));
    page.close();
    // canonicalFilePath resolves the ".." so the expected target matches the resolved path.
    const QString pagePath = QFileInfo(page).canonicalFilePath();

    click("btnHelp");
    ASSERT_EQ(shell_->calls().size(), 1u);
    EXPECT_EQ(shell_->calls().front().target, pagePath);
    EXPECT_TRUE(ui_->messages().empty());

    // The shell now reports failure, so the same page gives a "Can not open" box naming it.
    shell_->setResult(false);
    ui_->answer(MsgAnswer::Ok);
    click("btnHelp");
    ASSERT_EQ(ui_->messages().size(), 1u);
    EXPECT_EQ(ui_->messages().front().text, "Can not open the help file " + pagePath);
    // The share folder lies beside the program folder, not inside it, so it is removed here; later
    // tests then find no installed help.
    QDir(programFolder_ + "/../share").removeRecursively();
}

// The drawn window is 731 by 537, with the module area at (172, 112) measuring 549 by 411. Its
// left strip is 172 wide, the banner 112 high, the right strip 10 and the bottom strip 14. Growing
// the window gives all the gain to the module area: at 1200 by 800 it is 1200-172-10 = 1018 wide
// and 800-112-14 = 674 high.
TEST_F(MainWindow, OpensAtItsDrawnSizeAndGivesTheModuleAreaWhatItGains)
{
    FakeModuleWindow **library = addFake(common::ModuleKind::ArtLibrary);
    start();
    const QRect client(172, 112, 549, 411);
    EXPECT_EQ(main().size(), QSize(731, 537));
    EXPECT_EQ(main().minimumSize(), QSize(731, 537));
    EXPECT_EQ(main().clientArea()->geometry(), client);
    EXPECT_EQ(main().findChild<QWidget *>("rightPBox")->width(), 10);
    EXPECT_EQ((*library)->geometry(), QRect(QPoint(0, 0), client.size()));

    main().resize(1200, 800);
    // Processing events lets the layout react to the resize before the geometry is read.
    QApplication::processEvents();
    EXPECT_EQ(main().size(), QSize(1200, 800));
    EXPECT_EQ(main().clientArea()->geometry(), QRect(172, 112, 1200 - 172 - 10, 800 - 112 - 14));
    EXPECT_EQ((*library)->size(), main().clientArea()->size()) << "the module window fills the module area";
    EXPECT_EQ(main().findChild<QWidget *>("topPBox")->geometry(), QRect(0, 0, 1200, 112));
    EXPECT_EQ(main().findChild<QWidget *>("leftPBox")->geometry(), QRect(0, 112, 172, 800 - 112 - 14));
    EXPECT_EQ(main().findChild<QWidget *>("bottomPBox")->geometry(), QRect(0, 800 - 14, 1200, 14));
    // The buttons drawn on the banner keep their places on its picture.
    EXPECT_EQ(main().findChild<QToolButton *>("btnOptions")->geometry(), QRect(320, 35, 52, 52));
    EXPECT_EQ(main().findChild<QToolButton *>("btnAddToFavor")->geometry(), QRect(680, 67, 20, 20));

    // A resize below the drawn size is held at 731 by 537.
    main().resize(500, 300);
    QApplication::processEvents();
    EXPECT_EQ(main().size(), QSize(731, 537)) << "never smaller than drawn";

    // After minimising and restoring, the module area returns to its drawn geometry.
    main().showMinimized();
    QApplication::processEvents();
    main().showNormal();
    QApplication::processEvents();
    EXPECT_EQ(main().clientArea()->geometry(), client);
}

// On exit the window stores "1" for maximised along with its normal size. A new frmMain then opens
// maximised, and at 780 by 580 once unmaximised. A stored size below the drawn one opens at 731 by
// 537. A larger stored size is cut to the available screen, but never below the drawn size.
TEST_F(MainWindow, RemembersItsSizeAndWhetherItWasMaximisedForTheNextRun)
{
    addAllFakes();
    start();
    main().resize(780, 580);
    QApplication::processEvents();
    main().setWindowState(Qt::WindowMaximized);
    QApplication::processEvents();
    EXPECT_TRUE(main().isMaximized());
    // Maximised, the module area is at least as wide as drawn.
    EXPECT_GE(main().clientArea()->width(), 549);

    click("btnExit");
    EXPECT_EQ(common::ReadSetting(common::settings::WindowMaximised), "1");

    // The resize to 780 by 580 came before maximising, so that is the normal size this window
    // restores.
    frmMain next(*services_);
    EXPECT_TRUE(next.windowState() & Qt::WindowMaximized);
    next.setWindowState(Qt::WindowNoState);
    EXPECT_EQ(next.size(), QSize(780, 580));

    // A size below the drawn one, stored by hand, opens at the drawn one.
    common::WriteSetting(common::settings::WindowSize, QStringLiteral("300x200"));
    common::WriteSetting(common::settings::WindowMaximised, QStringLiteral("0"));
    frmMain small(*services_);
    EXPECT_FALSE(small.windowState() & Qt::WindowMaximized);
    EXPECT_EQ(small.size(), QSize(731, 537));

    // One kept from a larger screen fits the screen there is.
    common::WriteSetting(common::settings::WindowSize, QStringLiteral("9000x7000"));
    frmMain large(*services_);
    const QSize screen = QGuiApplication::primaryScreen()->availableGeometry().size();
    // expandedTo keeps each side at least the drawn one, so a screen smaller than 731 by 537 still
    // expects the drawn size.
    EXPECT_EQ(large.size(), screen.expandedTo(QSize(731, 537)));
}

// Closing runs each module window's close callable in a fixed order, as the log shows. The
// AddInManager one throws a gmr::Error, yet every later one still runs, the end routine runs once
// and the window is hidden.
TEST_F(MainWindow, ClosingClosesTheModuleWindowsInOrderDespiteAFailureThenEnds)
{
    addAllFakes();
    // The third member of ModuleWindow is the callable the close sequence runs; this one logs its
    // name, then throws error 5.
    common::ModuleRegistry::add(common::ModuleKind::AddInManager, [this](common::ModuleContext &) {
        return common::ModuleWindow{new QWidget, nullptr, [this] {
                                        log_ << "AddInManager";
                                        throw gmr::Error(5, QStringLiteral("Invalid procedure call or argument"));
                                    },
                                    {}};
    });
    start();

    click("btnExit");

    EXPECT_EQ(log_,
              QStringList({"ImageConversion", "AddInManager", "WordArt", "FreeDraw", "ImageEditor", "AsciiAnimation"}));
    EXPECT_EQ(endCalls_, 1);
    EXPECT_FALSE(main().isVisible());

    main().close(); // a second close does not run the sequence again
    EXPECT_EQ(log_.size(), 6);
    EXPECT_EQ(endCalls_, 1);
}

TEST_F(MainWindow, LogoAndAboutLogoOpenTheHomePage)
{
    start();
    EXPECT_EQ(HomePageUrl().section('/', 3), "gmr/index.htm");
    EXPECT_TRUE(HomePageUrl().startsWith("http://"));

    main().findChild<QToolButton *>("Image1")->click();
    frmAbout about(*services_, &main());
    about.findChild<QToolButton *>("Image4")->click();

    ASSERT_EQ(shell_->calls().size(), 2u);
    EXPECT_EQ(shell_->calls()[0].target, HomePageUrl());
    EXPECT_EQ(shell_->calls()[0].owner, &main());
    EXPECT_EQ(shell_->calls()[1].target, HomePageUrl());
    EXPECT_EQ(shell_->calls()[1].owner, &about);
}

TEST_F(MainWindow, ButtonsCarryTheirToolTips)
{
    start();
    const std::pair<const char *, const char *> tips[] = {
        {"btnOptions", "Options"},
        {"btnHelp", "Help of Glyphmoor"},
        {"btnAbout", "About Glyphmoor"},
        {"btnExit", "Exit"},
        {"btnCopyToClipBoard", "Copy to Clipboard"},
        {"btnAddToFavor", "Add to MyFavorite"},
    };
    // Each toolbar button's tooltip is looked up by object name.
    for (const auto &[name, tip] : tips)
        EXPECT_EQ(main().findChild<QToolButton *>(name)->toolTip(), tip) << name;
    EXPECT_EQ(main().windowTitle(), "Glyphmoor");
}

// With zh_CN loaded, Chinese must appear in the splash text shown while Image Conversion is built,
// the module captions, the tooltip, the help box and the start-up error text. The About box must
// be Chinese too. The window title stays Glyphmoor, and the favourites bytes stay the same CP936
// bytes as in English.
TEST_F(MainWindow, UnderZhCnEveryWindowSpeaksChineseAndTheFavoritesStayTheSame)
{
    const testsupport::TranslationScope chinese(QStringLiteral("zh_CN"));
    ASSERT_GT(chinese.loaded(), 0);
    QString splashText;
    QStringList splashCut;
    // This factory runs during start-up while the splash is up, so it records the splash's state
    // text and the texts cutTexts reports for its label, which must be none.
    common::ModuleRegistry::add(common::ModuleKind::ImageConversion, [&](common::ModuleContext &) {
        frmInit *splash = ProgramRun::current().splash();
        splashText = splash->stateText();
        splashCut = testsupport::cutTexts(splash->findChild<QLabel *>("lblState"));
        splash->grab().save(testsupport::ScreenshotPath(QStringLiteral("splash-zh_CN.png")));
        return common::ModuleWindow{new QWidget, nullptr, {}, {}};
    });
    FakeModuleWindow **library = addFake(common::ModuleKind::ArtLibrary);
    start();
    main().grab().save(testsupport::ScreenshotPath(QStringLiteral("main-zh_CN.png")));

    EXPECT_EQ(splashText, QString::fromUtf8("正在初始化...30%"));
    EXPECT_TRUE(splashCut.isEmpty()) << splashCut.join(u' ').toStdString();
    EXPECT_EQ(main().windowTitle(), "Glyphmoor");
    // Button 4's caption is empty.
    const std::pair<int, const char *> captions[] = {
        {0, "我的字符画库"}, {1, "艺术字"},     {2, "自由绘图"}, {3, "图像转换"},
        {5, "字符动画制作"}, {9, "插件管理器"}, {4, ""},
    };
    for (const auto &[index, caption] : captions)
        EXPECT_EQ(leftButton(index)->text(), QString::fromUtf8(caption)) << index;
    EXPECT_EQ(main().findChild<QToolButton *>("btnAddToFavor")->toolTip(), QString::fromUtf8("添加到我的收藏"));

    ui_->answer(MsgAnswer::Ok);
    click("btnHelp");
    ASSERT_EQ(ui_->messages().size(), 1u);
    EXPECT_EQ(ui_->messages().front().text, QString::fromUtf8("找不到帮助文件 ") +
                                                QDir::cleanPath(programFolder_ + "/../share/glyphmoor/help/index.html"));
    EXPECT_EQ(ui_->messages().front().title, QString::fromUtf8("Glyphmoor - 信息"));
    // The start-up error keeps its CR LF line breaks and both values.
    EXPECT_EQ(StartupErrorText(6, "Overflow"),
              QString::fromUtf8("出错了！错误号：6\r\n描述：Overflow\r\n"
                                "请用电子邮件把错误号发给我们，以便我们改进本软件。谢谢！^_^"));

    // What goes into the favourites file does not depend on the language.
    (*library)->selection = QString::fromUtf8("中 A\r\n:.");
    click("btnAddToFavor");
    EXPECT_EQ(readBytes(favourites()), platform::cp936::encode((*library)->selection) + "\r\n");

    // The About box is built over the main window after the translation is loaded, so its captions
    // are checked in Chinese.
    frmAbout about(*services_, &main());
    about.show();
    about.grab().save(testsupport::ScreenshotPath(QStringLiteral("about-zh_CN.png")));
    EXPECT_EQ(about.windowTitle(), QString::fromUtf8("关于 Glyphmoor"));
    EXPECT_EQ(about.findChild<QLabel *>("lblVer")->text(), QString::fromUtf8("版本 2.2.288（内部版本 0105）"));
    EXPECT_EQ(about.findChild<QPushButton *>("BtnOK")->text(), QString::fromUtf8("确定"));
}

// The About box takes its window colour from the shared gBackColor, is 330 by 336 and has no
// minimise or maximise button; OK hides it.
TEST(AboutWindow, ShowsTheVersionOnTheSharedBackColour)
{
    common::Shared().gBackColor = platform::kWhite;
    common::ModuleContext services{common::Shared(), platform::Ui::instance(), platform::Shell::instance()};
    frmAbout about(services);
    EXPECT_EQ(about.findChild<QLabel *>("lblVer")->text(), "Version 2.2.288 Build 0105");
    EXPECT_EQ(about.size(), QSize(330, 336));
    EXPECT_EQ(about.palette().color(QPalette::Window), QColor(Qt::white));
    EXPECT_FALSE(about.windowFlags() & (Qt::WindowMinimizeButtonHint | Qt::WindowMaximizeButtonHint));
    about.show();
    about.findChild<QPushButton *>("BtnOK")->click();
    EXPECT_FALSE(about.isVisible());
}

// TextEditArtView gives the edit's selection with CR LF line breaks, and an empty string when
// nothing is selected. In "ab\ncd\nef", positions 1 to 7 cover b, a break, cd, a break and e.
TEST(TextEditArtView, GivesTheSelectionWithCrLfLineBreaks)
{
    QTextEdit edit;
    edit.setPlainText("ab\ncd\nef");
    common::TextEditArtView view(&edit);
    EXPECT_EQ(view.selectedText(), "");
    QTextCursor cursor = edit.textCursor();
    cursor.setPosition(1);
    cursor.setPosition(7, QTextCursor::KeepAnchor);
    edit.setTextCursor(cursor);
    EXPECT_EQ(view.selectedText(), "b\r\ncd\r\ne");
}

} // namespace
} // namespace shell::testing
