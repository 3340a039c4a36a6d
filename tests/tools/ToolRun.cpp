#include "ToolRun.h"

#include <gtest/gtest.h>

#include <QFile>
#include <QProcess>

ToolRun RunConvert(const QStringList &arguments, const QByteArray &input, const QProcessEnvironment &extraEnv)
{
    return RunTool(QStringLiteral(GMR_CONVERT_PATH), arguments, input, extraEnv);
}

ToolRun RunTool(const QString &program, const QStringList &arguments, const QByteArray &input,
                const QProcessEnvironment &extraEnv)
{
    QProcess process;
    QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
    env.remove(QStringLiteral("QT_QPA_PLATFORM"));
    for (const QString &key : extraEnv.keys())
        env.insert(key, extraEnv.value(key));
    process.setProcessEnvironment(env);
    process.start(program, arguments);
    process.waitForStarted();
    if (!input.isEmpty())
        process.write(input);
    process.closeWriteChannel();
    process.waitForFinished(60000);
    return {process.exitCode(), process.readAllStandardOutput(), process.readAllStandardError()};
}

QByteArray ReadAll(const QString &path)
{
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly))
        return {};
    return file.readAll();
}

void SavePicture(const QImage &image, const QString &path)
{
    ASSERT_TRUE(image.save(path, "BMP")) << path.toStdString();
}
