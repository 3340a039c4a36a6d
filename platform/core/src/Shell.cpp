#include <platform/Shell.h>

#include <QDesktopServices>
#include <QFileInfo>
#include <QProcess>
#include <QRegularExpression>
#include <QStandardPaths>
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

namespace {
// How long xdg-open may take to say whether it found a program. Most desktops
// hand the document over and return at once; the generic fallback keeps
// running as long as the program it started, which then counts as success.
constexpr int kOpenAnswerMs = 3000;

// xdg-open answers with its exit code (0 opened, 3 no program for the type,
// 4 the program failed), where QDesktopServices only says xdg-open started.
bool openWithXdgOpen(const QString &xdgOpen, const QString &argument)
{
    // No parent: a QProcess destroyed with the application would kill the
    // program xdg-open is still running (the generic fallback waits for it).
    auto *process = new QProcess;
    process->setProcessChannelMode(QProcess::ForwardedErrorChannel);
    process->setStandardOutputFile(QProcess::nullDevice());
    process->start(xdgOpen, {argument});
    if (!process->waitForStarted()) {
        delete process;
        return false;
    }
    if (!process->waitForFinished(kOpenAnswerMs)) {
        QObject::connect(process, &QProcess::finished, process, &QObject::deleteLater);
        return true;
    }
    const bool opened = process->exitStatus() == QProcess::NormalExit && process->exitCode() == 0;
    delete process;
    return opened;
}
} // namespace

bool DesktopShell::openDocument(const QString &target, QWidget *)
{
    if (target.trimmed().isEmpty())
        return false;
    const bool address = isAddress(target);
    if (!address && !QFileInfo::exists(target))
        return false;
    const QString xdgOpen = QStandardPaths::findExecutable(QStringLiteral("xdg-open"));
    if (!xdgOpen.isEmpty())
        return openWithXdgOpen(xdgOpen, address ? target : QFileInfo(target).absoluteFilePath());
    return QDesktopServices::openUrl(address ? QUrl(target) : QUrl::fromLocalFile(target));
}

bool DesktopShell::startProgram(const QString &program, const QStringList &arguments, const QString &workingFolder)
{
    if (program.isEmpty())
        return false;
    return QProcess::startDetached(program, arguments, workingFolder);
}

} // namespace platform
