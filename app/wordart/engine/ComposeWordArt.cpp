#include "wordart/engine/modWordArt.h"

#include <gmr/CharFun.h>
#include <gmr/Create.h>

#include <vector>

namespace wordart {

namespace {

const QString kBlank = QStringLiteral(" ");
const QString kFullWidthBlank = QString(QChar(0x3000));
const QString kLineEnd = QStringLiteral("\r\n");

// What Follow writes under each input character, by CharIndex; index 0
// stands for a cell no character owns.
struct FollowTable {
    std::vector<QStringView> ink;
    std::vector<QStringView> blank;
};

FollowTable makeFollowTable(const QStringList &chars)
{
    gmr::CharFun &charFun = gmr::shared<gmr::CharFun>();
    FollowTable table;
    table.ink.push_back(kBlank);
    table.blank.push_back(kBlank);
    for (const QString &ch : chars) {
        table.ink.push_back(ch);
        table.blank.push_back(charFun.QJChar(ch) ? kFullWidthBlank : kBlank);
    }
    return table;
}

std::size_t followSlot(const WZCell &cell, std::size_t count)
{
    return cell.CharIndex >= 1 && static_cast<std::size_t>(cell.CharIndex) < count
               ? static_cast<std::size_t>(cell.CharIndex)
               : 0;
}

class Composer {
public:
    Composer(const WZGrid &grid, QString &out)
        : grid_(grid), out_(out)
    {
    }

    // Ink cells take ink(x, y), the others blank(x, y).
    template <typename Ink, typename Blank>
    void write(Ink ink, Blank blank)
    {
        for (int y = 0; y <= grid_.H(); ++y) {
            const WZCell *row = grid_.row(y);
            for (int x = 0; x <= grid_.W(); ++x)
                out_.append(row[x].Ink != 0 ? ink(x, y, row[x]) : blank(x, y, row[x]));
            out_.append(kLineEnd);
        }
    }

private:
    const WZGrid &grid_;
    QString &out_;
};

} // namespace

std::optional<QString> ComposeWordArt(const WZGrid &grid, const QString &text, WordArtEffect effect,
                                      const QString &foreground, const QString &background,
                                      const QString &cycleString)
{
    const QStringList cycle = WordArtCharacters(cycleString);
    if (effect == WordArtEffect::Cycle && cycle.isEmpty())
        return std::nullopt;
    QString out;
    if (grid.empty())
        return out;
    // Follow may write two code units per cell.
    out.reserve(static_cast<qsizetype>(grid.H() + 1) * (2 * (grid.W() + 1) + 2));
    Composer composer(grid, out);
    const QStringView fg(foreground);
    const QStringView bg(background);
    const QStringView blank(kBlank);
    auto blankCell = [blank](int, int, const WZCell &) { return blank; };
    // Exact halves: 2y < H is y < H / 2.
    const int w = grid.W();
    const int h = grid.H();
    switch (effect) {
    case WordArtEffect::Striking:
        composer.write([fg](int, int, const WZCell &) { return fg; }, blankCell);
        break;
    case WordArtEffect::Common:
        composer.write([fg](int, int, const WZCell &) { return fg; },
                       [bg](int, int, const WZCell &) { return bg; });
        break;
    case WordArtEffect::Follow: {
        const FollowTable table = makeFollowTable(WordArtCharacters(text));
        const std::size_t count = table.ink.size();
        composer.write([&](int, int, const WZCell &c) { return table.ink[followSlot(c, count)]; },
                       [&](int, int, const WZCell &c) { return table.blank[followSlot(c, count)]; });
        break;
    }
    case WordArtEffect::Cycle: {
        // One counter for the whole art, raised before each ink cell takes
        // its character.
        qsizetype counter = 0;
        composer.write(
            [&](int, int, const WZCell &) {
                ++counter;
                return QStringView(cycle[counter % cycle.size()]);
            },
            blankCell);
        break;
    }
    case WordArtEffect::UpDown:
        composer.write([=](int, int y, const WZCell &) { return 2 * y < h ? fg : bg; }, blankCell);
        break;
    case WordArtEffect::LeftRight:
        composer.write([=](int x, int, const WZCell &) { return 2 * x < w ? fg : bg; }, blankCell);
        break;
    }
    return out;
}

} // namespace wordart
