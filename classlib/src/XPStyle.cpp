#include <gmr/XPStyle.h>

#include <QApplication>
#include <QStyle>

namespace gmr {

namespace {
bool gStyleApplied = false;
} // namespace

bool XPStyle::InitCommonControlsVB()
{
    try {
        if (gStyleApplied)
            return true;
        // Without a widget application there is nothing to style yet.
        if (!qobject_cast<QApplication *>(QCoreApplication::instance()))
            return true;
        // One style on every desktop, so the windows look the same wherever
        // the program runs.
        if (!QApplication::setStyle(QStringLiteral("Fusion")))
            return false;
        gStyleApplied = true;
        return true;
    } catch (...) {
        return false;
    }
}

} // namespace gmr
