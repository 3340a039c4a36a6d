#include <platform/QtUi.h>
#include <platform/WidgetServices.h>

#include <platform/CommonControls.h>

#include <QApplication>
#include <QStyle>

#include <memory>

namespace platform {

namespace {
bool gStyleApplied = false;

bool applyStyle()
{
    if (gStyleApplied)
        return true;
    // Without a widget application there is nothing to style yet.
    if (!qobject_cast<QApplication *>(QCoreApplication::instance()))
        return true;
    // One style on every desktop, so the windows look the same wherever the
    // program runs.
    if (!QApplication::setStyle(QStringLiteral("Fusion")))
        return false;
    gStyleApplied = true;
    return true;
}
} // namespace

void InstallWidgetStyle() { CommonControls::setInitializer(applyStyle); }

void InstallWidgetServices()
{
    Ui::install(std::make_unique<QtUi>());
    InstallWidgetStyle();
}

} // namespace platform
