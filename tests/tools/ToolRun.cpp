/*
 * Starts a tool as a child process in a fixed environment, feeds it standard input and returns its
 * exit code with both output streams. RunConvert goes through RunTool, and RunTool builds on
 * ToolEnvironment. The other helpers set up inputs and read results: a fresh folder holding a
 * small BMP, a whole-file read, a BMP save under a gtest assertion, and a FIFO read on a second
 * thread while a callback writes to it.
 */
#include "ToolRun.h"

#include <platform/testing/TestEnvironment.h>

#include <gtest/gtest.h>

#include <QDir>
#include <QFile>
#include <QProcess>

#include <thread>

#include <sys/stat.h>

ToolRun RunConvert(const QStringList &arguments, const QByteArray &input, const QProcessEnvironment &extraEnv)
{
    return RunTool(QStringLiteral(GMR_CONVERT_PATH), arguments, input, extraEnv);
}

QProcessEnvironment ToolEnvironment()
{
    QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
    for (const QString &name : {QStringLiteral("QT_QPA_PLATFORM"), QStringLiteral("COLUMNS"), QStringLiteral("LINES")})
        env.remove(name);
    env.insert(QStringLiteral("LC_ALL"), QStringLiteral("C.UTF-8"));
    return env;
}

ToolRun RunTool(const QString &program, const QStringList &arguments, const QByteArray &input,
                const QProcessEnvironment &extraEnv)
{
    QProcess process;
    QProcessEnvironment env = ToolEnvironment();
    // An extraEnv entry replaces a same-named entry from ToolEnvironment, so a test can override
    // LC_ALL as well as add variables.
    for (const QString &key : extraEnv.keys())
        env.insert(key, extraEnv.value(key));
    process.setProcessEnvironment(env);
    process.start(program, arguments);
    process.waitForStarted();
    if (!input.isEmpty())
        process.write(input);
    // Closing the channel even when there is no input gives the tool end of file, so a tool that
    // reads stdin does not wait for more.
    process.closeWriteChannel();
    process.waitForFinished(60000);
    return {process.exitCode(), process.readAllStandardOutput(), process.readAllStandardError()};
}

QByteArray ReadAll(const QString &path)
{
    QFile file(path);
    // A missing or unopenable file gives an empty array, the same as an empty file.
    if (!file.open(QIODevice::ReadOnly))
        return {};
    return file.readAll();
}

QByteArray ReadFifoDuring(const QString &fifo, const std::function<void()> &run)
{
    if (::mkfifo(QFile::encodeName(fifo).constData(), 0600) != 0) {
        ADD_FAILURE() << "cannot make the FIFO " << fifo.toStdString();
        return {};
    }
    QByteArray received;
    // Opening a FIFO for reading blocks until run opens it for writing, and readAll returns once
    // the writer closes it, so the read must happen on its own thread.
    std::thread reader([&] {
        QFile in(fifo);
        if (in.open(QIODevice::ReadOnly))
            received = in.readAll();
    });
    run();
    reader.join();
    return received;
}

QString MakeToolFolder(const QString &name)
{
    const QString dir = platform::testing::testRoot() + u'/' + name;
    // Leftovers from an earlier run are removed so the folder holds only the new picture.
    QDir(dir).removeRecursively();
    QImage image(8, 4, QImage::Format_RGB32);
    image.fill(qRgb(200, 40, 40));
    if (!QDir().mkpath(dir) || !image.save(dir + QStringLiteral("/in.bmp"), "BMP"))
        return QString();
    return dir;
}

void SavePicture(const QImage &image, const QString &path)
{
    ASSERT_TRUE(image.save(path, "BMP")) << path.toStdString();
}
