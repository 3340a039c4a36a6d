#pragma once

#include <platform/AtomicFile.h>

// Makes one step of every file replacement fail while it lives: a write or
// a sync that a full or failing disk refuses, a close that reports a lost
// write, a rename that the folder refuses.
class WriteFault {
public:
    explicit WriteFault(platform::AtomicFile::Step step) { platform::AtomicFile::failStepForTesting(step); }
    ~WriteFault() { platform::AtomicFile::failStepForTesting(std::nullopt); }
    WriteFault(const WriteFault &) = delete;
    WriteFault &operator=(const WriteFault &) = delete;
};
