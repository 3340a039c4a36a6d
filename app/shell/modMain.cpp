#include "shell/modMain.h"

#include "shell/AppTitle.h"
#include "shell/ProgramRun.h"
#include "shell/SettingsTable.h"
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

QString gWindowsDir;
QString gDisplayFont;
int gBackColor = 0xFFFFFF;
QString gArtLibPath;
QString gAddInPath;
std::int16_t gCurrentModule = 0;

namespace {
constexpr int kOutOfMemory = 7;
constexpr int kInternalError = 51;
const QString kStatePrefix = QStringLiteral("Initializing...");

bool askToRunAnotherCopy()
{
    const platform::MsgAnswer answer = platform::Ui::instance().messageBox(
        nullptr, QStringLiteral("This application is running in the memory! Do you want to load another one?"),
        InformationTitle(), platform::MsgIcon::Question, platform::MsgButtons::YesNo);
    return answer == platform::MsgAnswer::Yes;
}

void reportStartupError(int number, const QString &description)
{
    platform::Ui::instance().messageBox(nullptr, StartupErrorText(number, description), InformationTitle(),
                                        platform::MsgIcon::Information, platform::MsgButtons::Ok);
    // The start-up cannot go on; end the program rather than leave a
    // splash or a half-filled main window behind.
    ProgramRun::current().end();
}

void prepareArtLibraryFolders()
{
    gArtLibPath = ReadSetting(settings::MyArtLibPath);
    auto &common = gmr::shared<gmr::Common>();
    common.MakeDir(gArtLibPath);
    common.MakeDir(gArtLibPath + QStringLiteral("/MyFavor"));
}

void prepareAddInFolder()
{
    gAddInPath = ReadSetting(settings::AddInPath);
    gmr::shared<gmr::Common>().MakeDir(gAddInPath);
}

void startModule(ModuleKind kind, frmMain &main)
{
    if (kind == ModuleKind::AddInManager)
        prepareAddInFolder();
    if (kind == ModuleKind::ArtLibrary)
        prepareArtLibraryFolders();
    if (const ModuleFactory *factory = ModuleRegistry::find(kind))
        main.addModuleWindow(kind, (*factory)(main));
}
} // namespace

void Main()
{
    try {
        gCurrentModule = 0;
        if (ProgramRun::current().instanceLock().anotherIsRunning() && !askToRunAnotherCopy()) {
            ProgramRun::current().end();
            return;
        }
        gmr::shared<gmr::XPStyle>().InitCommonControlsVB();
        gWindowsDir = platform::Paths::windowsDir();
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

    gDisplayFont = ReadSetting(settings::DisplayFont);
    gBackColor = 0xFFFFFF;
    frmMain &main = run.createMainWindow();

    for (const StartupStep &step : StartupSequence()) {
        splash.DrawInitState(step.splashPercent, kStatePrefix);
        for (ModuleKind kind : step.modules)
            startModule(kind, main);
    }
    splash.DrawInitState(100, kStatePrefix);

    run.closeSplash();
    main.show();
    main.ShowChildWindow(gCurrentModule);
}

void ApplyBackColor(QWidget *control)
{
    if (!control)
        return;
    QPalette palette = control->palette();
    palette.setColor(QPalette::Window, QColor(gBackColor & 0xFF, (gBackColor >> 8) & 0xFF, (gBackColor >> 16) & 0xFF));
    control->setPalette(palette);
    control->setAutoFillBackground(true);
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
