#include <platform/Cp936.h>

#include <QStringDecoder>
#include <QStringEncoder>

#include <array>
#include <cstdint>

namespace platform::cp936 {

namespace {
// Without the codec every non-ASCII character would be written as "?" and
// read as something else: better not to run at all.
[[noreturn]] void failWithoutCodec()
{
    qFatal("Code page 936 (GBK) is not available: this Qt build lacks ICU's GBK codec, so text files cannot be "
           "read or written correctly.");
}
} // namespace

void requireCodec()
{
    // Builds the encoding table, which needs the codec.
    (void)isDoubleByte(u'\u4E2D');
}

namespace {

// Encoding of every UTF-16 code unit, worked out once: the bytes of a
// double-byte character sit in the high and low byte of `code`.
struct Table {
    std::array<std::uint16_t, 0x10000> code{};
    std::array<std::uint8_t, 0x10000> length{};

    Table()
    {
        for (char32_t c = 0; c < 0x10000; ++c) {
            code[c] = '?';
            length[c] = 1;
        }
        for (char16_t c = 0; c < 0x80; ++c)
            code[c] = c;

        // One encoder call for the whole plane: each character is followed
        // by a line feed, a byte that never occurs inside a double-byte
        // character, so characters the encoder drops or maps oddly cannot
        // shift the ones after them.
        QString all;
        all.reserve(0x20000);
        for (char32_t c = 0x80; c < 0x10000; ++c) {
            if (QChar::isSurrogate(c))
                continue;
            all.append(QChar(static_cast<char16_t>(c)));
            all.append(u'\n');
        }
        QStringEncoder encoder("GBK");
        if (!encoder.isValid())
            failWithoutCodec();
        const QByteArray bytes = encoder.encode(all);

        qsizetype at = 0;
        for (char32_t c = 0x80; c < 0x10000; ++c) {
            if (QChar::isSurrogate(c))
                continue;
            const qsizetype lineEnd = bytes.indexOf('\n', at);
            if (lineEnd < 0)
                break;
            const qsizetype size = lineEnd - at;
            const auto first = static_cast<std::uint8_t>(size > 0 ? bytes[at] : '?');
            if (size == 2) {
                code[c] = static_cast<std::uint16_t>(first << 8 | static_cast<std::uint8_t>(bytes[at + 1]));
                length[c] = 2;
            } else if (size == 1) {
                code[c] = first;
            }
            at = lineEnd + 1;
        }
    }
};

const Table &table()
{
    static const Table instance;
    return instance;
}

} // namespace

bool isDoubleByte(char16_t ch) noexcept { return table().length[ch] == 2; }

void encodeAppend(QStringView text, QByteArray &out)
{
    const Table &t = table();
    const qsizetype start = out.size();
    out.resize(start + text.size() * 2);
    char *write = out.data() + start;
    const char16_t *read = text.utf16();
    const char16_t *end = read + text.size();
    while (read < end) {
        const char16_t c = *read++;
        if (QChar::isHighSurrogate(c)) {
            if (read < end && QChar::isLowSurrogate(*read))
                ++read;
            *write++ = '?';
        } else if (t.length[c] == 2) {
            *write++ = static_cast<char>(t.code[c] >> 8);
            *write++ = static_cast<char>(t.code[c] & 0xFF);
        } else {
            *write++ = static_cast<char>(t.code[c]);
        }
    }
    out.resize(write - out.data());
}

QByteArray encode(QStringView text)
{
    QByteArray out;
    encodeAppend(text, out);
    return out;
}

QString decode(QByteArrayView bytes)
{
    QStringDecoder decoder("GBK");
    if (!decoder.isValid())
        failWithoutCodec();
    return decoder.decode(bytes);
}

} // namespace platform::cp936
