// gmr-convert: the conversion engine on the command line.

#include "ConvertCommand.h"
#include "ConvertOptions.h"

#include "tools/common/ToolSignals.h"

#include <platform/Fonts.h>

#include <QCoreApplication>
#include <QGuiApplication>

#include <cstdio>
#include <memory>

namespace {

// The tool speaks for itself in one line; Qt's own notes (a missing runtime
// folder and the like) would only get in the way.
void quietQtMessages(QtMsgType type, const QMessageLogContext &, const QString &message)
{
    if (type == QtFatalMsg)
        std::fprintf(stderr, "gmr-convert: %s\n", message.toLocal8Bit().constData());
}

// Text formats need no fonts: a core application starts in a fraction of
// the time and memory of a GUI one with its font database.
std::unique_ptr<QCoreApplication> makeApplication(int &argc, char **argv, bool drawsText)
{
    if (!drawsText)
        return std::make_unique<QCoreApplication>(argc, argv);
    // Drawing text needs a GUI application, but never a display.
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    auto app = std::make_unique<QGuiApplication>(argc, argv);
    platform::Fonts::installSubstitutions();
    return app;
}

} // namespace

int main(int argc, char **argv)
{
    QStringList arguments;
    for (int i = 0; i < argc; ++i)
        arguments.append(QString::fromLocal8Bit(argv[i]));
    const convert::ParsedCommandLine parsed = convert::parseCommandLine(arguments);
    if (parsed.status == tools::ParseOutcome::ExitSuccess)
        return tools::kExitSuccess;
    if (parsed.status == tools::ParseOutcome::ExitFailure)
        return tools::kExitFailure;
    // From the start, so that an early Ctrl+C also ends with no file left.
    tools::InstallInterruptHandling("gmr-convert");
    qInstallMessageHandler(quietQtMessages);
    const std::unique_ptr<QCoreApplication> app = makeApplication(argc, argv, parsed.options.drawsText());
    tools::InstallInterruptHandling("gmr-convert");
    return convert::ConvertCommand(parsed.options).run();
}
