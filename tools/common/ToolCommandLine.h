#pragma once

// Included as "tools/common/ToolCommandLine.h".
// The conventions every command-line tool of ours keeps: GNU long options
// in both forms (--opt VALUE and --opt=VALUE), generated --help and
// --version on standard output, errors as one line "tool: message" on
// standard error, exit 1 on failure, 130 when interrupted and 141 (by
// SIGPIPE, quietly) when the reader of a pipe went away.

#include <QCommandLineParser>
#include <QString>
#include <QStringList>

#include <optional>

namespace tools {

inline constexpr int kExitSuccess = 0;
inline constexpr int kExitFailure = 1;
inline constexpr int kExitInterrupted = 130;
// A reader that went away: killed by SIGPIPE, as the shell reports it.
inline constexpr int kExitClosedPipe = 141;

struct ToolInfo {
    QString name;        // "gmr-convert"
    QString description; // first lines of --help
    // Further forms of the command, shown under the generated usage line
    // ("[options] INPUT... --output-dir DIR").
    QStringList moreUsage = {};
    // Printed after the generated option list (formats, exit status, examples).
    QString epilogue = {};
};

// The generated help with the tool's name (not the path it was started by)
// in the usage lines, followed by the epilogue.
QString HelpText(const QCommandLineParser &parser, const ToolInfo &info);

enum class ParseOutcome { Run, ExitSuccess, ExitFailure };

// Adds --help and --version and the description. Add the tool's own
// options and positional arguments after this.
void SetUpParser(QCommandLineParser &parser, const ToolInfo &info);

// Parses arguments (argv as a list, program name first). Prints the help or
// version and gives ExitSuccess, or prints one error line and gives
// ExitFailure (also when the help cannot be written); Run otherwise. An
// unknown option is named as it was given ("unknown option '-out2.html'"),
// with how to pass a file name that begins with '-'.
ParseOutcome Parse(QCommandLineParser &parser, const QStringList &arguments, const ToolInfo &info);

// "gmr-convert (Glyphmoor) 2.2.288", the --version line of every tool.
QString VersionLine(const QString &tool);

// Writes text to standard output and flushes it; false, with one error
// line on standard error, when it cannot be written whole.
bool PrintToStandardOutput(const QString &tool, const QString &text);

// After standard output failed with errno `cause`: ends the tool quietly
// when its reader went away, else says on standard error why.
void ReportStandardOutputFailure(const QString &tool, int cause);

// The exit status of a tool that ends after Parse (help, version, a bad
// command line); nothing when it runs on.
std::optional<int> EndingStatus(ParseOutcome outcome);

// "tool: message" on standard error, as one line (line breaks in message
// become blanks, other control characters "?").
void PrintError(const QString &tool, const QString &message);

} // namespace tools
