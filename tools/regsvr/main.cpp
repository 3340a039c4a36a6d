// Registers (or with -u unregisters) the class library in the per-user
// component registry.

#include "tools/common/ToolCommandLine.h"

#include <gmr/Component.h>

#include <QCoreApplication>

#include <cstdio>

namespace {

// The tool speaks for itself in one line; Qt's own notes about a broken
// registry ("Empty key passed") would only get in the way.
void quietQtMessages(QtMsgType type, const QMessageLogContext &, const QString &message)
{
    if (type == QtFatalMsg)
        std::fprintf(stderr, "gmr-regsvr: %s\n", message.toLocal8Bit().constData());
}

} // namespace

int main(int argc, char **argv)
{
    QStringList arguments;
    for (int i = 0; i < argc; ++i)
        arguments.append(QString::fromLocal8Bit(argv[i]));
    const tools::ToolInfo info{
        .name = QStringLiteral("gmr-regsvr"),
        .version = QStringLiteral(GLYPHMOOR_VERSION),
        .description = QStringLiteral("Registers the Glyphmoor class library (GMRLib) in the per-user component "
                                      "registry,\nor removes it with -u."),
        .epilogue = QStringLiteral("Exit status: 0 on success; 1 on a bad option or when the registry cannot be "
                                   "written.\n")};
    QCommandLineParser parser;
    tools::SetUpParser(parser, info);
    parser.addOption(QCommandLineOption({QStringLiteral("u"), QStringLiteral("unregister")},
                                        QStringLiteral("Remove the registration instead.")));
    if (const std::optional<int> status = tools::EndingStatus(tools::Parse(parser, arguments, info)))
        return *status;
    if (!parser.positionalArguments().isEmpty()) {
        tools::PrintError(
            info.name,
            QStringLiteral("unexpected argument '%1' (see --help)").arg(parser.positionalArguments().constFirst()));
        return tools::kExitFailure;
    }
    qInstallMessageHandler(quietQtMessages);
    QCoreApplication app(argc, argv);
    const bool unregister = parser.isSet(QStringLiteral("unregister"));
    const std::int32_t result = unregister ? DllUnregisterServer() : DllRegisterServer();
    if (result != gmr::S_OK) {
        const QString cause = gmr::componentRegistryError();
        tools::PrintError(info.name, QStringLiteral("%1 failed (0x%2)%3")
                                         .arg(unregister ? QStringLiteral("DllUnregisterServer")
                                                         : QStringLiteral("DllRegisterServer"))
                                         .arg(static_cast<unsigned>(result), 8, 16, QChar(u'0'))
                                         .arg(cause.isEmpty() ? QString() : QStringLiteral(": ") + cause));
        return tools::kExitFailure;
    }
    std::printf("%s %s\n", unregister ? "Unregistered" : "Registered", qPrintable(gmr::componentRegistryPath()));
    return tools::kExitSuccess;
}
