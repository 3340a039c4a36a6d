/*
 * Keeps one program run's splash, main window and instance lock in a single function-local object.
 * end() acts only once, guarded by ended_. release() empties the run so a new one can start.
 */
#include "shell/ProgramRun.h"

#include "shell/frmInit.h"
#include "shell/frmMain.h"

#include <QCoreApplication>

namespace shell {

namespace {
void leaveEventLoop() { QCoreApplication::exit(0); }
} // namespace

ProgramRun::ProgramRun() : endHandler_(leaveEventLoop) {}

ProgramRun &ProgramRun::current()
{
    // Built on first use, and the same object for the whole process.
    static ProgramRun run;
    return run;
}

frmInit &ProgramRun::showSplash()
{
    splash_ = std::make_unique<frmInit>();
    splash_->show();
    return *splash_;
}

void ProgramRun::closeSplash()
{
    if (splash_)
        splash_->close();
    splash_.reset();
}

frmMain &ProgramRun::createMainWindow(common::ModuleContext &services)
{
    main_ = std::make_unique<frmMain>(services);
    return *main_;
}

void ProgramRun::end()
{
    if (ended_)
        return;
    ended_ = true;
    if (splash_)
        splash_->hide();
    if (main_)
        main_->hide();
    endHandler_();
}

void ProgramRun::setEndHandler(std::function<void()> handler)
{
    // An empty handler falls back to leaving the event loop, so end() always has something to
    // call.
    endHandler_ = handler ? std::move(handler) : std::function<void()>(leaveEventLoop);
}

void ProgramRun::release()
{
    splash_.reset();
    main_.reset();
    instance_.release();
    ended_ = false;
}

} // namespace shell
