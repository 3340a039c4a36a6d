#include <platform/testing/TestEnvironment.h>

#include <gtest/gtest.h>

#include <QDir>
#include <QElapsedTimer>
#include <QImage>
#include <QProcess>
#include <QThread>

#include <csignal>

// Ctrl+C in the middle of a conversion: the tool stops, removes its
// temporary file and exits with 130, as shells expect of an interrupted
// program. A closed terminal (SIGHUP) and SIGTERM end it the same way; a
// reader that went away (SIGPIPE) ends it as any writer into a pipe, by the
// signal and quietly, leaving no file either.
TEST(ConvertInterruptTest, InterruptedRunExitsWith130AndLeavesNoTemporaryFile)
{
    const QString dir = platform::testing::testRoot() + QStringLiteral("/interrupt");
    ASSERT_TRUE(QDir().mkpath(dir));
    QImage picture(300, 3000, QImage::Format_RGB32);
    for (int y = 0; y < picture.height(); ++y)
        for (int x = 0; x < picture.width(); ++x)
            picture.setPixel(x, y, qRgb(x % 256, y % 256, (x + y) % 256));
    const QString input = dir + QStringLiteral("/tall.png");
    ASSERT_TRUE(picture.save(input));

    for (const int signal : {SIGINT, SIGTERM, SIGHUP, SIGPIPE}) {
        SCOPED_TRACE(signal);
        QProcess tool;
        tool.start(QStringLiteral(GMR_CONVERT_PATH), {QStringLiteral("-q"), input, dir + QStringLiteral("/tall.bmp")});
        ASSERT_TRUE(tool.waitForStarted());
        // Interrupt once the conversion has begun writing.
        QElapsedTimer waited;
        waited.start();
        while (QDir(dir).entryList({QStringLiteral("*.part")}, QDir::Files).isEmpty() && waited.elapsed() < 20000 &&
               tool.state() == QProcess::Running)
            QThread::msleep(2);
        ASSERT_EQ(tool.state(), QProcess::Running) << "the conversion ended before it could be interrupted";
        ::kill(static_cast<pid_t>(tool.processId()), signal);
        ASSERT_TRUE(tool.waitForFinished(30000));
        EXPECT_EQ(tool.exitStatus(), signal == SIGPIPE ? QProcess::CrashExit : QProcess::NormalExit);
        EXPECT_EQ(tool.exitCode(), signal == SIGPIPE ? SIGPIPE : 130) << tool.readAllStandardError().constData();
        EXPECT_TRUE(QDir(dir).entryList({QStringLiteral("*.part")}, QDir::Files).isEmpty());
    }
}
