#pragma once

// Puts one piece of work on the system clipboard in every flavour it has,
// so that a text editor pastes the text, a word processor the formatted
// text and a paint program the picture.

#include <platform/Export.h>

#include <QImage>
#include <QString>

namespace platform {

struct ClipboardContent {
    QString plainText;
    // Empty: no HTML flavour.
    QString html;
    // Null: no picture flavour.
    QImage picture;
};

class PLATFORM_EXPORT Clipboard {
public:
    // Replaces the clipboard's content with all flavours at once.
    static void put(const ClipboardContent &content);
};

} // namespace platform
