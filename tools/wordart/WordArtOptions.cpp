/*
 * Turns a parsed gmr-wordart command line into the values of one run. ReadWordArtOptions runs the
 * style reader, then the character reader, then the text reader, and stops at the first non-empty
 * error text; fields after a failure keep their defaults. The order matters because the character
 * reader checks the effect that the style reader has just set. Texts come from the positional
 * arguments or, when there are none and standard input is not a terminal, from its non-blank
 * lines. Without --join they are merged into one text.
 */
#include "WordArtOptions.h"

#include "tools/common/ToolNames.h"
#include "tools/common/ToolValues.h"

#include <gmr/CharFun.h>
#include <gmr/Create.h>

#include <QByteArrayView>
#include <QCommandLineParser>
#include <QFile>

#include <unistd.h>

#include <cmath>

namespace wordart::tool {

namespace {

// readStyle casts the index found here straight to WordArtEffect, so this list must keep that
// enum's order.
const QStringList kEffects = {QStringLiteral("striking"), QStringLiteral("common"),  QStringLiteral("follow"),
                              QStringLiteral("cycle"),    QStringLiteral("up-down"), QStringLiteral("left-right")};

// Control characters would write tabs, line breaks or terminal escapes
// into the art.
bool isHalfWidthCharacter(const QString &text)
{
    // The text must be exactly one character as WordArtCharacters counts them, and QJChar must be
    // false for it. An empty text or two characters fail on the count.
    return WordArtCharacters(text).size() == 1 && !tools::HasControlCharacter(text) &&
           !gmr::shared<gmr::CharFun>().QJChar(text);
}

// The window's size bar: 4 to 72 points in half points.
std::optional<double> readPoints(const QString &text)
{
    // Blanks around the number are trimmed first. Only whole or half values pass: 10.5 doubled is
    // 21, which is its own floor, while 10.25 doubled is 20.5 and fails.
    bool ok = false;
    const double points = text.trimmed().toDouble(&ok);
    if (!ok || points < 4 || points > 72 || std::floor(points * 2) != points * 2)
        return std::nullopt;
    return points;
}

QString readCharacters(const QCommandLineParser &parser, WordArtOptions &o)
{
    // The same check runs for --fg and --bg through a pointer to each field. An option that is not
    // given keeps the field's default.
    for (const auto &[name, into] : {std::pair<const char *, QString *>{"fg", &o.foreground}, {"bg", &o.background}}) {
        if (!parser.isSet(QLatin1String(name)))
            continue;
        *into = tools::TextArgument(parser.value(QLatin1String(name)));
        if (!isHalfWidthCharacter(*into))
            return QStringLiteral("--%1 takes one half-width character (no control character), not '%2'")
                .arg(QLatin1String(name), *into);
    }
    // --cycle is read even when it is absent, which gives an empty string. Each of its characters
    // must pass the same test as --fg.
    o.cycleString = tools::TextArgument(parser.value(QStringLiteral("cycle")));
    for (const QString &ch : WordArtCharacters(o.cycleString))
        if (!isHalfWidthCharacter(ch))
            return QStringLiteral("--cycle takes half-width characters only, no control characters");
    // Only the cycle effect needs the string, which is why readStyle, the reader that sets the
    // effect, must run before this one.
    if (o.effect == WordArtEffect::Cycle && o.cycleString.isEmpty())
        return QStringLiteral("the cycle effect needs a non-empty --cycle string");
    return QString();
}

QString readStyle(const QCommandLineParser &parser, WordArtOptions &o)
{
    // A blank name trims to empty, and empty stands for the display font setting.
    o.fontName = tools::TextArgument(parser.value(QStringLiteral("font"))).trimmed();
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
        // Names match case-insensitively, so Up-Down finds index 4.
        const qsizetype effect = kEffects.indexOf(parser.value(QStringLiteral("effect")).toLower());
        if (effect < 0)
            return QStringLiteral("unknown effect '%1' (%2)")
                .arg(parser.value(QStringLiteral("effect")), kEffects.join(QStringLiteral(", ")));
        o.effect = static_cast<WordArtEffect>(effect);
    }
    return QString();
}

// Words piped in are refused past this, before they are drawn.
constexpr qint64 kMaxStandardInputBytes = qint64(16) << 20;

// The lines of standard input, as if each were one TEXT: "" when there are
// none, or why they cannot be read.
QString readStandardInput(QStringList &lines)
{
    QFile in;
    if (!in.open(stdin, QIODevice::ReadOnly))
        return QStringLiteral("cannot read standard input");
    // One byte past the limit is asked for, so exactly 16 MiB passes while any longer input is
    // told apart without reading all of it.
    const QByteArray bytes = in.read(kMaxStandardInputBytes + 1);
    if (bytes.size() > kMaxStandardInputBytes)
        return QStringLiteral("the words on standard input pass %1 MiB").arg(kMaxStandardInputBytes >> 20);
    // The whole input is checked before any line is kept, so one bad byte refuses all of it.
    if (!QByteArrayView(bytes).isValidUtf8())
        return QStringLiteral("the words on standard input are not valid UTF-8");
    // Lines are split on LF and a trailing CR is dropped, so CR LF input gives the same texts. For
    // example, "hi\r\n\n" yields only "hi". Spaces around words on a kept line stay.
    for (QString line : QString::fromUtf8(bytes).split(u'\n')) {
        if (line.endsWith(u'\r'))
            line.chop(1);
        // Blank lines hold no words.
        if (!line.trimmed().isEmpty())
            lines.append(line);
    }
    return QString();
}

QString readTexts(const QCommandLineParser &parser, WordArtOptions &o)
{
    for (const QString &text : parser.positionalArguments())
        o.texts.append(tools::TextArgument(text));
    // As word-art tools do: with no TEXT, the words come from a pipe or
    // file, never from a terminal that would wait unseen.
    if (o.texts.isEmpty() && !::isatty(STDIN_FILENO))
        if (const QString error = readStandardInput(o.texts); !error.isEmpty())
            return error;
    // This is reached when no TEXT was given on a terminal, and also when piped input held only
    // blank lines.
    if (o.texts.isEmpty())
        return QStringLiteral("no words given; try --help");
    // Only a command-line TEXT can be empty here, because blank piped lines were already dropped.
    for (const QString &text : o.texts)
        if (text.isEmpty())
            return QStringLiteral("TEXT arguments must not be empty");
    o.joinTexts = parser.isSet(QStringLiteral("join"));
    if (o.joinTexts) {
        // The mode matches case-insensitively. Without --join, joint keeps its default, Vertical.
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
    // An explicit empty --output is refused rather than taken as standard output. "-" is the way
    // to ask for standard output.
    if (parser.isSet(QStringLiteral("output")) && o.output.isEmpty())
        return QStringLiteral("--output needs a file name (- for standard output)");
    return QString();
}

} // namespace

void AddWordArtOptions(QCommandLineParser &parser)
{
    // Every option except bold, italic and crlf takes a value. The defaults named in these help
    // texts are held by WordArtOptions.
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
    parser.addPositionalArgument(QStringLiteral("TEXT"),
                                 QStringLiteral("The words to draw. None: each line of standard input (UTF-8) is "
                                                "one TEXT, unless it is a terminal."),
                                 QStringLiteral("[TEXT...]"));
}

const tools::ToolInfo &WordArtToolInfo()
{
    // This is built once, on the first call. The description embeds kWordArtMaxCells, so the help
    // states the same limit at which composing the art fails.
    static const tools::ToolInfo info{
        .name = QStringLiteral("gmr-wordart"),
        .description = QStringLiteral("Draws the words in a font and prints them large in characters (UTF-8).\n"
                                      "Art of more than %1 characters (its width times its height in pixels) is "
                                      "refused.")
                           .arg(kWordArtMaxCells),
        .moreUsage = {QStringLiteral("[options] < WORDS.txt")},
        .epilogue = QStringLiteral("FILE may also be a descriptor such as /dev/stdout or /dev/fd/3.\n\n"
                                   "Exit status: 0 on success; 1 on a bad option, words that cannot be drawn or an "
                                   "unwritable output;\n130 when interrupted; 141 when the reader of a pipe went "
                                   "away.\n")};
    return info;
}

QString ReadWordArtOptions(const QCommandLineParser &parser, WordArtOptions &o)
{
    QString error = readStyle(parser, o);
    if (error.isEmpty())
        error = readCharacters(parser, o);
    if (error.isEmpty())
        error = readTexts(parser, o);
    return error;
}

} // namespace wordart::tool
