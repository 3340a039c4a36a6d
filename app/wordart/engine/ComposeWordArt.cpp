/*
 * Turns a grid of ink cells into text art: each cell becomes a short string and each row ends in
 * CR LF. ComposeWordArt chooses, by effect, one function for ink cells and one for the others, and
 * hands both to Composer. Composer writes into a buffer sized in advance from the longest string
 * any cell can take, then trims it. Follow maps each cell's CharIndex to its owning character
 * through a FollowTable, and Cycle steps through the characters of the cycle string.
 */
#include "wordart/engine/modWordArt.h"

#include <gmr/CharFun.h>
#include <gmr/Create.h>

#include <algorithm>
#include <vector>

namespace wordart {

namespace {

const QString kBlank = QStringLiteral(" ");
// Follow's blank under a character for which QJChar is true.
const QString kFullWidthBlank = QString(QChar(0x3000));
const QString kLineEnd = QStringLiteral("\r\n");

// What Follow writes under each input character, by CharIndex; index 0
// stands for a cell no character owns.
struct FollowTable {
    // The views point into the chars list and into these constants, so a table must not outlive
    // the list it was made from.
    std::vector<QStringView> ink;
    std::vector<QStringView> blank;
};

FollowTable makeFollowTable(const QStringList &chars)
{
    gmr::CharFun &charFun = gmr::shared<gmr::CharFun>();
    FollowTable table;
    // Slot 0 holds a plain blank in both columns, for cells no character owns.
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
    // With count 4 (slot 0 plus three characters), CharIndex 3 gives 3, while 0, -1 or 4 give slot
    // 0.
    return cell.CharIndex >= 1 && static_cast<std::size_t>(cell.CharIndex) < count
               ? static_cast<std::size_t>(cell.CharIndex)
               : 0;
}

// Writes straight into a text sized for the longest cell, cut to length at
// the end: no growth checks per cell.
class Composer {
public:
    // W() and H() are the highest indices, so for W = H = 1 and longest 2 the buffer is 2 × (2 × 2
    // + 2) = 12 characters.
    Composer(const WZGrid &grid, qsizetype longestCell)
        : grid_(grid), out_(static_cast<qsizetype>(grid.H() + 1) * ((grid.W() + 1) * longestCell + kLineEnd.size()),
                            Qt::Uninitialized),
          end_(out_.data())
    {}

    // Ink cells take ink(x, y), the others blank(x, y).
    template <typename Ink, typename Blank>
    void write(Ink ink, Blank blank)
    {
        for (int y = 0; y <= grid_.H(); ++y) {
            const WZCell *row = grid_.row(y);
            for (int x = 0; x <= grid_.W(); ++x)
                put(row[x].Ink != 0 ? ink(x, y, row[x]) : blank(x, y, row[x]));
            put(kLineEnd);
        }
    }

    QString take()
    {
        // Cells shorter than the longest string leave unused space at the end, and this trims it
        // off.
        out_.truncate(end_ - out_.constData());
        return std::move(out_);
    }

private:
    void put(QStringView text)
    {
        if (text.size() == 1) {
            *end_++ = text.front();
            return;
        }
        for (const QChar ch : text)
            *end_++ = ch;
    }

    const WZGrid &grid_;
    QString out_;
    QChar *end_;
};

qsizetype longest(std::initializer_list<QStringView> texts, const QStringList &more = {})
{
    // Starts at 1, so every cell has room for at least a one-character blank.
    qsizetype n = 1;
    for (const QStringView t : texts)
        n = std::max(n, t.size());
    for (const QString &t : more)
        n = std::max(n, t.size());
    return n;
}

} // namespace

std::optional<QString> ComposeWordArt(const WZGrid &grid, const QString &text, WordArtEffect effect,
                                      const QString &foreground, const QString &background, const QString &cycleString)
{
    const QStringList cycle = WordArtCharacters(cycleString);
    // Checked before the empty-grid case, so an empty cycle string fails even on an empty grid.
    if (effect == WordArtEffect::Cycle && cycle.isEmpty())
        return std::nullopt;
    if (grid.empty())
        return QString();
    // The text is split into characters only for Follow, the one effect that looks them up.
    const QStringList chars = effect == WordArtEffect::Follow ? WordArtCharacters(text) : QStringList();
    Composer composer(grid, longest({foreground, background}, cycle + chars));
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
        composer.write([fg](int, int, const WZCell &) { return fg; }, [bg](int, int, const WZCell &) { return bg; });
        break;
    case WordArtEffect::Follow: {
        const FollowTable table = makeFollowTable(chars);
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
                // The counter is raised first, so with cycle "ABC" the ink cells take B, C, A, B
                // and so on.
                return QStringView(cycle[counter % cycle.size()]);
            },
            blankCell);
        break;
    }
    case WordArtEffect::UpDown:
        // With h = 4, rows 0 and 1 take the foreground and rows 2 to 4 the background.
        composer.write([=](int, int y, const WZCell &) { return 2 * y < h ? fg : bg; }, blankCell);
        break;
    case WordArtEffect::LeftRight:
        composer.write([=](int x, int, const WZCell &) { return 2 * x < w ? fg : bg; }, blankCell);
        break;
    }
    return composer.take();
}

} // namespace wordart
