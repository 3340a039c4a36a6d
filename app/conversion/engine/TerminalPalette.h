#pragma once

// The colours a terminal can be asked for at each colour depth, and the
// nearest of them to any colour as the eye judges it (CIELAB), looked up in
// a table over RGB quantised to 6 bits a component. An entry is searched
// the first time a colour of its bin is asked for and kept for the life of
// the process, so a row loop only indexes, and a run pays only for the
// colours its picture holds.

#include <QRgb>
#include <QString>
#include <QStringView>

#include <array>
#include <atomic>
#include <cstdint>
#include <memory>
#include <optional>
#include <vector>

namespace conversion {

// How many colours terminal text uses: 24-bit escapes, the 256-colour
// palette, the 16 or 8 basic colours, or no escapes at all.
enum class TerminalColors { TrueColor, Colors256, Colors16, Colors8, None };

// "truecolor" (also "24bit", "16m"), "256", "16", "8", "none" (also "2",
// "mono") in any case; nullopt for others.
std::optional<TerminalColors> ParseTerminalColors(QStringView name);
QString TerminalColorsName(TerminalColors colors);

class TerminalPalette {
public:
    // The shared palette of a reduced depth (256, 16 or 8 colours); nullptr
    // for true colour and none, which need no palette.
    static const TerminalPalette *of(TerminalColors colors);

    int size() const { return static_cast<int>(colours_.size()); }
    // Entry i as 0x00RRGGBB.
    QRgb colour(int i) const { return colours_[static_cast<std::size_t>(i)]; }
    // Entry i's red, green and blue, for sums of squared differences.
    const std::array<float, 3> &components(int i) const { return components_[static_cast<std::size_t>(i)]; }
    // The number the terminal knows entry i by (its index in the 256-colour
    // palette; 0-15 for the basic colours).
    int code(int i) const { return codes_[static_cast<std::size_t>(i)]; }
    // The entry nearest to `rgb` (alpha ignored).
    int nearest(QRgb rgb) const { return lookUp(key(rgb)); }
    // The same for a colour given as three components 0..255.
    int nearest(int r, int g, int b) const { return lookUp(key(r, g, b)); }

    // The entry nearest in CIELAB, searched over every entry (what the
    // table holds, at the middle of each of its bins).
    int searchNearest(QRgb rgb) const;

    // At most 255 entries. The shared palettes of of() keep what they have
    // searched: use those.
    TerminalPalette(std::vector<QRgb> colours, std::vector<int> codes);

private:

    static constexpr int kBits = 6;
    static constexpr std::uint8_t kUnknown = 0xFF;
    int lookUp(std::uint32_t bin) const
    {
        // Any thread may fill a bin: each finds the same entry.
        const std::uint8_t entry = table_[bin].load(std::memory_order_relaxed);
        return entry != kUnknown ? entry : fill(bin);
    }
    int fill(std::uint32_t bin) const;

    static std::uint32_t key(int r, int g, int b)
    {
        return static_cast<std::uint32_t>(r >> (8 - kBits)) << (2 * kBits) |
               static_cast<std::uint32_t>(g >> (8 - kBits)) << kBits | static_cast<std::uint32_t>(b >> (8 - kBits));
    }
    static std::uint32_t key(QRgb rgb) { return key(qRed(rgb), qGreen(rgb), qBlue(rgb)); }

    std::vector<QRgb> colours_;
    std::vector<int> codes_;
    std::vector<std::array<float, 3>> components_;
    // The entries' CIELAB coordinates, four entries a group, each
    // coordinate in its own vector, so one instruction weighs four; the
    // last group is padded with entries too far to be chosen.
    using Lanes = float __attribute__((vector_size(16)));
    struct LabGroup {
        Lanes l, a, b;
    };
    std::vector<LabGroup> lab_;
    std::unique_ptr<std::atomic<std::uint8_t>[]> table_;
};

} // namespace conversion
