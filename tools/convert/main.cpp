// gmr-convert: the conversion engine on the command line.

#include "ConvertCommand.h"
#include "ConvertOptions.h"

#include <platform/Fonts.h>

#include <QGuiApplication>

#include <cstdio>

namespace {

// The tool speaks for itself in one line; Qt's own notes (a missing runtime
// folder and the like) would only get in the way.
void quietQtMessages(QtMsgType type, const QMessageLogContext &, const QString &message)
{
    if (type == QtFatalMsg)
        std::fprintf(stderr, "gmr-convert: %s\n", message.toLocal8Bit().constData());
}

} // namespace

int main(int argc, char **argv)
{
    QStringList arguments;
    for (int i = 1; i < argc; ++i)
        arguments.append(QString::fromLocal8Bit(argv[i]));
    QString error;
    const std::optional<convert::ConvertOptions> options = convert::parseArguments(arguments, error);
    if (!options) {
        std::fprintf(stderr, "gmr-convert: %s\n", error.toLocal8Bit().constData());
        return 1;
    }
    if (options->help) {
        std::fputs(convert::usageText().toLocal8Bit().constData(), stdout);
        return 0;
    }
    if (options->version) {
        std::printf("gmr-convert (Glyphmoor) %s\n", GLYPHMOOR_VERSION);
        return 0;
    }
    qInstallMessageHandler(quietQtMessages);
    // Drawing text needs a GUI application, but never a display.
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    QGuiApplication app(argc, argv);
    platform::Fonts::installSubstitutions();
    return convert::ConvertCommand(*options).run();
}
