#pragma once

// The RTF document of the shape mode. Each run of cells names its ink
// colour with \cf and its paper colour with \chcbpat (character shading,
// which LibreOffice and Word show in any colour, where \highlight is held to
// Word's sixteen), both from one colour table. The table starts with the automatic colour, so a
// reader never takes entry 0 for "none". As in the other coloured modes
// the table is written while the body goes to the scratch file, copied
// behind it at the end. Gray mode writes the symbols in the one character
// colour straight into the output.

#include "conversion/engine/RtfColorTable.h"
#include "conversion/engine/ShapeTextWriter.h"

namespace conversion {

class ShapeRtfWriter : public ShapeTextWriter {
public:
    explicit ShapeRtfWriter(const WriterContext &context);
    ~ShapeRtfWriter() override;

    bool open(QFileDevice &scratch) override;
    void writeHead() override;
    void grayPrelude() override;
    void finish(int rowsDone) override;
    bool failed() const override;
    QString errorString() const override;

private:
    void writeRow(const std::vector<ShapeChoice> &cells) override;
    // The table entry of a colour, added to the open table when new.
    std::uint32_t entryOf(QRgb color);

    OutputBuffer body_;
    RtfColorTable colors_;
    QString head_;
    QString paraStart_;
    bool copyFailed_ = false;
};

} // namespace conversion
