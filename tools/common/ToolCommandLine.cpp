/*
 * Sets up and runs the shared command-line handling. SetUpParser configures a QCommandLineParser,
 * and Parse runs it: unknown options become a message that quotes the argument as typed, and
 * --help and --version are written to standard output. Every error leaves through PrintError as
 * one cleaned line. A failed write to standard output goes through ReportStandardOutputFailure,
 * which ends the process quietly when the pipe's reader is gone. EndingStatus turns the parse
 * outcome into an exit status.
 */
#include "tools/common/ToolCommandLine.h"

#include "tools/common/ToolSignals.h"

#include <QRegularExpression>

#include <cerrno>
#include <cstdio>
#include <cstring>

namespace tools {

void SetUpParser(QCommandLineParser &parser, const ToolInfo &info)
{
    parser.setApplicationDescription(info.description);
    // "-abc" is read as three short options, which unknownArgument relies on when it scans the
    // letters.
    parser.setSingleDashWordOptionMode(QCommandLineParser::ParseAsCompactedShortOptions);
    // Options placed after positional arguments still count as options, so "IN -o OUT" works; only
    // "--" ends them.
    parser.setOptionsAfterPositionalArgumentsMode(QCommandLineParser::ParseAsOptions);
    // Our own -h/--help: Qt's adds --help-all for Qt's own options, which
    // none of our tools takes.
    parser.addOption(
        QCommandLineOption({QStringLiteral("h"), QStringLiteral("help")}, QStringLiteral("Show this help and exit.")));
    parser.addOption(QCommandLineOption({QStringLiteral("v"), QStringLiteral("version")},
                                        QStringLiteral("Show the version and exit.")));
}

namespace {

// The argument that holds an unknown option: "--name[=value]" with an
// unknown name, or "-abc" (short options run together) with an unknown
// letter. Arguments after "--" are never options.
QString unknownArgument(const QStringList &arguments, const QStringList &unknown)
{
    // Index 0 is the program name.
    for (qsizetype i = 1; i < arguments.size(); ++i) {
        const QString &arg = arguments.at(i);
        if (arg == u"--")
            break;
        if (arg.startsWith(QStringLiteral("--"))) {
            // For "--size=3" the section is "size"; only the name is compared with Qt's unknown
            // names.
            if (unknown.contains(arg.mid(2).section(u'=', 0, 0)))
                return arg;
        } else if (arg.startsWith(u'-') && arg.size() > 1) {
            // One unknown letter names the whole run: "-qz" with unknown "z" gives "-qz".
            for (const QChar c : QStringView(arg).sliced(1))
                if (unknown.contains(QString(c)))
                    return arg;
        }
    }
    // When the scan finds nothing, the first unknown name is shown with one dash.
    return unknown.isEmpty() ? QString() : QStringLiteral("-") + unknown.constFirst();
}

QString unknownOptionMessage(const QString &tool, const QString &arg)
{
    // "-out2.html" is a file more likely than short options run together:
    // options are letters and digits.
    static const QRegularExpression fileLike(QStringLiteral("^-[^-].*[^A-Za-z0-9]"));
    // "-out2.html" matches because it has a character other than a letter or digit after the
    // first; "-abc" does not, and "--x" is ruled out by its second character.
    if (fileLike.match(arg).hasMatch())
        return QStringLiteral("unknown option '%2' (a file whose name begins with '-' goes after '--': "
                              "%1 [options] -- %2)")
            .arg(tool, arg);
    return QStringLiteral("unknown option '%1' (see --help)").arg(arg);
}

} // namespace

QString VersionLine(const QString &tool)
{
    return tool + QStringLiteral(" (Glyphmoor) ") + QStringLiteral(GLYPHMOOR_VERSION);
}

bool PrintToStandardOutput(const QString &tool, const QString &text)
{
    const QByteArray bytes = text.toUtf8();
    // Cleared so that a failed write that sets no errno is reported as EIO, not with a stale
    // cause.
    errno = 0;
    const bool written =
        std::fwrite(bytes.constData(), 1, static_cast<std::size_t>(bytes.size()), stdout) ==
            static_cast<std::size_t>(bytes.size()) &&
        std::fflush(stdout) == 0;
    if (written)
        return true;
    ReportStandardOutputFailure(tool, errno == 0 ? EIO : errno);
    return false;
}

void ReportStandardOutputFailure(const QString &tool, int cause)
{
    // Returns only when standard output is not a pipe or socket whose reader has gone; otherwise
    // the process ends here and prints nothing.
    EndIfReaderGone(STDOUT_FILENO);
    PrintError(tool, QStringLiteral("cannot write to standard output: %1").arg(QString::fromLocal8Bit(std::strerror(cause))));
}

ParseOutcome Parse(QCommandLineParser &parser, const QStringList &arguments, const ToolInfo &info)
{
    if (!parser.parse(arguments)) {
        const QStringList unknown = parser.unknownOptionNames();
        // Qt's own text is kept for other failures, such as a missing value.
        PrintError(info.name, unknown.isEmpty() ? parser.errorText()
                                                : unknownOptionMessage(info.name, unknownArgument(arguments, unknown)));
        return ParseOutcome::ExitFailure;
    }
    // Help is checked first, so it wins when both options are given.
    if (parser.isSet(QStringLiteral("help")))
        return PrintToStandardOutput(info.name, HelpText(parser, info)) ? ParseOutcome::ExitSuccess
                                                                        : ParseOutcome::ExitFailure;
    if (parser.isSet(QStringLiteral("version")))
        return PrintToStandardOutput(info.name, VersionLine(info.name) + u'\n') ? ParseOutcome::ExitSuccess
                                                                               : ParseOutcome::ExitFailure;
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
    // A usage line without " [options]" after the program name is left as Qt wrote it.
    if (usage.startsWith(QStringLiteral("Usage: ")) && options > 0) {
        const QString tail = usage.mid(options);
        QString head = QStringLiteral("Usage: ") + info.name + tail;
        // The seven blanks line each further form up under the text after "Usage: ".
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
    // trimmed also drops the blanks that line breaks at either end became.
    std::fprintf(stderr, "%s: %s\n", qUtf8Printable(tool), qUtf8Printable(line.trimmed()));
}

} // namespace tools
