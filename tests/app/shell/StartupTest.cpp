/*
 * Checks the program's start-up: what a second copy does when another holds the single-instance
 * lock, that a lock left by an ended process does not count, the splash screen's percentages and
 * progress strip, the folders and settings of a first run, and how an error during start-up is
 * reported. Each Startup test runs on a fresh ShellTest fixture. It registers fake or hand-made
 * module windows and scripts the message box answers in ui_, then runs Main or start. Afterwards
 * it reads the recorded messages, endCalls_, the shared settings and which windows are visible.
 */
#include "ShellFixture.h"

#include "shell/ProgramRun.h"
#include "common/SettingsTable.h"
#include "shell/SingleInstance.h"
#include "shell/frmInit.h"
#include "shell/frmMain.h"
#include "shell/modMain.h"

#include <gmr/Error.h>
#include <platform/Paths.h>
#include <platform/Surface.h>

#include <QApplication>
#include <QFile>
#include <QFileInfo>
#include <QLockFile>
#include <QProcess>
#include <QPushButton>

namespace shell::testing {
namespace {

using platform::MsgAnswer;
using platform::MsgButtons;
using platform::MsgIcon;

int visibleTopLevelWindows()
{
    // Counts only visible top-level widgets, so a window that was made but never shown, or was
    // hidden again, does not count.
    int count = 0;
    for (QWidget *widget : QApplication::topLevelWidgets())
        count += widget->isVisible() ? 1 : 0;
    return count;
}

// A lock file as a copy that has since died would have left it.
void leaveStaleLock()
{
    // Running /bin/true and waiting for it to finish yields the id of a process that has already
    // ended.
    QProcess gone;
    gone.start(QStringLiteral("/bin/true"));
    ASSERT_TRUE(gone.waitForStarted());
    const qint64 deadPid = gone.processId();
    ASSERT_TRUE(gone.waitForFinished());

    QByteArray content;
    {
        // Inside the block QLockFile writes the lock file in its own format, and the test reads it
        // back; leaving the block unlocks and removes the file, and the lines below write it anew.
        QLockFile probe(SingleInstance::lockPath());
        ASSERT_TRUE(probe.tryLock(0));
        QFile file(SingleInstance::lockPath());
        ASSERT_TRUE(file.open(QIODevice::ReadOnly));
        content = file.readAll();
    }
    // Only the first line, the process id, is swapped for the ended one, and the rest is kept from
    // its newline on. The file then looks like the lock of a copy that ended without unlocking.
    content = QByteArray::number(deadPid) + content.mid(content.indexOf('\n'));
    QFile file(SingleInstance::lockPath());
    ASSERT_TRUE(file.open(QIODevice::WriteOnly));
    file.write(content);
}

class Startup : public ShellTest {};

TEST_F(Startup, SecondCopyAnsweredNoEndsBeforeAnyWindow)
{
    // The lock held by the test stands for another running copy, so Main must ask whether to load
    // a second one.
    QLockFile running(SingleInstance::lockPath());
    ASSERT_TRUE(running.tryLock(0));
    FakeModuleWindow **library = addFake(common::ModuleKind::ArtLibrary);
    // The scripted No is the answer to that question, and it makes the start-up end at once.
    ui_->answer(MsgAnswer::No);

    Main(*services_);

    ASSERT_EQ(ui_->messages().size(), 1u);
    const auto question = ui_->messages().front();
    EXPECT_EQ(question.text, "This application is running in the memory! Do you want to load another one?");
    EXPECT_EQ(question.title, "Glyphmoor - Information");
    EXPECT_EQ(question.icon, MsgIcon::Question);
    EXPECT_EQ(question.buttons, MsgButtons::YesNo);
    // The end handler ran exactly once, and neither the main window nor the registered library
    // window was made.
    EXPECT_EQ(endCalls_, 1);
    EXPECT_TRUE(ProgramRun::current().ended());
    EXPECT_EQ(MainWindow(), nullptr);
    EXPECT_EQ(*library, nullptr);
    EXPECT_EQ(visibleTopLevelWindows(), 0);
    // Ending this early also means the default library folder was never created.
    EXPECT_FALSE(QFileInfo::exists(programFolder_ + "/ArtLib"));
}

TEST_F(Startup, SecondCopyAnsweredYesStartsInFull)
{
    QLockFile running(SingleInstance::lockPath());
    ASSERT_TRUE(running.tryLock(0));
    FakeModuleWindow **library = addFake(common::ModuleKind::ArtLibrary);
    // With Yes the start-up carries on as if no other copy held the lock.
    ui_->answer(MsgAnswer::Yes);

    start();

    EXPECT_EQ(endCalls_, 0);
    ASSERT_NE(*library, nullptr);
    EXPECT_TRUE((*library)->isVisible());
}

TEST_F(Startup, LockOfACrashedCopyDoesNotCountAsRunning)
{
    leaveStaleLock();
    start(); // the strict Ui fails the test if the question comes
    // The new copy has taken over the lock the ended process left.
    EXPECT_TRUE(ProgramRun::current().instanceLock().holdsLock());
}

TEST_F(Startup, SplashShowsEachStepsPercentageBeforeItRuns)
{
    QStringList seen;
    // The factories are registered in an order unlike the left bar's. Each one records the splash
    // text visible at the moment it runs, or "-" when no splash is shown.
    for (common::ModuleKind kind :
         {common::ModuleKind::FreeDraw, common::ModuleKind::ImageConversion, common::ModuleKind::ImageEditor,
          common::ModuleKind::AsciiAnimation, common::ModuleKind::AddInManager, common::ModuleKind::WordArt,
          common::ModuleKind::ArtLibrary})
        common::ModuleRegistry::add(kind, [&seen, kind](common::ModuleContext &) {
            frmInit *splash = ProgramRun::current().splash();
            seen << kindName(kind) + QLatin1Char(' ') + (splash && splash->isVisible() ? splash->stateText() : "-");
            return common::ModuleWindow{new QWidget, nullptr, {}, {}};
        });

    start();

    // ImageConversion and ImageEditor both see 30%, so both are made under the same step's
    // percentage, which is shown before the step runs.
    EXPECT_EQ(seen, QStringList({"FreeDraw Initializing...10%", "ImageConversion Initializing...30%",
                                 "ImageEditor Initializing...30%", "AsciiAnimation Initializing...50%",
                                 "AddInManager Initializing...70%", "WordArt Initializing...80%",
                                 "ArtLibrary Initializing...95%"}));
    // The splash is gone once the start-up has finished.
    EXPECT_EQ(ProgramRun::current().splash(), nullptr);
}

TEST(Splash, StripAdvancesOneHundredthPerPointAndIsFullAt100)
{
    // The strip is 207 pixels wide, so each percentage point is a segment of 2.07 pixels.
    frmInit splash;
    EXPECT_EQ(splash.stateText(), "State:Idle :)");
    const platform::Surface &strip = splash.strip();
    ASSERT_EQ(strip.width(), 207);
    ASSERT_EQ(strip.height(), 16);
    const int white = 0xFFFFFF;

    // 30% ends near 30 × 2.07 = 62.1, so pixel 60 is coloured and pixel 64 is still white.
    splash.DrawInitState(30, "Initializing...");
    EXPECT_EQ(splash.stateText(), "Initializing...30%");
    EXPECT_NE(strip.pixel(0, 8), white);
    EXPECT_NE(strip.pixel(60, 8), white); // 30 segments of 2.07 pixels
    EXPECT_EQ(strip.pixel(64, 8), white);

    // 95% ends near 95 × 2.07 = 196.65, so pixel 195 is coloured and pixel 198 is white.
    splash.DrawInitState(95, "Initializing...");
    EXPECT_NE(strip.pixel(195, 15), white);
    EXPECT_EQ(strip.pixel(198, 0), white);

    // At 100% the 99th segment spans about 202.9 to 204.9, which puts pixel 203 inside it.
    splash.DrawInitState(100, "Initializing...");
    EXPECT_EQ(splash.stateText(), "Initializing...100%");
    // The 99th segment, nearly white; the 100th is the end colour, white.
    EXPECT_NE(strip.pixel(203, 8), white);
}

TEST_F(Startup, FirstRunCreatesTheFoldersAndOpensOnMyArtLibrary)
{
    FakeModuleWindow **library = addFake(common::ModuleKind::ArtLibrary);
    FakeModuleWindow **wordArt = addFake(common::ModuleKind::WordArt);
    // A stale module index from a previous run; the start-up must reset it to 0 and open on the
    // art library.
    common::Shared().gCurrentModule = 1; // what an earlier run showed does not count

    start();

    // The default folders lie in the per-user data folder, which an
    // installed program can write, not in the program's own folder.
    const QString data = platform::Paths::windowsDir();
    EXPECT_TRUE(QFileInfo(data + "/ArtLib").isDir());
    EXPECT_TRUE(QFileInfo(data + "/ArtLib/MyFavor").isDir());
    EXPECT_TRUE(QFileInfo(data + "/AddIn").isDir());
    EXPECT_EQ(common::Shared().gArtLibPath, data + "/ArtLib");
    EXPECT_EQ(common::Shared().gAddInPath, data + "/AddIn");
    EXPECT_FALSE(QFileInfo::exists(programFolder_ + "/ArtLib"));
    EXPECT_EQ(common::Shared().gDisplayFont, "Courier New");
    EXPECT_EQ(common::Shared().gBackColor, platform::kWhite);
    EXPECT_FALSE(common::Shared().gWindowsDir.isEmpty());
    EXPECT_TRUE(QFileInfo(common::Shared().gWindowsDir).isDir());

    // Only the library's window is visible, and only the first left-bar button is checked.
    EXPECT_EQ(common::Shared().gCurrentModule, 0);
    EXPECT_TRUE((*library)->isVisible());
    EXPECT_FALSE((*wordArt)->isVisible());
    EXPECT_TRUE(MainWindow()->findChild<QPushButton *>("leftBtn0")->isChecked());
    EXPECT_FALSE(MainWindow()->findChild<QPushButton *>("leftBtn1")->isChecked());
}

TEST_F(Startup, WithoutModuleWindowsTheFoldersAreStillMade)
{
    // Folders set in the settings replace the defaults. No module windows are registered, so the
    // folders must be made without them.
    common::WriteSetting(common::settings::MyArtLibPath, programFolder_ + "/Library");
    common::WriteSetting(common::settings::AddInPath, programFolder_ + "/Plug");

    start();

    EXPECT_TRUE(QFileInfo(programFolder_ + "/Library/MyFavor").isDir());
    EXPECT_TRUE(QFileInfo(programFolder_ + "/Plug").isDir());
    EXPECT_FALSE(QFileInfo::exists(programFolder_ + "/ArtLib"));
    EXPECT_TRUE(MainWindow()->findChild<QPushButton *>("leftBtn0")->isChecked());
}

TEST_F(Startup, AnErrorStopsTheStartUpWithItsNumberAndEndsTheProgram)
{
    // This factory throws gmr::Error 6. AsciiAnimation is made before ArtLibrary, so the throw
    // stops the start-up before the library's window exists.
    common::ModuleRegistry::add(
        common::ModuleKind::AsciiAnimation,
        [](common::ModuleContext &) -> common::ModuleWindow { throw gmr::Error(6, QStringLiteral("Overflow")); });
    FakeModuleWindow **library = addFake(common::ModuleKind::ArtLibrary);
    // The error box is answered Ok. The program then ends once and leaves no window visible.
    ui_->answer(MsgAnswer::Ok);

    Main(*services_);

    ASSERT_EQ(ui_->messages().size(), 1u);
    const auto message = ui_->messages().front();
    EXPECT_EQ(message.text, "Error! The error number is: 6\r\nDescription: Overflow\r\n"
                            "Please E-mail the ErrNum to us in order to improve this software. Thank you!^_^");
    EXPECT_EQ(message.title, "Glyphmoor - Information");
    EXPECT_EQ(message.icon, MsgIcon::Information);
    EXPECT_EQ(*library, nullptr);
    EXPECT_EQ(endCalls_, 1);
    EXPECT_EQ(visibleTopLevelWindows(), 0);
}

TEST_F(Startup, SettingsFallBackToTheirDefaultsAndAreStoredTrimmed)
{
    // Nothing has been written yet, so each read returns its default.
    EXPECT_EQ(common::ReadSetting(common::settings::DisplayFont), "Courier New");
    EXPECT_EQ(common::ReadSetting(common::settings::MyArtLibPath), platform::Paths::windowsDir() + "/ArtLib");
    EXPECT_EQ(common::ReadSetting(common::settings::AddInPath), platform::Paths::windowsDir() + "/AddIn");
    EXPECT_EQ(common::ReadSetting(common::settings::ProxyState), "0");
    EXPECT_EQ(common::ReadSetting(common::settings::Proxy), "");
    EXPECT_EQ(common::ReadSetting(common::settings::RemotePort), "80");
    EXPECT_EQ(common::ReadSetting(common::settings::UserName), "");
    EXPECT_EQ(common::ReadSetting(common::settings::Password), "");

    // The value is stored trimmed of its surrounding spaces.
    common::WriteSetting(common::settings::DisplayFont, "  SimSun ");
    EXPECT_EQ(common::ReadSetting(common::settings::DisplayFont), "SimSun");

    // Where the program lies does not move the default folders.
    common::OverrideProgramFolder("/");
    // The default folder stays under the per-user data folder even with the program folder moved
    // to the root.
    EXPECT_EQ(common::ReadSetting(common::settings::AddInPath), platform::Paths::windowsDir() + "/AddIn");
}

} // namespace
} // namespace shell::testing
