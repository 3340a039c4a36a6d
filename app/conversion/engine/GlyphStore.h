#pragma once

// The glyphs the picture formats' painter has analysed, kept per font and
// shared by every painter of that font: the art preview draws again on each
// option change, and analysing a glyph (three drawings) costs far more than
// blending it. The few fonts used last are kept.

#include <QString>

#include <cstdint>
#include <memory>
#include <mutex>
#include <unordered_map>
#include <vector>

namespace conversion {

struct PaintedGlyph {
    struct InkPixel {
        std::int16_t dx;
        std::int16_t dy;
        std::uint8_t coverage;
    };
    bool blendable = false;
    bool bounded = true; // the ink stays within the probe
    int inkLeft = 0;     // ink columns relative to the drawing position
    int inkRight = 0;    // one past the last
    std::vector<InkPixel> ink;
};

class GlyphStore {
public:
    // What an analysis depends on: the font as drawn and the row height.
    struct Font {
        QString name;
        double points = 0;
        bool bold = false;
        bool italic = false;
        bool antialiased = true;
        int height = 0;
        bool operator==(const Font &) const = default;
    };

    // The store of `font`, made when it is not among the last kept.
    static std::shared_ptr<GlyphStore> forFont(const Font &font);

    // The glyph of `key`, or nullptr when it is not analysed yet.
    const PaintedGlyph *find(std::uint64_t key) const;
    // Keeps `glyph` as the glyph of `key`; when another painter kept one
    // meanwhile, that one stays and is returned.
    const PaintedGlyph &keep(std::uint64_t key, PaintedGlyph glyph);

private:
    mutable std::mutex lock_;
    std::unordered_map<std::uint64_t, std::unique_ptr<PaintedGlyph>> glyphs_;
};

} // namespace conversion
