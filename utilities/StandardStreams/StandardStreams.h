#pragma once
// The standard descriptors 0, 1 and 2 as a program finds them at its start.

namespace utilities {

// Opens each of the standard input, output and error (descriptors 0, 1, 2)
// that is closed on /dev/null: read-only for the input, write-only for the
// others. Left closed, the next descriptor the program opens (an X socket,
// Qt's eventfd, a pipe) would take its number, and what is meant for the
// stream would go there. Call it first in main, before anything opens a
// descriptor; a second call changes nothing.
void OpenClosedStandardStreams();

// Whether the descriptor (0, 1 or 2) was closed when
// OpenClosedStandardStreams ran: its /dev/null stands in for a stream the
// user closed, which a program that has to read or write the stream reports
// as closed (EBADF) instead of taking /dev/null's silence.
bool ClosedAtStart(int descriptor);

}  // namespace utilities
