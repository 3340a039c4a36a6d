/*
 * Reads the gmr-convert command line into a ConvertOptions in three passes: readOptions takes each
 * option's value and rejects malformed ones, readArguments places INPUT and OUTPUT by whether
 * --output-dir was given, and complete fills in the defaults of the chosen format and rejects
 * options that do not fit it. readCommandLine runs them in that order and stops at the first error
 * message. The option table is one function-local static, so declareOptions registers the same
 * options that readOptions later reads. batchOutputPath names each output of a --output-dir run.
 */
#include "ConvertOptions.h"

#include "conversion/engine/ConversionDefaults.h"
#include "conversion/engine/ShapeSymbols.h"
#include "tools/common/ToolNames.h"
#include "tools/common/ToolValues.h"


#include <QCommandLineOption>
#include <QDir>
#include <QFileInfo>
#include <QRegularExpression>

namespace convert {

namespace {

// The largest side --size-cells accepts; --width and --height accept up to twice this, 16384
// columns or rows.
constexpr int kMaxCellsPerSide = 8192;

using conversion::ArtFormat;

// The format an OUTPUT path implies when --format is not given: "-" and any ".ans" suffix (in any
// case) give terminal text. Any other suffix goes through ParseArtFormat. A suffix that parses as
// the terminal format by its format name still gives Html, so only ".ans" means terminal text.
ArtFormat formatFromExtension(const QString &path)
{
    // Standard output is most often a terminal, or a pager such as less -R.
    if (path == u"-")
        return ArtFormat::Ansi;
    // The suffix after the last dot, so "art.tar.rtf" gives "rtf"; a name with no dot gives an
    // empty suffix and so Html.
    const QString suffix = QFileInfo(path).suffix();
    if (suffix.compare(u"ans", Qt::CaseInsensitive) == 0)
        return ArtFormat::Ansi;
    const std::optional<ArtFormat> format = conversion::ParseArtFormat(suffix);
    // Every format but terminal text is named by its extension.
    return format && *format != ArtFormat::Ansi ? *format : ArtFormat::Html;
}

// The extension of batch outputs, matched to formatFromExtension: Ansi is written as ".ans", and
// every other format as its lower-cased name.
QString extensionOf(ArtFormat format)
{
    return format == ArtFormat::Ansi ? QStringLiteral("ans") : conversion::ArtFormatName(format).toLower();
}

// A number with an optional fraction and a unit of %, px or pt: "60%" and "7.5pt" match; "9",
// ".5px", "-1px", "9 px" and "9em" do not.
bool isCssLength(const QString &text)
{
    static const QRegularExpression pattern(QStringLiteral("^[0-9]+(\\.[0-9]+)?(%|px|pt)$"));
    return pattern.match(text).hasMatch();
}

// Checks o.size against the format's rules: HTML with --css takes a CSS length; HTML without it
// takes a signed or unsigned font size 1 to 7 ("-1", "+3" and "7" pass, "0" and "-10" fail); every
// other format takes points from 1 to 144.
QString checkSize(const ConvertOptions &o)
{
    if (o.is(ArtFormat::Html)) {
        if (o.css)
            return isCssLength(o.size) ? QString()
                                       : QStringLiteral("--size with --css must be a CSS size such as 60%, 9px or 7pt");
        static const QRegularExpression htmlSize(QStringLiteral("^[+-]?[1-7]$"));
        return htmlSize.match(o.size).hasMatch()
                   ? QString()
                   : QStringLiteral("--size for html must be an HTML font size such as -1 or -2 (or use --css)");
    }
    // The size was trimmed in readOptions, so " 9 " arrives as "9"; "0.5" and "200" fail the
    // range, and text that is no number fails ok.
    bool ok = false;
    const double points = o.size.toDouble(&ok);
    return ok && points >= 1 && points <= 144 ? QString()
                                              : QStringLiteral("--size must be a number of points from 1 to 144");
}

// The style whose defaults a format takes: PNG is BMP in another file.
QString styleOf(ArtFormat format) { return conversion::ArtFormatName(format == ArtFormat::Png ? ArtFormat::Bmp : format); }

// Shape matching: --mode shape, or gray mode given --symbols (shapes in the
// one character colour on the page colour, as TXT always is).
QString completeShape(ConvertOptions &o)
{
    // Decides whether cells are matched by shape. It runs after complete has set o.format, since
    // the defaults and the TXT check below depend on it.
    const bool shapeMode = o.mode == conversion::CharMode::Shape;
    // Gray mode with --symbols is allowed and becomes shape matching below; o.gray stays set,
    // which is why complete's later "gray && !shape" test leaves the mode alone.
    if (o.symbols && !shapeMode && !o.gray)
        return QStringLiteral("--symbols is for --mode shape or gray");
    // Either --mode shape or gray with --symbols turns shape on. Neither means no shape, and the
    // symbols stay as given (they can only be empty here).
    o.shape = shapeMode || o.symbols;
    if (!o.shape)
        return QString();
    // The mode becomes Shape even when gray was chosen, so the converter sees one mode for both
    // routes.
    o.mode = conversion::CharMode::Shape;
    // Defaults are blocks for terminal text and ASCII for every other format.
    if (!o.symbols)
        o.symbols = o.is(ArtFormat::Ansi) ? conversion::ShapeSymbols::Blocks : conversion::ShapeSymbols::Ascii;
    // Checked after the default is filled in, so TXT with no --symbols gets ASCII and never fails
    // here; TXT with blocks, braille or all needs --encoding utf-8.
    if (o.is(ArtFormat::Txt) && *o.symbols != conversion::ShapeSymbols::Ascii && !o.utf8)
        return QStringLiteral("--symbols %1 in txt needs --encoding utf-8 (code page 936 has no such symbols)")
            .arg(conversion::ShapeSymbolsName(*o.symbols));
    return QString();
}

// Fills in what the window would choose for the style, then checks values
// that depend on it.
QString complete(ConvertOptions &o)
{
    // The format is settled first because every later step tests it. In single mode readArguments
    // has already set o.output, so "gmr-convert photo.jpg" (output "-") gives Ansi, and "photo.jpg
    // art.png" gives Png.
    if (!o.format)
        o.format = o.batch() ? ArtFormat::Html : formatFromExtension(o.output);
    // An error from the shape step ends completion before any default is filled in.
    if (const QString e = completeShape(o); !e.isEmpty())
        return e;
    // The window runs TXT in gray-chars mode whatever the mode list said.
    if (o.is(ArtFormat::Txt))
        o.gray = true;
    // Plain gray mode carries no character mode. Since TXT is forced to gray just above, TXT with
    // --mode user ends with mode None, while TXT in shape mode keeps Shape.
    if (o.gray && !o.shape)
        o.mode = conversion::CharMode::None;
    // The style is taken from the final format; PNG reads BMP's defaults.
    const QString style = styleOf(*o.format);
    // Checked before the size default, so the "60%" default is only ever given to HTML.
    if (o.css && !o.is(ArtFormat::Html))
        return QStringLiteral("--css is for html");
    // A size left empty by readOptions takes the style's default; checkSize below then checks the
    // default as well as a given size.
    if (o.size.isEmpty())
        // The window's CSS sizes start at 60%.
        o.size = o.css ? QStringLiteral("60%") : conversion::ConversionDefaults::fontSize(style);
    // Filled only when --align was not given; the style's default alignment text is parsed like
    // the option.
    if (!o.align)
        o.align = conversion::ParseArtAlignment(conversion::ConversionDefaults::alignment(style));
    // Terminal text is one column per cell, as terminal tools write it.
    if (!o.doubleWidth)
        o.doubleWidth = !o.is(ArtFormat::Ansi) && conversion::ConversionDefaults::doubleWidth(style);
    // Runs after the size default is in place, so every format leaves with a checked size.
    if (const QString e = checkSize(o); !e.isEmpty())
        return e;
    // Only the exact text "0" means automatic; "0px" passes as a CSS length, while "0.0" and "00"
    // fail.
    if (o.lineHeight != u"0" && !isCssLength(o.lineHeight))
        return QStringLiteral("--line-height must be 0 or a CSS length such as 1px, 1pt or 10%");
    // The checks below need the final format, so they run last: --colors only for ansi,
    // --all-frames only for ansi and txt, and --encoding utf-8 for html, txt and ansi.
    if (o.colors && !o.is(ArtFormat::Ansi))
        return QStringLiteral("--colors is for ansi");
    if (o.allFrames && !o.is(ArtFormat::Ansi) && !o.is(ArtFormat::Txt))
        return QStringLiteral("--all-frames is for ansi and txt");
    if (o.utf8 && !o.is(ArtFormat::Html) && !o.is(ArtFormat::Txt) && !o.is(ArtFormat::Ansi))
        return QStringLiteral("--encoding utf-8 is for html and txt (ansi is always UTF-8)");
    return QString();
}

// One QCommandLineOption per flag, with its help text. A field missing from addTo is never
// recognised on the command line.
struct Options {
    QCommandLineOption format{QStringLiteral("format"),
                              QStringLiteral("Output format: html, rtf, txt, bmp, png or ansi (colour terminal "
                                             "text). Default: from OUTPUT's extension (.rtf .txt .bmp .png .ans), "
                                             "ansi for -, else html."),
                              QStringLiteral("FORMAT")};
    // -s is the short name; the value is parsed by ParseCellSize in readOptions.
    QCommandLineOption sizeCells{{QStringLiteral("s"), QStringLiteral("size-cells")},
                                 QStringLiteral("Scale the picture to W x H cells first; a side of 0 keeps the "
                                                "proportions. Default: one cell per pixel."),
                                 QStringLiteral("WxH")};
    QCommandLineOption width{QStringLiteral("width"),
                             QStringLiteral("Art N columns wide, as a terminal counts them; the height follows the "
                                            "picture. A doubled cell (and a cell of a custom text with full-width "
                                            "characters) takes two columns, so an odd N gives N - 1."),
                             QStringLiteral("N")};
    QCommandLineOption height{QStringLiteral("height"),
                              QStringLiteral("Art N rows high; the width follows the picture. With --width: the "
                                             "largest art within both that keeps the proportions. Default: fit "
                                             "the terminal or pipe (see below)."),
                              QStringLiteral("N")};
    // -d is the short name. A non-empty value switches readArguments to batch mode.
    QCommandLineOption outputDir{{QStringLiteral("d"), QStringLiteral("output-dir")},
                                 QStringLiteral("Convert every INPUT into DIR, each output named after its picture "
                                                "with the format's extension."),
                                 QStringLiteral("DIR")};
    QCommandLineOption mode{QStringLiteral("mode"),
                            QStringLiteral("Characters: gray (gray set, one colour), user (custom text), rl, rll, "
                                           "rlu (random letters: all, lower, upper case), rn, bn, hn (random "
                                           "decimal, binary, hex digits), shape (the symbol and the ink and paper "
                                           "colours that best match each cell's patch of the picture). Default "
                                           "user; txt is always gray."),
                            QStringLiteral("MODE")};
    QCommandLineOption symbols{QStringLiteral("symbols"),
                               QStringLiteral("Symbols of the shape mode (and of gray mode when given): ascii, "
                                              "blocks, braille or all. Default blocks for ansi, ascii otherwise."),
                               QStringLiteral("SET")};
    QCommandLineOption text{QStringLiteral("text"), QStringLiteral("Custom text (default \"VANTREL\")."),
                            QStringLiteral("TEXT")};
    QCommandLineOption textFile{QStringLiteral("text-file"),
                                QStringLiteral("Custom text from a file (UTF-8 or code page 936)."),
                                QStringLiteral("FILE")};
    QCommandLineOption grayChars{QStringLiteral("gray-chars"),
                                 QStringLiteral("Gray set, darkest first, used as given. Default: the Image "
                                                "Conversion window's set, sorted by ink."),
                                 QStringLiteral("CHARS")};
    QCommandLineOption sortGray{QStringLiteral("sort-gray"),
                                QStringLiteral("Sort the gray set by the ink of each character first.")};
    QCommandLineOption font{QStringLiteral("font"),
                            QStringLiteral("Font of the art (default \"Courier New\"; \"\" writes no font element)."),
                            QStringLiteral("NAME")};
    QCommandLineOption size{QStringLiteral("size"),
                            QStringLiteral("Font size. html: -1, -2 ... or a CSS size with --css; rtf, txt, bmp, "
                                           "png: points. Defaults: html -1, txt 9, others 2."),
                            QStringLiteral("SIZE")};
    QCommandLineOption css{QStringLiteral("css"),
                           QStringLiteral("html: SIZE is a CSS size (60%, 9px, 7pt); 60% when no --size.")};
    QCommandLineOption lineHeight{QStringLiteral("line-height"),
                                  QStringLiteral("html: 0 (default) for automatic, else a CSS length."),
                                  QStringLiteral("LH")};
    QCommandLineOption align{QStringLiteral("align"),
                             QStringLiteral("center, left or right (default center for html, left otherwise)."),
                             QStringLiteral("ALIGN")};
    QCommandLineOption bg{QStringLiteral("bg"), QStringLiteral("Page background (default 000000)."),
                          QStringLiteral("RRGGBB")};
    QCommandLineOption fg{QStringLiteral("fg"),
                          QStringLiteral("Colour of the gray-mode characters (default: white or black, "
                                         "whichever shows on the page; black in rtf)."),
                          QStringLiteral("RRGGBB")};
    QCommandLineOption caption{QStringLiteral("caption"), QStringLiteral("Page title (html)."), QStringLiteral("TEXT")};
    // With --no-double-width below; readOptions lets --no-double-width win when both are given,
    // and neither leaves the choice to the style default in complete.
    QCommandLineOption doubleWidth{QStringLiteral("double-width"),
                                   QStringLiteral("Two columns per cell (default, except ansi, bmp and png).")};
    QCommandLineOption noDoubleWidth{QStringLiteral("no-double-width"), QStringLiteral("One column per cell.")};
    QCommandLineOption bold{QStringLiteral("bold"), QStringLiteral("Bold characters.")};
    QCommandLineOption italic{QStringLiteral("italic"), QStringLiteral("Italic characters.")};
    QCommandLineOption encoding{QStringLiteral("encoding"),
                                QStringLiteral("html and txt: cp936 (default, as the window writes) or utf-8."),
                                QStringLiteral("NAME")};
    // -q is the short name.
    QCommandLineOption quiet{{QStringLiteral("q"), QStringLiteral("quiet")}, QStringLiteral("No progress on stderr.")};
    QCommandLineOption colors{QStringLiteral("colors"),
                              QStringLiteral("ansi: truecolor, 256, 16, 8 or none (also 2, mono). Default into a "
                                             "terminal: what it says it shows (NO_COLOR or TERM=dumb: none; "
                                             "COLORTERM=truecolor or 24bit: truecolor; TERM with 256color: 256; "
                                             "other terminals: 16); into a pipe or file: truecolor."),
                              QStringLiteral("DEPTH")};
    QCommandLineOption animate{QStringLiteral("animate"),
                               QStringLiteral("on (default) plays an animated GIF in a terminal; off shows its "
                                              "first frame."),
                               QStringLiteral("on|off")};
    QCommandLineOption loops{QStringLiteral("loops"),
                             QStringLiteral("Play the animation N times (default: as the GIF says; Ctrl+C ends it)."),
                             QStringLiteral("N")};
    QCommandLineOption duration{QStringLiteral("duration"),
                                QStringLiteral("End the animation after S seconds."), QStringLiteral("S")};
    QCommandLineOption allFrames{QStringLiteral("all-frames"),
                                 QStringLiteral("ansi and txt into a pipe or file: every frame of an animated GIF, "
                                                "one after another (default: the first only).")};

