/*
 * Builds each picture row twice, as plain text and as an HTML line of colour spans, into per-row
 * slots sized at construction. plainText joins the rows with newlines. html wraps them in one pre
 * element styled from the request's font, size, page colour, alignment, bold and italic. Each row
 * method appends to its own slot, so rows may come in any order, but filling one row twice doubles
 * it.
 */
#include "conversion/engine/PreviewText.h"

#include "conversion/engine/ColorDigits.h"
#include "conversion/engine/ShapeRows.h"
#include "conversion/engine/TextEscapes.h"

namespace conversion {

namespace {

// "#RRGGBB", appended without a temporary: a preview opens a run per
// change of colour.
void appendHex(QString &to, QRgb color)
{
    // Only the '#' is set here; putHex fills the six digits that follow.
    char text[7] = {'#'};
    ColorDigits::putHex(color, text + 1);
    to.append(QLatin1StringView(text, 7));
}

QString hex(QRgb color)
{
    QString text;
    appendHex(text, color);
    return text;
}

// Alpha is masked off so the value matches the 0x00RRGGBB form the runs compare against.
QRgb rgbOf(platform::Colour colour) { return qRgb(colour.r, colour.g, colour.b) & 0xFFFFFF; }

} // namespace

PreviewText::PreviewText(const ConversionRequest &request, int width, int height)
    : request_(request), width_(width), plain_(static_cast<std::size_t>(height)),
      html_(static_cast<std::size_t>(height))
{}

// Only the three characters that can break element text are replaced; quotes pass unchanged.
void PreviewText::appendEscaped(QString &html, QStringView text)
{
    for (const QChar ch : text) {
        if (ch == u'<')
            html += u"&lt;";
        else if (ch == u'>')
            html += u"&gt;";
        else if (ch == u'&')
            html += u"&amp;";
        else
            html += ch;
    }
}

void PreviewText::openRun(QString &html, QRgb ink, const QRgb *paper) const
{
    html += u"<span style=\"color:";
    appendHex(html, ink);
    // Gray and colour runs pass null and keep the pre's page colour; only shape runs get their own
    // paper.
    if (paper) {
        html += u";background-color:";
        appendHex(html, *paper);
    }
    html += u"\">";
}

void PreviewText::grayRow(int row, const QRgb *line, const GrayLevelTable &table)
{
    QString &text = plain_[static_cast<std::size_t>(row)];
    // Double width repeats each gray character, so a row 3 cells wide becomes 6 characters.
    const int repeat = request_.Settings.DoubleWidth ? 2 : 1;
    text.reserve(width_ * repeat);
    for (int x = 0; x < width_; ++x) {
        const QChar ch = table.charOf(GrayLevelTable::grayOf(line[x]));
        for (int i = 0; i < repeat; ++i)
            text += ch;
    }
    QString &html = html_[static_cast<std::size_t>(row)];
    // The whole gray row is one span in the character colour, since every cell shares that ink.
    openRun(html, rgbOf(request_.CharColor), nullptr);
    appendEscaped(html, text);
    html += QStringLiteral("</span>");
}

void PreviewText::colorRow(int row, const QRgb *line, const std::vector<CellPick> &picks, QStringView chars)
{
    QString &text = plain_[static_cast<std::size_t>(row)];
    QString &html = html_[static_cast<std::size_t>(row)];
    QRgb current = 0;
    for (int x = 0; x < width_; ++x) {
        const CellPick &pick = picks[static_cast<std::size_t>(x)];
        // A cell holds up to two characters, taken from chars by pick.index, pick.count of them.
        QChar cellChars[2];
        for (int i = 0; i < pick.count; ++i)
            cellChars[i] = chars[pick.index[i]];
        const QStringView cell(cellChars, pick.count);
        text += cell;
        const QRgb ink = line[x] & 0xFFFFFF;
        // A span opens on the first cell and again whenever the ink changes; inks A A B give two
        // spans, one holding AA and one holding B.
        if (x == 0 || ink != current) {
            if (x > 0)
                html += u"</span>";
            openRun(html, ink, nullptr);
            current = ink;
        }
        appendEscaped(html, cell);
    }
    html += QStringLiteral("</span>");
}

void PreviewText::shapeRow(int row, const std::vector<ShapeChoice> &cells, const ShapeRows &shapes)
{
    QString &text = plain_[static_cast<std::size_t>(row)];
    QString &html = html_[static_cast<std::size_t>(row)];
    QRgb ink = 0, paper = 0;
    bool open = false;
    for (const ShapeChoice &cell : cells) {
        // The shape's code is taken as a single UTF-16 unit.
        const QChar symbol(static_cast<char16_t>(shapes.mask(cell).code));
        text += symbol;
        // A new span starts when either the ink or the paper differs from the open run.
        if (!open || cell.ink != ink || cell.paper != paper) {
            if (open)
                html += u"</span>";
            ink = cell.ink & 0xFFFFFF;
            paper = cell.paper & 0xFFFFFF;
            openRun(html, ink, &paper);
            open = true;
        }
        appendEscaped(html, QStringView(&symbol, 1));
    }
    // An empty cells list leaves the row with no span at all.
    if (open)
        html += QStringLiteral("</span>");
}

QString PreviewText::plainText() const
{
    QString text;
    for (std::size_t i = 0; i < plain_.size(); ++i) {
        if (i > 0)
            text += u'\n';
        text += plain_[i];
    }
    return text;
}

QString PreviewText::html() const
{
    const ConversionSettings &settings = request_.Settings;
    // The chosen font comes first, quoted and escaped for the attribute, ahead of a common
    // monospace face and the generic family.
    QString family = settings.FontName.isEmpty()
                         ? QString()
                         : QStringLiteral("'") + TextEscapes::htmlAttribute(settings.FontName) + QStringLiteral("', ");
    family += QStringLiteral("'DejaVu Sans Mono', monospace");
    QString html = QStringLiteral("<pre style=\"margin:0;font-family:") + family +
                   QStringLiteral(";font-size:%1pt;line-height:1;background-color:").arg(request_.FontPoints) +
                   hex(rgbOf(request_.BackColor)) + QStringLiteral(";text-align:") +
                   ArtAlignmentCode(settings.Alignment) +
                   (request_.Bold ? QStringLiteral(";font-weight:bold") : QString()) +
                   (request_.Italic ? QStringLiteral(";font-style:italic") : QString()) + QStringLiteral("\">");
    // Rows are joined by newlines, which the pre element shows as line breaks.
    for (std::size_t i = 0; i < html_.size(); ++i) {
        if (i > 0)
            html += u'\n';
        html += html_[i];
    }
    return html + QStringLiteral("</pre>");
}

} // namespace conversion
