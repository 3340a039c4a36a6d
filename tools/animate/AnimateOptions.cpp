/*
 * Reads the gmr-animate command line into AnimateOptions. declareOptions registers the option
 * table and the two positional arguments, and readCommandLine turns the parsed result into values.
 * Each reader in the anonymous namespace checks one option and throws BadValue with the finished
 * message when the value is bad. readCommandLine catches that and returns the message, or an empty
 * string on success. On failure, the caller's options are left as they were. Numbers are
 * range-checked and stored in the page settings as decimal text, colours are parsed as RRGGBB, and
 * toolInfo supplies the name, description and help epilogue.
 */
#include "AnimateOptions.h"

#include <animation/engine/AnimationDefaults.h>
#include <animation/engine/AnimationPageText.h>

#include "tools/common/ToolCommandLine.h"
#include "tools/common/ToolNames.h"
#include "tools/common/ToolValues.h"

#include <QCommandLineParser>
#include <QRegularExpression>

namespace animate {

namespace {

const QString kTool = QStringLiteral("gmr-animate");

// Carries a finished user-facing message out of any depth of reading, so the first bad value stops
// the whole read.
struct BadValue {
    QString message;
};

int wholeNumber(const QString &option, const QString &text, int low, int high)
{
    bool ok = false;
    // The text is trimmed, so " 12" is accepted. Empty, non-numeric or out-of-int text leaves ok
    // false. The bounds are inclusive: with 1 to 144, "200" gives "--size takes a whole number
    // from 1 to 144, not '200'". The message quotes the untrimmed text.
    const int value = text.trimmed().toInt(&ok);
    if (!ok || value < low || value > high)
        throw BadValue{
            QStringLiteral("--%1 takes a whole number from %2 to %3, not '%4'").arg(option).arg(low).arg(high).arg(text)};
    return value;
}

QString lineHeight(const QString &text)
{
    // The pattern needs digits, an optional fraction and then %, px or pt. For example, "1.5px"
    // and "10%" pass, while ".5px", "1.5em" and "1 px" are refused. The pattern is static, so it
    // is compiled once.
    static const QRegularExpression css(QStringLiteral("^[0-9]+(\\.[0-9]+)?(%|px|pt)$"));
    // "0" and "auto" in any letter case are both stored as "0". "0px" goes through the pattern and
    // is kept as written.
    if (text == u"0" || text.compare(u"auto", Qt::CaseInsensitive) == 0)
        return QStringLiteral("0");
    if (!css.match(text).hasMatch())
        throw BadValue{
            QStringLiteral("--line-height takes auto or a CSS length such as 1px, 1pt or 10%, not '%1'").arg(text)};
    return text;
}

QString grayChars(const QString &text)
{
    // CheckGrayChars returns an empty string for an acceptable set. Otherwise its message is
    // thrown as it is, with the bounds taken from AnimationDefaults.
    if (const QString error = tools::CheckGrayChars(text, animation::AnimationDefaults::kMinGrayChars,
                                                    animation::AnimationDefaults::kMaxGrayChars);
        !error.isEmpty())
        throw BadValue{error};
    return text;
}

void sameSize(const QString &text, AnimateOptions &o)
{
    // Besides what ParseCellSize refuses, a side below 1, such as "0x10", is refused here.
    const std::optional<QSize> size = tools::ParseCellSize(text, 9999);
    if (!size || size->width() < 1 || size->height() < 1)
        throw BadValue{QStringLiteral("--same-size takes WxH, each from 1 to 9999, not '%1'").arg(text)};
    o.sameWidth = size->width();
    o.sameHeight = size->height();
    // page.sameSize is the flag AnimateCommand::run reads to decide whether sameWidth and
    // sameHeight apply.
    o.page.sameSize = true;
}

const QList<QCommandLineOption> &options()
{
    // Built once. Entries with a value name take a value, and the rest are switches. "q" and
    // "quiet" are one option, so isSet("quiet") also sees -q.
    static const QList<QCommandLineOption> list{
        {QStringLiteral("gray-chars"),
         QStringLiteral("Gray set, darkest first, used as given (default: the Common set sorted by ink)."),
         QStringLiteral("CHARS")},
        {QStringLiteral("sort-gray"), QStringLiteral("Re-sort the gray set by measured ink first.")},
        {QStringLiteral("caption"), QStringLiteral("Page title (default \"Glyphmoor ASCII Animation\")."),
         QStringLiteral("TEXT")},
        {QStringLiteral("font"), QStringLiteral("Font of the text area (default \"Courier New\")."),
         QStringLiteral("NAME")},
        {QStringLiteral("size"), QStringLiteral("Font size in pixels, 1 to 144 (default 1)."), QStringLiteral("PX")},
        {QStringLiteral("bold"), QStringLiteral("Bold text.")},
        {QStringLiteral("italic"), QStringLiteral("Italic text.")},
        {QStringLiteral("line-height"), QStringLiteral("auto (default) or a CSS length such as 1px, 1pt or 10%."),
         QStringLiteral("LH")},
        {QStringLiteral("fore"), QStringLiteral("Text colour (default 000000)."), QStringLiteral("RRGGBB")},
        {QStringLiteral("back"), QStringLiteral("Text-area background (default FFFFFF)."), QStringLiteral("RRGGBB")},
        {QStringLiteral("page"), QStringLiteral("Page background (default 000000)."), QStringLiteral("RRGGBB")},
        {QStringLiteral("interval"), QStringLiteral("Milliseconds between frames, 0 to 10000 (default 200)."),
         QStringLiteral("MS")},
        {QStringLiteral("align"), QStringLiteral("center (default), left or right."), QStringLiteral("ALIGN")},
        {QStringLiteral("rows"), QStringLiteral("Text-area rows, 1 to 9999 (default 30)."), QStringLiteral("N")},
        {QStringLiteral("cols"), QStringLiteral("Text-area columns, 1 to 9999 (default 60)."), QStringLiteral("N")},
        {QStringLiteral("same-size"), QStringLiteral("Resample every frame to W x H pixels."), QStringLiteral("WxH")},
        {QStringLiteral("no-double-width"), QStringLiteral("One character per pixel instead of two.")},
        {{QStringLiteral("q"), QStringLiteral("quiet")}, QStringLiteral("No progress line.")},
    };
    return list;
}

void readColours(const QCommandLineParser &p, AnimateOptions &o)
{
    // Each option name is bound to the colour field it fills, so one loop reads all three. An
    // option that is not given leaves its field's default.
    const struct {
        const char *name;
        platform::Colour &into;
    } colours[] = {{"fore", o.page.foreColor}, {"back", o.page.backColor}, {"page", o.page.pageColor}};
    for (const auto &c : colours) {
        const QString name = QString::fromLatin1(c.name);
        if (!p.isSet(name))
            continue;
        const std::optional<int> value = tools::ParseColour(p.value(name));
        if (!value)
            throw BadValue{
                QStringLiteral("--%1 takes a colour as six hex digits RRGGBB, not '%2'").arg(name, p.value(name))};
        c.into = platform::Colour::fromBgr(*value);
    }
}

void readLook(const QCommandLineParser &p, AnimateOptions &o)
{
    animation::AnimationPageSettings &s = o.page;
    // The caption is assigned even when --caption is absent, from the empty value
    // QCommandLineParser returns for an unset option.
    s.caption = tools::TextArgument(p.value(QStringLiteral("caption")));
    s.fontName = p.isSet(QStringLiteral("font")) ? tools::TextArgument(p.value(QStringLiteral("font")))
                                                : QStringLiteral("Courier New");
    // The name goes into the page's style as it is.
    if (!animation::AnimationPageText::isSafeFontName(s.fontName))
        throw BadValue{QStringLiteral("--font cannot hold %1 or control characters")
                           .arg(animation::AnimationPageText::unsafeFontCharacters())};
    if (p.isSet(QStringLiteral("size")))
        s.fontSize = QString::number(wholeNumber(QStringLiteral("size"), p.value(QStringLiteral("size")), 1, 144));
    s.bold = p.isSet(QStringLiteral("bold"));
    s.italic = p.isSet(QStringLiteral("italic"));
    if (p.isSet(QStringLiteral("line-height")))
        s.lineHeight = lineHeight(p.value(QStringLiteral("line-height")));
    readColours(p, o);
    if (p.isSet(QStringLiteral("interval")))
        s.interval =
            QString::number(wholeNumber(QStringLiteral("interval"), p.value(QStringLiteral("interval")), 0, 10000));
    if (p.isSet(QStringLiteral("align"))) {
        // Lowercased before the check, so "Left" is accepted, while the error quotes the value as
        // typed.
        s.alignment = p.value(QStringLiteral("align")).toLower();
        if (!QStringList({QStringLiteral("center"), QStringLiteral("left"), QStringLiteral("right")})
                 .contains(s.alignment))
            throw BadValue{
                QStringLiteral("--align takes center, left or right, not '%1'").arg(p.value(QStringLiteral("align")))};
    }
    if (p.isSet(QStringLiteral("rows")))
        s.rows = QString::number(wholeNumber(QStringLiteral("rows"), p.value(QStringLiteral("rows")), 1, 9999));
    if (p.isSet(QStringLiteral("cols")))
        s.cols = QString::number(wholeNumber(QStringLiteral("cols"), p.value(QStringLiteral("cols")), 1, 9999));
    // Double width is on unless --no-double-width is given.
    s.doubleWidth = !p.isSet(QStringLiteral("no-double-width"));
}

AnimateOptions read(const QCommandLineParser &p)
{
    AnimateOptions o;
    const QStringList positional = p.positionalArguments();
    // The first positional argument is the output and the rest are pictures in frame order, so at
    // least two are needed.
    if (positional.size() < 2)
        throw BadValue{QStringLiteral("OUTPUT.html and at least one PICTURE are needed (see --help)")};
    o.output = positional.first();
    o.pictures = positional.mid(1);
    // The gray set is checked before --same-size and the page look, so when several values are
    // bad, the first in this order is the one reported.
    if (p.isSet(QStringLiteral("gray-chars")))
        o.grayChars = grayChars(p.value(QStringLiteral("gray-chars")));
    o.sortGray = p.isSet(QStringLiteral("sort-gray"));
    if (p.isSet(QStringLiteral("same-size")))
        sameSize(p.value(QStringLiteral("same-size")), o);
    o.quiet = p.isSet(QStringLiteral("quiet"));
    readLook(p, o);
    return o;
}

} // namespace

const tools::ToolInfo &toolInfo()
{
    static const tools::ToolInfo info{
        .name = kTool,
        .description = QStringLiteral("Makes one HTML page that plays the pictures as a character animation, "
                                      "one frame per picture (every frame of an animated GIF)."),
        .epilogue = QStringLiteral(
            "OUTPUT.html may be - for standard output, or a descriptor such as /dev/stdout or /dev/fd/3.\n"
            "A page whose frames' text would pass 256 MiB is refused before anything is written.\n\n"
            "Exit status: 0 on success; 1 on a bad option, an unreadable picture, an unwritable output or a "
            "page\ntoo large (no page is left behind then); 130 when interrupted; 141 when the reader of a "
            "pipe\nwent away.\n")};
    return info;
}

void declareOptions(QCommandLineParser &parser)
{
    parser.addOptions(options());
    parser.addPositionalArgument(QStringLiteral("OUTPUT.html"), QStringLiteral("The page to write."));
    parser.addPositionalArgument(QStringLiteral("PICTURE"),
                                 QStringLiteral("Pictures (JPG, BMP, GIF, ICO, PNG) in frame order."),
                                 QStringLiteral("PICTURE..."));
}

QString readCommandLine(const QCommandLineParser &parser, AnimateOptions &options)
{
    try {
        options = read(parser);
        return QString();
    } catch (const BadValue &bad) {
        return bad.message;
    }
}

} // namespace animate
