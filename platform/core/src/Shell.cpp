#include <platform/Shell.h>

#include <QDesktopServices>
#include <QProcess>
#include <QRegularExpression>
#include <QUrl>

namespace platform {

namespace {
std::unique_ptr<Shell> &current()
{
    static std::unique_ptr<Shell> shell;
    return shell;
}

// "http://x", "mailto:x" and the like are addresses; anything else is a
// path. A scheme needs two letters so that "C:..." stays a path.
bool isAddress(const QString &target)
{
    static const QRegularExpression scheme(QStringLiteral("^[A-Za-z][A-Za-z0-9+.-]+:"));
    return scheme.match(target).hasMatch();
}
} // namespace

Shell::~Shell() = default;

Shell &Shell::instance()
{
    auto &shell = current();
    if (!shell)
        shell = std::make_unique<DesktopShell>();
    return *shell;
}

std::unique_ptr<Shell> Shell::install(std::unique_ptr<Shell> shell)
{
    auto previous = std::move(current());
    current() = std::move(shell);
    return previous;
}

bool DesktopShell::openDocument(const QString &target, QWidget *)
{
    if (target.trimmed().isEmpty())
        return false;
    const QUrl url = isAddress(target) ? QUrl(target) : QUrl::fromLocalFile(target);
    return QDesktopServices::openUrl(url);
}

bool DesktopShell::startProgram(const QString &program, const QStringList &arguments,
                                const QString &workingFolder)
{
    if (program.isEmpty())
        return false;
    return QProcess::startDetached(program, arguments, workingFolder);
}

} // namespace platform
