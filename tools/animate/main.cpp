// gmr-animate: an animation page from the command line.

#include "AnimateCommand.h"
#include "AnimateOptions.h"

#include "tools/common/ToolSignals.h"

#include <platform/Fonts.h>

#include <QGuiApplication>

#include <cstdio>

#include <malloc.h>

namespace {

// The tool speaks for itself in one line; Qt's own notes would only get in
// the way.
void quietQtMessages(QtMsgType type, const QMessageLogContext &, const QString &message)
{
    if (type == QtFatalMsg)
        std::fprintf(stderr, "gmr-animate: %s\n", message.toLocal8Bit().constData());
}

} // namespace

int main(int argc, char **argv)
{
    QStringList arguments;
    for (int i = 0; i < argc; ++i)
        arguments.append(QString::fromLocal8Bit(argv[i]));
    int exitCode = 0;
    const std::optional<animate::AnimateOptions> options = animate::parseArguments(arguments, exitCode);
    if (!options)
        return exitCode;
    // Every frame makes and frees buffers the size of its picture. Keeping
    // freed memory for the next frame, instead of handing it back to the
    // system and faulting it in again, halves the time on large pictures.
    mallopt(M_MMAP_THRESHOLD, 64 << 20);
    mallopt(M_TRIM_THRESHOLD, 512 << 20);
    // From the start, so that an early Ctrl+C also ends with no page left.
    tools::InstallInterruptHandling("gmr-animate");
    qInstallMessageHandler(quietQtMessages);
    // Measuring ink draws text, which needs a GUI application but no display.
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    QGuiApplication app(argc, argv);
    platform::Fonts::installSubstitutions();
    tools::InstallInterruptHandling("gmr-animate");
    return animate::AnimateCommand(*options).run();
}
