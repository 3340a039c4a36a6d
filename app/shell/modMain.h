#pragma once

// The program's entry procedure and start-up, the globals every module
// window shares, and two small helpers.

#include <QString>

#include <cstdint>

class QWidget;

namespace shell {

class frmMain;

// Asks before starting a second copy, prepares the style and the globals
// and runs LoadModules. A start-up error is reported and ends the program.
void Main();
// Shows the splash, creates the main window and every registered module
// window in their order, then shows the main window on gCurrentModule.
void LoadModules();

// Asks the system shell to open the maker's home page, owned by window.
void OpenHomePage(QWidget *window);
QString HomePageUrl();

// The message of an error that reaches Main.
QString StartupErrorText(int number, const QString &description);

// The main window once the start-up has created it; nullptr before and
// after the run.
frmMain *MainWindow();

} // namespace shell
