// gmr-wordart: words drawn large in characters, from the shell.

#include "WordArtCommand.h"
#include "WordArtOptions.h"

#include "tools/common/ToolCommandLine.h"
#include "tools/common/ToolSignals.h"

#include <platform/Fonts.h>

#include <QCommandLineParser>
#include <QGuiApplication>

#include <cstdio>

namespace {

// The tool speaks for itself in one line; Qt's own notes (a missing runtime
// folder and the like) would only get in the way.
void quietQtMessages(QtMsgType type, const QMessageLogContext &, const QString &message)
{
    if (type == QtFatalMsg)
        tools::PrintError(QStringLiteral("gmr-wordart"), message);
}

} // namespace

int main(int argc, char **argv)
{
    QStringList arguments;
    for (int i = 0; i < argc; ++i)
        arguments.append(QString::fromLocal8Bit(argv[i]));
    const tools::ToolInfo info{
        .name = QStringLiteral("gmr-wordart"),
        .version = QStringLiteral(GLYPHMOOR_VERSION),
        .description = QStringLiteral("Draws the words in a font and prints them large in characters (UTF-8).\n"
                                      "Art of more than %1 characters (its width times its height in pixels) is "
                                      "refused.")
                           .arg(wordart::kWordArtMaxCells)};
    QCommandLineParser parser;
    tools::SetUpParser(parser, info);
    wordart::tool::AddWordArtOptions(parser);
    if (const std::optional<int> status = tools::EndingStatus(tools::Parse(parser, arguments, info)))
        return *status;
    QString error;
    const std::optional<wordart::tool::WordArtOptions> options = wordart::tool::ReadWordArtOptions(parser, error);
    if (!options) {
        tools::PrintError(info.name, error);
        return tools::kExitFailure;
    }
    tools::InstallInterruptHandling("gmr-wordart");
    qInstallMessageHandler(quietQtMessages);
    // Drawing text needs a GUI application, but never a display.
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    QGuiApplication app(argc, argv);
    platform::Fonts::installSubstitutions();
    tools::InstallInterruptHandling("gmr-wordart");
    return wordart::tool::RunWordArt(*options);
}
