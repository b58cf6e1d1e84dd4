#pragma once

#include <cstddef>
#include <iosfwd>

// The whole console run of atmos: banner, units question, then the menu of parameter
// pairs, one table per menu choice, until option 0.

namespace atmos {

// Exit statuses of a run.
inline constexpr int kExitNormal = 0;       // option 0 (or below) at the menu
inline constexpr int kExitReadFailed = 1;   // an answer that could not be read: "*ERR*" line
inline constexpr int kExitStopCode = 16;    // a pair with neither altitude nor Mach: "16" line
inline constexpr int kExitWriteFailed = 1;  // the output could not be written

// The most pairs one table holds (8 bytes each: 128 MiB); a pair beyond ends
// the run with a "*ERR*" line that names it.
inline constexpr std::size_t kMostPairs = std::size_t{1} << 24;

// Talks to the user through `input` and `output` and returns the exit status.
// The output is flushed before every wait for input; once it fails, the run ends
// with kExitWriteFailed (the caller reports why). An input that goes bad (its
// buffer sets badbit on it when a read fails) ends the run with
// kExitReadFailed and no "*ERR*" line, since no answer was read to name (the
// caller reports why). A table holds at most mostPairs pairs.
int RunConsoleDialogue(std::istream& input, std::ostream& output, std::size_t mostPairs = kMostPairs);

}  // namespace atmos
