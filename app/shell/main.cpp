// Entry point until the shell's start-up sequence arrives: registers the
// class library, prepares fonts and style, and shows an empty main window.

#include <gmr/Common.h>
#include <gmr/Create.h>
#include <gmr/XPStyle.h>
#include <platform/Fonts.h>

#include <QApplication>
#include <QLabel>
#include <QMainWindow>

int main(int argc, char **argv)
{
    QApplication app(argc, argv);
    QApplication::setApplicationName(QStringLiteral("Glyphmoor"));
    QApplication::setOrganizationName(QStringLiteral("Glyphmoor"));
    platform::Fonts::installSubstitutions();
    DllRegisterServer();

    QMainWindow window;
    window.setWindowTitle(QStringLiteral("Glyphmoor"));
    window.setCentralWidget(new QLabel(QStringLiteral("Glyphmoor"), &window));
    window.resize(731, 537);
    window.show();
    return QApplication::exec();
}
