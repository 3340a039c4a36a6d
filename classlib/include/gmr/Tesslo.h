#pragma once

#include <gmr/ClassIds.h>
#include <gmr/Component.h>
#include <gmr/Export.h>
#include <gmr/ImgColor.h>

#include <QChar>
#include <QString>
#include <cstdint>
#include <memory>

namespace gmr {

// Turns picture data into output text: colours into hex digits, HTML font
// elements and RTF colour-table entries, gray levels into characters of a
// gray character set, and random character modes into random characters.
class GMR_EXPORT Tesslo : public Object {
public:
    static constexpr Guid ClassId = clsid::Tesslo;
    static constexpr const char *ProgId = "GMRLib.Tesslo";

    Tesslo();
    ~Tesslo() override;

    // Six upper-case hex digits red, green, blue; no "#".
    QString GetRGBStr(std::int32_t vColor);
    // <font color=vC>vLetter</font>, with every "<" of vLetter as "&lt;".
    QString GetHtml(const QString &vC, const QString &vLetter) const;
    // "\redR\greenG\blueB;" for a colour given as decimal digits. Surrounding
    // blanks and a sign are accepted; anything else that is not a whole
    // number is Error 5, a number beyond 32 bits Error 6. vLetter is unused.
    QString GetRtf(const QString &vColor, const QString &vLetter);
    // The character of grayCharSet (darkest first) for gray level vGray.
    // Returned as a QChar so the per-pixel lookup allocates nothing.
    // Empty set: Error 11; a level that maps outside the set: Error 9.
    QChar GetRelationChar(const QString &grayCharSet, std::int32_t vGray) const;
    // One random character of the pool that style names ("rn", "rl", "rll",
    // "rlu", "bn", "hn", any case), two when doubleWidth; "" for any other
    // style.
    QString GetChangedChar(const QString &style, bool doubleWidth = false) const;

private:
    GMR_LOCAL ImgColor &color();

    // Made the first time a colour is split.
    std::unique_ptr<ImgColor> color_;
};

} // namespace gmr
