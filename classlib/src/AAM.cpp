#include <gmr/AAM.h>

#include <gmr/Common.h>
#include <gmr/Create.h>
#include <gmr/Tesslo.h>
#include <gmr/cDIBImage.h>

#include <platform/Cp936.h>
#include <platform/TextFile.h>
#include <platform/Ui.h>

#include <array>
#include <cmath>
#include <cstdint>
#include <cstring>
#include <functional>
#include <string_view>
#include <vector>

namespace gmr {

namespace {

constexpr int kMinimumSetLength = 8;

// The code-page bytes of one cell for every gray level: the character,
// escaped for a JavaScript string and doubled for double width, encoded
// once per frame so that rows go to the page as bytes.
//
// The frames stand inside the page's script element, which the browser
// ends at the first "</" + "script" whatever the script makes of it, and
// whose end it stops seeing after "<!--". So a "/" or "!" that follows a
// "<" (only across two cells: a doubled cell repeats one character) gets a
// backslash: the script reads the same character, the browser never sees
// either sequence.
class CellBytes {
public:
    struct Cell {
        // Room for a whole fixed-size copy from the second byte on; small
        // enough that a cell stays 16 bytes, a quarter of a cache line.
        char bytes[11] = {};
        std::uint8_t length = 0;
        // A surrogate pair split over two cells is one "?" in a row,
        // not two: the low half's own "?" is left out after a high half.
        std::uint8_t lowSurrogate = 0;
        std::uint8_t highSurrogate = 0;
        // Ends with "<"; starts with "/" or "!", so needs a backslash
        // after a cell that ends with "<".
        std::uint8_t endsWithOpen = 0;
        std::uint8_t startsAfterOpen = 0;
    };
    static constexpr std::size_t kCopied = 8;
    static_assert(sizeof(Cell) == 16 && sizeof(Cell::bytes) >= kCopied + 1);
    // Longest encoded cell, with the backslash a cell may get in front.
    static constexpr std::size_t kMaxLength = 5;

    CellBytes(const QString &graySet, bool doubleWidth)
    {
        const Tesslo &rule = gmr::shared<Tesslo>();
        std::uint8_t opens = 0;
        std::uint8_t follows = 0;
        for (int level = 0; level < 256; ++level) {
            const QChar ch = rule.GetRelationChar(graySet, level);
            QString text;
            for (int copy = 0; copy < (doubleWidth ? 2 : 1); ++copy) {
                if (ch == u'"' || ch == u'\\')
                    text.append(u'\\');
                text.append(ch);
            }
            const QByteArray bytes = platform::cp936::encode(text);
            Cell &cell = cells_[static_cast<std::size_t>(level)];
            std::memcpy(cell.bytes, bytes.constData(), static_cast<std::size_t>(bytes.size()));
            cell.length = static_cast<std::uint8_t>(bytes.size());
            cell.lowSurrogate = ch.isLowSurrogate() ? 1 : 0;
            cell.highSurrogate = ch.isHighSurrogate() ? 1 : 0;
            cell.endsWithOpen = ch == u'<' ? 1 : 0;
            cell.startsAfterOpen = ch == u'/' || ch == u'!' ? 1 : 0;
            opens |= cell.endsWithOpen;
            follows |= cell.startsAfterOpen;
        }
        mayOpenMarkup_ = opens != 0 && follows != 0;
    }

