#pragma once

// What one run of the program holds from its start to its end: the
// single-instance lock, the splash and main windows, and what ending the
// program does.

#include "common/ui/ModuleContext.h"
#include "shell/SingleInstance.h"

#include <functional>
#include <memory>

namespace shell {

class frmInit;
class frmMain;

class ProgramRun {
public:
    static ProgramRun &current();

    SingleInstance &instanceLock() { return instance_; }

    frmInit &showSplash();
    void closeSplash();
    frmInit *splash() const { return splash_.get(); }

    frmMain &createMainWindow(common::ModuleContext &services);
    frmMain *mainWindow() const { return main_.get(); }

    // Ends the program at once: hides every window and runs the end
    // handler (by default: leave the event loop). Later calls do nothing.
    void end();
    bool ended() const { return ended_; }
    // Replaces what end() runs; an empty handler restores the default.
    void setEndHandler(std::function<void()> handler);

    // Deletes the windows and gives up the lock, leaving a fresh run. The
    // program calls it after its event loop; tests between cases.
    void release();

private:
    ProgramRun();

    SingleInstance instance_;
    std::unique_ptr<frmInit> splash_;
    std::unique_ptr<frmMain> main_;
    std::function<void()> endHandler_;
    bool ended_ = false;
};

} // namespace shell
