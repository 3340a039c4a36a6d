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
    // Free colours: each cell gets its own ink and paper colour.
    explicit ShapeMatcher(std::vector<SymbolMask> masks);
    // Fixed colours (gray mode): ink and paper are always these (0x00RRGGBB).
    ShapeMatcher(std::vector<SymbolMask> masks, QRgb ink, QRgb paper);
    // Free colours from a terminal's palette: the symbol is chosen with the
    // palette colours it would be drawn in, not rounded afterwards.
    ShapeMatcher(std::vector<SymbolMask> masks, const TerminalPalette &palette);

    const std::vector<SymbolMask> &masks() const { return masks_; }

    // `samples` holds the cell's 128 samples row by row, 0x00RRGGBB.
    ShapeChoice match(const QRgb *samples) const;

private:
    // How many of the best free-colour symbols are weighed with the
    // palette's colours.
    static constexpr int kPaletteCandidates = 4;
    struct Candidate {
        double score;
        int sum[3];
    };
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

    std::vector<SymbolMask> masks_;
    // Symbol i's runs are runs_[runStart_[i] .. runStart_[i + 1]), as
    // offsets into the prefix table of 16 rows of 9 sums.
    std::vector<Run> runs_;
    std::vector<std::uint32_t> runStart_;
    std::vector<int> inkCount_;
    bool fixed_ = false;
    const TerminalPalette *palette_ = nullptr;
    // Per-symbol scores of the cell being matched against a palette.
    mutable std::vector<Candidate> candidates_;

    int fixedInk_[3] = {0, 0, 0};
    int fixedPaper_[3] = {0, 0, 0};
};

} // namespace conversion
