#include "conversion/ui/ConversionThread.h"

#include "conversion/engine/modTesslo.h"

#include <QThread>

#include <exception>

namespace conversion {

// The run's host on the worker: it forwards what the run reports as
// signals, and never asks (the window asked before setting the request).
class ConversionThread::Host : public common::RunHost {
public:
    explicit Host(ConversionThread &owner) : owner_(owner) {}

    // Set only while no run is going.
    void setGate(std::function<void(int)> gate) { gate_ = std::move(gate); }
    void restart() { lastStep_ = -1; }

    void setStatusText(const QString &text) override { emit owner_.statusChanged(text); }
    void rowStarting(int row, int rows) override
    {
        // At most a thousand steps reach the window, whatever the height.
        const long long step = rows > 0 ? static_cast<long long>(row) * 1000 / rows : 0;
        if (step != lastStep_) {
            lastStep_ = step;
            emit owner_.rowReached(row, rows);
        }
        if (gate_)
            gate_(row);
    }
    bool confirmStop() override { return true; }

private:
    ConversionThread &owner_;
    std::function<void(int)> gate_;
    long long lastStep_ = -1;
};

ConversionThread::ConversionThread(QObject *parent) : QObject(parent), host_(std::make_unique<Host>(*this)) {}

ConversionThread::~ConversionThread() { stopAndWait(); }

gmr::StopRequest &ConversionThread::stopRequest() { return host_->stopRequest(); }

void ConversionThread::setRowGate(std::function<void(int row)> gate)
{
    if (!thread_)
        host_->setGate(std::move(gate));
}

bool ConversionThread::start(ConversionRequest request, std::shared_ptr<const platform::Surface> picture,
                             std::shared_ptr<const platform::Surface> detail)
{
    if (thread_)
        return false;
    host_->restart();
    host_->stopRequest().clear();
    request.Picture = picture.get();
    request.ShapeSource = detail.get();
    thread_ = QThread::create([this, request, picture, detail] {
        try {
            result_ = ConvertPicture(request, *host_);
        } catch (const std::exception &error) {
            result_ = ConversionResult{ConversionResult::Outcome::Failed, 0, QString::fromLocal8Bit(error.what()),
                                       ConversionResult::Notice::ConvertingFailed};
        }
    });
    // Queued: the thread has ended when this runs on the window's thread.
    connect(thread_, &QThread::finished, this, [this, thread = thread_] { joined(thread); }, Qt::QueuedConnection);
    thread_->start();
    return true;
}

void ConversionThread::joined(QThread *thread)
{
    // A thread that stopAndWait already joined is not this run's.
    if (!thread_ || thread != thread_)
        return;
    thread_->wait();
    delete thread_;
    thread_ = nullptr;
    emit finished(result_);
}

void ConversionThread::stopAndWait()
{
    if (!thread_)
        return;
    host_->stopRequest().request();
    thread_->wait();
    delete thread_;
    thread_ = nullptr;
}

} // namespace conversion
