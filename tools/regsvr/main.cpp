// Registers (or with -u unregisters) the class library in the per-user
// component registry.

#include "tools/common/ToolStart.h"

#include <gmr/Component.h>

#include <cstdio>

namespace {

// This is the one switch read from the command line. Its default of false means the tool
// registers.
struct RegsvrOptions {
    bool unregister = false;
};

// The name also opens the error line that run prints.
const tools::ToolInfo kInfo{
    .name = QStringLiteral("gmr-regsvr"),
    .description = QStringLiteral("Registers the Glyphmoor class library (GMRLib) in the per-user component "
                                  "registry,\nor removes it with -u."),
    .epilogue = QStringLiteral("Exit status: 0 on success; 1 on a bad option or when the registry cannot be "
                               "written.\n")};

void declare(QCommandLineParser &parser)
{
    parser.addOption(QCommandLineOption({QStringLiteral("u"), QStringLiteral("unregister")},
                                        QStringLiteral("Remove the registration instead.")));
}

QString read(const QCommandLineParser &parser, RegsvrOptions &options)
{
    // Any positional word is refused, and the message names only the first one.
    if (!parser.positionalArguments().isEmpty())
        return QStringLiteral("unexpected argument '%1' (see --help)").arg(parser.positionalArguments().constFirst());
    options.unregister = parser.isSet(QStringLiteral("unregister"));
    return QString();
}

int run(const RegsvrOptions &options)
{
    // Either call returns a status code that is compared with gmr::S_OK. Any other value is a
    // failure.
    const std::int32_t result = options.unregister ? DllUnregisterServer() : DllRegisterServer();
    if (result != gmr::S_OK) {
        const QString cause = gmr::componentRegistryError();
        // The code is printed as eight zero-padded hex digits, so 5 prints as 0x00000005. The
        // registry's own error text is added after a colon only when it is non-empty.
        tools::PrintError(kInfo.name, QStringLiteral("%1 failed (0x%2)%3")
                                          .arg(options.unregister ? QStringLiteral("DllUnregisterServer")
                                                                  : QStringLiteral("DllRegisterServer"))
                                          .arg(static_cast<unsigned>(result), 8, 16, QChar(u'0'))
                                          .arg(cause.isEmpty() ? QString() : QStringLiteral(": ") + cause));
        return tools::kExitFailure;
    }
    // On success, one line names the action and the registry path that was written.
    std::printf("%s %s\n", options.unregister ? "Unregistered" : "Registered",
                qPrintable(gmr::componentRegistryPath()));
    return tools::kExitSuccess;
}

} // namespace

int main(int argc, char **argv)
{
    // Registration draws nothing, so the tool always asks for a core application.
    return tools::RunTool(argc, argv,
                          tools::ToolDefinition<RegsvrOptions>{
                              kInfo, declare, read,
                              [](const RegsvrOptions &) { return tools::ToolApplication::Core; }, run});
}
