#include "toolkit/x11/XSetup.h"

namespace toolkit::x11 {

namespace {

// Reads an Xauthority file's 16-bit big-endian counts and counted fields.
class Records {
public:
    explicit Records(std::string_view file) : file_(file) {}

    bool Count(unsigned& value)
    {
        if (file_.size() - at_ < 2) {
            return false;
        }
        value = static_cast<unsigned>(static_cast<unsigned char>(file_[at_])) << 8 |
                static_cast<unsigned char>(file_[at_ + 1]);
        at_ += 2;
        return true;
    }

    bool Field(std::string_view& value)
    {
        unsigned length = 0;
        if (!Count(length) || file_.size() - at_ < length) {
            return false;
        }
        value = file_.substr(at_, length);
        at_ += length;
        return true;
    }

private:
    std::string_view file_;
    std::size_t at_ = 0;
};

void AppendCard16(std::string& bytes, std::size_t value)
{
    bytes += static_cast<char>(value & 0xff);
    bytes += static_cast<char>((value >> 8) & 0xff);
}

void AppendPadded(std::string& bytes, std::string_view text)
{
    bytes += text;
    bytes.append((4 - text.size() % 4) % 4, '\0');
}

}  // namespace

Authorisation FindAuthorisation(std::string_view file, unsigned family, std::string_view address,
                                std::string_view number)
{
    Records records(file);
    Authorisation found;
    unsigned entryFamily = 0;
    std::string_view entryAddress, entryNumber, entryName, entryData;
    while (records.Count(entryFamily) && records.Field(entryAddress) && records.Field(entryNumber) &&
           records.Field(entryName) && records.Field(entryData)) {
        const bool matches = (entryFamily == kFamilyWild || (entryFamily == family && entryAddress == address)) &&
                             (entryNumber.empty() || entryNumber == number);
        if (!matches) {
            continue;
        }
        if (entryName == kMagicCookie && found.name.empty()) {
            found.name = entryName;
            found.data = entryData;
        } else if (entryName == kXdmAuthorisation) {
            // libXau gives the X client library this one before any
            // MIT-MAGIC-COOKIE-1 entry, earlier in the file or not.
            found.otherProtocol = true;
        }
    }
    return found;
}

std::string SetupRequest(const Authorisation& authorisation)
{
    // The protocol name and data lengths are 16-bit; a longer one isn't sent.
    const bool fits = authorisation.name.size() <= 0xffff && authorisation.data.size() <= 0xffff;
    const std::string_view name = fits ? std::string_view(authorisation.name) : std::string_view();
    const std::string_view data = fits ? std::string_view(authorisation.data) : std::string_view();
    std::string request{'l', '\0'};
    AppendCard16(request, 11);  // protocol-major-version
    AppendCard16(request, 0);   // protocol-minor-version
    AppendCard16(request, name.size());
    AppendCard16(request, data.size());
    request.append(2, '\0');
    AppendPadded(request, name);
    AppendPadded(request, data);
    return request;
}

ReplyHeader ReadReplyHeader(const unsigned char (&header)[kReplyHeaderSize])
{
    switch (header[0]) {
    case 1: return {ReplyHeader::Kind::Accepted, (header[6] | std::size_t{header[7]} << 8) * 4};
    case 0: return {ReplyHeader::Kind::Refused, header[1]};
    case 2: return {ReplyHeader::Kind::Refused, (header[6] | std::size_t{header[7]} << 8) * 4};
    default: return {ReplyHeader::Kind::NotX, 0};
    }
}

std::string PrintableReason(std::string_view reason)
{
    std::string line;
    for (std::size_t i = 0; i < reason.size() && line.size() < kLongestReason; ++i) {
        const char c = reason[i];
        line += (c >= ' ' && c <= '~') ? c : ' ';
    }
    line.erase(line.find_last_not_of(' ') + 1);
    return line;
}

}  // namespace toolkit::x11
