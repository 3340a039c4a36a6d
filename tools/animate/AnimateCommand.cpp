/*
 * Drives one gmr-animate run. run checks the output target, scans the pictures into frames while
 * stderr is silenced, and refuses a page whose frame text would exceed kMaxPageBytes. writePage
 * then writes the page into a staged part file, and commit puts that file into place. During
 * writing, the command is the RunHost, and setStatusText draws a one-line frame counter on the
 * real stderr through progressFd_. Failures print one line through fail, and cannotRead names a
 * picture the way the user typed it.
 */
#include "AnimateCommand.h"

#include <animation/engine/AnimationDefaults.h>
#include <animation/engine/WriteAnimationPage.h>
#include <common/GrayCharSorter.h>

#include <gmr/Create.h>
#include <platform/HeadlessUi.h>
#include <platform/TextFile.h>

#include "tools/common/OutputTarget.h"
#include "tools/common/ToolNames.h"
#include "tools/common/PictureProblem.h"
#include "tools/common/SilencedStderr.h"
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
    // Only texts that start with "Making" are shown. The line is redrawn in place: \r returns to
    // column 0 and ESC[K clears the rest of the line.
    if (!showProgress_ || !text.startsWith(u"Making"))
        return;
    ::dprintf(progressFd_, "\r\033[K%s (%d frames)", text.toLocal8Bit().constData(), pictures_.count());
    progressShown_ = true;
}

QString AnimateCommand::graySet() const
{
    // Characters given without --sort-gray are used as typed. Otherwise the given set, or the
    // common set when none is given, is sorted by GrayCharSorter.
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
    bool scanned = false;
    {
        const tools::SilencedStderr quiet;
        // openable_ follows the order of options_.pictures, and cannotRead relies on that order to
        // map an openable path back to the given name by index.
        for (const QString &picture : options_.pictures)
            openable_.append(tools::OpenablePath(picture));
        scanned = pictures_.scan(openable_, failed);
    }
    if (!scanned)
        return cannotRead(failed);
    // Without --same-size, an empty QSize is passed.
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
    bool written = false;
    {
        // Decoders' own complaints stay out of the tool's one line.
        const tools::SilencedStderr quiet;
        // The descriptor saved by SilencedStderr lets progress reach the terminal while fd 2 is
        // silenced.
        progressFd_ = quiet.original();
        written =
            animation::WriteAnimationPage(partPath, graySet(), options_.sameWidth, options_.sameHeight, options_.page,
                                          pictures_, animation::FrameMaking{*maker_, image_}, *this);
        if (progressShown_)
            ::dprintf(progressFd_, "\r\033[K");
        progressFd_ = STDERR_FILENO;
    }
    if (written)
        return tools::kExitSuccess;
    // A picture that failed while frames were being made is reported as unreadable, not as a write
    // failure.
    if (!pictures_.failedPath().isEmpty())
        return cannotRead(pictures_.failedPath());
    const QString cause = platform::TextWriter::lastError();
    // lastError may be empty, and then the message carries no cause.
    return fail(cause.isEmpty() ? QStringLiteral("cannot write '%1'").arg(options_.output)
                                : QStringLiteral("cannot write '%1': %2").arg(options_.output, cause));
}

int AnimateCommand::cannotRead(const QString &path) const
{
    // A path not found in openable_ (index -1) is printed as it is.
    const qsizetype given = openable_.indexOf(path);
    return fail(QStringLiteral("cannot read picture '%1': %2")
                    .arg(given < 0 ? path : options_.pictures.at(given), tools::PictureProblem(path)));
}

} // namespace animate
