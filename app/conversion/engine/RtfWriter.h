#pragma once

// The RTF document. Gray-chars mode writes one colour and the rows straight
// into the output. The coloured modes need a colour-table entry for each
// colour of their runs, and the table must come before the text: the entries
// go into the open table of the output file while the body goes to the
// scratch file, which is copied behind the table at the end. A picture of
// more than 256 colours is written in an adaptive palette of at most 256
// (RtfPalette): word processors take minutes to open longer tables. Runs
// whose colours share an entry merge. Up to 256 colours are kept exactly.

#include "conversion/engine/RtfColorTable.h"
#include "conversion/engine/RtfPalette.h"

#include <memory>
#include "conversion/engine/TextArtWriter.h"

namespace conversion {

class RtfWriter : public TextArtWriter {
public:
    explicit RtfWriter(const WriterContext &context);
    ~RtfWriter() override;

    void writeHead() override;
    void grayPrelude() override;
    void grayRow(const QRgb *line) override;
    void colorRow(const QRgb *line) override;
    // Shapes: ink ("\cf") and paper ("\chcbpat") from the same palette.
    void shapeRow(const std::vector<ShapeChoice> &cells) override;
    void finish(int rowsDone) override;
    bool needsScratchFile() const override { return !settings().GrayMode; }
    bool failed() const override;
    QString errorString() const override;

    // "\pard" + alignment + "\plain" + bold, italic + "\f0\fs" + 2 × points:
    // the one font of the font table, so readers use the chosen font.
    QString paraStart() const;
    QString rtfHead() const;
    // "\paperw..\margl..\margr.." when the widest row does not fit
    // between the margins of a Letter page, else "".
    QString pageSetup() const;

protected:
    // The page of a word processor.
    platform::Colour backgroundColor() const override { return platform::kWhite; }

private:
    // A colour run has finished; its text went to the scratch file as it
    // grew.
    void WriteRtfRun();
    // The run's first text opens it in the body with "\cf" + the entry of its
    // colour; a colour's first run adds its entry to the table.
    char *openRunBody(char *at, QRgb color);
    // The table entry of a colour, added to the open table when new.
    std::uint32_t entryOf(QRgb color);
    void copyScratchToOutput();
    // Half-width columns of the widest row.
    int widestRowColumns() const;

    OutputBuffer body_;
    QRgb current_;
    RtfColorTable colors_;
    std::unique_ptr<RtfPalette> palette_;
    bool runOpen_ = false;
    bool copyFailed_ = false;
};

} // namespace conversion
