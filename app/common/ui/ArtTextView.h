#pragma once

// The text view of a module whose selected art the main window copies to
// the clipboard or adds to the favourites file.

#include <QString>

#include <functional>

class QPlainTextEdit;
class QTextEdit;

namespace common {

class ArtTextView {
public:
    virtual ~ArtTextView();
    // The selected text with CR LF line breaks; "" when nothing is selected.
    virtual QString selectedText() const = 0;
    // All the art the view stands for, with CR LF line breaks; "" when
    // there is none.
    virtual QString wholeText() const = 0;
    // Repaints the view.
    virtual void repaintView() = 0;
};

// An ArtTextView over a QTextEdit or QPlainTextEdit, which the caller keeps
// alive as long as the adapter.
class TextEditArtView : public ArtTextView {
public:
    explicit TextEditArtView(QTextEdit *edit);
    // wholeArt: where the view's whole art comes from when the view may not
    // show it (empty: the view's text).
    explicit TextEditArtView(QPlainTextEdit *edit, std::function<QString()> wholeArt = {});

    QString selectedText() const override;
    QString wholeText() const override;
    void repaintView() override;

private:
    QTextEdit *edit_ = nullptr;
    QPlainTextEdit *plainEdit_ = nullptr;
    std::function<QString()> wholeArt_;
};

} // namespace common
