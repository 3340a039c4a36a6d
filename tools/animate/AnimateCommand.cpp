#include "AnimateCommand.h"

#include "tools/common/ToolFiles.h"

#include "AnimateUi.h"

#include <animation/engine/AnimationDefaults.h>
#include <animation/engine/WriteAnimationPage.h>
#include <common/GrayCharSorter.h>

#include <gmr/Create.h>

#include "tools/common/ToolCommandLine.h"

#include <QFile>
#include <QTemporaryFile>
#include <QTimer>

#include <csignal>
#include <cstdio>
#include <utility>

#include <sys/stat.h>
#include <unistd.h>

namespace animate {

namespace {

volatile std::sig_atomic_t gInterrupted = 0;

extern "C" void onInterrupt(int)
{
    gInterrupted = 1;
}

} // namespace

AnimateCommand::AnimateCommand(AnimateOptions options)
    : options_(std::move(options)), maker_(gmr::create<gmr::AAM>()),
      showProgress_(!options_.quiet && ::isatty(STDERR_FILENO))
{
}

AnimateCommand::~AnimateCommand() = default;

void AnimateCommand::installInterruptHandler()
{
    std::signal(SIGINT, onInterrupt);
    std::signal(SIGTERM, onInterrupt);
}

bool AnimateCommand::interrupted()
{
    return gInterrupted != 0;
}

int AnimateCommand::fail(const QString &message) const
{
    tools::PrintError(QStringLiteral("gmr-animate"), message);
    return tools::kExitFailure;
}

void AnimateCommand::setStatusText(const QString &text)
{
    if (!showProgress_ || !text.startsWith(u"Making"))
        return;
    std::fprintf(stderr, "\r\033[K%s (%d frames)", text.toLocal8Bit().constData(), pictures_.count());
    std::fflush(stderr);
    progressShown_ = true;
}

QString AnimateCommand::graySet() const
{
    if (!options_.grayChars.isEmpty() && !options_.sortGray)
        return options_.grayChars;
    const QString set =
        options_.grayChars.isEmpty() ? animation::AnimationDefaults::commonSet() : options_.grayChars;
    return common::GrayCharSorter().sorted(set);
}

int AnimateCommand::run()
{
    QString failed;
    if (!pictures_.scan(options_.pictures, failed))
        return fail(QStringLiteral("cannot read picture '%1'").arg(failed));
    // The page is written beside OUTPUT first: same folder, same file system.
    QTemporaryFile part(options_.output + QStringLiteral(".XXXXXX.part"));
    if (!part.open())
        return fail(QStringLiteral("cannot write '%1': %2").arg(options_.output, part.errorString()));
    part.close();
    const int status = writePage(part.fileName());
    if (status == 0 && !moveIntoPlace(part.fileName()))
        return fail(QStringLiteral("cannot write '%1'").arg(options_.output));
    if (status == 0)
        part.setAutoRemove(false);
    return status;
}

int AnimateCommand::writePage(const QString &partPath)
{
    platform::Ui::install(std::make_unique<AnimateUi>());
    pictures_.setInterrupted(&AnimateCommand::interrupted);
    // The frame maker lets events run once per row: an interrupt becomes
    // its stop request there.
    QTimer watch;
    watch.setInterval(20);
    QObject::connect(&watch, &QTimer::timeout, [this] {
        if (interrupted())
            stopRequest().request();
    });
    watch.start();
    stopRequest().clear();
    const bool written = animation::WriteAnimationPage(partPath, graySet(), options_.sameWidth, options_.sameHeight,
                                                       options_.page, pictures_,
                                                       animation::FrameMaking{*maker_, image_}, *this);
    if (progressShown_)
        std::fputs("\r\033[K", stderr);
    if (written)
        return 0;
    if (interrupted() || stopRequest().requested()) {
        tools::PrintError(QStringLiteral("gmr-animate"), QStringLiteral("interrupted"));
        return tools::kExitInterrupted;
    }
    if (!pictures_.failedPath().isEmpty())
        return fail(QStringLiteral("cannot read picture '%1'").arg(pictures_.failedPath()));
    return fail(QStringLiteral("cannot write '%1'").arg(options_.output));
}

bool AnimateCommand::moveIntoPlace(const QString &partPath) const
{
    QFile::setPermissions(partPath, tools::DefaultFilePermissions());
    // rename(2) replaces an existing OUTPUT in one step.
    return ::rename(QFile::encodeName(partPath).constData(), QFile::encodeName(options_.output).constData()) == 0;
}

} // namespace animate
