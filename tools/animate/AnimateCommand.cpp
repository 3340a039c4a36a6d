#include "AnimateCommand.h"

#include <animation/engine/AnimationDefaults.h>
#include <animation/engine/WriteAnimationPage.h>
#include <common/GrayCharSorter.h>

#include <gmr/Create.h>
#include <platform/HeadlessUi.h>

#include "tools/common/OutputTarget.h"
#include "tools/common/ToolCommandLine.h"

#include <cstdio>
#include <utility>

#include <unistd.h>

namespace animate {

AnimateCommand::AnimateCommand(AnimateOptions options)
    : options_(std::move(options)), maker_(gmr::create<gmr::AAM>()),
      showProgress_(!options_.quiet && ::isatty(STDERR_FILENO))
{}

AnimateCommand::~AnimateCommand() = default;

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
    const QString set = options_.grayChars.isEmpty() ? animation::AnimationDefaults::commonSet() : options_.grayChars;
    return common::GrayCharSorter().sorted(set);
}

int AnimateCommand::run()
{
    tools::OutputTarget target(options_.output, QStringLiteral("gmr-animate"));
    if (const QString error = target.check(options_.pictures); !error.isEmpty())
        return fail(QStringLiteral("cannot write '%1': %2").arg(options_.output, error));
    QString failed;
    if (!pictures_.scan(options_.pictures, failed))
        return fail(QStringLiteral("cannot read picture '%1'").arg(failed));
    const QSize sameSize = options_.page.sameSize ? QSize(options_.sameWidth, options_.sameHeight) : QSize();
    if (const qint64 bytes = pictures_.frameTextBytes(sameSize, options_.page.doubleWidth); bytes > kMaxPageBytes)
        return fail(QStringLiteral("the page would pass %1 MiB (its frames alone take %2 MiB); make the frames "
                                   "smaller with --same-size")
                        .arg(kMaxPageBytes >> 20)
                        .arg((bytes + (1 << 20) - 1) >> 20));
    // The frame maker appends to the page once per frame, so a FIFO or
    // device gets the page copied in whole.
    QString error;
    if (!target.prepare(error, tools::OutputTarget::Writing::Staged))
        return fail(error);
    if (const int status = writePage(target.partPath()); status != tools::kExitSuccess)
        return status;
    return target.commit(error) ? tools::kExitSuccess : fail(error);
}

int AnimateCommand::writePage(const QString &partPath)
{
    // Nothing is shown; interrupts end the process before any question.
    platform::Ui::install(std::make_unique<platform::HeadlessUi>(platform::HeadlessUi::Questions::Accepted,
                                                                 platform::HeadlessUi::Messages::Kept));
    stopRequest().clear();
    const bool written =
        animation::WriteAnimationPage(partPath, graySet(), options_.sameWidth, options_.sameHeight, options_.page,
                                      pictures_, animation::FrameMaking{*maker_, image_}, *this);
    if (progressShown_)
        std::fputs("\r\033[K", stderr);
    if (written)
        return tools::kExitSuccess;
    if (!pictures_.failedPath().isEmpty())
        return fail(QStringLiteral("cannot read picture '%1'").arg(pictures_.failedPath()));
    return fail(QStringLiteral("cannot write '%1'").arg(options_.output));
}

} // namespace animate