    // Registers every field at once; the order here is the order QCommandLineParser lists them in
    // --help.
    void addTo(QCommandLineParser &parser) const
    {
        parser.addOptions({format,     sizeCells, width,     height,   outputDir, mode,        symbols,
                           text,       textFile,  grayChars, sortGray, font,      size,        css,
                           lineHeight, align,     bg,        fg,       caption,   doubleWidth, noDoubleWidth,
                           bold,       italic,    encoding,  quiet,    colors,    animate,     loops,
                           duration,   allFrames});
    }
};

// Built once on first use and shared by declareOptions and readCommandLine; C++ makes the first
// initialisation of a function-local static happen only once.
const Options &options()
{
    static const Options opt;
    return opt;
}

} // namespace

// Name, summary, usage and long help of the tool, built once and returned by reference for the
// life of the program.
const tools::ToolInfo &toolInfo()
{
    static const tools::ToolInfo info{
        QStringLiteral("gmr-convert"),
        QStringLiteral("Turns pictures (JPG, BMP, GIF, ICO, PNG) into character art: HTML, RTF, plain text,\n"
                       "a BMP or PNG picture, or colour text for the terminal."),
        {QStringLiteral("[options] INPUT... --output-dir DIR")},
        QStringLiteral("INPUT - reads the picture from standard input; OUTPUT - writes to standard output, as do\n"
                       "/dev/stdout and /dev/fd/N into their descriptor; no OUTPUT is - as terminal text (ansi).\n"
                       "A file named -x goes after --.\n"
                       "Into a terminal with no size given, the art fits the terminal (its size, else COLUMNS\n"
                       "and LINES, else 80x24; the last line stays free); into a pipe, every format fits COLUMNS\n"
                       "and LINES when set, else 80 columns. A picture smaller than that is not enlarged.\n"
                       "Files named as OUTPUT and --output-dir keep one cell per pixel. --size-cells, --width\n"
                       "and --height decide where given.\n"
                       "Terminal colours: --colors, else what the terminal says (NO_COLOR, TERM, COLORTERM);\n"
                       "into a pipe or file, 24-bit colour.\n"
                       "An animated GIF into a terminal plays in place until its loops end (Ctrl+C stops it);\n"
                       "into a pipe or file only its first frame is written unless --all-frames.\n"
                       "Pictures over 256 MiB, from a file or standard input, are refused.\n"
                       "Every output is written beside its target first and moved into place when complete.\n"
                       "\n"
                       "Examples:\n"
                       "  gmr-convert photo.jpg                            colour text that fits the terminal\n"
                       "  gmr-convert --width 60 photo.jpg -               60 columns wide\n"
                       "  gmr-convert --colors 256 photo.jpg | less -R     256 colours, 80 columns\n"
                       "  gmr-convert --loops 2 cat.gif                    play an animation twice\n"
                       "  gmr-convert -s 200x0 photo.jpg art.html          a web page\n"
                       "  gmr-convert -s 120x0 --encoding utf-8 photo.jpg art.txt\n"
                       "  gmr-convert -s 100x0 --format png photo.jpg art.png\n"
                       "  gmr-convert -s 80x0 -d out/ *.jpg                one page per picture\n"
                       "\n"
                       "Exit status: 0 on success; 1 on a bad option, an unreadable picture, an unwritable\n"
                       "output or a blank custom text (no output is left behind), and in batch mode when any\n"
                       "picture failed; 130 when interrupted; 141 (quietly) when the reader of a pipe went away.\n")};
    // A reference to the static, so callers never copy it.
    return info;
}

namespace {

// An option naming one of a few values, parsed by `parse` into `into`
// when given; "unknown <what> 'value' (<choices>)" when it names none.
template <typename T>
QString readNamed(const QCommandLineParser &parser, const QCommandLineOption &option,
                  std::optional<T> (*parse)(QStringView), std::optional<T> &into, const char *what, const char *choices)
{
    // An unset option leaves `into` as it was, keeping any default set before.
    if (!parser.isSet(option))
        return QString();
    const QString value = parser.value(option);
    // `into` takes the parse result before the check, so a bad value also empties it; e.g.
    // "--format doc" gives "unknown format 'doc' (html, rtf, txt, bmp, png or ansi)".
    into = parse(value);
    if (!into)
        return QStringLiteral("unknown %1 '%2' (%3)").arg(QLatin1StringView(what), value, QLatin1StringView(choices));
    return QString();
}

// --colors and the animation's options.
QString readTerminalOptions(const QCommandLineParser &parser, const Options &opt, ConvertOptions &o)
{
    // --colors fills o.colors only when given; an empty result is left for the terminal check
    // outside this file.
    if (QString e = readNamed(parser, opt.colors, conversion::ParseTerminalColors, o.colors, "colour depth",
                              "truecolor, 256, 16, 8 or none");
        !e.isEmpty())
        return e;
    if (parser.isSet(opt.animate)) {
        // Compared lower-cased, so "ON" and "Off" pass; the error quotes the value as typed.
        const QString v = parser.value(opt.animate).toLower();
        if (v != u"on" && v != u"off")
            return QStringLiteral("--animate takes on or off, not '%1'").arg(parser.value(opt.animate));
        o.animate = v == u"on";
    }
    if (parser.isSet(opt.loops)) {
        bool ok = false;
        // Trimmed before parsing, so " 3 " gives 3; "0", "-1" and "2.5" fail.
        o.loops = parser.value(opt.loops).trimmed().toInt(&ok);
        if (!ok || o.loops < 1)
            return QStringLiteral("--loops takes a whole number from 1, not '%1'").arg(parser.value(opt.loops));
    }
    if (parser.isSet(opt.duration)) {
        bool ok = false;
        // Written as !(x > 0) so that NaN, for which every comparison is false, is rejected along
        // with 0 and negatives; the upper bound also rejects infinity.
        o.durationSeconds = parser.value(opt.duration).trimmed().toDouble(&ok);
        if (!ok || !(o.durationSeconds > 0) || o.durationSeconds > 1e6)
            return QStringLiteral("--duration takes a number of seconds above 0, not '%1'")
                .arg(parser.value(opt.duration));
    }
    // Only records the flag; complete rejects it for formats other than ansi and txt.
    o.allFrames = parser.isSet(opt.allFrames);
    return QString();
}

// The values of the options, unchecked.
QString readOptions(const QCommandLineParser &parser, const Options &opt, ConvertOptions &o)
{
    // Plain flags: each is true only when given.
    o.quiet = parser.isSet(opt.quiet);
    o.sortGray = parser.isSet(opt.sortGray);
    o.css = parser.isSet(opt.css);
    o.bold = parser.isSet(opt.bold);
    o.italic = parser.isSet(opt.italic);
    // Neither flag leaves doubleWidth empty, so complete can fill it from the style.
    if (parser.isSet(opt.noDoubleWidth))
        o.doubleWidth = false;
    else if (parser.isSet(opt.doubleWidth))
        o.doubleWidth = true;
    if (QString e = readNamed(parser, opt.format, conversion::ParseArtFormat, o.format, "format",
                              "html, rtf, txt, bmp, png or ansi");
        !e.isEmpty())
        return e;
    // Gray is not a CharMode: it is kept as o.gray with mode None. ParseCharMode's None then
    // serves as the sign of an unknown name.
    if (parser.isSet(opt.mode)) {
        const QString v = parser.value(opt.mode);
        o.gray = v.compare(u"gray", Qt::CaseInsensitive) == 0;
        o.mode = o.gray ? conversion::CharMode::None : conversion::ParseCharMode(v);
        if (!o.gray && o.mode == conversion::CharMode::None)
            return QStringLiteral("unknown mode '%1' (gray, user, rl, rll, rlu, rn, bn, hn or shape)").arg(v);
    }
    // Checked against the mode later, in completeShape.
    if (QString e = readNamed(parser, opt.symbols, conversion::ParseShapeSymbols, o.symbols, "symbols",
                              "ascii, blocks, braille or all");
        !e.isEmpty())
        return e;
    // Only a given --text replaces the default set in readCommandLine.
    if (parser.isSet(opt.text))
        o.text = tools::BlankLineBreaks(tools::TextArgument(parser.value(opt.text)));
    // Empty when not given; the file is read outside this file.
    o.textFile = parser.value(opt.textFile);
    // Both are read before this check, so giving both is an error whatever their values.
    if (parser.isSet(opt.text) && parser.isSet(opt.textFile))
        return QStringLiteral("--text and --text-file cannot be used together");
    // Empty when not given. Only a given value is checked, with the bounds 1 and 256 passed to
    // CheckGrayChars.
    o.grayChars = parser.value(opt.grayChars);
    // Given empty is no set, not the default one.
    if (parser.isSet(opt.grayChars))
        if (QString e = tools::CheckGrayChars(o.grayChars, 1, 256); !e.isEmpty())
            return e;
    // A given empty name stays empty, which the help says writes no font element; without --font
    // the default from readCommandLine stays.
    if (parser.isSet(opt.font))
        o.fontName = tools::TextArgument(parser.value(opt.font)).trimmed();
    // Empty when not given; complete fills the style default.
    o.size = parser.value(opt.size).trimmed();
    // Only a given value replaces o.lineHeight, and complete checks it.
    if (parser.isSet(opt.lineHeight))
        o.lineHeight = parser.value(opt.lineHeight).trimmed();
    // An empty result is filled from the style in complete.
    if (QString e =
            readNamed(parser, opt.align, conversion::ParseArtAlignment, o.align, "alignment", "center, left or right");
        !e.isEmpty())
        return e;
    // --bg and --fg are parsed alike through pointer pairs into o; the error names the option by
    // its first name, e.g. "--bg takes a colour as six hex digits RRGGBB, not '12345'".
    for (const auto &[option, into] : {std::pair{&opt.bg, &o.background}, std::pair{&opt.fg, &o.foreground}}) {
        if (!parser.isSet(*option))
            continue;
        const std::optional<int> colour = tools::ParseColour(parser.value(*option));
        if (!colour)
            return QStringLiteral("--%1 takes a colour as six hex digits RRGGBB, not '%2'")
                .arg(option->names().constFirst(), parser.value(*option));
        *into = *colour;
    }
    // Recorded apart from the colour values, so later code can tell a default colour from one that
    // was given.
    o.foregroundGiven = parser.isSet(opt.fg);
    o.backgroundGiven = parser.isSet(opt.bg);
    o.caption = tools::TextArgument(parser.value(opt.caption));
    // Case-insensitive; utf-8 and utf8 set o.utf8, while cp936 and gbk are accepted and leave it
    // false.
    if (parser.isSet(opt.encoding)) {
        const QString v = parser.value(opt.encoding).toLower();
        if (v == u"utf-8" || v == u"utf8")
            o.utf8 = true;
        else if (v != u"cp936" && v != u"gbk")
            return QStringLiteral("unknown encoding '%1' (cp936 or utf-8)").arg(parser.value(opt.encoding));
    }
    // Each side runs from 0 to 8192 and not both 0; a 0 side keeps the picture's proportions.
    if (parser.isSet(opt.sizeCells)) {
        const std::optional<QSize> cells = tools::ParseCellSize(parser.value(opt.sizeCells), kMaxCellsPerSide);
        if (!cells)
            return QStringLiteral("--size-cells takes WxH, each side 0 to %1 and not both 0, not '%2'")
                .arg(kMaxCellsPerSide)
                .arg(parser.value(opt.sizeCells));
        o.sizeCells = *cells;
    }
    // --width and --height are parsed alike into o.columns and o.rows, each from 1 to 16384; the
    // value is stored before the check.
    for (const auto &[option, into] : {std::pair{&opt.width, &o.columns}, std::pair{&opt.height, &o.rows}}) {
        if (!parser.isSet(*option))
            continue;
        bool ok = false;
        *into = parser.value(*option).trimmed().toInt(&ok);
        if (!ok || *into < 1 || *into > 2 * kMaxCellsPerSide)
            return QStringLiteral("--%1 takes a whole number from 1 to %2, not '%3'")
                .arg(option->names().constFirst())
                .arg(2 * kMaxCellsPerSide)
                .arg(parser.value(*option));
    }
    // Accepted values are at least 1, so a positive column or row count here means --width or
    // --height was given.
    if ((o.columns > 0 || o.rows > 0) && parser.isSet(opt.sizeCells))
        return QStringLiteral("--size-cells cannot be used with --width or --height");
    // --colors and the animation options are read in their own step.
    if (const QString e = readTerminalOptions(parser, opt, o); !e.isEmpty())
        return e;
    // A given but empty folder is refused; without the option the value is empty and the run is
    // not a batch.
    o.outputDir = parser.value(opt.outputDir);
    if (parser.isSet(opt.outputDir) && o.outputDir.isEmpty())
        return QStringLiteral("--output-dir needs a folder");
    return QString();
}

// Runs after readOptions, because o.batch() depends on --output-dir. In batch mode every
// positional argument is an input and standard input is refused. Otherwise one argument goes to
// "-" and two are INPUT and OUTPUT; with more, the surplus is quoted, e.g. "a b c d" names "c d".
QString readArguments(const QStringList &positional, ConvertOptions &o)
{
    if (o.batch()) {
        if (positional.isEmpty())
            return QStringLiteral("no INPUT given (see --help)");
        if (positional.contains(QStringLiteral("-")))
            return QStringLiteral("standard input (-) cannot be used with --output-dir");
        o.inputs = positional;
        return QString();
    }
    if (positional.isEmpty())
        return QStringLiteral("no INPUT given (see --help)");
    // A picture alone is shown on standard output, as terminal text.
    if (positional.size() == 1) {
        o.inputs = positional;
        o.output = QStringLiteral("-");
        return QString();
    }
    if (positional.size() > 2)
        return QStringLiteral("too many arguments: %1 (several pictures need --output-dir)")
            .arg(positional.mid(2).join(u' '));
    o.inputs = {positional[0]};
    o.output = positional[1];
    return QString();
}

} // namespace

// True when the picture is drawn, when a gray set is to be sorted, or when shape matching uses
// symbols drawn from the font.
bool ConvertOptions::drawsText() const
{
    // ASCII shapes are rendered from the font.
    const bool asciiShapes = shape && symbols && conversion::UsesFont(*symbols);
    return drawsPicture() || (gray && sortGray) || asciiShapes;
}

// The options plus INPUT and OUTPUT, with OUTPUT shown as optional in the usage line.
void declareOptions(QCommandLineParser &parser)
{
    options().addTo(parser);
    parser.addPositionalArgument(QStringLiteral("INPUT"), QStringLiteral("Picture to convert (- for standard input)."));
    parser.addPositionalArgument(QStringLiteral("OUTPUT"),
                                 QStringLiteral("File to write (- or none: standard output); none with "
                                                "--output-dir."),
                                 QStringLiteral("[OUTPUT]"));
}

// The custom text and font defaults are set before readOptions so a given option can replace them.
// Each pass runs only if the ones before it succeeded, so on an error `o` is left partly filled.
QString readCommandLine(const QCommandLineParser &parser, ConvertOptions &o)
{
    o.text = conversion::ConversionDefaults::customText();
    o.fontName = conversion::ConversionDefaults::fontName();
    QString error = readOptions(parser, options(), o);
    if (error.isEmpty())
        error = readArguments(parser.positionalArguments(), o);
    if (error.isEmpty())
        error = complete(o);
    return error;
}

// completeBaseName drops only the last suffix and the folder, so "pics/a.b.jpg" into "out" gives
// "out/a.b.html" in HTML. Inputs of the same name from different folders map to the same output.
// An unset format counts as HTML, though complete has always set it.
QString batchOutputPath(const ConvertOptions &options, const QString &input)
{
    return QDir(options.outputDir).filePath(QFileInfo(input).completeBaseName() + u'.' + extensionOf(options.format.value_or(ArtFormat::Html)));
}

} // namespace convert
