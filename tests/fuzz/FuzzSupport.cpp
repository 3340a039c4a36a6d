/*
 * Sets up, once per process, an offscreen Qt application and a temporary folder that serves as the
 * home, data and config location for the code under test.
 */
#include "FuzzSupport.h"

#include <platform/Cp936.h>

#include <QDir>
#include <QGuiApplication>
#include <QTemporaryDir>

#include <cstdlib>
#include <memory>

namespace fuzz {

namespace {
std::unique_ptr<QTemporaryDir> &scratch()
{
    static std::unique_ptr<QTemporaryDir> dir;
    return dir;
}
} // namespace

void startQt(int *argc, char ***argv)
{
    qputenv("QT_QPA_PLATFORM", "offscreen");
    // Created before the environment variables are set, since HOME and the XDG paths are taken
    // from its path.
    scratch() = std::make_unique<QTemporaryDir>();
    // Settings and scratch files of the code under test stay in here.
    qputenv("HOME", scratch()->path().toLocal8Bit());
    qputenv("XDG_DATA_HOME", (scratch()->path() + QStringLiteral("/data")).toLocal8Bit());
    qputenv("XDG_CONFIG_HOME", (scratch()->path() + QStringLiteral("/config")).toLocal8Bit());
    // Static, so it is built only once, and the platform variable above must already be set when
    // it is constructed.
    static QGuiApplication app(*argc, *argv);
    platform::cp936::requireCodec();
}

QString scratchFolder() { return scratch()->path(); }

} // namespace fuzz
