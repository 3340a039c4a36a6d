/*
 * Carries each preview job from the caller's thread to one worker object on its own QThread and
 * back. request() makes the job current and queues make() on the worker; make() builds the art
 * while holding making_; deliver() is queued back to the previewer's thread and keeps the result
 * only if its generation is still the latest. latest_ is the counter shared by all three:
 * request() and cancel() both move it on, and that is what makes queued, running or arriving jobs
 * stale.
 */
#include "conversion/ui/ArtPreviewer.h"

#include <QThread>

#include <exception>

namespace conversion {

struct ArtPreviewer::Job {
    std::uint64_t generation = 0;
    ConversionRequest request;
    std::shared_ptr<const platform::Surface> picture;
    std::shared_ptr<const platform::Surface> detail;
    gmr::StopRequest stop;
};

// worker_ has no parent so it can be moved to thread_; the destructor deletes both itself.
ArtPreviewer::ArtPreviewer(QObject *parent) : QObject(parent), thread_(new QThread), worker_(new QObject)
{
    thread_->setObjectName(QStringLiteral("art preview"));
    worker_->moveToThread(thread_);
    thread_->start();
}

ArtPreviewer::~ArtPreviewer()
{
    // cancel() runs first, so a preview being made has seen its stop and released making_ before
    // the loop is quit and the thread joined; worker_ is deleted only after its thread has ended.
    cancel();
    thread_->quit();
    thread_->wait();
    delete worker_;
    delete thread_;
}

std::uint64_t ArtPreviewer::request(ConversionRequest request, std::shared_ptr<const platform::Surface> picture,
                                    std::shared_ptr<const platform::Surface> detail)
{
    auto job = std::make_shared<Job>();
    // One past the latest generation, e.g. latest_ 4 gives generation 5, which is published below
    // once the job is current.
    job->generation = latest_.load() + 1;
    // The raw pointers stay valid while the job holds the shared pointers, that is while it is
    // queued or being made.
    request.Picture = picture.get();
    request.ShapeSource = detail.get();
    job->request = std::move(request);
    job->picture = std::move(picture);
    job->detail = std::move(detail);
    {
        const std::lock_guard lock(currentLock_);
        // The replaced job is stopped so that, if it is being made, it can end early; its result
        // would fail the generation check anyway.
        if (current_)
            current_->stop.request();
        current_ = job;
    }
    latest_.store(job->generation);
    // The queued lambda holds its own share of the job, so replacing current_ does not free a job
    // still waiting on the worker.
    QMetaObject::invokeMethod(worker_, [this, job] { make(job); }, Qt::QueuedConnection);
    return job->generation;
}

void ArtPreviewer::make(const std::shared_ptr<Job> &job)
{
    std::optional<ArtPreview> preview;
    {
        // making_ lets one preview be made at a time, protects grid_, and is what cancel() waits
        // on.
        const std::lock_guard lock(making_);
        // Requests that came in meanwhile, or a cancel, make this one stale
        // before it starts.
        if (job->generation != latest_.load() || job->stop.requested())
            return;
        try {
            // The stop request lets the engine end a superseded preview early; grid_ is reused
            // from one preview to the next.
            preview = MakeArtPreview(job->request, &job->stop, &grid_);
        } catch (const std::exception &) {
            preview.reset(); // no art to show; the next change tries again
        }
    }
    // A stop that arrived while making throws away whatever was made, even a finished preview.
    if (job->stop.requested())
        return;
    const std::uint64_t generation = job->generation;
    // Copied because the queued lambda outlives this call; deliver() clears its surface pointers.
    ConversionRequest request = job->request;
    QMetaObject::invokeMethod(
        this, [this, generation, preview = std::move(preview), request] { deliver(generation, preview, request); },
        Qt::QueuedConnection);
}

void ArtPreviewer::deliver(std::uint64_t generation, std::optional<ArtPreview> preview,
                           const ConversionRequest &request)
{
    if (generation != latest_.load())
        return; // a late result of a dropped request
    shownGeneration_ = generation;
    preview_ = std::move(preview);
    previewRequest_ = request;
    // The surfaces belong to the job; the kept request points at none.
    previewRequest_.Picture = nullptr;
    previewRequest_.ShapeSource = nullptr;
    emit ready(generation);
}

void ArtPreviewer::cancel()
{
    {
        const std::lock_guard lock(currentLock_);
        if (current_)
            current_->stop.request();
        current_.reset();
    }
    // Moving latest_ past every issued generation makes both a queued make() and a late deliver()
    // drop their job.
    latest_.fetch_add(1);
    // Waits for a preview being made to see its stop.
    const std::lock_guard wait(making_);
}

} // namespace conversion
