/*
 * Builds the fixed HTML around an animation page's frames by filling placeholder templates from
 * the settings. head() and tail() join each block's lines with CR LF and hand them back as
 * separate writes, with the frame list written between them. Values go into the style, attributes
 * and script unescaped, so settings are meant to pass unsafeSetting() first; only the title is
 * escaped.
 */
#include "animation/engine/AnimationPageText.h"

#include <gmr/Create.h>
#include <gmr/Tesslo.h>

namespace animation {

namespace {

// CR LF goes between lines only; the break after the last line is left to the writer.
QString joinLines(const QStringList &lines) { return lines.join(QStringLiteral("\r\n")); }

// Converts the colour to BGR before handing it to GetRGBStr; callers put the # in front of the
// digits it returns.
QString colourDigits(platform::Colour colour) { return gmr::shared<gmr::Tesslo>().GetRGBStr(colour.toBgr()); }

// VB's Trim: blanks only, not tabs or line breaks.
QString trimBlanks(const QString &text)
{
    // Example: "  12 " moves first to 2 and end to 4, giving "12"; an all-blank text meets at
    // first == end and gives an empty string.
    qsizetype first = 0;
    qsizetype end = text.size();
    while (first < end && text[first] == u' ')
        ++first;
    while (end > first && text[end - 1] == u' ')
        --end;
    return text.mid(first, end - first);
}

// The .csstextarea rule that styles the text area of the form block, closed with </head>.
QString styleBlock(const AnimationPageSettings &s)
{
    QString block = joinLines({
        QStringLiteral("<style type={&}text/css{&}>"),
        QStringLiteral(".csstextarea {"),
        QStringLiteral("    font-family: {%fontname%};"),
        QStringLiteral("    font-size: {%fontsize%};"),
        QStringLiteral("    font-style: {%fontitalic%};"),
        QStringLiteral("    line-height: {%lineheight%};"),
        QStringLiteral("    font-weight: {%fontbold};"),
        QStringLiteral("    color: {%fontcolor%};"),
        QStringLiteral("    background-color: {%backcolor%};"),
        QStringLiteral("}"),
        QStringLiteral("</style>"),
        QStringLiteral("</head>"),
    });
    // In this order: a value put in early is seen by the later replacements.
    block.replace(QStringLiteral("{&}"), QStringLiteral("\""));
    block.replace(QStringLiteral("{%fontname%}"), s.fontName);
    // " 12" is written as "12px"; the size gets no other check here.
    block.replace(QStringLiteral("{%fontsize%}"), trimBlanks(s.fontSize) + QStringLiteral("px"));
    block.replace(QStringLiteral("{%fontitalic%}"), s.italic ? QStringLiteral("italic") : QStringLiteral("normal"));
    // Only the exact text "0" means Auto; any other value, such as "10%", is written as given.
    block.replace(QStringLiteral("{%lineheight%}"), s.lineHeight == u"0" ? QStringLiteral("normal") : s.lineHeight);
    // This placeholder has no closing %, the same as its template line above; the two must change
    // together.
    block.replace(QStringLiteral("{%fontbold}"), s.bold ? QStringLiteral("bold") : QStringLiteral("normal"));
    block.replace(QStringLiteral("{%fontcolor%}"), QStringLiteral("#") + colourDigits(s.foreColor));
    block.replace(QStringLiteral("{%backcolor%}"), QStringLiteral("#") + colourDigits(s.backColor));
    return block;
}

// The aligned container and the form whose text area tick() fills frame by frame.
QString formBlock(const AnimationPageSettings &s)
{
    QString block = joinLines({
        QStringLiteral("<div align={&}{%alignment%}{&}>"),
        QStringLiteral("<FORM name=f><TEXTAREA name=t rows={%rows%} cols={%cols%} wrap={&}off{&} "
                       "class={&}csstextarea{&}></TEXTAREA></FORM>"),
        QStringLiteral("</div></body></html>"),
    });
    block.replace(QStringLiteral("{%alignment%}"), s.alignment);
    block.replace(QStringLiteral("{&}"), QStringLiteral("\""));
    block.replace(QStringLiteral("{%rows%}"), trimBlanks(s.rows));
    block.replace(QStringLiteral("{%cols%}"), trimBlanks(s.cols));
    return block;
}

// True at the first character that could end a declaration, rule or attribute, or at any control
// character; an empty text passes.
bool hasUnsafeStyleCharacter(const QString &text)
{
    static const QString kUnsafe = QStringLiteral(";{}<>\"'");
    for (const QChar ch : text)
        if (kUnsafe.contains(ch) || ch.category() == QChar::Other_Control)
            return true;
    return false;
}

// The script's interval and the text area's unquoted rows and cols.
bool isDigitsOnly(const QString &text)
{
    // ASCII digits only; an empty text passes, so an empty interval is accepted and tail() turns
    // it into 100.
    for (const QChar ch : text)
        if (ch < u'0' || ch > u'9')
            return false;
    return true;
}

} // namespace

bool AnimationPageText::isSafeFontName(const QString &name) { return !hasUnsafeStyleCharacter(name); }

QString AnimationPageText::unsafeFontCharacters() { return QStringLiteral("; { } < > \" '"); }

// Checks run in a fixed order and the first failing field is named. The interval is tested
// untrimmed, rows and cols after trimming: rows " 30" passes, interval " 200" fails.
QString AnimationPageText::unsafeSetting(const AnimationPageSettings &s)
{
    if (!isSafeFontName(s.fontName))
        return QStringLiteral("font name");
    if (hasUnsafeStyleCharacter(s.fontSize))
        return QStringLiteral("font size");
    if (hasUnsafeStyleCharacter(s.lineHeight))
        return QStringLiteral("line height");
    if (!isDigitsOnly(s.interval))
        return QStringLiteral("interval");
    // An exact, case-sensitive match, so "Center" is refused.
    if (!QStringList{QStringLiteral("center"), QStringLiteral("left"), QStringLiteral("right")}.contains(s.alignment))
        return QStringLiteral("alignment");
    if (!isDigitsOnly(trimBlanks(s.rows)))
        return QStringLiteral("rows");
    if (!isDigitsOnly(trimBlanks(s.cols)))
        return QStringLiteral("cols");
    return QString();
}

QString AnimationPageText::title(const QString &caption)
{
    // Example: "  a<b & c " becomes "a&lt;b &amp; c"; a caption of blanks only gets the default
    // title.
    QString title = trimBlanks(caption);
    if (title.isEmpty())
        return QStringLiteral("Glyphmoor ASCII Animation");
    // "&" first, so the entities put in for the other two stay as they are.
    title.replace(u'&', QStringLiteral("&amp;"));
    title.replace(u'<', QStringLiteral("&lt;"));
    title.replace(u'>', QStringLiteral("&gt;"));
    return title;
}

// The host comes from a build-time macro; only the scheme is added here.
QString AnimationPageText::makerAddress()
{
    return QStringLiteral("http://") + QStringLiteral(GLYPHMOOR_HOMEPAGE_HOST);
}

QStringList AnimationPageText::head(const AnimationPageSettings &settings)
{
    // The trailing empty entry makes the block end in CR LF, so the writer's own break leaves a
    // blank line after the title.
    const QString opening = joinLines({
        QStringLiteral("<!--Glyphmoor-->"),
        QStringLiteral("<html>"),
        QStringLiteral("<head>"),
        // Captions and font names may be Chinese: say how the bytes are meant.
        QStringLiteral("<meta http-equiv=\"Content-Type\" content=\"text/html; charset=gbk\">"),
        QStringLiteral("<meta name=\"Generator\" content=\"Glyphmoor 2 By Vantrel Software (") + makerAddress() +
            QStringLiteral(") \">"),
        QStringLiteral("<title>") + title(settings.caption) + QStringLiteral("</title>"),
        QString(),
    });
    // onload starts tick(), which tail() defines; the page colour fills the area around the text
    // area.
    const QString body =
        QStringLiteral("<body bgcolor=#") + colourDigits(settings.pageColor) + QStringLiteral(" onload=tick()>");
    // Opens the tlist constructor call: the frames written after head() are its arguments, and
    // tail() closes the call with " );".
    const QString listStart = joinLines({
        QStringLiteral("<SCRIPT language=JavaScript type=text/javascript>"),
        QStringLiteral("var max=0;"),
        QStringLiteral("function tlist(){ max=tlist.arguments.length;"),
        QStringLiteral("\tfor(i=0;i<max;i++) this[i]=tlist.arguments[i];"),
        QStringLiteral("}"),
        QStringLiteral("tldata = new tlist("),
        QString(),
    });
    // The style block ends with </head>, so it has to come before the body line.
    return {opening, styleBlock(settings), body, listStart};
}

QStringList AnimationPageText::tail(const AnimationPageSettings &settings)
{
    // An empty interval falls back to 100 ms; any other value goes into setTimeout unquoted, which
    // is why unsafeSetting() allows digits only.
    const QString interval = settings.interval.isEmpty() ? QStringLiteral("100") : settings.interval;
    // tick() shows frame x in the text area and goes back to 0 after the last, with max being the
    // frame count that tlist set.
    const QString script = joinLines({
        QStringLiteral(" );"),
        QStringLiteral("var x=0;"),
        QStringLiteral("function tick() {"),
        QStringLiteral("\tdocument.f.t.value=tldata[x];"),
        QStringLiteral("\tx++; if(x==max) x=0;"),
        QStringLiteral("\t\tsetTimeout(\"tick()\",") + interval + QStringLiteral(");"),
        QStringLiteral("}"),
        QStringLiteral("</SCRIPT>"),
    });
    // The form follows the script and closes the body and html that head() opened.
    return {script, formBlock(settings)};
}

} // namespace animation
