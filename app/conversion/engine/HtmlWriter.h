#pragma once

// The HTML page: head, body start, one line per picture row (colour runs as
// font elements, or bare gray characters inside one font element), footer.

#include "conversion/engine/TextArtWriter.h"

namespace conversion {

class HtmlWriter : public TextArtWriter {
public:
    explicit HtmlWriter(const WriterContext &context);

    void writeHead() override;
    void grayPrelude() override;
    void grayRow(const QRgb *line) override;
    void colorRow(const QRgb *line) override;
    void finish(int rowsDone) override;

private:
    QString headText() const;
    QString bodyStart() const;
    QString footer() const;

    // The colour of the open run, carried from row to row (0x00RRGGBB).
    QRgb current_;
};

} // namespace conversion
