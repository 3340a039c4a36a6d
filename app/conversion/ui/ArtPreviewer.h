#pragma once

// Makes the window's live art preview on a worker thread. Each request
// gets a generation number; a newer request stops the one being made
// (through its own stop request) and any older result that still arrives
// is dropped, so only the art of the latest choices is ever shown.

#include "conversion/engine/ArtPreview.h"
#include "conversion/engine/ConversionRequest.h"
#include "conversion/engine/ShapeGridCache.h"

#include <platform/Surface.h>

#include <QObject>

#include <atomic>
#include <cstdint>
#include <memory>
#include <mutex>
#include <optional>

class QThread;

namespace conversion {

class ArtPreviewer : public QObject {
    Q_OBJECT

public:
    explicit ArtPreviewer(QObject *parent = nullptr);
    // Stops the preview being made and waits for the worker.
    ~ArtPreviewer() override;

    // Starts the preview of `request` on the worker, its Picture and
    // ShapeSource being the shares (kept alive while it is made). Returns
    // the request's generation.
    std::uint64_t request(ConversionRequest request, std::shared_ptr<const platform::Surface> picture,
                          std::shared_ptr<const platform::Surface> detail);
    // Drops what is asked or being made and returns once the worker is
    // idle, so that another run may use the engine alone.
    void cancel();

    // The generation of the latest request, and of the preview shown.
    std::uint64_t requested() const { return latest_.load(); }
    std::uint64_t shownGeneration() const { return shownGeneration_; }
    // The latest preview that arrived (nullopt: none, or the request had
    // no art) and the request it was made from.
    const std::optional<ArtPreview> &preview() const { return preview_; }
    const ConversionRequest &previewRequest() const { return previewRequest_; }

signals:
    // A preview of generation `generation` arrived and is the latest.
    void ready(std::uint64_t generation);

private:
    struct Job;
    void make(const std::shared_ptr<Job> &job);
    void deliver(std::uint64_t generation, std::optional<ArtPreview> preview, const ConversionRequest &request);

    QThread *thread_ = nullptr;
    QObject *worker_ = nullptr;
    std::atomic<std::uint64_t> latest_{0};
    // Held while a preview is made: cancel() waits on it.
    std::mutex making_;
    // Used only while making_ is held.
    ShapeGridCache grid_;
    std::mutex currentLock_;
    std::shared_ptr<Job> current_;
    std::uint64_t shownGeneration_ = 0;
    std::optional<ArtPreview> preview_;
    ConversionRequest previewRequest_;
};

} // namespace conversion
