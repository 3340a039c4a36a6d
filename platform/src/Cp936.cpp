/*
 * Encodes UTF-16 text to GBK through a table built once from Qt's GBK encoder, and decodes with
 * Qt's GBK decoder. The table maps each non-surrogate code unit to one or two bytes, so encoding
 * never calls the codec again, and a character outside the BMP becomes a single '?'. Without a GBK
 * codec, encoding keeps ASCII and writes '?' for everything else, and decoding reads the bytes as
 * Latin-1.
 */
#include <platform/Cp936.h>

#include <QStringDecoder>
#include <QStringEncoder>

#include <array>
#include <cstdint>

namespace platform::cp936 {

namespace {

// Encoding of every UTF-16 code unit, worked out once: the bytes of a
// double-byte character sit in the high and low byte of `code`.
struct Table {
    std::array<std::uint16_t, 0x10000> code{};
    std::array<std::uint8_t, 0x10000> length{};

    Table()
    {
        QString all;
        all.reserve(0x10000);
        for (char32_t c = 0; c < 0x10000; ++c)
            if (!QChar::isSurrogate(c))
                all.append(QChar(static_cast<char16_t>(c)));

        QStringEncoder encoder("GBK");
        const QByteArray bytes = encoder.isValid() ? encoder.encode(all) : QByteArray();

        for (char32_t c = 0; c < 0x10000; ++c) {
            // Surrogate code units keep these defaults because the walk below skips them, so a
            // lone surrogate encodes as '?'.
            code[c] = '?';
            length[c] = 1;
        }
        if (bytes.isEmpty()) {
            for (char16_t c = 0; c < 0x80; ++c)
                code[c] = c;
            return;
        }
        qsizetype at = 0;
        // Walks the encoded bytes in step with the characters: a lead byte in 0x81..0xFE marks a
        // two-byte code, and anything else is one byte. If the bytes run out first, the remaining
        // characters stay at '?'.
        for (char32_t c = 0; c < 0x10000 && at < bytes.size(); ++c) {
            if (QChar::isSurrogate(c))
                continue;
            const auto lead = static_cast<std::uint8_t>(bytes[at]);
            if (lead >= 0x81 && lead <= 0xFE && at + 1 < bytes.size()) {
                code[c] = static_cast<std::uint16_t>(lead << 8 | static_cast<std::uint8_t>(bytes[at + 1]));
                length[c] = 2;
                at += 2;
            } else {
                code[c] = lead;
                at += 1;
            }
        }
    }
};

const Table &table()
{
    static const Table instance;
    return instance;
}

} // namespace

bool isDoubleByte(char16_t ch) noexcept
{
    return table().length[ch] == 2;
}

void encodeAppend(QStringView text, QByteArray &out)
{
    const Table &t = table();
    const qsizetype start = out.size();
    // Reserves room for the worst case of two bytes per code unit and trims at the end. For
    // example, "A" plus a surrogate pair is three units, so six bytes are reserved and two are
    // written.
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
        return QString::fromLatin1(bytes.data(), bytes.size());
    return decoder.decode(bytes);
}

} // namespace platform::cp936
