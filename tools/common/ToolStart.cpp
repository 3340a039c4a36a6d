#include "tools/common/ToolStart.h"

#include "tools/common/ToolCommandLine.h"
#include "tools/common/ToolSignals.h"

#include <platform/Fonts.h>

#include <QCoreApplication>
#include <QGuiApplication>

#include <cerrno>
#include <cstdio>

#include <unistd.h>

namespace tools {

namespace {

// The name in messages and in the interrupt line; set once at start.
QByteArray gToolName = "tool";

// The tool speaks for itself in one line; Qt's own notes (a missing
// runtime folder, "Empty key passed" of a broken registry) would only get
// in the way.
void quietQtMessages(QtMsgType type, const QMessageLogContext &, const QString &message)
{
    if (type == QtFatalMsg)
        PrintError(QString::fromUtf8(gToolName), message);
}

} // namespace

void BeginTool(const QString &name)
{
    gToolName = name.toUtf8();
    NoteIgnoredSignals();
    qInstallMessageHandler(quietQtMessages);
}

std::unique_ptr<QCoreApplication> StartApplication(int &argc, char **argv, ToolApplication kind)
{
    std::unique_ptr<QCoreApplication> app;
    {
        // A Ctrl+C while Qt starts waits for the handler, which is
        // installed once Qt has set up what it sets up.
        const EndingSignalsHeld held;
        if (kind == ToolApplication::Gui) {
            // Drawing text needs a GUI application, but never a display.
            if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
                qputenv("QT_QPA_PLATFORM", "offscreen");
            app = std::make_unique<QGuiApplication>(argc, argv);
            platform::Fonts::installSubstitutions();
        } else {
            app = std::make_unique<QCoreApplication>(argc, argv);
        }
        InstallInterruptHandling(gToolName.constData());
    }
    return app;
}

int EndTool(int status)
{
    errno = 0;
    if (std::fflush(stdout) == 0 && !std::ferror(stdout))
        return status;
    const int cause = errno == 0 ? EIO : errno;
    if (status != kExitSuccess) {
        EndIfReaderGone(STDOUT_FILENO);
        return status;
    }
    ReportStandardOutputFailure(QString::fromUtf8(gToolName), cause);
    return kExitFailure;
}

} // namespace tools
