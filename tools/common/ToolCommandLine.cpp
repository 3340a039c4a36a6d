#include "tools/common/ToolCommandLine.h"

#include <cstdio>

namespace tools {

void SetUpParser(QCommandLineParser &parser, const ToolInfo &info)
{
    parser.setApplicationDescription(info.description);
    parser.setSingleDashWordOptionMode(QCommandLineParser::ParseAsCompactedShortOptions);
    parser.setOptionsAfterPositionalArgumentsMode(QCommandLineParser::ParseAsOptions);
    parser.addHelpOption();
    parser.addVersionOption();
}

ParseOutcome Parse(QCommandLineParser &parser, const QStringList &arguments, const ToolInfo &info)
{
    if (!parser.parse(arguments)) {
        PrintError(info.name, parser.errorText());
        return ParseOutcome::ExitFailure;
    }
    if (parser.isSet(QStringLiteral("help"))) {
        std::fputs(qUtf8Printable(parser.helpText()), stdout);
        return ParseOutcome::ExitSuccess;
    }
    if (parser.isSet(QStringLiteral("version"))) {
        std::printf("%s %s\n", qUtf8Printable(info.name), qUtf8Printable(info.version));
        return ParseOutcome::ExitSuccess;
    }
    return ParseOutcome::Run;
}

void PrintError(const QString &tool, const QString &message)
{
    QString line = message;
    line.replace(u'\r', u' ').replace(u'\n', u' ');
    std::fprintf(stderr, "%s: %s\n", qUtf8Printable(tool), qUtf8Printable(line.trimmed()));
}

} // namespace tools
