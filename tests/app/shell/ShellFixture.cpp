/*
 * Sets up a fresh program run for each shell test and supplies fake module windows that log their
 * closing. SetUp installs a scripted dialog layer and a recording shell, builds the module context
 * from them, deletes the stored settings file, gives the run a numbered program folder of its own,
 * removes the default folders, empties the module registry and routes the program's end to a
 * counter. TearDown undoes the run, the end handler, the registry and the folder override. Tests
 * call addFake or addAllFakes before start, because start runs Main, and Main is what makes the
 * registered windows.
 */
#include "ShellFixture.h"

#include "shell/ProgramRun.h"
#include "common/SettingsTable.h"
#include "common/SharedSettings.h"
#include "shell/frmMain.h"
#include "shell/modMain.h"

#include <platform/testing/TestEnvironment.h>

#include <QCloseEvent>
#include <platform/SettingsStore.h>

#include <QDir>
#include <QFile>

namespace shell::testing {

// Gives each module kind the name used in the fake windows' log, in trace messages and in
// screenshot file names; a value outside the listed cases yields an empty string.
QString kindName(common::ModuleKind kind)
{
    switch (kind) {
    case common::ModuleKind::ArtLibrary:
        return QStringLiteral("ArtLibrary");
    case common::ModuleKind::WordArt:
        return QStringLiteral("WordArt");
    case common::ModuleKind::FreeDraw:
        return QStringLiteral("FreeDraw");
    case common::ModuleKind::ImageConversion:
        return QStringLiteral("ImageConversion");
    case common::ModuleKind::ImageEditor:
        return QStringLiteral("ImageEditor");
    case common::ModuleKind::AsciiAnimation:
        return QStringLiteral("AsciiAnimation");
    case common::ModuleKind::AddInManager:
        return QStringLiteral("AddInManager");
    }
    return QString();
}

void FakeModuleWindow::closeEvent(QCloseEvent *event)
{
    // log_ points at the fixture's own log_, so that list holds the order in which the shell
    // closed the fake windows.
    log_->append(name_);
    event->accept();
}

void ShellTest::SetUp()
{
    ui_ = platform::testing::ScriptedUi::installNew();
    shell_ = platform::testing::RecordingShell::installNew();
    services_ = std::make_unique<common::ModuleContext>(common::ModuleContext{common::Shared(), *ui_, *shell_});
    // With the settings file gone, every setting the run reads falls back to its default.
    QFile::remove(platform::SettingsStore::filePath());
    // Static, so each test in the process gets a new folder (program1, program2, ...) and sees
    // nothing an earlier test left behind.
    static int run = 0;
    programFolder_ = platform::testing::testRoot() + QStringLiteral("/program%1").arg(++run);
    QDir().mkpath(programFolder_);
    common::OverrideProgramFolder(programFolder_);
    // Every test is a first run: the default folders start out absent.
    QDir(common::DefaultArtLibPath()).removeRecursively();
    QDir(common::DefaultAddInPath()).removeRecursively();
    common::ModuleRegistry::clear();
    // The handler counts instead of ending the process, so a test can read endCalls_ after Main
    // returns.
    ProgramRun::current().setEndHandler([this] { ++endCalls_; });
}

void ShellTest::TearDown()
{
    ProgramRun::current().release();
    // The handler captures this fixture, so it is cleared before the fixture goes away.
    ProgramRun::current().setEndHandler({});
    common::ModuleRegistry::clear();
    common::OverrideProgramFolder(QString());
}

FakeModuleWindow **ShellTest::addFake(common::ModuleKind kind)
{
    // Reset to null so a test can tell whether the start-up made the window; the slot's address
    // stays valid because std::map does not move its elements when others are inserted.
    fakes_[kind] = nullptr;
    FakeModuleWindow **slot = &fakes_[kind];
    // The factory runs only when Main makes the module windows, so *slot stays null until then, or
    // for good if the start-up stops first.
    common::ModuleRegistry::add(kind, [this, kind, slot](common::ModuleContext &) {
        auto *window = new FakeModuleWindow(kindName(kind), &log_);
        window->resize(frmMain::kModuleWidth, 380);
        *slot = window;
        return common::ModuleWindow{window, window, {}, {}};
    });
    return slot;
}

void ShellTest::addAllFakes()
{
    for (common::ModuleKind kind :
         {common::ModuleKind::ArtLibrary, common::ModuleKind::WordArt, common::ModuleKind::FreeDraw,
          common::ModuleKind::ImageConversion, common::ModuleKind::ImageEditor, common::ModuleKind::AsciiAnimation,
          common::ModuleKind::AddInManager})
        addFake(kind);
}

void ShellTest::start()
{
    // A failed ASSERT here returns only from start; the calling test goes on running.
    Main(*services_);
    ASSERT_NE(MainWindow(), nullptr);
    ASSERT_TRUE(MainWindow()->isVisible());
}

} // namespace shell::testing
