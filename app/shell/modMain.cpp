#include "shell/modMain.h"

#include "common/AppTitle.h"
#include "common/SharedSettings.h"
#include "common/ui/ModuleContext.h"
#include "common/ui/ModuleRegistry.h"
#include "shell/ProgramRun.h"
#include "common/SettingsTable.h"
#include "shell/frmInit.h"
#include "shell/frmMain.h"

#include <gmr/Common.h>
#include <gmr/Create.h>
#include <gmr/Error.h>
#include <gmr/XPStyle.h>
#include <platform/Paths.h>
#include <platform/Shell.h>
#include <platform/Ui.h>

#include <QWidget>

#include <exception>
#include <new>

namespace shell {


namespace {
constexpr int kOutOfMemory = 7;
constexpr int kInternalError = 51;
const QString kStatePrefix = QStringLiteral("Initializing...");

bool askToRunAnotherCopy()
{
    const platform::MsgAnswer answer = platform::Ui::instance().messageBox(
        nullptr, QStringLiteral("This application is running in the memory! Do you want to load another one?"),
        common::InformationTitle(), platform::MsgIcon::Question, platform::MsgButtons::YesNo);
    return answer == platform::MsgAnswer::Yes;
}

void reportStartupError(int number, const QString &description)
{
    platform::Ui::instance().messageBox(nullptr, StartupErrorText(number, description), common::InformationTitle(),
                                        platform::MsgIcon::Information, platform::MsgButtons::Ok);
    // The start-up cannot go on; end the program rather than leave a
    // splash or a half-filled main window behind.
    ProgramRun::current().end();
}

void prepareArtLibraryFolders()
{
    common::Shared().gArtLibPath = common::ReadSetting(common::settings::MyArtLibPath);
    auto &common = gmr::shared<gmr::Common>();
    common.MakeDir(common::Shared().gArtLibPath);
    common.MakeDir(common::Shared().gArtLibPath + QStringLiteral("/MyFavor"));
}

void prepareAddInFolder()
{
    common::Shared().gAddInPath = common::ReadSetting(common::settings::AddInPath);
    gmr::shared<gmr::Common>().MakeDir(common::Shared().gAddInPath);
}

void startModule(common::ModuleKind kind, frmMain &main)
{
    common::ModuleContext context{common::Shared(), platform::Ui::instance(), platform::Shell::instance()};
    if (kind == common::ModuleKind::AddInManager)
        prepareAddInFolder();
    if (kind == common::ModuleKind::ArtLibrary)
        prepareArtLibraryFolders();
    if (const common::ModuleFactory *factory = common::ModuleRegistry::find(kind))
        main.addModuleWindow(kind, (*factory)(context));
}
} // namespace

void Main()
{
    try {
        common::Shared().gCurrentModule = 0;
        if (ProgramRun::current().instanceLock().anotherIsRunning() && !askToRunAnotherCopy()) {
            ProgramRun::current().end();
            return;
        }
        gmr::shared<gmr::XPStyle>().InitCommonControlsVB();
        common::Shared().gWindowsDir = platform::Paths::windowsDir();
        LoadModules();
    } catch (const gmr::Error &error) {
        reportStartupError(error.number(), error.description());
    } catch (const std::bad_alloc &) {
        reportStartupError(kOutOfMemory, QStringLiteral("Out of memory"));
    } catch (const std::exception &error) {
        reportStartupError(kInternalError, QString::fromLocal8Bit(error.what()));
    } catch (...) {
        reportStartupError(kInternalError, QStringLiteral("Internal error"));
    }
}

void LoadModules()
{
    ProgramRun &run = ProgramRun::current();
    frmInit &splash = run.showSplash();
    gmr::shared<gmr::Common>().DoEventsE();

    common::Shared().gDisplayFont = common::ReadSetting(common::settings::DisplayFont);
    common::Shared().gBackColor = platform::kWhite;
    frmMain &main = run.createMainWindow();

    for (const common::StartupStep &step : common::StartupSequence()) {
        splash.DrawInitState(step.splashPercent, kStatePrefix);
        for (common::ModuleKind kind : step.modules)
            startModule(kind, main);
    }
    splash.DrawInitState(100, kStatePrefix);

    run.closeSplash();
    main.show();
    main.ShowChildWindow(common::Shared().gCurrentModule);
}


QString HomePageUrl()
{
    return QStringLiteral("http://") + QStringLiteral(GLYPHMOOR_HOMEPAGE_HOST) + QStringLiteral("/gmr/index.htm");
}

void OpenHomePage(QWidget *window)
{
    platform::Shell::instance().openDocument(HomePageUrl(), window);
}

QString StartupErrorText(int number, const QString &description)
{
    return QStringLiteral("Error! The error number is: ") + QString::number(number) + QStringLiteral("\r\n") +
           QStringLiteral("Description: ") + description + QStringLiteral("\r\n") +
           QStringLiteral("Please E-mail the ErrNum to us in order to improve this software. Thank you!^_^");
}

frmMain *MainWindow()
{
    return ProgramRun::current().mainWindow();
}

} // namespace shell
