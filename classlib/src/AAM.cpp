#include <gmr/AAM.h>

#include <gmr/Common.h>
#include <gmr/Create.h>
#include <gmr/Tesslo.h>
#include <gmr/cDIBImage.h>
#include <gmr/clsString.h>

#include <platform/TextFile.h>
#include <platform/Ui.h>

#include <array>
#include <cmath>
#include <cstdint>

namespace gmr {

namespace {

constexpr int kMinimumSetLength = 8;

// The text of one cell for every gray level, escaped for a JavaScript
// string and doubled for double width, worked out once per frame.
class CellTexts {
public:
    CellTexts(const QString &graySet, bool doubleWidth)
    {
        const Tesslo &rule = gmr::shared<Tesslo>();
        for (int level = 0; level < 256; ++level) {
            Cell &cell = cells_[static_cast<std::size_t>(level)];
            const char16_t ch = rule.GetRelationChar(graySet, level).unicode();
            for (int copy = 0; copy < (doubleWidth ? 2 : 1); ++copy) {
                if (ch == u'"' || ch == u'\\')
                    cell.text[cell.length++] = u'\\';
                cell.text[cell.length++] = ch;
            }
        }
    }

    QStringView operator[](std::uint8_t level) const noexcept
    {
        const Cell &cell = cells_[level];
        return QStringView(cell.text, cell.length);
    }

private:
    struct Cell {
        char16_t text[4] = {};
        qsizetype length = 0;
    };
    std::array<Cell, 256> cells_{};
};

// The quoted row with its trailing blanks cut; the gray value of a pixel
// is its first byte, all three being equal in a gray copy.
void buildRow(clsString &row, const std::uint8_t *pixels, std::int32_t width, const CellTexts &cells)
{
    row.Append(u"\"");
    for (std::int32_t x = 0; x < width; ++x, pixels += 3)
        row.Append(cells[*pixels]);
    const QStringView text = row.view();
    qsizetype kept = text.size();
    while (kept > 0 && text[kept - 1] == u' ')
        --kept;
    row.Remove(static_cast<std::int32_t>(kept), static_cast<std::int32_t>(text.size() - kept));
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
    std::unique_ptr<cDIBImage> gray = fImage->GrayScale();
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
    const CellTexts cells(graySet, DoubleWidth);
    const std::int32_t width = image.Width();
    const std::int32_t height = image.Height();
    const std::int32_t stride = image.BytesPerScanLine();
    const std::uint8_t *bits = image.constBits();

    platform::TextWriter out;
    if (!out.open(FileName, platform::TextWriter::Mode::Append))
        return false;
    percent_ = 0;
    Common &events = gmr::shared<Common>();
    auto row = gmr::create<clsString>();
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
        events.DoEventsE();
        buildRow(*row, bits + static_cast<std::ptrdiff_t>(r) * stride, width, cells);
        // Backslash n breaks the line inside the script string; the quote
        // closes it and the plus joins the next row's string.
        row->Append(u"\\n\"+");
        out.writeLine(row->view());
        row->Remove(0, row->Length());
    }
    // The bottom row without a stop check, so a frame never stops short of
    // it. Its own CR LF plus the line end leave an empty line after it.
    buildRow(*row, bits, width, cells);
    row->Append(LastFrame ? QStringView(u"\"\r\n") : QStringView(u"\",\r\n"));
    out.writeLine(row->view());
    const bool written = out.close();
    percent_ = 1;
    return written;
}

} // namespace gmr
