// The program: registers the class library and every module window, then
// runs the start-up and the event loop until the main window ends it.

#include "addins/ui/modAddInMain.h"
#include "artlib/ui/modArtLib.h"
#include "animation/ui/modASCAniMakerMain.h"
#include "conversion/ui/modImgConvMain.h"
#include "freedraw/ui/modFreeDrawMain.h"
#include "imageeditor/ui/ImageEditorModule.h"
#include "shell/ProgramRun.h"
#include "shell/modMain.h"
#include "wordart/ui/modWordArtMain.h"

#include <gmr/Component.h>
#include <platform/Fonts.h>
#include <platform/WidgetServices.h>

#include <QApplication>

#include <memory>

int main(int argc, char **argv)
{
    QApplication app(argc, argv);
    QApplication::setApplicationName(QStringLiteral("Glyphmoor"));
    QApplication::setOrganizationName(QStringLiteral("Glyphmoor"));
    // The main window ends the program itself, after closing the module
    // windows; the splash closing must not end it.
    QApplication::setQuitOnLastWindowClosed(false);
    platform::InstallWidgetServices();
    platform::Fonts::installSubstitutions();
    DllRegisterServer();

    // Each module window registers its factory (common::ModuleRegistry).
    freedraw::modFreeDrawMain();
    conversion::modImgConvMain();
    animation::modASCAniMakerMain();
    imageeditor::RegisterImageEditor();
    wordart::modWordArtMain();
    artlib::modArtLib();
    addins::modAddInMain();

    shell::Main();
    int result = 0;
    if (!shell::ProgramRun::current().ended())
        result = QApplication::exec();
    shell::ProgramRun::current().release();
    return result;
}
