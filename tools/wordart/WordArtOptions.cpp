#include "WordArtOptions.h"

#include "tools/common/ToolValues.h"

#include <gmr/CharFun.h>
#include <gmr/Create.h>

#include <QCommandLineParser>

#include <cmath>

namespace wordart::tool {

namespace {

const QStringList kEffects = {QStringLiteral("striking"), QStringLiteral("common"),  QStringLiteral("follow"),
                              QStringLiteral("cycle"),    QStringLiteral("up-down"), QStringLiteral("left-right")};

// Control characters would write tabs, line breaks or terminal escapes
// into the art.
bool isHalfWidthCharacter(const QString &text)
{
    return WordArtCharacters(text).size() == 1 && !tools::HasControlCharacter(text) &&
           !gmr::shared<gmr::CharFun>().QJChar(text);
}

// The window's size bar: 4 to 72 points in half points.
std::optional<double> readPoints(const QString &text)
{
    bool ok = false;
    const double points = text.trimmed().toDouble(&ok);
    if (!ok || points < 4 || points > 72 || std::floor(points * 2) != points * 2)
        return std::nullopt;
    return points;
}

QString readCharacters(const QCommandLineParser &parser, WordArtOptions &o)
{
    for (const auto &[name, into] : {std::pair<const char *, QString *>{"fg", &o.foreground}, {"bg", &o.background}}) {
        if (!parser.isSet(QLatin1String(name)))
            continue;
        *into = parser.value(QLatin1String(name));
        if (!isHalfWidthCharacter(*into))
            return QStringLiteral("--%1 takes one half-width character (no control character), not '%2'")
                .arg(QLatin1String(name), *into);
    }
    o.cycleString = parser.value(QStringLiteral("cycle"));
    for (const QString &ch : WordArtCharacters(o.cycleString))
        if (!isHalfWidthCharacter(ch))
            return QStringLiteral("--cycle takes half-width characters only, no control characters");
    if (o.effect == WordArtEffect::Cycle && o.cycleString.isEmpty())
        return QStringLiteral("the cycle effect needs a non-empty --cycle string");
    return QString();
}

QString readStyle(const QCommandLineParser &parser, WordArtOptions &o)
{
    o.fontName = parser.value(QStringLiteral("font")).trimmed();
    if (parser.isSet(QStringLiteral("size"))) {
        const std::optional<double> points = readPoints(parser.value(QStringLiteral("size")));
        if (!points)
            return QStringLiteral("--size takes 4 to 72 points in steps of 0.5, not '%1'")
                .arg(parser.value(QStringLiteral("size")));
        o.points = *points;
    }
    o.bold = parser.isSet(QStringLiteral("bold"));
    o.italic = parser.isSet(QStringLiteral("italic"));
    if (parser.isSet(QStringLiteral("effect"))) {
        const qsizetype effect = kEffects.indexOf(parser.value(QStringLiteral("effect")).toLower());
        if (effect < 0)
            return QStringLiteral("unknown effect '%1' (%2)")
                .arg(parser.value(QStringLiteral("effect")), kEffects.join(QStringLiteral(", ")));
        o.effect = static_cast<WordArtEffect>(effect);
    }
    return QString();
}

QString readTexts(const QCommandLineParser &parser, WordArtOptions &o)
{
    o.texts = parser.positionalArguments();
    if (o.texts.isEmpty())
        return QStringLiteral("no words given; try --help");
    for (const QString &text : o.texts)
        if (text.isEmpty())
            return QStringLiteral("TEXT arguments must not be empty");
    o.joinTexts = parser.isSet(QStringLiteral("join"));
    if (o.joinTexts) {
        const QString mode = parser.value(QStringLiteral("join")).toLower();
        if (mode != u"horizontal" && mode != u"vertical")
            return QStringLiteral("--join takes horizontal or vertical, not '%1'")
                .arg(parser.value(QStringLiteral("join")));
        o.joint = mode == u"horizontal" ? JointMode::Horizontal : JointMode::Vertical;
    } else {
        // Like words typed into the window's box: one line, one blank apart.
        o.texts = QStringList{o.texts.join(u' ')};
    }
    o.crlf = parser.isSet(QStringLiteral("crlf"));
    o.output = parser.value(QStringLiteral("output"));
    return QString();
}

} // namespace

void AddWordArtOptions(QCommandLineParser &parser)
{
    parser.addOptions({
        {QStringLiteral("font"), QStringLiteral("Font to draw the words in (default: the display font setting)."),
         QStringLiteral("NAME")},
        {QStringLiteral("size"), QStringLiteral("Font size in points, 4 to 72 in halves (default 10.5)."),
         QStringLiteral("POINTS")},
        {QStringLiteral("bold"), QStringLiteral("Bold font.")},
        {QStringLiteral("italic"), QStringLiteral("Italic font.")},
        {QStringLiteral("effect"),
         QStringLiteral("striking, common, follow, cycle, up-down or left-right (default striking)."),
         QStringLiteral("NAME")},
        {QStringLiteral("fg"), QStringLiteral("Character for ink (default *)."), QStringLiteral("C")},
        {QStringLiteral("bg"), QStringLiteral("Background character of common, up-down, left-right (default #)."),
         QStringLiteral("C")},
        {QStringLiteral("cycle"), QStringLiteral("Half-width characters the cycle effect uses in turn."),
         QStringLiteral("STRING")},
        {QStringLiteral("join"),
         QStringLiteral("Make each TEXT its own art and join them horizontal or vertical (default: all words in "
                        "one line)."),
         QStringLiteral("MODE")},
        {QStringLiteral("crlf"), QStringLiteral("End printed rows with CR LF instead of LF.")},
        {QStringLiteral("output"),
         QStringLiteral("Write the art to FILE in code page 936 with CR LF (- prints it as without --output)."),
         QStringLiteral("FILE")},
    });
    parser.addPositionalArgument(QStringLiteral("TEXT"), QStringLiteral("The words to draw."),
                                 QStringLiteral("TEXT..."));
}

std::optional<WordArtOptions> ReadWordArtOptions(const QCommandLineParser &parser, QString &error)
{
    WordArtOptions o;
    error = readStyle(parser, o);
    if (error.isEmpty())
        error = readCharacters(parser, o);
    if (error.isEmpty())
        error = readTexts(parser, o);
    if (!error.isEmpty())
        return std::nullopt;
    return o;
}

} // namespace wordart::tool
