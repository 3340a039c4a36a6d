/*
 * Writes the art as an HTML page: head, body start and footer as strings, and the cell rows as
 * bytes straight into the reserved output buffer. Gray rows go through the shared text-row path
 * inside a single font colour opened by grayPrelude(). Colour rows switch <font color> tags
 * whenever the pixel colour changes. Shape rows use spans carrying both ink and paper colours. The
 * tags opened by bodyStart() and grayPrelude() are closed in reverse order by finish() through
 * footer().
 */
#include "conversion/engine/HtmlWriter.h"

#include "conversion/engine/ColorDigits.h"
#include "conversion/engine/ShapeRows.h"

#include <gmr/Tesslo.h>

#include <cstring>

namespace conversion {

namespace {

const QString kCrLf = QStringLiteral("\r\n");
// A little less than the height of DejaVu Sans Mono's full block (1.164 of
// its size): neighbouring rows overlap by a hair instead of leaving one.
const QString kShapeLineHeight = QStringLiteral("1.15");

template <std::size_t N>
char *put(char *at, const char (&text)[N])
{
    // Forwards a string literal with its size known at compile time.
    return PutLiteral(at, text);
}

// "</span><span style="color:#RRGGBB;background-color:#RRGGBB">"
constexpr int kSpanSwitchBytes = 72;

char *openSpan(char *at, QRgb ink, QRgb paper)
{
    // Writes a complete opening tag with both colours; callers close the previous span first.
    at = ColorDigits::putHex(ink, PutLiteral(at, "<span style=\"color:#"));
    at = ColorDigits::putHex(paper, PutLiteral(at, ";background-color:#"));
    return PutLiteral(at, "\">");
}

} // namespace

HtmlWriter::HtmlWriter(const WriterContext &context)
    : TextArtWriter(context, &TextEscapes::appendHtml), current_(context.firstColor & 0xFFFFFF)
{}

QString HtmlWriter::headText() const
{
    // The page is in code page 936; without the declaration a browser guesses,
    // and short Chinese texts whose bytes also pass as UTF-8 come out wrong.
    QString head = QStringLiteral("<!--Glyphmoor-->\r\n<html><head>\r\n"
                                  "<meta http-equiv=\"Content-Type\" content=\"text/html; charset=gbk\">\r\n"
                                  "<meta name=\"Generator\" content=\"Glyphmoor 2 By Vantrel Software\"> ");
    // The command-line tool can ask for UTF-8 instead.
    if (settings().Utf8Text)
        head.replace(QStringLiteral("charset=gbk"), QStringLiteral("charset=utf-8"));
    return head;
}

QString HtmlWriter::fontFaces() const
{
    if (!context().shapes)
        return settings().FontName;
    // Block elements and braille are missing from many monospace fonts; a
    // browser would take them from a proportional one, and the rows come
    // out of different widths. These have them (DejaVu Sans Mono comes
    // with the program).
    const QString fallbacks = QStringLiteral("DejaVu Sans Mono, monospace");
    // A named font is tried first, then the fallbacks, so cells missing from it still come from a
    // monospace font.
    return settings().FontName.isEmpty() ? fallbacks : settings().FontName + QStringLiteral(", ") + fallbacks;
}

QString HtmlWriter::bodyStart() const
{
    const QString size = request().FontSize.trimmed();
    QString lineHeight = request().LineHeight.trimmed();
    // Shape rows must meet without a seam.
    if (context().shapes && lineHeight == u"0")
        lineHeight = kShapeLineHeight;
    // "0" means no line-height rule at all.
    const bool autoLineHeight = lineHeight == u"0";
    const QString fontName = fontFaces();
    const QString fontOpen = fontName.isEmpty() ? QString()
                                                : QStringLiteral("<font face=\"") +
                                                      TextEscapes::htmlAttribute(fontName) + QStringLiteral("\">");
    const QString bold = request().Bold ? QStringLiteral("<strong>") : QString();
    const QString italic = request().Italic ? QStringLiteral("<em>") : QString();
    const QString bg = context().tesslo.GetRGBStr(request().BackColor.toBgr());
    const QString align = QStringLiteral("<div align=\"") + ArtAlignmentCode(settings().Alignment) +
                          QStringLiteral("\">") + kCrLf + QStringLiteral("<pre>") + kCrLf + fontOpen + bold + italic +
                          kCrLf;

    // With CSS sizing the font size goes into a style rule; otherwise it becomes a <font size> tag
    // opened innermost, after the face, bold and italic tags.
    if (request().CssSize) {
        const QString rule = autoLineHeight ? QStringLiteral("  pre { font-size: ") + size + QStringLiteral("; }")
                                            : QStringLiteral("  pre { font-size: ") + size +
                                                  QStringLiteral("; line-height:") + lineHeight + QStringLiteral("; }");
        return QStringLiteral("<body bgcolor=\"") + bg + QStringLiteral("\"><style type=\"text/css\">") + kCrLf +
               QStringLiteral("<!--") + kCrLf + rule + kCrLf + QStringLiteral(" -->") + kCrLf +
               QStringLiteral("</style>") + kCrLf + align;
    }
    const QString style = autoLineHeight
                              ? QString()
                              : QStringLiteral("<style type=\"text/css\">") + kCrLf + QStringLiteral("<!--") + kCrLf +
                                    QStringLiteral("  pre { line-height:") + lineHeight + QStringLiteral("; }") +
                                    kCrLf + QStringLiteral(" -->") + kCrLf + QStringLiteral("</style>");
    return QStringLiteral("<body bgcolor=\"") + bg + QStringLiteral("\">") + kCrLf + style + align + kCrLf +
           QStringLiteral("<font size=\"") + size + QStringLiteral("\">");
}

QString HtmlWriter::footer() const
{
    // Closes italic, bold and face in the reverse of the order bodyStart() opened them.
    const QString close = (request().Italic ? QStringLiteral("</em>") : QString()) +
                          (request().Bold ? QStringLiteral("</strong>") : QString()) +
                          (fontFaces().isEmpty() ? QString() : QStringLiteral("</font>")) +
                          QStringLiteral("</pre></div>") + kCrLf + QStringLiteral("</body>") + kCrLf +
                          QStringLiteral("</html>");
    // Without CSS sizing the innermost <font size> tag is closed first.
    return request().CssSize ? close : QStringLiteral("</font>") + close;
}

void HtmlWriter::writeHead()
{
    out().appendLine(headText());
    out().appendLine(QStringLiteral("<title>") + TextEscapes::htmlText(request().PageCaption) +
                     QStringLiteral("</title>") + kCrLf + QStringLiteral("</head>"));
    out().appendLine(bodyStart());
}

void HtmlWriter::grayPrelude()
{
    // This colour tag spans all gray rows and is closed in finish().
    out().appendLine(QStringLiteral("<font color=\"") + context().tesslo.GetRGBStr(request().CharColor.toBgr()) +
                     QStringLiteral("\">"));
}

void HtmlWriter::grayRow(const QRgb *line) { writeGrayRow(line, "\r\n"); }

void HtmlWriter::colorRow(const QRgb *line)
{
    static constexpr int kSwitchBytes = 40; // "</font><font color=XXXXXX>"
    CellTextSource &cells = context().cells;
    CellPick pick;
    char *at = reserveRow(kSwitchBytes);
    // A run never spans a line break: each row opens the current colour.
    at = ColorDigits::putHex(current_, put(at, "<font color="));
    *at++ = '>';
    QRgb current = current_;
    for (const QRgb *end = line + context().width; line < end; ++line) {
        // Alpha is dropped so that only a change of visible colour starts a new run.
        const QRgb pixel = *line & 0xFFFFFF;
        // For example, pixels A A B give <font color=A>, two cells, then </font><font color=B> and
        // one cell.
        if (pixel != current) {
            current = pixel;
            at = ColorDigits::putHex(current, put(at, "</font><font color="));
            *at++ = '>';
        }
        cells.next(pick);
        at = putCell(pick, at);
    }
    at = put(at, "</font>\r\n");
    // The next row reopens with the colour this row ended on.
    current_ = current;
    out().commit(at);
    out().flushIfLarge();
}

void HtmlWriter::appendSymbol(char16_t ch, QByteArray &out)
{
    if (ch < 0x80) {
        TextEscapes::appendHtml(ch, out);
        return;
    }
    // Non-ASCII symbols become decimal character references; U+2588 becomes "&#9608;".
    out += "&#" + QByteArray::number(ch) + ';';
}

void HtmlWriter::shapeRow(const std::vector<ShapeChoice> &cells)
{
    const ShapeRows &shapes = *context().shapes;
    // With fixed colours the cells need no spans, only their symbols.
    if (shapes.fixedColors()) {
        writeSymbolRow(cells, "\r\n");
        return;
    }
    // Each cell may need a full span switch plus its longest symbol encoding; the 16 extra bytes
    // cover the closing tag and line break.
    char *at = out().reserve(static_cast<qsizetype>(cells.size()) * (kSpanSwitchBytes + symbols().maxLength()) + 16);
    // The row's first cell sets the colours of its opening span.
    QRgb ink = cells.front().ink;
    QRgb paper = cells.front().paper;
    at = openSpan(at, ink, paper);
    for (const ShapeChoice &cell : cells) {
        // A cell without ink shows only its paper, one all ink only its ink:
        // either joins the run whatever its other colour.
        const int inked = shapes.mask(cell).ink();
        // inked counts the cell's inked samples out of ShapeCell::kSamples.
        const bool inkDiffers = inked > 0 && cell.ink != ink;
        const bool paperDiffers = inked < ShapeCell::kSamples && cell.paper != paper;
        if (inkDiffers || paperDiffers) {
            // Only the colours the cell shows are taken over; for example, a cell with no ink
            // keeps the run's ink colour even when its own differs.
            if (inked > 0)
                ink = cell.ink;
            if (inked < ShapeCell::kSamples)
                paper = cell.paper;
            at = openSpan(PutLiteral(at, "</span>"), ink, paper);
        }
        at = symbols().put(cell.symbol, at);
    }
    at = PutLiteral(at, "</span>\r\n");
    out().commit(at);
    out().flushIfLarge();
}

void HtmlWriter::finish(int)
{
    // Closes the font colour that grayPrelude() opened for gray rows.
    if (settings().GrayMode)
        out().appendLine(QStringLiteral("</font>"));
    out().appendLine(kCrLf + footer());
}

} // namespace conversion
