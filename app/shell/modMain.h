#pragma once

// The program's entry procedure and start-up, the globals every module
// window shares, and two small helpers.

#include "common/ui/ModuleContext.h"

#include <platform/Shell.h>

#include <QString>

#include <cstdint>

class QWidget;

namespace shell {

class frmMain;

// Asks before starting a second copy, prepares the style and the globals
// and runs LoadModules. A start-up error is reported and ends the program.
// services are what every window of the program talks through; they must
// outlive the program run.
void Main(common::ModuleContext &services);
// Shows the splash, creates the main window and every registered module
// window in their order, each made from services, then shows the main
// window on gCurrentModule.
void LoadModules(common::ModuleContext &services);

// Asks the system shell to open the maker's home page, owned by window.
void OpenHomePage(platform::Shell &shell, QWidget *window);
QString HomePageUrl();

// The message of an error that reaches Main.
QString StartupErrorText(int number, const QString &description);

// The main window once the start-up has created it; nullptr before and
// after the run.
frmMain *MainWindow();

} // namespace shell
