#pragma once

// A Shell for tests: records every request and launches nothing.

#include <platform/Shell.h>

#include <vector>

namespace platform::testing {

enum class ShellCallKind { OpenDocument, StartProgram };

struct ShellCall {
    ShellCallKind kind;
    QString target; // the document, address or program
    QStringList arguments;
    QString workingFolder;
    QWidget *owner = nullptr;
};

class RecordingShell : public Shell {
public:
    // Installs a fresh RecordingShell as the program's Shell and returns
    // it; the Shell service owns it until the next install.
    static RecordingShell *installNew();

    // What the next requests report back (true at first).
    void setResult(bool result) { result_ = result; }
    const std::vector<ShellCall> &calls() const { return calls_; }

    bool openDocument(const QString &target, QWidget *owner) override;
    bool startProgram(const QString &program, const QStringList &arguments, const QString &workingFolder) override;

private:
    std::vector<ShellCall> calls_;
    bool result_ = true;
};

} // namespace platform::testing
