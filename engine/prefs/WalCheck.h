#pragma once
#include <cstddef>
#include <string_view>

namespace engine {

// What a write-ahead log file found at open says about itself. SQLite quietly stops reading
// a log at its first bad frame, so damage would lose the changes after it without a word.
// A crash only ever cuts the end of a log (a torn last frame, or frames of a transaction
// that never committed): damage is a bad header in front of frames, or a bad frame of the
// current log that has further frames of the current log after it.
struct WalCheck {
    bool damaged = false;
    size_t goodFrames = 0;  // frames whose checksums hold, from the start
    size_t laterFrames = 0; // frames of the current log after the first bad one
};

WalCheck CheckWriteAheadLog(std::string_view bytes);

}  // namespace engine
