#pragma once

// Included as "tools/common/ToolStart.h".
// How every command-line tool starts and ends. Its main is one line:
//
//   int main(int argc, char **argv) { return tools::RunTool(argc, argv, convert::Tool()); }
//
// RunTool keeps Qt's own notes out of the tool's one-line messages, reads
// argv (names kept byte for byte, ToolNames.h), answers --help and
// --version, reads the options, and only then starts the Qt application
// the run needs (a GUI one drawing offscreen, never on a display, with the
// program's font substitutions) and the interrupt handling (once). At the
// end, output that could not be written is an error.

#include "tools/common/ToolCommandLine.h"
#include "tools/common/ToolNames.h"

#include <QCommandLineParser>
#include <QString>
#include <QStringList>

#include <memory>
#include <optional>

class QCoreApplication;

namespace tools {

enum class ToolApplication {
    Core, // no fonts, no drawing: starts in a fraction of the time
    Gui,  // measures or draws text
};

// What a tool is: its help, its options and how they are read, what its
// run needs, and the run.
template <typename Options>
struct ToolDefinition {
    ToolInfo info;
    // Adds the tool's options and positional arguments to the parser.
    void (*declare)(QCommandLineParser &parser);
    // The values of a parsed command line into options; "" or why they
    // are wrong (one line).
    QString (*read)(const QCommandLineParser &parser, Options &options);
    ToolApplication (*application)(const Options &options);
    // The exit status; every failure has put one line on standard error.
    int (*run)(const Options &options);
};

template <typename Options>
struct ParsedLine {
    std::optional<Options> options; // nothing: end with status
    int status = kExitFailure;
};

// The one way a tool reads its command line (program name first): the
// options, or the status to end with after the help, the version or one
// error line.
template <typename Options>
ParsedLine<Options> ParseToolLine(const QStringList &arguments, const ToolDefinition<Options> &tool)
{
    QCommandLineParser parser;
    SetUpParser(parser, tool.info);
    tool.declare(parser);
    if (const std::optional<int> status = EndingStatus(Parse(parser, arguments, tool.info)))
        return {std::nullopt, *status};
    Options options;
    if (const QString error = tool.read(parser, options); !error.isEmpty()) {
        PrintError(tool.info.name, error);
        return {std::nullopt, kExitFailure};
    }
    return {std::move(options), kExitSuccess};
}

// Before the command line is read: Qt's messages, the signals ignored at
// start.
void BeginTool(const QString &name);
// The application a run needs, started with the interrupt handling.
std::unique_ptr<QCoreApplication> StartApplication(int &argc, char **argv, ToolApplication kind);
// The exit status once standard output is flushed: a failed write is an
// error, a reader that went away ends it quietly.
int EndTool(int status);

template <typename Options>
int RunTool(int argc, char **argv, const ToolDefinition<Options> &tool)
{
    BeginTool(tool.info.name);
    const ParsedLine<Options> line = ParseToolLine(DecodeArguments(argc, argv), tool);
    if (!line.options)
        return EndTool(line.status);
    const std::unique_ptr<QCoreApplication> app = StartApplication(argc, argv, tool.application(*line.options));
    return EndTool(tool.run(*line.options));
}

} // namespace tools
