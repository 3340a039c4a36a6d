#pragma once

// Runs a tool as a user would: its exit status, standard output and
// standard error.

#include <QByteArray>
#include <QImage>
#include <QProcessEnvironment>
#include <QString>
#include <QStringList>

#include <functional>

struct ToolRun {
    int exitCode;
    QByteArray out;
    QByteArray err;
};

// The environment a tool runs in: this process's, less QT_QPA_PLATFORM
// (the tool chooses itself) and the COLUMNS and LINES of whoever started
// the tests (a tool fits a pipe to them), with the system's messages in
// English whatever the machine's language.
QProcessEnvironment ToolEnvironment();

// `input` goes to the tool's standard input; `extraEnv` is added to
// ToolEnvironment().
ToolRun RunTool(const QString &program, const QStringList &arguments, const QByteArray &input = {},
                const QProcessEnvironment &extraEnv = {});
// RunTool of gmr-convert.
ToolRun RunConvert(const QStringList &arguments, const QByteArray &input = {},
                   const QProcessEnvironment &extraEnv = {});

QByteArray ReadAll(const QString &path);

// Makes `fifo` a FIFO and reads it whole while `run` writes it; what was read.
QByteArray ReadFifoDuring(const QString &fifo, const std::function<void()> &run);

// A fresh folder `name` under the test root holding "in.bmp", an 8 x 4
// red picture; its path, or "" when it cannot be made.
QString MakeToolFolder(const QString &name);

// Pictures written as BMP, the format every build reads.
void SavePicture(const QImage &image, const QString &path);
