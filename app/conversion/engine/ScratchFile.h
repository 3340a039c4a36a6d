#pragma once

// The conversion's scratch file: created exclusively under a unique name in
// the per-user folder that stands in for the Windows directory, and removed
// when the conversion ends, however it ends.

#include <QTemporaryFile>

namespace conversion {

class ScratchFile {
public:
    ScratchFile();
    ~ScratchFile();

    bool create();
    QFileDevice &device() { return file_; }
    QString path() const { return file_.fileName(); }
    void remove();

private:
    QTemporaryFile file_;
};

} // namespace conversion
