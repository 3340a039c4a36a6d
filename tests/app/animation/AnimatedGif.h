#pragma once

// Animated GIFs small enough to write by hand, for the tests of the
// animation window and tool.

#include <QByteArray>

#include <vector>

namespace animation::testing {

// A GIF whose frames are rows of palette indexes: black, gray 100, white
// and gray 40. The LZW stream starts afresh every two pixels, so every code
// keeps three bits and no table is needed.
inline QByteArray gif(int width, const std::vector<std::vector<int>> &frames)
{
    QByteArray out("GIF89a");
    auto word = [&out](int v) {
        out.append(static_cast<char>(v & 0xFF));
        out.append(static_cast<char>(v >> 8));
    };
    word(width);
    word(1);
    out.append(QByteArray::fromHex("F10000"
                                   "000000"
                                   "646464"
                                   "FFFFFF"
                                   "282828"));
    for (const std::vector<int> &frame : frames) {
        out.append(QByteArray::fromHex("21F904"
                                       "04"
                                       "0A00"
                                       "00"
                                       "00")); // keep the frame, 100 ms
        out.append(QByteArray::fromHex("2C"
                                       "0000"
                                       "0000"));
        word(width);
        word(1);
        out.append(QByteArray::fromHex("00"
                                       "02"));
        std::vector<int> codes;
        for (std::size_t i = 0; i < frame.size(); ++i) {
            if (i % 2 == 0)
                codes.push_back(4); // clear
            codes.push_back(frame[i]);
        }
        codes.push_back(5); // end
        QByteArray data;
        int bits = 0;
        int filled = 0;
        for (const int code : codes) {
            bits |= code << filled;
            filled += 3;
            while (filled >= 8) {
                data.append(static_cast<char>(bits & 0xFF));
                bits >>= 8;
                filled -= 8;
            }
        }
        if (filled > 0)
            data.append(static_cast<char>(bits & 0xFF));
        out.append(static_cast<char>(data.size()));
        out.append(data);
        out.append('\0');
    }
    out.append(';');
    return out;
}

} // namespace animation::testing
