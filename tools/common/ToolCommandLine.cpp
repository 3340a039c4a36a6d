#include "tools/common/ToolCommandLine.h"

#include <cstdio>

namespace tools {

void SetUpParser(QCommandLineParser &parser, const ToolInfo &info)
{
    parser.setApplicationDescription(info.description);
    parser.setSingleDashWordOptionMode(QCommandLineParser::ParseAsCompactedShortOptions);
    parser.setOptionsAfterPositionalArgumentsMode(QCommandLineParser::ParseAsOptions);
    // Our own -h/--help: Qt's adds --help-all for Qt's own options, which
    // none of our tools takes.
    parser.addOption(
        QCommandLineOption({QStringLiteral("h"), QStringLiteral("help")}, QStringLiteral("Show this help and exit.")));
    parser.addOption(QCommandLineOption({QStringLiteral("v"), QStringLiteral("version")},
                                        QStringLiteral("Show the version and exit.")));
}

ParseOutcome Parse(QCommandLineParser &parser, const QStringList &arguments, const ToolInfo &info)
{
    if (!parser.parse(arguments)) {
        PrintError(info.name, parser.errorText());
        return ParseOutcome::ExitFailure;
    }
    if (parser.isSet(QStringLiteral("help"))) {
        std::fputs(qUtf8Printable(HelpText(parser, info)), stdout);
        return ParseOutcome::ExitSuccess;
    }
    if (parser.isSet(QStringLiteral("version"))) {
        std::printf("%s %s\n", qUtf8Printable(info.name), qUtf8Printable(info.version));
        return ParseOutcome::ExitSuccess;
    }
    return ParseOutcome::Run;
}

std::optional<int> EndingStatus(ParseOutcome outcome)
{
    switch (outcome) {
    case ParseOutcome::ExitSuccess:
        return kExitSuccess;
    case ParseOutcome::ExitFailure:
        return kExitFailure;
    case ParseOutcome::Run:
        break;
    }
    return std::nullopt;
}

QString HelpText(const QCommandLineParser &parser, const ToolInfo &info)
{
    QString text = parser.helpText();
    // The parser names the program by whatever path started it.
    const qsizetype lineEnd = text.indexOf(u'\n');
    const QString usage = text.left(lineEnd);
    const qsizetype options = usage.indexOf(QStringLiteral(" [options]"));
    if (usage.startsWith(QStringLiteral("Usage: ")) && options > 0) {
        const QString tail = usage.mid(options);
        QString head = QStringLiteral("Usage: ") + info.name + tail;
        for (const QString &form : info.moreUsage)
            head += u'\n' + QString(7, u' ') + info.name + u' ' + form;
        text = head + text.mid(lineEnd);
    }
    if (!info.epilogue.isEmpty())
        text += u'\n' + info.epilogue;
    return text;
}

void PrintError(const QString &tool, const QString &message)
{
    QString line = message;
    line.replace(u'\r', u' ').replace(u'\n', u' ');
    // A value quoted back (an option's bad value) never reaches the
    // terminal as an escape.
    for (QChar &c : line)
        if (c.unicode() < 0x20 || (c.unicode() >= 0x7F && c.unicode() <= 0x9F))
            c = u'?';
    std::fprintf(stderr, "%s: %s\n", qUtf8Printable(tool), qUtf8Printable(line.trimmed()));
}

} // namespace tools
