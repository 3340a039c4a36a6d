/*
 * Runs the program's start-up and holds a few small helpers. Main clears the current module and,
 * when another copy holds the instance lock, asks whether to go on. It then prepares the control
 * style and the Windows folder path and calls LoadModules. Any exception from those steps becomes
 * a message box that ends the run. LoadModules shows the splash, creates the main window and walks
 * the start-up sequence, where each step raises the splash percentage and starts its modules
 * through the registry, then shows the main window on the current module. All shared state lives
 * in services.settings and ProgramRun::current().
 */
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

#include <QCoreApplication>
#include <QWidget>

#include <exception>
#include <new>

namespace shell {

namespace {
// The error numbers reported for a std::bad_alloc and for any other failure that is not a
// gmr::Error.
constexpr int kOutOfMemory = 7;
constexpr int kInternalError = 51;

// Only an explicit Yes continues; No, or closing the box, counts as refusing.
bool askToRunAnotherCopy(platform::Ui &ui)
{
    const platform::MsgAnswer answer =
        ui.messageBox(nullptr,
                      QCoreApplication::translate(
                          "modMain", "This application is running in the memory! Do you want to load another one?"),
                      common::InformationTitle(), platform::MsgIcon::Question, platform::MsgButtons::YesNo);
    return answer == platform::MsgAnswer::Yes;
}

void reportStartupError(platform::Ui &ui, int number, const QString &description)
{
    // StartupErrorText puts the number and the description into one message.
    ui.messageBox(nullptr, StartupErrorText(number, description), common::InformationTitle(),
                  platform::MsgIcon::Information, platform::MsgButtons::Ok);
    // The start-up cannot go on; end the program rather than leave a
    // splash or a half-filled main window behind.
    ProgramRun::current().end();
}

void prepareArtLibraryFolders(common::SharedSettings &settings)
{
    // The path is read from the settings before any folder is made, and the library folder is made
    // before its MyFavor subfolder inside it.
    settings.gArtLibPath = common::ReadSetting(common::settings::MyArtLibPath);
    auto &common = gmr::shared<gmr::Common>();
    common.MakeDir(settings.gArtLibPath);
    common.MakeDir(settings.gArtLibPath + QStringLiteral("/MyFavor"));
}

void prepareAddInFolder(common::SharedSettings &settings)
{
    settings.gAddInPath = common::ReadSetting(common::settings::AddInPath);
    gmr::shared<gmr::Common>().MakeDir(settings.gAddInPath);
}

// Folders are prepared before the factory builds the window. A kind with no registered factory
// still gets its folders but no window.
void startModule(common::ModuleKind kind, frmMain &main, common::ModuleContext &services)
{
    if (kind == common::ModuleKind::AddInManager)
        prepareAddInFolder(services.settings);
    if (kind == common::ModuleKind::ArtLibrary)
        prepareArtLibraryFolders(services.settings);
    if (const common::ModuleFactory *factory = common::ModuleRegistry::find(kind))
        main.addModuleWindow(kind, (*factory)(services));
}
} // namespace

void Main(common::ModuleContext &services)
{
    platform::Ui &ui = services.ui;
    try {
        // LoadModules ends by showing whatever module this holds at that point.
        services.settings.gCurrentModule = 0;
        // When the user declines, the run ends before anything is loaded; when the user accepts,
        // start-up goes on as for a single copy.
        if (ProgramRun::current().instanceLock().anotherIsRunning() && !askToRunAnotherCopy(ui)) {
            ProgramRun::current().end();
            return;
        }
        gmr::shared<gmr::XPStyle>().InitCommonControlsVB();
        services.settings.gWindowsDir = platform::Paths::windowsDir();
        LoadModules(services);
    } catch (const gmr::Error &error) {
        reportStartupError(ui, error.number(), error.description());
    } catch (const std::bad_alloc &) {
        reportStartupError(ui, kOutOfMemory, QCoreApplication::translate("modMain", "Out of memory"));
    } catch (const std::exception &error) {
        reportStartupError(ui, kInternalError, QString::fromLocal8Bit(error.what()));
    } catch (...) {
        reportStartupError(ui, kInternalError, QCoreApplication::translate("modMain", "Internal error"));
    }
}

void LoadModules(common::ModuleContext &services)
{
    ProgramRun &run = ProgramRun::current();
    frmInit &splash = run.showSplash();
    // Lets pending events run so that the splash can be painted before the slower work starts.
    gmr::shared<gmr::Common>().DoEventsE();

    services.settings.gDisplayFont = common::ReadSetting(common::settings::DisplayFont);
    services.settings.gBackColor = platform::kWhite;
    // The display font and background colour are set first, because the main window is created
    // from services.
    frmMain &main = run.createMainWindow(services);
    const QString statePrefix = QCoreApplication::translate("frmInit", "Initializing...");

    for (const common::StartupStep &step : common::StartupSequence()) {
        // Each step's percentage is drawn before its modules start, and 100 is drawn once every
        // step is done.
        splash.DrawInitState(step.splashPercent, statePrefix);
        for (common::ModuleKind kind : step.modules)
            startModule(kind, main, services);
    }
    splash.DrawInitState(100, statePrefix);

    run.closeSplash();
    main.show();
    main.ShowChildWindow(services.settings.gCurrentModule);
}

QString HomePageUrl()
{
    return QStringLiteral("http://") + QStringLiteral(GLYPHMOOR_HOMEPAGE_HOST) + QStringLiteral("/gmr/index.htm");
}

void OpenHomePage(platform::Shell &shell, QWidget *window) { shell.openDocument(HomePageUrl(), window); }

QString StartupErrorText(int number, const QString &description)
{
    // %1 takes the number and %2 the description, with the lines separated by CR LF.
    return QCoreApplication::translate("modMain", "Error! The error number is: %1\r\nDescription: %2\r\n"
                                                  "Please E-mail the ErrNum to us in order to improve this software. "
                                                  "Thank you!^_^")
        .arg(QString::number(number), description);
}

// Returns nullptr until createMainWindow has run.
frmMain *MainWindow() { return ProgramRun::current().mainWindow(); }

} // namespace shell
