#pragma once

// The program's command line: `Glyphmoor [PICTURE]`, with --version and
// --help answered on standard output before any window system is needed.

#include <QString>
#include <QStringList>

#include <optional>

namespace shell {

struct CommandLine {
    QString picture;             // opened in the Image Conversion window; "" for none
    bool quitAfterStart = false; // runs the start-up, then ends (install checks)
    QString error;               // not "" when the arguments make no sense
};

// --version or --help anywhere among argv: prints the answer and gives the
// exit code; nullopt for a normal start.
std::optional<int> AnswerInfoOptions(int argc, char **argv);

// Reads the arguments that remain once Qt has taken its own (argument 0 is
// the program).
CommandLine ReadCommandLine(const QStringList &arguments);

// The arguments without the options the Qt application takes for itself
// (-platform NAME, -style=NAME, -reverse ...), in either dash form: what
// ReadCommandLine sees once the application exists, known before it does.
QStringList WithoutQtOptions(const QStringList &arguments);

// A command line that makes no sense: the error and the usage on standard
// error and exit status 2, before any window system is needed; nullopt
// otherwise.
std::optional<int> RefuseBadCommandLine(int argc, char **argv);

QString VersionText();
QString UsageText();

} // namespace shell
