/*
 * Builds a fresh Image Conversion window for each test on top of a scripted UI and a recording
 * shell. The helpers drive the window as a user would: they queue a scripted dialog answer, then
 * click the button that opens the dialog. WaitUntil turns the event loop until a condition holds
 * or a two-minute deadline passes; the conversion waits and RowHold both depend on it. RowHold
 * installs a row gate on the window's conversion thread. The gate parks the worker at one row
 * until the test releases it or a stop is requested.
 */
#include "ImgConvWindowFixture.h"

#include "common/SharedSettings.h"
#include "conversion/ui/ConversionThread.h"

#include <platform/testing/TestEnvironment.h>

#include <QDir>
#include <QFile>
#include <QImage>
#include <QCoreApplication>
#include <QDeadlineTimer>
#include <QPushButton>
#include <QTimer>

#include <chrono>

namespace conversion::testing {

void ImgConvWindowTest::SetUp()
{
    // The scripted services are installed before the context is built, since the context keeps
    // references to both.
    ui = platform::testing::ScriptedUi::installNew();
    shell = platform::testing::RecordingShell::installNew();
    context = std::make_unique<common::ModuleContext>(common::ModuleContext{common::Shared(), *ui, *shell});
    window = std::make_unique<frmImgConv>(*context);
    window->show();
}

void ImgConvWindowTest::TearDown()
{
    // The window is destroyed before the script check, so any answers used while it closes are
    // counted.
    window.reset();
    EXPECT_TRUE(ui->scriptUsedUp()) << "scripted answers left over";
}

QString ImgConvWindowTest::pathInTestRoot(const QString &name)
{
    return QDir(platform::testing::testRoot()).filePath(name);
}

QString ImgConvWindowTest::writePicture(const QString &name, int width, int height, const char *format)
{
    QImage image(width, height, QImage::Format_RGB32);
    // Pixels where (x + y) % 3 == 0 are black; the rest are red on odd x and near-white on even x.
    // So (0,0) is black, (1,0) is red and (2,0) is near-white.
    for (int y = 0; y < height; ++y)
        for (int x = 0; x < width; ++x)
            image.setPixel(x, y, (x + y) % 3 == 0 ? qRgb(0, 0, 0) : (x % 2 ? qRgb(200, 30, 30) : qRgb(250, 250, 250)));
    const QString path = pathInTestRoot(name);
    // A failed save is recorded without aborting, and the path is still returned.
    EXPECT_TRUE(image.save(path, format)) << path.toStdString();
    return path;
}

QByteArray ImgConvWindowTest::readFile(const QString &path)
{
    QFile file(path);
    // A file that cannot be opened reads as an empty array.
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

QStringList ImgConvWindowTest::textLines(const QString &path)
{
    // Lines end with CRLF, so "a\r\nb\r\n" splits into "a", "b" and a trailing "", which is
    // dropped below.
    QStringList lines = QString::fromLatin1(readFile(path)).split(QStringLiteral("\r\n"));
    if (!lines.isEmpty() && lines.last().isEmpty())
        lines.removeLast();
    return lines;
}

void ImgConvWindowTest::openPicture(const QString &path)
{
    // The answer must be queued before the click, because the click opens the dialog that consumes
    // it.
    ui->openFile(path);
    c().cmdOpen->click();
}

void ImgConvWindowTest::choose(QComboBox *list, const QString &text)
{
    const int index = list->findText(text);
    // A missing entry stops only this helper; the test itself goes on.
    ASSERT_GE(index, 0) << text.toStdString();
    list->setCurrentIndex(index);
    // setCurrentIndex does not emit activated, which Qt sends only for user choices, so it is
    // emitted here by hand.
    emit list->activated(index);
}

void ImgConvWindowTest::setOutput(const QString &path)
{
    ui->saveFile(path);
    c().cmdSave->click();
}

void ImgConvWindowTest::startConvert()
{
    ASSERT_TRUE(c().Btn[conversion::kBtnConvert]->isEnabled());
    c().Btn[conversion::kBtnConvert]->click();
}

void ImgConvWindowTest::pressConvert()
{
    startConvert();
    ASSERT_TRUE(waitForRunEnd()) << "the conversion never ended";
}

bool ImgConvWindowTest::waitForRunEnd()
{
    return WaitUntil([this] { return !window->converting(); });
}

bool WaitUntil(const std::function<bool()> &done)
{
    // A timer keeps waking the loop, so a state that no event announces is
    // still seen.
    QTimer wake;
    // The 5 ms timer bounds how long processEvents can block waiting for an event.
    wake.start(5);
    const QDeadlineTimer hang(std::chrono::minutes(2));
    while (!done()) {
        if (hang.hasExpired())
            return false;
        QCoreApplication::processEvents(QEventLoop::AllEvents | QEventLoop::WaitForMoreEvents);
    }
    return true;
}

// The gate is shared with the lambda that runs on the worker thread, so both sides hold it.
RowHold::RowHold(frmImgConv &window, int row) : window_(window), gate_(std::make_shared<Gate>())
{
    const gmr::StopRequest *stop = &window.conversionThread().stopRequest();
    window.conversionThread().setRowGate([gate = gate_, row, stop](int at) {
        // Every other row passes straight through the gate.
        if (at != row)
            return;
        // reached is atomic because waitReached reads it from the GUI thread.
        gate->reached = true;
        // A stop (closing the window) lets the run go as a release does.
        while (!gate->go.tryAcquire(1, 5))
            if (stop->requested())
                return;
    });
}

RowHold::~RowHold()
{
    // Release comes first; otherwise a worker parked at the row would keep the thread running
    // until the wait gave up.
    release();
    WaitUntil([this] { return !window_.conversionThread().running(); });
    // The gate is cleared only after the run has ended, so no worker call can race with its
    // removal.
    window_.conversionThread().setRowGate({});
}

bool RowHold::waitReached()
{
    return WaitUntil([this] { return gate_->reached.load(); });
}

void RowHold::release()
{
    // The guard makes the semaphore get at most one permit from this hold.
    if (released_)
        return;
    released_ = true;
    gate_->go.release();
}

} // namespace conversion::testing
