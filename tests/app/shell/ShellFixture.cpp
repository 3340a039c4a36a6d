#include "ShellFixture.h"

#include "shell/ProgramRun.h"
#include "shell/SettingsTable.h"
#include "shell/frmMain.h"
#include "shell/modMain.h"

#include <platform/testing/TestEnvironment.h>

#include <QCloseEvent>
#include <QDir>
#include <QSettings>

namespace shell::testing {

QString kindName(ModuleKind kind)
{
    switch (kind) {
    case ModuleKind::ArtLibrary: return QStringLiteral("ArtLibrary");
    case ModuleKind::WordArt: return QStringLiteral("WordArt");
    case ModuleKind::FreeDraw: return QStringLiteral("FreeDraw");
    case ModuleKind::ImageConversion: return QStringLiteral("ImageConversion");
    case ModuleKind::ImageEditor: return QStringLiteral("ImageEditor");
    case ModuleKind::AsciiAnimation: return QStringLiteral("AsciiAnimation");
    case ModuleKind::AddInManager: return QStringLiteral("AddInManager");
    }
    return QString();
}

void FakeModuleWindow::closeEvent(QCloseEvent *event)
{
    log_->append(name_);
    event->accept();
}

void ShellTest::SetUp()
{
    ui_ = platform::testing::ScriptedUi::installNew();
    shell_ = platform::testing::RecordingShell::installNew();
    QSettings(QSettings::NativeFormat, QSettings::UserScope, QStringLiteral("Glyphmoor"), QStringLiteral("Glyphmoor"))
        .clear();
    static int run = 0;
    programFolder_ = platform::testing::testRoot() + QStringLiteral("/program%1").arg(++run);
    QDir().mkpath(programFolder_);
    OverrideProgramFolder(programFolder_);
    ModuleRegistry::clear();
    ProgramRun::current().setEndHandler([this] { ++endCalls_; });
}

void ShellTest::TearDown()
{
    ProgramRun::current().release();
    ProgramRun::current().setEndHandler({});
    ModuleRegistry::clear();
    OverrideProgramFolder(QString());
}

FakeModuleWindow **ShellTest::addFake(ModuleKind kind)
{
    fakes_[kind] = nullptr;
    FakeModuleWindow **slot = &fakes_[kind];
    ModuleRegistry::add(kind, [this, kind, slot](frmMain &) {
        auto *window = new FakeModuleWindow(kindName(kind), &log_);
        window->resize(frmMain::kModuleWidth, 380);
        *slot = window;
        return ModuleWindow{window, window, {}};
    });
    return slot;
}

void ShellTest::addAllFakes()
{
    for (ModuleKind kind : {ModuleKind::ArtLibrary, ModuleKind::WordArt, ModuleKind::FreeDraw,
                            ModuleKind::ImageConversion, ModuleKind::ImageEditor, ModuleKind::AsciiAnimation,
                            ModuleKind::AddInManager})
        addFake(kind);
}

void ShellTest::start()
{
    Main();
    ASSERT_NE(MainWindow(), nullptr);
    ASSERT_TRUE(MainWindow()->isVisible());
}

} // namespace shell::testing
