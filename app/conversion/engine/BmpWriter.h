#pragma once

// The BMP branch: each picture row becomes one text row drawn on a hidden
// surface in the output font, read back bottom-up and appended to the file,
// from the picture's bottom row upwards.

#include "conversion/engine/DrawnArtWriter.h"
#include "conversion/engine/clsBMPJoin.h"

namespace conversion {

class BmpWriter : public DrawnArtWriter {
public:
    explicit BmpWriter(const WriterContext &context);
    ~BmpWriter() override;

    bool open(QFileDevice &scratch) override;
    bool bottomUp() const override { return true; }
    void finish(int rowsDone) override;
    bool close() override;
    // A failed row write does not end the pass (the rows after it are
    // still written), but the run fails at the end.
    bool failed() const override { return false; }
    QString errorString() const override;
    // Once the file is open, what fails is the writing.
    ConversionResult::Notice failureNotice() const override
    {
        return opened_ ? ConversionResult::Notice::WritingFailed : ConversionResult::Notice::ConvertingFailed;
    }

protected:
    void writeTextRow(const QByteArray &bottomUpLines) override;

private:
    clsBMPJoin join_;
    bool opened_ = false;
    bool tooLarge_ = false;
};

} // namespace conversion
