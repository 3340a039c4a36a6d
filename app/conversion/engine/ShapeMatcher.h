#pragma once

// Chooses, for one cell of 8 x 16 samples, the symbol and the pair of
// colours (ink, paper) that reproduce it with the least squared error. The
// colours are the means of the samples under ink and under paper, so a
// symbol's error needs only the sums of the samples under its ink: those
// come from per-row prefix sums and each symbol's ink as runs of a row,
// laid out once per run.

#include "conversion/engine/SymbolMasks.h"
#include "conversion/engine/TerminalPalette.h"

#include <QRgb>

#include <cstdint>
#include <unordered_map>
#include <vector>

namespace conversion {

struct ShapeChoice {
    // Index into the matcher's masks.
    int symbol = 0;
    QRgb ink = 0;
    QRgb paper = 0;
    // The palette entries of ink and paper, when matched against a palette.
    std::uint8_t inkIndex = 0;
    std::uint8_t paperIndex = 0;
};

class ShapeMatcher {
public:
    // More symbols than any set has.
    static constexpr std::size_t kMaxSymbols = 512;

    // Free colours: each cell gets its own ink and paper colour.
    explicit ShapeMatcher(std::vector<SymbolMask> masks);
    // Fixed colours (gray mode): ink and paper are always these (0x00RRGGBB),
    // or with a terminal's palette, the entries nearest to them.
    ShapeMatcher(std::vector<SymbolMask> masks, QRgb ink, QRgb paper, const TerminalPalette *palette = nullptr);
    // Free colours from a terminal's palette: the symbol is chosen with the
    // palette colours it would be drawn in, not rounded afterwards.
    ShapeMatcher(std::vector<SymbolMask> masks, const TerminalPalette &palette);

    const std::vector<SymbolMask> &masks() const { return masks_; }

    // `samples` holds the cell's 128 samples row by row, 0x00RRGGBB. Not
    // to be called from two threads at once (flat cells are remembered).
    ShapeChoice match(const QRgb *samples) const;

private:
    // How many of the best free-colour symbols are weighed with the
    // palette's colours.
    static constexpr int kPaletteCandidates = 4;
    ShapeChoice matchPalette(const QRgb *samples) const;
    // What drawing `count` samples summing to `sum` in the palette entry
    // nearest their mean adds to the error; sets that entry.
    double palettePenalty(const int sum[3], int count, int &entry) const;
    void keepOneOfEachNegativePair();

    struct Run {
        std::uint8_t begin;
        std::uint8_t end;
    };
    void layOut();
    ShapeChoice matchCell(const QRgb *samples) const;
    // Every symbol's ink sums, packed, and the cell's channel totals.
    void inkSumsOf(const QRgb *samples, std::uint64_t *inkSums, int total[3]) const;
    // The best symbol by its ink sums (packed as the pieces are).
    std::size_t bestFree(const std::uint64_t *inkSums, const int total[3]) const;
    std::size_t bestFixed(const std::uint64_t *inkSums) const;

    std::vector<SymbolMask> masks_;
    // The symbols' ink row by row: each distinct (row, pattern of the row's
    // 8 samples) is a piece, summed once per cell from its runs; piece p's
    // runs are runs_[runStart_[p] .. runStart_[p + 1]), as offsets into the
    // prefix table of 16 rows of 9 sums. Symbol i is the sum of pieces
    // pieces_[pieceStart_[i] .. pieceStart_[i + 1]).
    std::vector<Run> runs_;
    std::vector<std::uint32_t> runStart_;
    std::vector<std::uint16_t> pieces_;
    std::vector<std::uint32_t> pieceStart_;
    std::vector<int> inkCount_;
    // The choices of flat cells by their colour.
    mutable std::unordered_map<QRgb, ShapeChoice> flatCells_;
    bool fixed_ = false;
    const TerminalPalette *palette_ = nullptr;

    // Fixed colours: the colours, and the terms of the error that depend
    // on them alone.
    QRgb fixedInk_ = 0;
    QRgb fixedPaper_ = 0;
    std::uint8_t fixedInkIndex_ = 0;
    std::uint8_t fixedPaperIndex_ = 0;
    double fixedBase_ = 0;
    int fixedDiff_[3] = {0, 0, 0};
};

} // namespace conversion
