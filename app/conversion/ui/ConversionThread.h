#pragma once

// Runs one conversion at a time on a worker thread for the Image Conversion
// window. The run reports through signals that arrive on the window's
// thread; it asks nothing: the window asks whether to stop when Stop is
// pressed, and a confirmed stop sets the run's one stop request.

#include "conversion/engine/ConversionRequest.h"
#include "conversion/engine/ConversionResult.h"

#include <gmr/StopRequest.h>
#include <platform/Surface.h>

#include <QObject>
#include <QString>

#include <functional>
#include <memory>

class QThread;

namespace conversion {

class ConversionThread : public QObject {
    Q_OBJECT

public:
    explicit ConversionThread(QObject *parent = nullptr);
    // Stops a run that is still going and waits for its thread.
    ~ConversionThread() override;

    // Starts `request` on the worker. Its Picture and ShapeSource are
    // replaced by the shares, which the run keeps alive: the window may put
    // another picture in place meanwhile. False while a run is going.
    bool start(ConversionRequest request, std::shared_ptr<const platform::Surface> picture,
               std::shared_ptr<const platform::Surface> detail);
    bool running() const { return thread_ != nullptr; }
    // The run's one stop request, read before each row; cleared at each
    // start.
    gmr::StopRequest &stopRequest();
    // Stops the run without asking and waits until its thread has ended;
    // the result is dropped (no finished signal).
    void stopAndWait();

    // Called on the worker before each row is checked for a stop: where a
    // test holds the run at a row while it acts on the window.
    void setRowGate(std::function<void(int row)> gate);

signals:
    void statusChanged(const QString &text);
    // Row `row` of `rows` is about to be converted; rows may be skipped
    // when the window is slower than the run.
    void rowReached(int row, int rows);
    // The run has ended and its thread is joined.
    void finished(const conversion::ConversionResult &result);

private:
    class Host;
    void joined(QThread *thread);

    std::unique_ptr<Host> host_;
    QThread *thread_ = nullptr;
    ConversionResult result_;
};

} // namespace conversion
