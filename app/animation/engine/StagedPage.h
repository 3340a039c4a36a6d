#pragma once

// A page written beside its target and put in place only when whole: the
// frame maker appends to the temporary file frame by frame, and commit()
// syncs it and renames it over the target. Until then, and whenever the
// run fails or is stopped, the old page stays exactly as it was; the
// temporary file goes with this object unless committed.

#include <QString>

namespace animation {

class StagedPage {
public:
    explicit StagedPage(const QString &target);
    ~StagedPage();
    StagedPage(const StagedPage &) = delete;
    StagedPage &operator=(const StagedPage &) = delete;

    // The file to write; empty when none could be made.
    const QString &path() const { return part_; }
    // Puts the written file in place, keeping a replaced page's mode
    // (a link's target is replaced and the link stays). False, with the
    // old page untouched, when it cannot.
    bool commit();

private:
    QString target_;
    QString part_;
};

} // namespace animation
