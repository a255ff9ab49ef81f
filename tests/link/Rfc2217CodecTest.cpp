// The telnet COM-PORT-OPTION codec fed with what servers send, byte chunk by byte chunk.
#include "link/Rfc2217Codec.h"
#include "support/NamedRows.h"

#include <gtest/gtest.h>

namespace {

using namedrows::PrintTo;

// fromHex skips characters that are not hex digits, so the tables can use spaces to set commands
// apart.
QByteArray hex(const char *text)
{
  return QByteArray::fromHex(QByteArray(text));
}

// What a ser2net telnet(rfc2217) accepter sends first, unasked.
const char *const kServerHello = "fffb03 fffd03 fffb01 fffe01 fffd00 fffb00 fffd2c";
// Its confirmation of 57600 8N1.
const char *const kLineAcks = "fffa2c650000e100fff0 fffa2c6608fff0 fffa2c6701fff0 fffa2c6801fff0";

struct Case
{
  // Becomes part of the test's name through the lambda at the end of the table, so it must be
  // unique and hold only letters and digits.
  const char *name;
  // Each entry is one call to decode, so the place where an entry ends is part of what a row
  // tests.
  std::vector<const char *> chunks; // server to client, in hex
  const char *data;                 // what reaches the receive path, in hex
  const char *replyHas;             // found in the replies, in hex ("" for no check)
  Rfc2217Codec::State state;
  // Every string contains the empty text, so rows that leave this out check no failure message.
  const char *failureHas = "";
};

class Rfc2217Decode : public ::testing::TestWithParam<Case>
{
};

TEST_P(Rfc2217Decode, GivesDataRepliesAndState)
{
  const Case &c = GetParam();
  // One codec serves all chunks of a row, because a command or a doubled ff cut between two reads
  // must be completed from what the codec remembers.
  Rfc2217Codec codec;
  codec.start();
  QByteArray data, replies;
  for (const char *chunk : c.chunks) {
    // Data and replies are summed over all chunks, so a row fixes what comes out but not which
    // read it comes from.
    const Rfc2217Codec::Decoded d = codec.decode(hex(chunk));
    data += d.data;
    replies += d.reply;
  }
  EXPECT_EQ(data.toHex(' '), hex(c.data).toHex(' '));
  EXPECT_TRUE(replies.contains(hex(c.replyHas))) << replies.toHex(' ').toStdString();
  EXPECT_EQ(codec.state(), c.state);
  EXPECT_TRUE(codec.failure().contains(QString::fromLatin1(c.failureHas)))
      << codec.failure().toStdString();
}

using S = Rfc2217Codec::State;

// The rows fall into groups: negotiation, data mixed with commands, and failure. Declining an
// unknown option leaves the state at Negotiating, while a refusal of binary or COM-PORT-OPTION
// ends in Failed. A confirmation has to match what was asked: 00 00 e1 00 is 57600 and 00 00 25 80
// is 9600, so that row fails and the message quotes both. The bytes 07, 41 and 42 placed after a
// command show that the codec finds its way back to plain data.
INSTANTIATE_TEST_SUITE_P(
    Table, Rfc2217Decode,
    ::testing::Values(
        // The line settings go out once the server agrees to the option, then 8N1 is awaited.
        Case{"ServerHelloSendsLineSettings",
             {kServerHello},
             "",
             "fffa2c010000e100fff0 fffa2c0208fff0 fffa2c0301fff0 fffa2c0401fff0 fffa2c0501fff0 "
             "fffa2c050efff0 fffa2c0509fff0 fffa2c050cfff0",
             S::Negotiating},
        Case{"EchoOfferRefused", {kServerHello}, "", "fffe01", S::Negotiating},
        Case{"ReadyOnceLineConfirmed", {kServerHello, kLineAcks}, "", "", S::Ready},
        Case{"ReadyWithChunksCutAnywhere",
             {"fffb", "03fffd03ff", "fb01fffe01fffd00fffb00ff", "fd2c", "fffa2c650000", "e100ff",
              "f0fffa2c6608fff0fffa2c6701fff0fffa2c6801ff", "f0"},
             "",
             "",
             S::Ready},
        Case{"IacDoubledInData", {kServerHello, kLineAcks, "05ffff06"}, "05ff06", "", S::Ready},
        Case{"IacPairSplitOverReads",
             {kServerHello, kLineAcks, "05ff", "ff06"},
             "05ff06",
             "",
             S::Ready},
        Case{"DataBeforeNegotiationEndsKept",
             {"0120", kServerHello, "03", kLineAcks},
             "012003",
             "",
             S::Ready},
        Case{"NotificationsAreNotData",
             {kServerHello, kLineAcks, "fffa2c6b30fff0 41 fffa2c6a00fff0 42 fffa2c6cfff0"},
             "4142",
             "",
             S::Ready},
        Case{"NopAndGoAheadIgnored",
             {kServerHello, kLineAcks, "fff1 40 fff9 41"},
             "4041",
             "",
             S::Ready},
        Case{"UnknownOptionDeclined", {"fffd18 fffb05"}, "", "fffc18 fffe05", S::Negotiating},
        Case{"OverlongSubnegotiationDropped",
             {kServerHello, kLineAcks,
              "fffa2c6b0000000000000000000000000000000000000000000000000000000000000000000000"
              "000000000000000000000000000000000000000000000000000000fff0 07"},
             "07",
             "",
             S::Ready},
        Case{"ComPortRefused", {"fffe2c"}, "", "", S::Failed, "COM-PORT-OPTION refused"},
        Case{"BinaryRefused", {"fffc00"}, "", "", S::Failed, "binary"},
        Case{"LineSetOtherwise",
             {kServerHello, "fffa2c65000025 80fff0"},
             "",
             "",
             S::Failed,
             "asked 00 00 e1 00, got 00 00 25 80"}),
    [](const ::testing::TestParamInfo<Case> &info) { return std::string(info.param.name); });

TEST(Rfc2217Codec, OpensWithBinarySgaAndComPortRequests)
{
  Rfc2217Codec codec;
  // Binary (00) and option 03 are requested for both directions, fffb for our side and fffd for
  // the server's; option 2c is only offered.
  EXPECT_EQ(codec.start().toHex(' '), hex("fffb00 fffd00 fffb03 fffd03 fffb2c").toHex(' '));
  // Asked once: a second start repeats nothing.
  EXPECT_TRUE(codec.start().isEmpty());
}

TEST(Rfc2217Codec, EscapeDoublesEveryIac)
{
  // A lone ff would be read as the start of a command. The three here are each sent twice, so 5
  // bytes become 8.
  EXPECT_EQ(Rfc2217Codec::escape(hex("01ff02ffff")).toHex(' '), hex("01ffff02ffffffff").toHex(' '));
  // The worst case doubles the size, which matters to whoever sizes a buffer for the result.
  EXPECT_EQ(Rfc2217Codec::escape(QByteArray(1024, char(0xFF))).size(), 2048);
}

TEST(Rfc2217Codec, BaudChangeOnceAgreedCarriesTheRate)
{
  // 115200 is 00 01 c2 00, the rate expected in the request and in the server's confirmation
  // below.
  Rfc2217Codec codec(115200);
  codec.start();
  EXPECT_TRUE(codec.decode(hex(kServerHello)).reply.contains(hex("fffa2c010001c200fff0")));
  // All four settings are confirmed here, the rate and then 8N1, since the codec must be Ready
  // before the rate is changed.
  codec.decode(hex("fffa2c650001c200fff0 fffa2c6608fff0 fffa2c6701fff0 fffa2c6801fff0"));
  ASSERT_EQ(codec.state(), Rfc2217Codec::State::Ready);
  // Only the new rate is sent, 57600 as 00 00 e1 00; data bits, parity and stop bits are not
  // repeated.
  EXPECT_EQ(codec.setBaudRate(57600).toHex(' '), hex("fffa2c010000e100fff0").toHex(' '));
}

TEST(Rfc2217Codec, WaitingForNamesWhatIsMissing)
{
  Rfc2217Codec codec;
  codec.start();
  // Nothing has been answered yet, so both options that the link cannot do without are named.
  EXPECT_EQ(codec.waitingFor(), QStringLiteral("binary transmission, COM-PORT-OPTION"));
  codec.decode(hex(kServerHello));
  // The hello agrees to both options, which leaves the confirmation of the line settings as the
  // one thing missing.
  EXPECT_EQ(codec.waitingFor(), QStringLiteral("the line settings"));
}

} // namespace
