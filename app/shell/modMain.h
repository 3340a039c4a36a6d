#pragma once

// The program's entry procedure and start-up, the globals every module
// window shares, and two small helpers.

#include <QString>

#include <cstdint>

class QWidget;

namespace shell {

class frmMain;

// The folder that stands in for the Windows directory (scratch files).
extern QString gWindowsDir;
// Font name of the character-art views.
extern QString gDisplayFont;
// Background of the module windows' panels, 0x00BBGGRR.
extern int gBackColor;
extern QString gArtLibPath;
extern QString gAddInPath;
// Left-bar index of the module window shown last.
extern std::int16_t gCurrentModule;

// Asks before starting a second copy, prepares the style and the globals
// and runs LoadModules. A start-up error is reported and ends the program.
void Main();
// Shows the splash, creates the main window and every registered module
// window in their order, then shows the main window on gCurrentModule.
void LoadModules();

void ApplyBackColor(QWidget *control);
// Asks the system shell to open the maker's home page, owned by window.
void OpenHomePage(QWidget *window);
QString HomePageUrl();

// The message of an error that reaches Main.
QString StartupErrorText(int number, const QString &description);

// The main window once the start-up has created it; nullptr before and
// after the run.
frmMain *MainWindow();

} // namespace shell
