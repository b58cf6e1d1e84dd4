#pragma once
// The bytes of an X11 connection setup (X Window System Protocol, section 8,
// "Connection Setup") and the authorisation a client sends with it (the
// Xauthority file of libXau): what the display check needs to ask an X
// server whether it takes the program as a client. No I/O here.

#include <cstddef>
#include <string>
#include <string_view>

namespace toolkit::x11 {

// Address families of Xauthority entries (X.h, Xauth.h).
inline constexpr unsigned kFamilyInternet = 0;
inline constexpr unsigned kFamilyInternet6 = 6;
inline constexpr unsigned kFamilyLocal = 256;
inline constexpr unsigned kFamilyWild = 65535;

// The one authorisation protocol the check sends.
inline constexpr std::string_view kMagicCookie = "MIT-MAGIC-COOKIE-1";
// The one other protocol the X client library sends, and prefers.
inline constexpr std::string_view kXdmAuthorisation = "XDM-AUTHORIZATION-1";

struct Authorisation {
    std::string name;  // kMagicCookie, or empty: none is sent
    std::string data;  // the cookie's bytes
    // An entry for the connection matched that is of kXdmAuthorisation,
    // which the X client library sends in preference wherever it stands in
    // the file and the check can't: a refusal is then no proof. Entries of
    // any other protocol are passed over, as libXau passes them over.
    bool otherProtocol = false;
};

// The cookie libXau would give for a connection of family and address to the
// display number (its digits), from the text of an Xauthority file: records
// of a 16-bit big-endian family, then address, number, protocol name and data,
// each a 16-bit big-endian length and that many bytes. An entry matches when
// its family is kFamilyWild, or family and address are the connection's, and
// its number is empty or the display's; the first matching
// MIT-MAGIC-COOKIE-1 entry is taken, and all of the file is read for a
// matching kXdmAuthorisation entry. A record cut short ends the file.
Authorisation FindAuthorisation(std::string_view file, unsigned family, std::string_view address,
                                std::string_view number);

// The client's setup request, least significant byte first ('l'), for
// protocol 11.0 with the authorisation's name and data, each padded to a
// multiple of 4 bytes.
std::string SetupRequest(const Authorisation& authorisation);

// The reply's first 8 bytes, as the server sends them.
inline constexpr std::size_t kReplyHeaderSize = 8;

struct ReplyHeader {
    enum class Kind { Accepted, Refused, NotX } kind;
    // How many bytes follow the header. Accepted (status 1 "Success"): the
    // rest of the setup (bytes 6 and 7, 4-byte units), which the server has
    // sent in full only when it has answered. Refused: the reason (status 0
    // "Failed": byte 1; status 2 "Authenticate": bytes 6 and 7, 4-byte units).
    std::size_t length = 0;
};

ReplyHeader ReadReplyHeader(const unsigned char (&header)[kReplyHeaderSize]);

// The most characters of a server's reason that are shown.
inline constexpr std::size_t kLongestReason = 200;

// A server's reason as one line of printable ASCII: control and non-ASCII
// bytes become blanks, trailing blanks go, at most kLongestReason characters.
std::string PrintableReason(std::string_view reason);

}  // namespace toolkit::x11
