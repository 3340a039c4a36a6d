#pragma once

#include <gmr/ClassIds.h>
#include <gmr/Component.h>
#include <gmr/Export.h>

#include <QString>
#include <QStringView>
#include <cstdint>
#include <memory>

namespace gmr {

// A growable text buffer: text is appended, inserted and removed in place,
// and the room grows in fixed steps (ChunkSize characters), so building a
// long text by many small appends does not copy it each time.
//
// Capacity is counted in characters; the room behind Length carries no
// meaning. The storage in bytes (two per character) must fit a signed
// 32-bit number, so a chunk or a growth beyond that is Error 6.
class GMR_EXPORT clsString : public Object {
public:
    static constexpr Guid ClassId = clsid::clsString;
    static constexpr const char *ProgId = "GMRLib.clsString";
    static constexpr std::int32_t kDefaultChunk = 262144;

    clsString();
    ~clsString() override;

    std::int32_t Length() const noexcept { return length_; }
    std::int32_t Capacity() const noexcept { return capacity_; }
    std::int32_t ChunkSize() const noexcept { return chunk_; }
    // Error 6 when twice n does not fit 32 bits; Error 5 for n below 1,
    // which would never make room.
    void setChunkSize(std::int32_t n);

    // The content; "" when empty.
    QString ResultString() const;
    // The content without a copy; valid until the next change.
    QStringView view() const noexcept;
    // Replaces the content; "" also gives the room back (capacity 0).
    void setInitString(QStringView s);

    void Append(QStringView sString)
    {
        // Inline for the common short append into existing room.
        const qsizetype n = sString.size();
        if (n > 2 || n > capacity_ - length_) {
            appendGrowing(sString);
            return;
        }
        char16_t *to = buffer_.get() + length_;
        if (n > 0)
            to[0] = sString.utf16()[0];
        if (n > 1)
            to[1] = sString.utf16()[1];
        length_ += static_cast<std::int32_t>(n);
    }
    void AppendByVal(QStringView sString);
    // Inserts before character Index (0-based); Index = Length appends.
    // Error 9 for Index outside 0..Length.
    void Insert(std::int32_t Index, QStringView sString);
    void InsertByVal(std::int32_t Index, QStringView sString);
    // Removes strLen characters from Index on (0-based). Error 9 when the
    // range does not lie within the content. Capacity stays.
    void Remove(std::int32_t Index, std::int32_t strLen);
    // 1-based position of StrToFind in the content from StartIndex on (1
    // when below 1), or 0. CompareMethod 0 compares codes exactly, 1
    // ignores case; anything else is Error 5.
    std::int32_t Find(QStringView StrToFind, std::int32_t StartIndex = 1, std::int32_t CompareMethod = 1) const;
    // Gives back spare room beyond one chunk.
    void MinimizeHeap();

private:
    struct FreeBlock {
        void operator()(char16_t *block) const noexcept;
    };

    // Grows the room in chunk steps until it holds `needed` characters.
    void growTo(std::int64_t needed)
    {
        if (needed > capacity_)
            grow(needed);
    }
    void grow(std::int64_t needed);
    void appendGrowing(QStringView sString);
    // Resizes the block to hold `characters`; Error 7 when memory runs out.
    GMR_LOCAL void reallocate(std::int64_t characters);

    // The first capacity_ characters are the room. The block behind it
    // grows geometrically and is resized in place where the allocator can,
    // so that chunk steps never copy the whole text each time.
    std::unique_ptr<char16_t[], FreeBlock> buffer_;
    std::int64_t allocated_ = 0;
    std::int32_t capacity_ = 0;
    std::int32_t length_ = 0;
    std::int32_t chunk_ = kDefaultChunk;
};

} // namespace gmr
