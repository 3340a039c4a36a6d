/*
 * Adapts a QTextEdit or QPlainTextEdit to ArtTextView. It turns the editor's line breaks into CR
 * LF for both the selected text and the whole text.
 */
#include "common/ui/ArtTextView.h"

#include <QPlainTextEdit>
#include <QTextEdit>

namespace common {

namespace {
// Selections mark line ends with the paragraph and line separators; the art
// files and the clipboard want CR LF.
QString withCrLf(QString text)
{
    text.replace(QChar(QChar::ParagraphSeparator), QStringLiteral("\r\n"));
    text.replace(QChar(QChar::LineSeparator), QStringLiteral("\r\n"));
    return text;
}
} // namespace

ArtTextView::~ArtTextView() = default;

TextEditArtView::TextEditArtView(QTextEdit *edit) : edit_(edit) {}

TextEditArtView::TextEditArtView(QPlainTextEdit *edit, std::function<QString()> wholeArt)
    : plainEdit_(edit), wholeArt_(std::move(wholeArt))
{}

QString TextEditArtView::selectedText() const
{
    if (edit_)
        return withCrLf(edit_->textCursor().selectedText());
    if (plainEdit_)
        return withCrLf(plainEdit_->textCursor().selectedText());
    return QString();
}

QString TextEditArtView::wholeText() const
{
    // A supplied source is returned exactly as it gives its text, with no line-break conversion.
    if (wholeArt_)
        return wholeArt_();
    // Without a source the editor's own text is used. Its "\n" breaks become CR LF, e.g. "ab\ncd"
    // gives "ab\r\ncd".
    QString text = edit_ ? edit_->toPlainText() : plainEdit_ ? plainEdit_->toPlainText() : QString();
    text.replace(u'\n', QStringLiteral("\r\n"));
    return text;
}

void TextEditArtView::repaintView()
{
    // Each constructor sets only one of the two editors, so at most one viewport is updated.
    if (edit_)
        edit_->viewport()->update();
    if (plainEdit_)
        plainEdit_->viewport()->update();
}

} // namespace common
