// The display check's readers of what comes from outside, on any bytes: an
// Xauthority file (the cookie found is the data of a whole MIT-MAGIC-COOKIE-1
// record of the file, and the request that carries it is well formed), and
// the X server's reply (the reason shown is one printable line, never longer
// than the limit).

#include "fuzz/FuzzSupport.h"
#include "toolkit/x11/XSetup.h"

#include <string>
#include <string_view>

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* bytes, std::size_t size)
{
    using fuzzing::Check;
    using namespace toolkit::x11;
    FuzzedDataProvider data(bytes, size);
    const unsigned family = data.ConsumeIntegral<std::uint16_t>();
    const std::string address = data.ConsumeRandomLengthString(32);
    const std::string number = data.ConsumeRandomLengthString(6);
    const std::string reply = data.ConsumeRandomLengthString(512);
    const std::string file = data.ConsumeRemainingBytesAsString();

    const Authorisation found = FindAuthorisation(file, family, address, number);
    Check(found.name.empty() || found.name == kMagicCookie, "only a magic cookie is taken");
    Check(!found.name.empty() || found.data.empty(), "no data without a cookie");
    Check(found.name.empty() || file.find(found.data) != std::string::npos, "the cookie is the file's");

    const std::string request = SetupRequest(found);
    Check(request.size() % 4 == 0 && request.size() >= 12, "the request is whole 4-byte units");
    Check(request[0] == 'l' && request[2] == 11 && request[3] == 0, "least significant byte first, protocol 11");
    const std::size_t nameLength = static_cast<unsigned char>(request[6]) | static_cast<unsigned char>(request[7]) << 8;
    const std::size_t dataLength = static_cast<unsigned char>(request[8]) | static_cast<unsigned char>(request[9]) << 8;
    Check(nameLength == found.name.size() && dataLength == found.data.size(), "the lengths are the cookie's");
    Check(request.compare(12, nameLength, found.name) == 0, "the name follows the header");

    if (reply.size() >= kReplyHeaderSize) {
        unsigned char header[kReplyHeaderSize];
        for (std::size_t i = 0; i < kReplyHeaderSize; ++i) header[i] = static_cast<unsigned char>(reply[i]);
        const ReplyHeader read = ReadReplyHeader(header);
        Check((read.kind == ReplyHeader::Kind::Accepted) == (header[0] == 1), "status 1 is acceptance");
        Check(read.length <= 0xffff * 4, "the length that follows fits 16 bits of 4-byte units");
        Check(read.kind != ReplyHeader::Kind::NotX || read.length == 0, "no length follows what isn't X");
    }
    const std::string reason = PrintableReason(reply);
    Check(reason.size() <= kLongestReason, "the reason is cut at the limit");
    Check(reason.empty() || reason.back() != ' ', "no trailing blank");
    for (const char c : reason) Check(c >= ' ' && c <= '~', "printable ASCII only");
    return 0;
}
