#pragma once

// Included as "tools/common/ToolCommandLine.h".
// The conventions every command-line tool of ours keeps: GNU long options
// in both forms (--opt VALUE and --opt=VALUE), generated --help and
// --version on standard output, errors as one line "tool: message" on
// standard error, exit 1 on failure and 130 when interrupted.

#include <QCommandLineParser>
#include <QString>
#include <QStringList>

#include <optional>

namespace tools {

inline constexpr int kExitSuccess = 0;
inline constexpr int kExitFailure = 1;
inline constexpr int kExitInterrupted = 130;

struct ToolInfo {
    QString name;        // "gmr-convert"
    QString version;     // "2.2.288"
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
// ExitFailure; Run otherwise.
ParseOutcome Parse(QCommandLineParser &parser, const QStringList &arguments, const ToolInfo &info);

// The exit status of a tool that ends after Parse (help, version, a bad
// command line); nothing when it runs on.
std::optional<int> EndingStatus(ParseOutcome outcome);

// "tool: message" on standard error, as one line (line breaks in message
// become blanks, other control characters "?").
void PrintError(const QString &tool, const QString &message);

} // namespace tools
