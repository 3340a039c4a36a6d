/*
 * Hands out the characters of each cell. setMode chooses between no text, a random pool and the
 * custom text, and next fills a CellPick with one or two indices into chars(). The custom text
 * lives in the shared CellTextState: it is reloaded when marked fresh and relearned when its
 * buffer changes. The state also carries the cursor that runs through the text from cell to cell,
 * and CellTextOk, which reports a blank text.
 */
#include "conversion/engine/CellTextSource.h"

#include <gmr/CharFun.h>
#include <gmr/Create.h>
#include <gmr/RandomCharPools.h>
#include <platform/Cp936.h>
#include <platform/Random.h>

#include <algorithm>
#include <cmath>

namespace conversion {

CellTextSource::CellTextSource(CellTextState &state, const QString &customText, bool doubleWidth)
    : state_(state), customText_(customText), doubleWidth_(doubleWidth)
{}

void CellTextSource::setMode(CharMode mode)
{
    kind_ = Kind::None;
    pool_.clear();
    if (mode == CharMode::User) {
        kind_ = Kind::User;
        return;
    }
    if (const gmr::RandomCharPool *pool = gmr::FindRandomCharPool(CharModeCode(mode))) {
        kind_ = Kind::Random;
        pool_ = QString::fromLatin1(pool->characters.data(), static_cast<qsizetype>(pool->characters.size()));
    }
}

QString CellTextSource::normalized(const QString &text)
{
    QString result = text;
    // An ideographic space becomes two ASCII blanks, keeping its two-column width, and each CRLF
    // becomes one blank.
    result.replace(QChar(0x3000), QStringLiteral("  "));
    result.replace(QStringLiteral("\r\n"), QStringLiteral(" "));
    return result;
}

QStringView CellTextSource::trimBlanks(QStringView text)
{
    qsizetype begin = 0;
    qsizetype end = text.size();
    // Only U+0020 is stripped; tabs and other whitespace stay.
    while (begin < end && text[begin] == u' ')
        ++begin;
    while (end > begin && text[end - 1] == u' ')
        --end;
    return text.sliced(begin, end - begin);
}

bool CellTextSource::pairsHalfWidth(const QString &customText)
{
    const QString text = trimBlanks(normalized(customText)).toString();
    // True when CharFun's CountChnNum finds any character in the normalized, trimmed text.
    return gmr::shared<gmr::CharFun>().CountChnNum(text) != 0;
}

QStringView CellTextSource::chars() const
{
    // The custom text is followed by the blank that fills out a cell whose
    // half-width character meets a full-width one.
    return kind_ == Kind::User ? QStringView(userChars_) : QStringView(pool_);
}

QString CellTextSource::text(const CellPick &pick) const
{
    const QStringView all = chars();
    QString result;
    for (int i = 0; i < pick.count; ++i)
        result.append(all[pick.index[i]]);
    return result;
}

int CellTextSource::columns(const CellPick &pick) const
{
    // One column per character, plus one more for each double-byte character of the custom text;
    // pool characters count one column each.
    int total = pick.count;
    if (kind_ == Kind::User)
        for (int i = 0; i < pick.count; ++i)
            total += wide_[static_cast<std::size_t>(pick.index[i])];
    return total;
}

qsizetype CellTextSource::draw() const
{
    const qsizetype n = pool_.size();
    // The uniform value is scaled by the pool size and floored; the min keeps the index below n
    // should the scaled value reach n.
    const auto index = static_cast<qsizetype>(std::floor(platform::Random::uniform() * static_cast<double>(n)));
    return std::min(index, n - 1);
}

void CellTextSource::next(CellPick &pick)
{
    // Set for every pick; only a blank custom text clears it again.
    state_.CellTextOk = true;
    switch (kind_) {
    case Kind::None:
        pick.count = 0;
        return;
    case Kind::Random:
        pick.index[0] = draw();
        pick.count = 1;
        if (doubleWidth_) {
            pick.index[1] = draw();
            pick.count = 2;
        }
        return;
    case Kind::User:
        nextUser(pick);
        return;
    }
}

void CellTextSource::loadCustomText()
{
    state_.CustomTextFresh = false;
    state_.CustomText = normalized(customText_);
    learnCustomText();
}

void CellTextSource::learnCustomText()
{
    const QString &text = state_.CustomText;
    learnedText_ = text.constData();
    blank_ = trimBlanks(text).isEmpty();
    // The appended blank sits at index n, the filler nextUser picks when a half-width character
    // meets a full-width one; wide_ keeps one flag per character of userChars_.
    userChars_ = text + QLatin1Char(' ');
    wide_.resize(static_cast<std::size_t>(userChars_.size()));
    for (qsizetype i = 0; i < userChars_.size(); ++i)
        wide_[static_cast<std::size_t>(i)] = platform::cp936::isDoubleByte(userChars_[i].unicode()) ? 1 : 0;
}

void CellTextSource::nextUser(CellPick &pick)
{
    pick.count = 0;
    if (state_.CustomTextFresh)
        loadCustomText();
    const QString &text = state_.CustomText;
    // Another buffer pointer, or a length that no longer fits wide_, means the state's text was
    // replaced behind this source.
    if (learnedText_ != text.constData() || wide_.size() != static_cast<std::size_t>(text.size()) + 1)
        learnCustomText();
    if (blank_) {
        state_.CellTextOk = false;
        return;
    }
    // The text is one endless stream: after its last character comes its
    // first again, also in the middle of a cell.
    const std::int64_t n = text.size();
    std::int64_t &cursor = state_.CustomCursor;
    // The cursor counts the characters consumed, 1-based, and wraps from n to 1: for "ab", cursor
    // 2 gives index 1, then 3 wraps to 1 and gives index 0.
    if (++cursor > n)
        cursor = 1;
    const auto first = static_cast<qsizetype>(cursor - 1);
    pick.index[0] = first;
    pick.count = 1;
    // A full-width character fills both columns alone; without double width or paired half-width
    // characters, each cell takes one character.
    if (wide_[static_cast<std::size_t>(first)] || !(doubleWidth_ || state_.PairHalfWidth))
        return;
    // Two columns: a second half-width character, or a blank when the next
    // one is full-width, which then begins the next cell.
    const std::int64_t second = cursor % n;
    // With "aW" (W double-byte, n = 2), cursor 1 picks "a", and second is 1, which is wide, so the
    // blank at index 2 fills the cell and the cursor stays at 1. The next call then starts with W.
    // With "ab", the pair is "ab" and the cursor moves to 2.
    pick.count = 2;
    if (wide_[static_cast<std::size_t>(second)]) {
        pick.index[1] = static_cast<qsizetype>(n);
        return;
    }
    pick.index[1] = static_cast<qsizetype>(second);
    cursor = second + 1;
}

} // namespace conversion
