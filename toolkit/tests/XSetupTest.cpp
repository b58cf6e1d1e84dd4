// The X11 connection setup's bytes and the Xauthority lookup, byte for byte.
#include "toolkit/testing/FakeXServer.h"
#include "toolkit/x11/XSetup.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

using namespace toolkit::x11;
using toolkit::testing::XauthorityEntry;

TEST(XSetupTest, TheRequestCarriesTheCookiePadded)
{
    EXPECT_EQ(SetupRequest({}), std::string("l\0\x0b\0\0\0\0\0\0\0\0\0", 12));
    const std::string request = SetupRequest({"MIT-MAGIC-COOKIE-1", std::string("\x01\x02\x03\x04\x05", 5), false});
    EXPECT_EQ(request, std::string("l\0\x0b\0\0\0\x12\0\x05\0\0\0", 12) + "MIT-MAGIC-COOKIE-1" + std::string(2, '\0') +
                           std::string("\x01\x02\x03\x04\x05\0\0\0", 8));
    // A length of 256 or more has its high byte second.
    const std::string long_(300, 'c');
    EXPECT_EQ(SetupRequest({"N", long_, false}).substr(6, 4), std::string("\x01\0\x2c\x01", 4));
    EXPECT_EQ(SetupRequest({"N", long_, false}).size(), 12u + 4u + 300u);
    // One that does not fit 16 bits is not sent at all.
    EXPECT_EQ(SetupRequest({"N", std::string(70000, 'c'), false}), SetupRequest({}));
}

