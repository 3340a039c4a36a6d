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
    result.replace(QChar(0x3000), QStringLiteral("  "));
    result.replace(QStringLiteral("\r\n"), QStringLiteral(" "));
    return result;
}

QStringView CellTextSource::trimBlanks(QStringView text)
{
    qsizetype begin = 0;
    qsizetype end = text.size();
    while (begin < end && text[begin] == u' ')
        ++begin;
    while (end > begin && text[end - 1] == u' ')
        --end;
    return text.sliced(begin, end - begin);
}

bool CellTextSource::pairsHalfWidth(const QString &customText)
{
    const QString text = trimBlanks(normalized(customText)).toString();
    return gmr::shared<gmr::CharFun>().CountChnNum(text) != 0;
}

QStringView CellTextSource::chars() const
{
    return kind_ == Kind::User ? QStringView(state_.CustomText) : QStringView(pool_);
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
    int total = pick.count;
    if (kind_ == Kind::User)
        for (int i = 0; i < pick.count; ++i)
            total += wide_[static_cast<std::size_t>(pick.index[i])];
    return total;
}

qsizetype CellTextSource::draw() const
{
    const qsizetype n = pool_.size();
    const auto index = static_cast<qsizetype>(std::floor(platform::Random::uniform() * static_cast<double>(n)));
    return std::min(index, n - 1);
}

void CellTextSource::next(CellPick &pick)
{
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
    wide_.resize(static_cast<std::size_t>(text.size()));
    for (qsizetype i = 0; i < text.size(); ++i)
        wide_[static_cast<std::size_t>(i)] = platform::cp936::isDoubleByte(text[i].unicode()) ? 1 : 0;
}

void CellTextSource::nextUser(CellPick &pick)
{
    pick.count = 0;
    if (state_.CustomTextFresh)
        loadCustomText();
    const QString &text = state_.CustomText;
    if (learnedText_ != text.constData() || wide_.size() != static_cast<std::size_t>(text.size()))
        learnCustomText();
    if (blank_) {
        state_.CellTextOk = false;
        return;
    }
    const std::int64_t n = text.size();
    std::int64_t &cursor = state_.CustomCursor;
    if (++cursor > n)
        cursor = 1;
    pick.index[0] = static_cast<qsizetype>(cursor - 1);
    pick.count = 1;
    if (wide_[static_cast<std::size_t>(cursor - 1)] || !(doubleWidth_ || state_.PairHalfWidth))
        return;
    // A pair: the next character joins this one, whatever its width.
    ++cursor;
    if (cursor <= n) {
        pick.index[1] = static_cast<qsizetype>(cursor - 1);
        pick.count = 2;
    }
    if (cursor % n == 0)
        cursor = 0;
}

} // namespace conversion
