#pragma once

// The system shell: opens documents and web addresses with their associated
// programs and starts programs. Every window goes through Shell::instance(),
// so tests can record the requests instead of launching anything.

#include <platform/Export.h>

#include <QString>
#include <QStringList>
class QWidget;

#include <memory>

namespace platform {

class PLATFORM_EXPORT Shell {
public:
    virtual ~Shell();

    // Opens a local file or folder, or an address with a scheme
    // ("http://..."), with its associated program. owner may be nullptr.
    // False when no program could be asked to open it.
    virtual bool openDocument(const QString &target, QWidget *owner) = 0;
    // Starts program with arguments in workingFolder ("" = the current one)
    // without waiting for it. False when it could not be started.
    virtual bool startProgram(const QString &program, const QStringList &arguments, const QString &workingFolder) = 0;

    // The service every window uses. A DesktopShell until a test installs
    // another.
    static Shell &instance();
    // Takes ownership; returns the previous one. nullptr restores a
    // DesktopShell.
    static std::unique_ptr<Shell> install(std::unique_ptr<Shell> shell);
};

// The real shell: QDesktopServices and detached processes.
class PLATFORM_EXPORT DesktopShell : public Shell {
public:
    bool openDocument(const QString &target, QWidget *owner) override;
    bool startProgram(const QString &program, const QStringList &arguments, const QString &workingFolder) override;
};

} // namespace platform
