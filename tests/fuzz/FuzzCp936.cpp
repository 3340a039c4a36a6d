// Code page 936: whatever the decoder makes of any bytes encodes without
// failing, and what the encoder writes decodes and encodes back to the very
// same bytes.

#include "FuzzSupport.h"

#include <platform/Cp936.h>

#include <cstdint>
#include <cstdlib>

extern "C" int LLVMFuzzerInitialize(int *argc, char ***argv)
{
    fuzz::startQt(argc, argv);
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t *data, std::size_t size)
{
    const QByteArrayView bytes(reinterpret_cast<const char *>(data), static_cast<qsizetype>(size));
    const QString text = platform::cp936::decode(bytes);
    const QByteArray encoded = platform::cp936::encode(text);
    if (platform::cp936::encode(platform::cp936::decode(encoded)) != encoded)
        std::abort();

    // The same bytes read as UTF-16 text: every character gives one or two bytes.
    const QString utf16(reinterpret_cast<const QChar *>(data), static_cast<qsizetype>(size / 2));
    const QByteArray fromUtf16 = platform::cp936::encode(utf16);
    if (fromUtf16.size() > 2 * utf16.size())
        std::abort();
    QByteArray appended("x");
    platform::cp936::encodeAppend(utf16, appended);
    if (appended.mid(1) != fromUtf16)
        std::abort();
    return 0;
}
