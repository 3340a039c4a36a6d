/*
 * Builds one QMimeData that always holds plain text, and adds HTML and an image only when they are
 * present, then hands it to the application clipboard in a single call.
 */
#include <platform/Clipboard.h>

#include <QClipboard>
#include <QGuiApplication>
#include <QMimeData>

#include <memory>

namespace platform {

void Clipboard::put(const ClipboardContent &content)
{
    auto data = std::make_unique<QMimeData>();
    data->setText(content.plainText);
    if (!content.html.isEmpty())
        data->setHtml(content.html);
    if (!content.picture.isNull())
        data->setImageData(content.picture);
    // The clipboard owns the data from here on.
    QGuiApplication::clipboard()->setMimeData(data.release());
}

} // namespace platform
