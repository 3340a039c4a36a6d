/*
 * Records each Shell request in calls_, in order, and answers with the preset result_ without
 * launching anything.
 */
#include <platform/testing/RecordingShell.h>

namespace platform::testing {

// The raw pointer stays valid only until the next Shell::install replaces this shell and frees it.
RecordingShell *RecordingShell::installNew()
{
    auto shell = std::make_unique<RecordingShell>();
    RecordingShell *raw = shell.get();
    Shell::install(std::move(shell));
    return raw;
}

bool RecordingShell::openDocument(const QString &target, QWidget *owner)
{
    calls_.push_back({ShellCallKind::OpenDocument, target, {}, {}, owner});
    return result_;
}

bool RecordingShell::startProgram(const QString &program, const QStringList &arguments, const QString &workingFolder)
{
    calls_.push_back({ShellCallKind::StartProgram, program, arguments, workingFolder, nullptr});
    return result_;
}

} // namespace platform::testing
