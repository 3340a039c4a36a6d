#include <platform/WindowHandles.h>

#include <QHash>
#include <QPointer>
// Only the class layout is needed (QPointer, upcasts); no widget code is
// called, so the library does not link Qt Widgets.
#include <QWidget>

namespace platform {

namespace {
struct Registry {
    QHash<std::int32_t, QPointer<QWidget>> byHandle;
    QHash<QWidget *, std::int32_t> byWidget;
    std::int32_t next = 1;
};

Registry &registry()
{
    static Registry instance;
    return instance;
}
} // namespace

std::int32_t WindowHandles::handleOf(QWidget *widget)
{
    if (!widget)
        return 0;
    Registry &r = registry();
    auto found = r.byWidget.find(widget);
    if (found != r.byWidget.end() && r.byHandle.value(*found))
        return *found;
    const std::int32_t handle = r.next++;
    r.byWidget.insert(widget, handle);
    r.byHandle.insert(handle, QPointer<QWidget>(widget));
    QObject::connect(widget, &QObject::destroyed, [handle, widget] {
        registry().byHandle.remove(handle);
        registry().byWidget.remove(widget);
    });
    return handle;
}

QWidget *WindowHandles::widgetOf(std::int32_t handle)
{
    return handle == 0 ? nullptr : registry().byHandle.value(handle).data();
}

} // namespace platform