    const Cell &operator[](std::uint8_t level) const noexcept { return cells_[level]; }
    // Whether some row could hold "<" before "/" or "!" at all; most sets
    // cannot, and their rows skip the check.
    bool mayOpenMarkup() const noexcept { return mayOpenMarkup_; }

private:
    std::array<Cell, 256> cells_{};
    bool mayOpenMarkup_ = false;
};

// Bytes that one row can take: the quotes, every cell at its longest, the
// line ends and the slack of the last fixed-size copy.
std::size_t rowCapacity(std::int32_t width)
{
    return static_cast<std::size_t>(width) * CellBytes::kMaxLength + CellBytes::kCopied + 16;
}

// The quoted row with its trailing blanks cut; the gray value of a pixel
// is its first byte, all three being equal in a gray copy. Returns the end.
template <bool CheckMarkup>
char *buildRowOf(char *out, const std::uint8_t *pixels, std::int32_t width, const CellBytes &cells)
{
    *out++ = '"';
    std::uint8_t afterHigh = 0;
    [[maybe_unused]] std::uint8_t afterOpen = 0;
    for (std::int32_t x = 0; x < width; ++x, pixels += 3) {
        const CellBytes::Cell &cell = cells[*pixels];
        const auto skip = static_cast<std::uint8_t>(afterHigh & cell.lowSurrogate);
        if constexpr (CheckMarkup) {
            // Written always, kept only where it is needed: no branch per cell.
            *out = '\\';
            out += afterOpen & cell.startsAfterOpen;
        }
        std::memcpy(out, cell.bytes + skip, CellBytes::kCopied);
        out += cell.length - skip;
        afterHigh = cell.highSurrogate;
        if constexpr (CheckMarkup)
            afterOpen = cell.endsWithOpen;
    }
    // A blank is byte 0x20 alone in this code page; the quote stops the cut.
    while (out[-1] == ' ')
        --out;
    return out;
}

char *buildRow(char *out, const std::uint8_t *pixels, std::int32_t width, const CellBytes &cells)
{
    return cells.mayOpenMarkup() ? buildRowOf<true>(out, pixels, width, cells)
                                 : buildRowOf<false>(out, pixels, width, cells);
}

char *appendText(char *out, std::string_view text)
{
    std::memcpy(out, text.data(), text.size());
    return out + text.size();
}

bool confirmStop()
{
    return platform::Ui::instance().messageBox(nullptr, QStringLiteral("Do you want to stop this process?"),
                                               QStringLiteral("Information"), platform::MsgIcon::Question,
                                               platform::MsgButtons::YesNoCancel) == platform::MsgAnswer::Yes;
}

} // namespace

AAM::AAM() = default;
AAM::~AAM() = default;

bool AAM::MakeFrameChars(const QString &FileName, std::unique_ptr<cDIBImage> &fImage, QString &GrayCharSet,
                         bool LastFrame, bool DoubleWidth)
{
    if (GrayCharSet.isEmpty())
        GrayCharSet = grayCharSet_;
    if (GrayCharSet.size() < kMinimumSetLength || !fImage)
        return false;
    // fImage is replaced by its gray copy anyway, so the copy takes over
    // its storage instead of filling a second buffer.
    std::unique_ptr<cDIBImage> gray = fImage->takeGrayScale();
    if (!gray)
        return false;
    // The copy stays ours while events run between rows, so nothing the
    // caller does to its variable meanwhile can pull the rows away.
    const bool written = writeFrame(FileName, *gray, GrayCharSet, LastFrame, DoubleWidth);
    fImage = std::move(gray);
    return written;
}

bool AAM::writeFrame(const QString &FileName, const cDIBImage &image, const QString &graySet, bool LastFrame,
                     bool DoubleWidth)
{
    const CellBytes cells(graySet, DoubleWidth);
    const std::int32_t width = image.Width();
    const std::int32_t height = image.Height();
    const std::int32_t stride = image.BytesPerScanLine();
    const std::uint8_t *bits = image.constBits();

    platform::TextWriter out;
    if (!out.open(FileName, platform::TextWriter::Mode::Append))
        return false;
    percent_ = 0;
    // The message loop by default; a host with its own pace (a window
    // that looks at its events every few milliseconds) gives its yield.
    const std::function<void()> yield = yield_ ? yield_ : [] { gmr::shared<Common>().DoEventsE(); };
    std::vector<char> row(rowCapacity(width));
    const auto writeRow = [&out, &row](const char *end) {
        out.writeEncoded(QByteArrayView(row.data(), end - row.data()));
    };
    // The block is bottom-up: its last row is the top of the picture.
    for (std::int32_t r = height - 1; r >= 1; --r) {
        percent_ = std::fabs(1.0 - static_cast<double>(r) / (height - 1));
        if (stop().requested()) {
            if (confirmStop()) {
                out.close();
                return false;
            }
            stop().clear();
        }
        // Every row yields, so whoever runs there sees this row's Percent.
        yield();
        // Backslash n breaks the line inside the script string; the quote
        // closes it and the plus joins the next row's string.
        char *end = buildRow(row.data(), bits + static_cast<std::ptrdiff_t>(r) * stride, width, cells);
        writeRow(appendText(end, "\\n\"+\r\n"));
    }
    // The bottom row without a stop check, so a frame never stops short of
    // it. Its own CR LF plus the line end leave an empty line after it.
    char *end = buildRow(row.data(), bits, width, cells);
    writeRow(appendText(end, LastFrame ? "\"\r\n\r\n" : "\",\r\n\r\n"));
    const bool written = out.close();
    percent_ = 1;
    return written;
}

} // namespace gmr
