/*
 * Reads the command line in two passes. Before QApplication exists, AnswerInfoOptions answers
 * --version and --help from the raw argv, and RefuseBadCommandLine strips Qt's own options with
 * WithoutQtOptions and checks what remains with ReadCommandLine. Once the application exists,
 * ReadCommandLine reads QApplication::arguments() directly. It accepts at most one picture,
 * --quit-after-start and "--"; any other option is an error, answered with exit status 2.
 */
#include "shell/CommandLine.h"

#include <QFileInfo>

#include <cerrno>
#include <cstdio>
#include <cstring>

namespace shell {

namespace {
const QString kQuitAfterStart = QStringLiteral("--quit-after-start");
} // namespace

QString VersionText() { return QStringLiteral("Glyphmoor ") + QStringLiteral(GLYPHMOOR_VERSION) + u'\n'; }

QString UsageText()
{
    return QStringLiteral("Usage: Glyphmoor [PICTURE]\n"
                          "Turns pictures and text into character art.\n"
                          "\n"
                          "  PICTURE        open the picture in the Image Conversion window\n"
                          "  -h, --help     show this help and exit\n"
                          "  -v, --version  show the version and exit\n");
}

std::optional<int> AnswerInfoOptions(int argc, char **argv)
{
    for (int i = 1; i < argc; ++i) {
        const char *arg = argv[i];
        // After "--" nothing is an option, so "Glyphmoor -- --help" does not print help.
        if (std::strcmp(arg, "--") == 0)
            break;
        // The first info option found decides: "--help --version" prints only the usage.
        const bool version = std::strcmp(arg, "--version") == 0 || std::strcmp(arg, "-v") == 0;
        if (!version && std::strcmp(arg, "--help") != 0 && std::strcmp(arg, "-h") != 0)
            continue;
        // An answer that cannot be written is a failure, as for any tool.
        errno = 0;
        if (std::fputs(qPrintable(version ? VersionText() : UsageText()), stdout) >= 0 && std::fflush(stdout) == 0)
            return 0;
        std::fprintf(stderr, "Glyphmoor: cannot write to standard output: %s\n", std::strerror(errno ? errno : EIO));
        return 1;
    }
    return std::nullopt;
}

CommandLine ReadCommandLine(const QStringList &arguments)
{
    CommandLine line;
    bool optionsEnded = false;
    for (qsizetype i = 1; i < arguments.size(); ++i) {
        const QString &arg = arguments.at(i);
        // Only the first "--" ends options; a later "--" is taken as a picture name.
        if (!optionsEnded && arg == u"--") {
            optionsEnded = true;
        } else if (!optionsEnded && arg == kQuitAfterStart) {
            line.quitAfterStart = true;
        } else if (!optionsEnded && arg.startsWith(u'-') && arg != u"-") {
            // The loop goes on after an error, and later errors replace earlier ones, so the
            // message names the last bad argument.
            line.error = QStringLiteral("Unknown option: ") + arg;
        } else if (line.picture.isEmpty()) {
            // A file manager may hand over a relative name; the window keeps
            // the path it shows, so make it whole.
            line.picture = QFileInfo(arg).absoluteFilePath();
        } else {
            line.error = QStringLiteral("Only one picture can be opened: ") + arg;
        }
    }
    return line;
}

QStringList WithoutQtOptions(const QStringList &arguments)
{
    // QGuiApplication's and QApplication's own, and those of the X11
    // platform; each takes the next argument as its value unless listed
    // as a flag.
    static const QStringList withValue = {
        QStringLiteral("platform"), QStringLiteral("platformpluginpath"), QStringLiteral("platformtheme"),
        QStringLiteral("plugin"),   QStringLiteral("qwindowgeometry"),    QStringLiteral("geometry"),
        QStringLiteral("qwindowtitle"), QStringLiteral("title"),          QStringLiteral("qwindowicon"),
        QStringLiteral("icon"),     QStringLiteral("session"),            QStringLiteral("display"),
        QStringLiteral("style"),    QStringLiteral("stylesheet"),         QStringLiteral("name"),
        QStringLiteral("visual")};
    static const QStringList flags = {QStringLiteral("reverse"), QStringLiteral("widgetcount"),
                                      QStringLiteral("nograb"), QStringLiteral("dograb"), QStringLiteral("sync"),
                                      QStringLiteral("testability")};
    // Argument 0, the program, is always kept.
    QStringList left = arguments.mid(0, 1);
    for (qsizetype i = 1; i < arguments.size(); ++i) {
        const QString &arg = arguments.at(i);
        if (arg == u"--") {
            // Everything from "--" on is kept unread, including the "--" itself, so
            // ReadCommandLine still sees where options end.
            left += arguments.mid(i);
            break;
        }
        // Both "-platform" and "--platform" give the name "platform".
        const qsizetype dashes = arg.startsWith(QStringLiteral("--")) ? 2 : arg.startsWith(u'-') ? 1 : 0;
        const QString name = arg.mid(dashes);
        // Plain arguments and a bare "-" pass through untouched.
        if (dashes == 0 || name.isEmpty()) {
            left += arg;
        } else if (flags.contains(name) || name.startsWith(QStringLiteral("qmljsdebugger=")) ||
                   name.startsWith(QStringLiteral("style=")) || name.startsWith(QStringLiteral("stylesheet="))) {
            // Flags and the "name=value" forms are dropped on their own.
            continue;
        } else if (withValue.contains(name) && i + 1 < arguments.size()) {
            ++i;
        } else {
            left += arg;
        }
    }
    return left;
}

std::optional<int> RefuseBadCommandLine(int argc, char **argv)
{
    QStringList arguments;
    for (int i = 0; i < argc; ++i)
        arguments += QString::fromLocal8Bit(argv[i]);
    const CommandLine line = ReadCommandLine(WithoutQtOptions(arguments));
    if (line.error.isEmpty())
        return std::nullopt;
    // Same message and exit status as main gives for a bad command line once the application
    // exists.
    std::fprintf(stderr, "Glyphmoor: %s\n%s", qPrintable(line.error), qPrintable(UsageText()));
    return 2;
}

} // namespace shell
