/*
 * Maps old font family names to installed substitutes once per process, builds QFonts sized in
 * pixels from point sizes, and compares family names while ignoring a trailing foundry tag in
 * brackets. installed() relies on that comparison to search the font database, and make() converts
 * sizes through pointsToPixels, so text size follows kDpi rather than the screen.
 */
#include <platform/Fonts.h>

#include <QFont>
#include <QFontDatabase>
#include <QStringList>

#include <algorithm>
#include <cmath>

namespace platform {

void Fonts::installSubstitutions()
{
    // Once, whichever thread draws text first (conversions and previews
    // draw on workers).
    static const bool installed = [] {
        // Each call adds substitutes that Qt tries, in order, when the named family is not
        // installed; the static initialiser keeps them from being added twice.
        QFont::insertSubstitutions(QStringLiteral("Courier New"), {QStringLiteral("Liberation Mono")});
        QFont::insertSubstitutions(QStringLiteral("MS Sans Serif"),
                                   {QStringLiteral("Liberation Sans"), QStringLiteral("DejaVu Sans")});
        QFont::insertSubstitutions(QStringLiteral("System"),
                                   {QStringLiteral("Liberation Sans"), QStringLiteral("DejaVu Sans")});
        QFont::insertSubstitutions(QStringLiteral("Fixedsys"), {QStringLiteral("DejaVu Sans Mono")});
        QFont::insertSubstitutions(QStringLiteral("SimSun"), {QStringLiteral("WenQuanYi Micro Hei")});
        // The same substitute for the family's name written in Chinese characters.
        QFont::insertSubstitutions(QString::fromUtf8("宋体"), {QStringLiteral("WenQuanYi Micro Hei")});
        return true;
    }();
    (void)installed;
}

// std::lround rounds half away from zero, so a product of 10.5 pixels becomes 11; negative points
// give negative pixels, which make() raises to 1.
int Fonts::pointsToPixels(double points) { return static_cast<int>(std::lround(points * kDpi / 72.0)); }

QFont Fonts::make(const QString &name, double points, bool bold, bool italic)
{
    QFont font(name);
    // Qt ignores pixel sizes below 1, so the size is never allowed to fall under 1.
    font.setPixelSize(std::max(1, pointsToPixels(points)));
    font.setBold(bold);
    font.setItalic(italic);
    return font;
}

QString Fonts::familyName(const QString &family)
{
    // Database entries may read "Family [Foundry]"; the tag is cut only when " [" is past the
    // first character and the name ends in "]", so "Sans [Foo]" gives "Sans" while "[Foo]" stays
    // whole.
    const qsizetype foundry = family.lastIndexOf(QLatin1String(" ["));
    if (foundry > 0 && family.endsWith(u']'))
        return family.left(foundry);
    return family;
}

bool Fonts::sameFamily(const QString &a, const QString &b)
{
    return familyName(a).compare(familyName(b), Qt::CaseInsensitive) == 0;
}

bool Fonts::installed(const QString &name)
{
    // Every installed family is scanned on each call; nothing is cached.
    const QStringList families = QFontDatabase::families();
    return std::any_of(families.cbegin(), families.cend(),
                       [&name](const QString &family) { return sameFamily(family, name); });
}

} // namespace platform
