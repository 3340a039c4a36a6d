// The program: registers the class library and every module window, then
// runs the start-up and the event loop until the main window ends it.

#include "addins/ui/modAddInMain.h"
#include "artlib/ui/modArtLib.h"
#include "animation/ui/modASCAniMakerMain.h"
#include "common/ModuleKind.h"
#include "common/SharedSettings.h"
#include "common/ui/ModuleContext.h"
#include "conversion/ui/modImgConvMain.h"
#include "freedraw/ui/modFreeDrawMain.h"
#include "imageeditor/ui/ImageEditorModule.h"
#include "shell/CommandLine.h"
#include "shell/ProgramRun.h"
#include "shell/ShellPictures.h"
#include "shell/frmMain.h"
#include "shell/modMain.h"
#include "wordart/ui/modWordArtMain.h"

#include <gmr/Component.h>
#include <platform/Cp936.h>
#include <platform/Fonts.h>
#include <platform/Shell.h>
#include <platform/Translations.h>
#include <platform/Ui.h>
#include <platform/WidgetServices.h>

#include <QApplication>
#include <QIcon>

#include <cstdio>

#include <memory>

// Each module window registers its factory (common::ModuleRegistry).
void RegisterModuleWindows()
{
    freedraw::modFreeDrawMain();
    conversion::modImgConvMain();
    animation::modASCAniMakerMain();
    imageeditor::RegisterImageEditor();
    wordart::modWordArtMain();
    artlib::modArtLib();
    addins::modAddInMain();
}

// `Glyphmoor PICTURE`: the Image Conversion window in front, the picture in it.
void OpenCommandLinePicture(const QString &picture)
{
    if (picture.isEmpty() || !shell::MainWindow() || shell::ProgramRun::current().ended())
        return;
    shell::MainWindow()->ShowChildWindow(
        static_cast<std::int16_t>(common::LeftBarIndex(common::ModuleKind::ImageConversion)));
    conversion::OpenPictureAtStart(picture);
}

// The program-level tests compile this file for the two functions above.
#ifndef GLYPHMOOR_REGISTRATIONS_ONLY
int main(int argc, char **argv)
{
    // --version and --help need no window system.
    if (const std::optional<int> answered = shell::AnswerInfoOptions(argc, argv))
        return *answered;
    // Nor does a bad command line, answered before a display is looked for.
    if (const std::optional<int> refused = shell::RefuseBadCommandLine(argc, argv))
        return *refused;
    QApplication app(argc, argv);
    const shell::CommandLine commandLine = shell::ReadCommandLine(QApplication::arguments());
    if (!commandLine.error.isEmpty()) {
        std::fprintf(stderr, "Glyphmoor: %s\n%s", qPrintable(commandLine.error), qPrintable(shell::UsageText()));
        return 2;
    }
    QApplication::setApplicationName(QStringLiteral("Glyphmoor"));
    QApplication::setOrganizationName(QStringLiteral("Glyphmoor"));
    // Ties the windows to the installed desktop entry and its icon.
    QGuiApplication::setDesktopFileName(QStringLiteral("glyphmoor"));
    // The windows in the user's language where the program has it (LANG).
    platform::InstallTranslations(QLocale::system());
    QApplication::setWindowIcon(shell::ProgramIcon());
    // The main window ends the program itself, after closing the module
    // windows; the splash closing must not end it.
    QApplication::setQuitOnLastWindowClosed(false);
    platform::cp936::requireCodec();
    platform::InstallWidgetServices();
    platform::Fonts::installSubstitutions();
    DllRegisterServer();

    RegisterModuleWindows();

    // The one place that names the program's services: every window gets
    // them from here.
    common::ModuleContext services{common::Shared(), platform::Ui::instance(), platform::Shell::instance()};
    shell::Main(services);
    OpenCommandLinePicture(commandLine.picture);
    if (commandLine.quitAfterStart)
        shell::ProgramRun::current().end();
    int result = 0;
    if (!shell::ProgramRun::current().ended())
        result = QApplication::exec();
    shell::ProgramRun::current().release();
    return result;
}
#endif