TEST(XSetupTest, TheReplyHeaderTellsAcceptanceAndTheLengthThatFollows)
{
    struct Case {
        unsigned char header[kReplyHeaderSize];
        ReplyHeader::Kind kind;
        std::size_t length;
    };
    const Case cases[] = {
        // success: the rest of the setup, bytes 6, 7 in units of 4
        {{1, 0, 11, 0, 0, 0, 200, 1}, ReplyHeader::Kind::Accepted, (200 + 256) * 4},
        {{1, 9, 11, 0, 0, 0, 0, 0}, ReplyHeader::Kind::Accepted, 0},
        {{0, 22, 11, 0, 0, 0, 6, 0}, ReplyHeader::Kind::Refused, 22},  // failed: byte 1
        {{0, 255, 11, 0, 0, 0, 0, 0}, ReplyHeader::Kind::Refused, 255},
        {{2, 9, 0, 0, 0, 0, 3, 0}, ReplyHeader::Kind::Refused, 12},  // authenticate: bytes 6, 7 in units of 4
        {{2, 0, 0, 0, 0, 0, 1, 2}, ReplyHeader::Kind::Refused, (1 + 2 * 256) * 4},
        {{3, 0, 0, 0, 0, 0, 0, 0}, ReplyHeader::Kind::NotX, 0},
        {{'H', 'T', 'T', 'P', '/', '1', '.', '1'}, ReplyHeader::Kind::NotX, 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(static_cast<int>(c.header[0]));
        const ReplyHeader header = ReadReplyHeader(c.header);
        EXPECT_EQ(header.kind, c.kind);
        EXPECT_EQ(header.length, c.length);
    }
}

TEST(XSetupTest, TheReasonIsOnePrintableLine)
{
    EXPECT_EQ(PrintableReason("No protocol specified\n"), "No protocol specified");
    EXPECT_EQ(PrintableReason(std::string("a\tb\rc\0d\x7f"
                                          "e\xc3\xa9 \n\n",
                                          13)),
              "a b c d e");
    EXPECT_EQ(PrintableReason(std::string("\n\0\0", 3)), "");
    EXPECT_EQ(PrintableReason(""), "");
    EXPECT_EQ(PrintableReason(std::string(kLongestReason + 50, 'r')), std::string(kLongestReason, 'r'));
    EXPECT_EQ(PrintableReason(std::string(kLongestReason - 1, 'r') + " s"), std::string(kLongestReason - 1, 'r'));
}

TEST(XSetupTest, TheCookieIsTheFirstMatchingEntrysAsLibXauFindsIt)
{
    const std::string mit = "MIT-MAGIC-COOKIE-1";
    const std::string ip("\x0a\0\0\x07", 4);
    struct Case {
        const char* what;
        std::string file;
        unsigned family;
        std::string address;
        std::string data;  // the cookie found; "-" none
        bool other;
    };
    const std::vector<Case> cases = {
        {"local", XauthorityEntry(kFamilyLocal, "host", "5", mit, "c1"), kFamilyLocal, "host", "c1", false},
        {"another family", XauthorityEntry(kFamilyInternet, "host", "5", mit, "c1"), kFamilyLocal, "host", "-", false},
        {"internet", XauthorityEntry(kFamilyInternet, ip, "5", mit, "c2"), kFamilyInternet, ip, "c2", false},
        {"another address", XauthorityEntry(kFamilyInternet, ip, "5", mit, "c2"), kFamilyInternet,
         std::string("\x0a\0\0\x08", 4), "-", false},
        {"another number", XauthorityEntry(kFamilyLocal, "host", "50", mit, "c1"), kFamilyLocal, "host", "-", false},
        {"any number", XauthorityEntry(kFamilyLocal, "host", "", mit, "c1"), kFamilyLocal, "host", "c1", false},
        {"wild, any address", XauthorityEntry(kFamilyWild, "elsewhere", "5", mit, "c3"), kFamilyInternet6,
         std::string(16, '\1'), "c3", false},
        {"wild for another number", XauthorityEntry(kFamilyWild, "", "6", mit, "c3"), kFamilyLocal, "host", "-", false},
        {"the first of two",
         XauthorityEntry(kFamilyLocal, "host", "5", mit, "c1") + XauthorityEntry(kFamilyWild, "", "", mit, "c3"),
         kFamilyLocal, "host", "c1", false},
        {"past one that doesn't match",
         XauthorityEntry(kFamilyLocal, "other", "5", mit, "c1") + XauthorityEntry(kFamilyLocal, "host", "5", mit, "c4"),
         kFamilyLocal, "host", "c4", false},
        {"another protocol only", XauthorityEntry(kFamilyLocal, "host", "5", "XDM-AUTHORIZATION-1", "x"), kFamilyLocal,
         "host", "-", true},
        {"another protocol after the cookie",
         XauthorityEntry(kFamilyLocal, "host", "5", mit, "c1") +
             XauthorityEntry(kFamilyLocal, "host", "5", "XDM-AUTHORIZATION-1", "x"),
         kFamilyLocal, "host", "c1", true},
        {"a protocol the X client library doesn't know",
         XauthorityEntry(kFamilyLocal, "host", "5", "MIT-KERBEROS-5", "k"), kFamilyLocal, "host", "-", false},
        {"another protocol that doesn't match", XauthorityEntry(kFamilyLocal, "other", "5", "XDM-AUTHORIZATION-1", "x"),
         kFamilyLocal, "host", "-", false},
        {"a record cut short ends the file", XauthorityEntry(kFamilyLocal, "host", "5", mit, "c1").substr(0, 20),
         kFamilyLocal, "host", "-", false},
        {"a length beyond the end",
         std::string("\x01\x00\x00\x04host\x00\x01"
                     "5\x00\x12",
                     12) +
             mit + std::string("\xff\xff", 2) + "c1",
         kFamilyLocal, "host", "-", false},
        {"nothing", "", kFamilyLocal, "host", "-", false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        const Authorisation found = FindAuthorisation(c.file, c.family, c.address, "5");
        EXPECT_EQ(found.name, c.data == "-" ? "" : mit);
        EXPECT_EQ(found.data, c.data == "-" ? "" : c.data);
        EXPECT_EQ(found.otherProtocol, c.other);
    }
}

}  // namespace
