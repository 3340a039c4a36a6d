#include "shell/CommandLine.h"

#include <QFileInfo>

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
        if (std::strcmp(arg, "--") == 0)
            break;
        if (std::strcmp(arg, "--version") == 0 || std::strcmp(arg, "-v") == 0) {
            std::fputs(qPrintable(VersionText()), stdout);
            return 0;
        }
        if (std::strcmp(arg, "--help") == 0 || std::strcmp(arg, "-h") == 0) {
            std::fputs(qPrintable(UsageText()), stdout);
            return 0;
        }
    }
    return std::nullopt;
}

CommandLine ReadCommandLine(const QStringList &arguments)
{
    CommandLine line;
    bool optionsEnded = false;
    for (qsizetype i = 1; i < arguments.size(); ++i) {
        const QString &arg = arguments.at(i);
        if (!optionsEnded && arg == u"--") {
            optionsEnded = true;
        } else if (!optionsEnded && arg == kQuitAfterStart) {
            line.quitAfterStart = true;
        } else if (!optionsEnded && arg.startsWith(u'-') && arg != u"-") {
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

} // namespace shell
