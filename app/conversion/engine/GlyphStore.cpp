/*
 * Keeps at most kFontsKept glyph stores in a process-wide list under one mutex, most recently used
 * first, so painters of the same font share analyses. Each store guards its own map with its own
 * lock; a painter keeps its store through the returned shared_ptr even after the list drops it.
 */
#include "conversion/engine/GlyphStore.h"

#include <algorithm>
#include <utility>

namespace conversion {

namespace {

// The fonts last used, most recent first.
constexpr std::size_t kFontsKept = 4;

struct KeptStores {
    std::mutex lock;
    std::vector<std::pair<GlyphStore::Font, std::shared_ptr<GlyphStore>>> stores;
};

KeptStores &kept()
{
    static KeptStores instance;
    return instance;
}

} // namespace

std::shared_ptr<GlyphStore> GlyphStore::forFont(const Font &font)
{
    KeptStores &all = kept();
    const std::lock_guard guard(all.lock);
    auto &stores = all.stores;
    auto found = std::find_if(stores.begin(), stores.end(), [&font](const auto &entry) { return entry.first == font; });
    if (found == stores.end()) {
        // The least recently used font is evicted; painters still holding its store keep it alive.
        if (stores.size() == kFontsKept)
            stores.pop_back();
        stores.insert(stores.begin(), {font, std::make_shared<GlyphStore>()});
    } else {
        // Moves the found entry to the front and shifts the ones before it back by one, keeping
        // the recency order.
        std::rotate(stores.begin(), found, found + 1);
    }
    return stores.front().second;
}

const PaintedGlyph *GlyphStore::find(std::uint64_t key) const
{
    const std::lock_guard guard(lock_);
    const auto found = glyphs_.find(key);
    return found == glyphs_.end() ? nullptr : found->second.get();
}

const PaintedGlyph &GlyphStore::keep(std::uint64_t key, PaintedGlyph glyph)
{
    const std::lock_guard guard(lock_);
    auto &slot = glyphs_[key];
    // The first glyph kept for a key wins; a later one is discarded, so pointers already handed
    // out stay valid.
    if (!slot)
        slot = std::make_unique<PaintedGlyph>(std::move(glyph));
    return *slot;
}

} // namespace conversion
