// Tests of the simulated writer as the core meets it, through the HID
// backend interface: the answer to each command, a download with resends,
// every fault kind, answer timing, hot-plug and the trace file.
#include <gtest/gtest.h>

#include <atomic>
#include <cerrno>
#include <chrono>
#include <condition_variable>
#include <filesystem>
#include <fstream>
#include <future>
#include <memory>
#include <mutex>
#include <thread>

#include <unistd.h>

#include "portable_test.h"
#include "quorlex/isp.h"
#include "quorlex/messages.h"
#include "quorlex/boot_loader.h"
#include "quorlex/simulated_writer.h"

namespace quorlex {
namespace {

using Report = std::array<uint8_t, REPORT_SIZE>;
using Clock = std::chrono::steady_clock;

// Builds one 65-byte report. Byte 0 is the report id and stays 0; the packet follows from byte 1
// as little-endian words, so packet offset n sits at r[n + 1]. Unset bytes are zero, which matters
// because the checksum covers them too.
Report Packet(uint32_t command, uint32_t number, uint32_t first = 0, uint32_t second = 0) {
  Report r{};
  WriteLe32(&r[1], command);
  WriteLe32(&r[5], number);
  WriteLe32(&r[9], first);
  WriteLe32(&r[13], second);
  return r;
}

// The image's full length travels in the second field, so the receiver can tell which piece is the
// last. The data starts at byte 17, after the four words that Packet writes, and 48 bytes fill the
// report to its end.
Report Header(uint32_t number, const std::vector<uint8_t>& image) {
  Report r = Packet(CMD_UPDATE_APROM, number, 0, uint32_t(image.size()));
  // An image shorter than 48 bytes is copied whole and the rest of the report stays zero; a
  // 160-byte image gives its first 48 bytes here.
  size_t n = std::min<size_t>(image.size(), HEADER_DATA_BYTES);
  std::copy_n(image.begin(), n, &r[17]);
  return r;
}

// A continuation has no fields after its number: its data starts at byte 9, over the two words
// Packet left at zero, so 56 bytes fit. `from` must not be past the image's end, because the
// unsigned subtraction would wrap round.
Report Continuation(uint32_t number, const std::vector<uint8_t>& image, size_t from) {
  Report r = Packet(CMD_CONTINUATION, number);
  size_t n = std::min<size_t>(image.size() - from, CONTINUATION_DATA_BYTES);
  std::copy_n(image.begin() + from, n, &r[9]);
  return r;
}

// The bytes run 13, 20, 27 and so on, modulo 256. As 7 is odd they repeat only after 256 bytes, so
// neighbouring pieces differ and one stored in the wrong place shows in a comparison.
std::vector<uint8_t> TestImage(size_t length) {
  std::vector<uint8_t> image(length);
  for (size_t i = 0; i < length; ++i) image[i] = uint8_t(i * 7 + 13);
  return image;
}

// Sums the packet alone, without the report id in byte 0; this is the value a good answer echoes.
uint16_t PacketChecksum(const Report& r) { return ComputeChecksum(&r[1], int(PACKET_SIZE)); }

// What one Read gave: length is its return value, so 0 means nothing came in time and -1 that the
// device is gone. The accessors assume a full report with the id at byte 0; an answer without the
// id has to be read from bytes directly.
struct Reply {
  int length = 0;
  Report bytes{};
  uint16_t Echo() const { return ReadLe16(&bytes[1]); }
  uint32_t Number() const { return ReadLe32(&bytes[5]); }
  // Offsets count from the start of the packet, and the 1 added here skips the report id: offset 8
  // reads bytes 9 to 12.
  uint32_t Field32(int packetOffset) const { return ReadLe32(&bytes[1 + packetOffset]); }
  uint16_t Field16(int packetOffset) const { return ReadLe16(&bytes[1 + packetOffset]); }
};

class SimulatedWriterTest : public ::testing::Test {
 protected:
  // Builds a simulator from an option string and opens its first writer. A test may call it again,
  // as the loops below do, to begin with fresh state.
  void Start(const std::string& optionText) {
    SimOptions options;
    std::string error;
    ASSERT_TRUE(ParseSimOptions(optionText, &options, &error)) << error;
    // On a second call the old simulator goes here while device_ still refers to it; the handle is
    // replaced two lines later and is not used in between.
    sim_ = std::make_unique<SimulatedWriter>(options);
    int err = 0;
    device_ = sim_->Open(SimulatedWriter::WriterPath(0), &err);
    ASSERT_NE(device_, nullptr) << err;
  }

  // Gives Write's own result: 65 says the report was taken by the link, not that the boot loader
  // accepted it. Refused packets return 65 as well.
  int Send(const Report& r) { return device_->Write(r.data(), r.size(), WRITE_TIMEOUT_MS); }

  // A timeout of 0 polls without waiting, which the tests use to drain answers already queued.
  Reply Receive(int timeoutMs = 2000) {
    Reply reply;
    reply.length = device_->Read(reply.bytes.data(), reply.bytes.size(), timeoutMs);
    return reply;
  }

  // One exchange that must be answered in full, with number + 1 and the
  // packet's checksum echoed.
  Reply Exchange(const Report& r) {
    // These checks are EXPECT, since gtest's ASSERT macros need a function returning void. A
    // failed exchange is recorded and the test goes on with whatever reply came.
    EXPECT_EQ(Send(r), int(REPORT_SIZE));
    Reply reply = Receive();
    EXPECT_EQ(reply.length, int(REPORT_SIZE));
    EXPECT_EQ(reply.bytes[0], 0);
    EXPECT_EQ(reply.Number(), ReadLe32(&r[5]) + 1);
    EXPECT_EQ(reply.Echo(), PacketChecksum(r));
    return reply;
  }

  // Sync, header and continuations as the tool sends them, from packet 1.
  // Returns the last answer.
  Reply Download(const std::vector<uint8_t>& image) {
    // Packet numbers rise by two because each answer takes the number between: sync 1 is answered
    // with 2, the header is 3 and its answer 4.
    uint32_t number = 1;
    Exchange(Packet(CMD_SYNC_PACKNO, number, number));
    number += 2;
    Reply last = Exchange(Header(number, image));
    number += 2;
    // Begins where the header's 48 bytes ended. An image of 48 bytes or fewer skips the loop, so
    // the header's answer is the last one. With 160 bytes, pieces go out at 48 and 104 as packets
    // 5 and 7.
    for (size_t d = HEADER_DATA_BYTES; d < image.size(); d += CONTINUATION_DATA_BYTES) {
      last = Exchange(Continuation(number, image, d));
      number += 2;
    }
    return last;
  }

  // Declared before device_, so that at the end of a test the handle is destroyed first and the
  // simulator after it.
  std::unique_ptr<SimulatedWriter> sim_;
  std::unique_ptr<IHidDevice> device_;
};

TEST_F(SimulatedWriterTest, EachCommandIsAnsweredWithNumberPlusOneEchoAndPayload) {
  Start("version=34,devid=0x100,config0=0x11223344,config1=0xA5A5A5A5");
  struct Case {
    Report packet;
    int payloadOffset;  // -1: no payload to check
    uint32_t payload;
    int width;
  };
  // The rows run in order against one writer, so each number must follow from the row before.
  // Moving or adding a row means renumbering up to the next sync.
  const Case cases[] = {
      {Packet(CMD_SYNC_PACKNO, 1, 1), -1, 0, 0},
      {Packet(CMD_GET_FWVER, 3), 8, 34, 8},
      {Packet(CMD_GET_DEVICEID, 5), 8, 0x100, 32},
      {Packet(CMD_READ_CONFIG, 7), 8, 0x11223344, 32},
      {Packet(CMD_READ_CONFIG, 9), 12, 0xA5A5A5A5, 32},
      {Packet(CMD_LEGACY_SETUP, 11, LEGACY_SETUP_PARAMETER), -1, 0, 0},
      // A sync sets the numbering afresh, at any number.
      {Packet(CMD_SYNC_PACKNO, 2, 2), -1, 0, 0},
      {Packet(CMD_GET_FWVER, 4), 8, 34, 8},
      {Packet(CMD_SYNC_PACKNO, 0x7FFFFFF0, 0x7FFFFFF0), -1, 0, 0},
      {Packet(CMD_GET_FWVER, 0x7FFFFFF2), 8, 34, 8},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(testing::Message() << "command 0x" << std::hex << ReadLe32(&c.packet[1]));
    Reply reply = Exchange(c.packet);
    if (c.payloadOffset < 0) continue;
    // The version is a single byte at packet offset 8, so only that byte is compared; the other
    // payloads are whole little-endian words.
    uint32_t got = c.width == 8 ? reply.bytes[1 + c.payloadOffset] : reply.Field32(c.payloadOffset);
    EXPECT_EQ(got, c.payload);
  }
  std::vector<uint32_t> numbers = sim_->PacketNumbers();
  // Stops the test before the indexing below if a packet was lost. Index 6 is the second sync,
  // which restarted the numbering at 2.
  ASSERT_EQ(numbers.size(), std::size(cases));
  EXPECT_EQ(numbers[0], 1u);
  EXPECT_EQ(numbers[6], 2u);
  EXPECT_EQ(sim_->ReceivedReports()[1], cases[1].packet);
  EXPECT_TRUE(sim_->Violations().empty());
}

TEST_F(SimulatedWriterTest, RunApromIsCountedAndNotAnswered) {
  Start("");
  Exchange(Packet(CMD_SYNC_PACKNO, 1, 1));
  // Sent without Exchange, which would insist on an answer. The count shows that the packet was
  // acted on, although the read times out with 0.
  EXPECT_EQ(Send(Packet(CMD_RUN_APROM, 3)), 65);
  EXPECT_EQ(Receive(50).length, 0);
  EXPECT_EQ(sim_->RunApromCount(), 1);
}

TEST_F(SimulatedWriterTest, DownloadStoresTheImageAndAnswersTheLastPieceWithItsChecksum) {
  // The lengths sit around the piece boundaries: 1 and 48 fit in the header, 49 needs a
  // continuation for one byte, 104 (48 + 56) and 160 (48 + 56 + 56) fill their last piece exactly,
  // and 110 leaves six bytes for a third. 5000 takes a header and 89 continuations.
  for (size_t length : {size_t(1), size_t(48), size_t(49), size_t(104), size_t(110), size_t(160), size_t(5000)}) {
    SCOPED_TRACE(length);
    Start("");
    std::vector<uint8_t> image = TestImage(length);
    uint16_t expected = ComputeChecksum(image.data(), int(image.size()));
    Reply last = Download(image);
    EXPECT_EQ(last.Field16(8), expected);
    EXPECT_EQ(sim_->StoredImage(), image);
    EXPECT_EQ(sim_->StoredChecksum(), expected);
    // Older boot loaders are asked for it explicitly.
    const uint32_t next = sim_->PacketNumbers().back() + 2;
    // The second field gives the number of bytes to sum. The packet takes the next number in the
    // same sequence, without a new sync.
    Reply asked = Exchange(Packet(CMD_READ_CHECKSUM, next, 0, uint32_t(length)));
    EXPECT_EQ(asked.Field16(8), expected);
  }
}

TEST_F(SimulatedWriterTest, PiecesBeforeTheLastCarryNoChecksumAndNumbersFollowTheScheme) {
  Start("");
  std::vector<uint8_t> image = TestImage(160);
  Exchange(Packet(CMD_SYNC_PACKNO, 1, 1));
  // The checksum field stays 0 while the image is incomplete: 48 of 160 bytes are held after the
  // header and 104 after the first continuation. Only packet 7 completes it.
  EXPECT_EQ(Exchange(Header(3, image)).Field16(8), 0);
  EXPECT_EQ(Exchange(Continuation(5, image, 48)).Field16(8), 0);
  EXPECT_EQ(Exchange(Continuation(7, image, 104)).Field16(8), ComputeChecksum(image.data(), 160));
  EXPECT_EQ(sim_->PacketNumbers(), (std::vector<uint32_t>{1, 3, 5, 7}));
}

TEST_F(SimulatedWriterTest, ReadChecksumCountsBytesNeverWrittenAsErased) {
  Start("");
  std::vector<uint8_t> image = TestImage(100);
  Exchange(Packet(CMD_SYNC_PACKNO, 1, 1));
  Exchange(Header(3, image));  // only the first 48 bytes arrive
  Reply reply = Exchange(Packet(CMD_READ_CHECKSUM, 5, 0, 100));
  // 48 bytes are real and the other 52 count as 0xFF each, adding 52 * 255 = 13260. The cast keeps
  // the low 16 bits, as the device's checksum does.
  EXPECT_EQ(reply.Field16(8), uint16_t(ComputeChecksum(image.data(), 48) + 52 * 0xFF));
  // The missing bytes are counted only for the sum; asking for it does not lengthen the stored
  // image.
  EXPECT_EQ(sim_->StoredImage().size(), 48u);
}

// A spoiled or short answer to a piece means the device did not keep it; the
// tool sends CMD_RESEND_PACKET and the same piece again.
TEST_F(SimulatedWriterTest, BadAnswerToAPieceDiscardsItUntilItIsSentAgain) {
  // The number in each fault is the packet it strikes, here the first continuation. Both faults
  // must make the writer drop the piece, though the answers look different.
  for (const char* fault : {"spoil=5", "short=5"}) {
    SCOPED_TRACE(fault);
    Start(fault);
    std::vector<uint8_t> image = TestImage(160);
    const uint16_t imageSum = ComputeChecksum(image.data(), 160);
    Exchange(Packet(CMD_SYNC_PACKNO, 1, 1));
    Exchange(Header(3, image));

    Report piece = Continuation(5, image, 48);
    // Sent by hand, because Exchange would report the damaged answer as a failure.
    ASSERT_EQ(Send(piece), 65);
    Reply bad = Receive();
    if (std::string(fault) == "spoil=5") {
      EXPECT_EQ(bad.length, 65);
      // Only the echo gives a spoiled answer away: its length and number are right, so a reader
      // that checked those alone would accept it.
      EXPECT_NE(bad.Echo(), PacketChecksum(piece));
      EXPECT_EQ(bad.Number(), 6u);
    } else {
      // The report id is missing: the packet starts at byte 0.
      EXPECT_EQ(bad.length, 64);
      // With the id gone every field moves down one byte, the echo to byte 0 and the number to
      // byte 4, so Echo() and Number() would read the wrong bytes.
      EXPECT_EQ(ReadLe16(&bad.bytes[0]), PacketChecksum(piece));
      EXPECT_EQ(ReadLe32(&bad.bytes[4]), 6u);
    }
    EXPECT_EQ(sim_->StoredImage().size(), 48u);

    // The resend request uses a number of its own, and the piece goes out again under a new one.
    // The bad packet 5 still counted in the sequence, so these are 7 and 9; the fault is tied to 5
    // and does not strike again.
    Exchange(Packet(CMD_RESEND_PACKET, 7));
    Exchange(Continuation(9, image, 48));
    Reply last = Exchange(Continuation(11, image, 104));
    EXPECT_EQ(last.Field16(8), imageSum);
    EXPECT_EQ(sim_->StoredImage(), image);
  }
}

TEST_F(SimulatedWriterTest, PieceAfterASpoiledOneWithoutResendLeavesAGap) {
  Start("spoil=5");
  std::vector<uint8_t> image = TestImage(160);
  Exchange(Packet(CMD_SYNC_PACKNO, 1, 1));
  Exchange(Header(3, image));
  Send(Continuation(5, image, 48));
  Receive();
  // Packet 7 is in order and so is answered in full, even though the piece before it was dropped.
  // The numbering alone does not reveal the loss.
  Exchange(Continuation(7, image, 104));
  std::vector<uint8_t> stored = sim_->StoredImage();
  // Pieces are appended where the stored data ends, not at an offset they carry: 48 header bytes
  // and the 56 bytes of the later piece make 104. The ASSERT also keeps std::equal below within
  // `stored`.
  ASSERT_EQ(stored.size(), 104u);
  EXPECT_TRUE(std::equal(image.begin() + 104, image.end(), stored.begin() + 48));
  EXPECT_NE(sim_->StoredChecksum(), ComputeChecksum(image.data(), 160));
}

TEST_F(SimulatedWriterTest, ResendAfterAnAcceptedPieceReplacesThatPiece) {
  Start("");
  std::vector<uint8_t> image = TestImage(104);
  std::vector<uint8_t> wrong = image;
  // Spoils only the bytes of the second piece; the xor with a non-zero value changes each one, so
  // any of them left behind would show.
  for (size_t i = 48; i < 104; ++i) wrong[i] ^= 0x5A;
  Exchange(Packet(CMD_SYNC_PACKNO, 1, 1));
  Exchange(Header(3, image));
  Exchange(Continuation(5, wrong, 48));
  // Here the last piece was accepted, and the request still takes it back: the stored size falls
  // from 104 to 48, and the next continuation lands in the same place.
  Exchange(Packet(CMD_RESEND_PACKET, 7));
  EXPECT_EQ(sim_->StoredImage().size(), 48u);
  Reply last = Exchange(Continuation(9, image, 48));
  EXPECT_EQ(sim_->StoredImage(), image);
  // The replacement completes the image a second time, so its answer carries the checksum again,
  // now of the right bytes.
  EXPECT_EQ(last.Field16(8), ComputeChecksum(image.data(), 104));
}

TEST_F(SimulatedWriterTest, StaleAnswerComesFirstThenTheRightOne) {
  Start("stale=5");
  Exchange(Packet(CMD_SYNC_PACKNO, 3, 3));
  Report r = Packet(CMD_GET_FWVER, 5);
  Send(r);
  Reply stale = Receive();
  EXPECT_EQ(stale.length, 65);
  // A reader can tell the stale answer by its number, lower than the 6 it waits for. The right one
  // is already on its way, so it has to read again, not send again.
  EXPECT_LT(stale.Number(), 6u);
  Reply right = Receive();
  EXPECT_EQ(right.length, 65);
  EXPECT_EQ(right.Number(), 6u);
  EXPECT_EQ(right.Echo(), PacketChecksum(r));
}

TEST_F(SimulatedWriterTest, SilentPacketGetsNoAnswerAndTheNextOneDoes) {
  Start("silent=1");
  Send(Packet(CMD_SYNC_PACKNO, 1, 1));
  EXPECT_EQ(Receive(100).length, 0);
  // A sync is used because it starts the numbering afresh, so this exchange does not depend on how
  // the silent packet was counted.
  Exchange(Packet(CMD_SYNC_PACKNO, 2, 2));
}

TEST_F(SimulatedWriterTest, EachFaultOccurrenceAppliesOnce) {
  // Two entries for the same packet mean two strikes. Each round sends sync 3 again, which is
  // allowed because a sync accepts any number; rounds 0 and 1 are spoiled and round 2 is clean.
  Start("spoil=3,spoil=3");
  for (int round = 0; round < 3; ++round) {
    Report r = Packet(CMD_SYNC_PACKNO, 3, 3);
    Send(r);
    Reply reply = Receive();
    ASSERT_EQ(reply.length, 65);
    EXPECT_EQ(reply.Echo() == PacketChecksum(r), round == 2) << "round " << round;
  }
}

TEST_F(SimulatedWriterTest, AnswerBecomesReadableOnlyAfterTheDelay) {
  Start("delay=300");
  Clock::time_point sent = Clock::now();
  Send(Packet(CMD_SYNC_PACKNO, 1, 1));
  // The poll comes at once, while the answer is not yet due, and must return 0 without losing it.
  EXPECT_EQ(Receive(0).length, 0);
  Reply reply = Receive(10000);
  EXPECT_EQ(reply.length, 65);
  // The clock was started before the send, so a slow machine can only lengthen the measured time
  // and cannot break this check.
  EXPECT_GE(Clock::now() - sent, std::chrono::milliseconds(300));
}

// As a real device's input reports wait in the kernel, an answer nobody
// read comes before the answer to the next packet.
TEST_F(SimulatedWriterTest, AnswersNeverReadStayQueued) {
  for (const char* options : {"", "delay=100", "stale=1"}) {
    SCOPED_TRACE(options);
    Start(options);
    Send(Packet(CMD_SYNC_PACKNO, 1, 1));
    Send(Packet(CMD_GET_FWVER, 3));
    std::vector<uint32_t> numbers;
    // Reads until 300 ms pass without an answer. That wait must stay longer than the delay of 100
    // ms used above, or the loop would end too early.
    for (Reply r = Receive(300); r.length > 0; r = Receive(300)) numbers.push_back(r.Number());
    std::vector<uint32_t> expected = {2, 4};
    // The stale answer to the very first packet has number 0, as nothing was answered before it,
    // and it comes ahead of 2.
    if (std::string(options) == "stale=1") expected.insert(expected.begin(), 0u);
    EXPECT_EQ(numbers, expected);
  }
}

// The queue of unread answers is bounded like the kernel's: past 64, the
// oldest go and the newest 64 stay in order, also once the queue has gone
// round its storage.
TEST_F(SimulatedWriterTest, UnreadAnswersPastSixtyFourDropTheOldest) {
  Start("");
  Send(Packet(CMD_SYNC_PACKNO, 1, 1));
  // Takes the sync's answer out, so that each round below starts with an empty queue.
  ASSERT_EQ(Receive(0).length, 65);
  uint32_t number = 3;
  // With 70 packets the first six answers, 4 to 14, are dropped and 16 is the oldest left. The
  // rounds of 50 then move the queue's start along, 100 overflows it from there, 64 fills it
  // exactly and 1 checks that it still works.
  for (int count : {70, 50, 50, 50, 100, 64, 1}) {
    SCOPED_TRACE(count);
    std::vector<uint32_t> expected;
    // The number runs on across rounds: a dropped answer does not undo its packet, so the boot
    // loader still expects the next one in sequence.
    for (int i = 0; i < count; ++i, number += 2) {
      Send(Packet(CMD_GET_FWVER, number));
      expected.push_back(number + 1);
    }
    if (expected.size() > 64) expected.erase(expected.begin(), expected.end() - 64);
    std::vector<uint32_t> numbers;
    for (Reply r = Receive(0); r.length > 0; r = Receive(0)) numbers.push_back(r.Number());
    EXPECT_EQ(numbers, expected);
  }
}

TEST_F(SimulatedWriterTest, AnswerIsTruncatedToTheReadersCapacity) {
  Start("version=0x23");
  Send(Packet(CMD_SYNC_PACKNO, 1, 1));
  uint8_t buffer[12] = {};
  // Nine bytes reach just to the end of the number in bytes 5 to 8. The result is the reader's
  // capacity, not the answer's full 65.
  ASSERT_EQ(device_->Read(buffer, 9, 1000), 9);
  EXPECT_EQ(ReadLe32(&buffer[5]), 2u);
  EXPECT_EQ(buffer[9], 0);  // untouched
}

TEST_F(SimulatedWriterTest, ReportsOfTheWrongShapeAreIgnored) {
  Start("");
  Report wrongId = Packet(CMD_GET_FWVER, 1);
  wrongId[0] = 1;
  EXPECT_EQ(Send(wrongId), 65);
  // Passes the 64 packet bytes without the report id; the temporary report lives until the whole
  // statement ends. Write returns the length it was given although the report is discarded.
  EXPECT_EQ(device_->Write(&Packet(CMD_GET_FWVER, 1)[1], 64, 1000), 64);
  EXPECT_EQ(Receive(50).length, 0);
  // The shape is checked before the boot loader sees a report. Otherwise a packet before any sync
  // would have been recorded here.
  EXPECT_TRUE(sim_->ReceivedReports().empty());
}

// The boot loader's numbering and field rules. Each row sends a valid
// prefix, then one packet a real boot loader would refuse: it gets no
// answer, is recorded as a violation, and changes nothing, so the packet
// the boot loader expected is still answered afterwards.
TEST_F(SimulatedWriterTest, PacketsOutOfOrderAreRefusedAndChangeNothing) {
  const std::vector<uint8_t> image = TestImage(160);
  struct Case {
    const char* name;
    std::vector<Report> prefix;  // each must be answered
    Report bad;
    const char* violationPart;
    Report next;  // what the boot loader still takes afterwards
  };
  // A continuation is a packet whose command word is 0, hence "command 0x00" in the expected text.
  // `next` is mostly the packet that the refused one stood in for, under the number still
  // expected.
  const Case cases[] = {
      {"a packet before any sync", {}, Packet(CMD_GET_FWVER, 1), "packet 1 (command 0xA6) before any sync",
       Packet(CMD_SYNC_PACKNO, 1, 1)},
      {"a sync whose parameter is not its number", {}, Packet(CMD_SYNC_PACKNO, 1, 3),
       "sync packet 1 carries parameter 3", Packet(CMD_SYNC_PACKNO, 1, 1)},
      {"a number sent twice", {Packet(CMD_SYNC_PACKNO, 1, 1)}, Packet(CMD_GET_FWVER, 1),
       "packet number 1 (command 0xA6) where 3 was expected", Packet(CMD_GET_FWVER, 3)},
      {"a number skipped", {Packet(CMD_SYNC_PACKNO, 1, 1)}, Packet(CMD_GET_FWVER, 5), "where 3 was expected",
       Packet(CMD_GET_FWVER, 3)},
      {"the answer's number used", {Packet(CMD_SYNC_PACKNO, 1, 1)}, Packet(CMD_GET_FWVER, 2),
       "where 3 was expected", Packet(CMD_GET_FWVER, 3)},
      {"a continuation with no header", {Packet(CMD_SYNC_PACKNO, 1, 1)}, Continuation(3, image, 48),
       "continuation packet 3 with no header before it", Header(3, image)},
      {"a piece of a download out of turn", {Packet(CMD_SYNC_PACKNO, 1, 1), Header(3, image)},
       Continuation(7, image, 48), "packet number 7 (command 0x00) where 5 was expected",
       Continuation(5, image, 48)},
      {"a legacy setup with another parameter", {Packet(CMD_SYNC_PACKNO, 1, 1)},
       Packet(CMD_LEGACY_SETUP, 3, 0x00010000), "legacy setup packet 3 carries parameter 0x00010000",
       Packet(CMD_LEGACY_SETUP, 3, LEGACY_SETUP_PARAMETER)},
      {"a farewell with a wrong number", {Packet(CMD_SYNC_PACKNO, 1, 1)}, Packet(CMD_RUN_APROM, 2),
       "where 3 was expected", Packet(CMD_GET_FWVER, 3)},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    Start("");
    for (const Report& r : c.prefix) Exchange(r);
    const std::vector<uint8_t> storedBefore = sim_->StoredImage();
    // The link takes the report, so Write succeeds; the refusal shows only in the missing answer
    // and the recorded violation.
    EXPECT_EQ(Send(c.bad), 65);
    EXPECT_EQ(Receive(100).length, 0);
    ASSERT_EQ(sim_->Violations().size(), 1u);
    EXPECT_NE(sim_->Violations()[0].find(c.violationPart), std::string::npos) << sim_->Violations()[0];
    EXPECT_EQ(sim_->StoredImage(), storedBefore);
    EXPECT_EQ(sim_->RunApromCount(), 0);
    // An answer here proves that the refused packet did not move the expected number. After sync
    // 1, for example, 3 is still taken once 5 has been refused.
    Exchange(c.next);
    EXPECT_EQ(sim_->Violations().size(), 1u);
  }
}

// A writer left running keeps a bounded history: the newest reports and
// violations stay, the oldest go, and the counts still cover everything.
TEST(BootLoaderHistory, ReportsAndViolationsAreBounded) {
  SimOptions options;
  FaultBudget faults;
  struct Case {
    const char* name;
    uint32_t command;  // a sync is taken, anything before one is refused
    size_t limit;
    bool violations;
  } cases[] = {
      {"reports", CMD_SYNC_PACKNO, BootLoader::kReportHistory, false},
      {"violations", CMD_GET_FWVER, BootLoader::kViolationHistory, true},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    BootLoader loader;
    // Enough packets to go well past twice the limit, so old entries must have been dropped before
    // the sizes are checked.
    const uint32_t total = uint32_t(3 * c.limit + 7);
    for (uint32_t n = 1; n <= total; ++n) {
      uint8_t report[REPORT_SIZE] = {};
      WriteLe32(report + 1, c.command);
      WriteLe32(report + 5, n);
      // The third word repeats the number because a sync is refused unless its parameter equals
      // it. For the other command it makes no difference: no sync came first, so each packet is a
      // violation.
      WriteLe32(report + 9, n);
      loader.HandleReport(report, options, faults);
    }
    EXPECT_EQ(loader.ReportCount(), total);
    EXPECT_GE(loader.Reports().size(), c.limit);
    // The history may grow to twice its limit before it is cut back, so the size is checked as a
    // range. Refused packets are kept as reports too, so this bound holds in both cases.
    EXPECT_LE(loader.Reports().size(), 2 * BootLoader::kReportHistory);
    EXPECT_EQ(loader.PacketNumbers().size(), loader.Reports().size());
    EXPECT_EQ(loader.PacketNumbers().back(), total);
    EXPECT_EQ(ReadLe32(loader.Reports().back().data() + 5), total);
    EXPECT_EQ(loader.ViolationCount(), c.violations ? total : 0u);
    if (c.violations) {
      EXPECT_GE(loader.Violations().size(), c.limit);
      EXPECT_LE(loader.Violations().size(), 2 * c.limit);
      // The space after the number keeps it from matching the beginning of a longer one.
      EXPECT_NE(loader.Violations().back().find("packet " + std::to_string(total) + " "), std::string::npos)
          << loader.Violations().back();
    } else {
      EXPECT_TRUE(loader.Violations().empty());
    }
  }
}

// Records hot-plug events and the threads they came on.
class EventLog {
 public:
  // The listener keeps a pointer to this log, so the log must outlive the events it is attached
  // for. Events can come on any thread, hence the lock.
  void Attach(SimulatedWriter& sim) {
    sim.SetHotplugListener([this](unsigned event, const std::string& path) {
      std::lock_guard<std::mutex> lock(mutex_);
      events_.emplace_back(event, path);
      threads_.push_back(std::this_thread::get_id());
      arrived_.notify_all();
    });
  }
  // Waits until `count` events have come; returns them.
  std::vector<std::pair<unsigned, std::string>> WaitFor(size_t count) {
    std::unique_lock<std::mutex> lock(mutex_);
    // After 20 seconds it gives up and returns what there is, so a missing event shows as a failed
    // comparison and not as a hang. A count of 0 returns at once with all events so far.
    arrived_.wait_for(lock, std::chrono::seconds(20), [&] { return events_.size() >= count; });
    return events_;
  }
  std::vector<std::thread::id> Threads() {
    std::lock_guard<std::mutex> lock(mutex_);
    return threads_;
  }

 private:
  std::mutex mutex_;
  std::condition_variable arrived_;
  std::vector<std::pair<unsigned, std::string>> events_;
  std::vector<std::thread::id> threads_;
};

using Events = std::vector<std::pair<unsigned, std::string>>;

TEST_F(SimulatedWriterTest, UnplugEndsAReadInProgressAndPlugGivesAFreshWriter) {
  Start("");
  EventLog log;
  log.Attach(*sim_);
  Exchange(Packet(CMD_SYNC_PACKNO, 1, 1));
  Exchange(Header(3, TestImage(100)));

  // Nothing was sent, so this read waits until the writer goes.
  Clock::time_point start = Clock::now();
  // The read runs on its own thread with a 60-second timeout, longer than the test allows. A
  // timeout would give 0, so the -1 expected below can only come from the removal.
  std::future<int> reading = std::async(std::launch::async, [&] {
    uint8_t buffer[65];
    return device_->Read(buffer, sizeof buffer, 60000);
  });
  // The removal must meet the read while it waits, not before it.
  const Clock::time_point limit = Clock::now() + std::chrono::seconds(10);
  while (sim_->WaitingReads() == 0 && Clock::now() < limit) std::this_thread::sleep_for(std::chrono::milliseconds(1));
  // Noted before the unplug but checked after it. Leaving the test earlier would block in the
  // future's destructor, which waits for the std::async task, until the read timed out.
  const int waiting = sim_->WaitingReads();
  sim_->Unplug();
  ASSERT_EQ(waiting, 1) << "the read never started waiting";
  ASSERT_EQ(reading.wait_for(std::chrono::seconds(30)), std::future_status::ready);
  EXPECT_EQ(reading.get(), -1);
  EXPECT_LT(Clock::now() - start, std::chrono::seconds(30));

  EXPECT_EQ(log.WaitFor(1), (Events{{DBT_DEVICEREMOVECOMPLETE, SimulatedWriter::WriterPath(0)}}));
  // Unplug calls the listener on the thread that called it, here the test's own.
  EXPECT_EQ(log.Threads()[0], std::this_thread::get_id());
  EXPECT_FALSE(sim_->IsPlugged());
  EXPECT_EQ(Send(Packet(CMD_SYNC_PACKNO, 1, 1)), -1);
  // The one interface left is the unrelated one, which is not affected by plugging.
  EXPECT_EQ(sim_->Enumerate().size(), 1u);
  int err = 0;
  EXPECT_EQ(sim_->Open(SimulatedWriter::WriterPath(0), &err), nullptr);
  EXPECT_EQ(err, ENOENT);
  // What the writer had stored can still be read after it is pulled out; it is cleared only when a
  // fresh one is plugged in.
  EXPECT_EQ(sim_->StoredImage().size(), 48u);

  sim_->Plug();
  EXPECT_EQ(log.WaitFor(2)[1], (std::pair<unsigned, std::string>{DBT_DEVICEARRIVAL, SimulatedWriter::WriterPath(0)}));
  EXPECT_TRUE(sim_->IsPlugged());
  EXPECT_EQ(sim_->Enumerate().size(), 2u);
  // The handle opened before the removal stays dead.
  EXPECT_EQ(Send(Packet(CMD_SYNC_PACKNO, 1, 1)), -1);
  EXPECT_EQ(Receive(0).length, -1);
  device_ = sim_->Open(SimulatedWriter::WriterPath(0), &err);
  ASSERT_NE(device_, nullptr);
  EXPECT_TRUE(sim_->StoredImage().empty());
  // A fresh boot loader has no numbering and no image under way: a stray
  // piece is refused and not kept.
  Exchange(Packet(CMD_SYNC_PACKNO, 1, 1));
  Send(Continuation(3, TestImage(100), 48));
  EXPECT_EQ(Receive(100).length, 0);
  EXPECT_TRUE(sim_->StoredImage().empty());
  // The packet history spans both lives of the writer, 1 and 3 before the removal and 1 and 3
  // after it. Packets sent to the dead handle are missing from it, while the refused piece is
  // included.
  EXPECT_EQ(sim_->PacketNumbers(), (std::vector<uint32_t>{1, 3, 1, 3}));
  EXPECT_EQ(sim_->Violations().size(), 1u);
}

TEST_F(SimulatedWriterTest, UnplugFaultPullsTheWriterOutRightAfterThePacket) {
  Start("unplug=3");
  EventLog log;
  log.Attach(*sim_);
  Exchange(Packet(CMD_SYNC_PACKNO, 1, 1));
  // The write itself still succeeds, since the writer goes only once the packet is in. The loss
  // shows in the next read, which returns -1 instead of an answer.
  EXPECT_EQ(Send(Packet(CMD_SYNC_PACKNO, 3, 3)), 65);
  EXPECT_EQ(Receive(5000).length, -1);
  EXPECT_FALSE(sim_->IsPlugged());
  EXPECT_EQ(log.WaitFor(1), (Events{{DBT_DEVICEREMOVECOMPLETE, SimulatedWriter::WriterPath(0)}}));
  // A fault's event comes on a thread other than the sender's, so a test has to wait for it and
  // cannot look right after Send.
  EXPECT_NE(log.Threads()[0], std::this_thread::get_id());

  sim_->Plug();
  int err = 0;
  device_ = sim_->Open(SimulatedWriter::WriterPath(0), &err);
  ASSERT_NE(device_, nullptr);
  Exchange(Packet(CMD_SYNC_PACKNO, 3, 3));  // the fault was used up
  EXPECT_TRUE(sim_->IsPlugged());
}

TEST_F(SimulatedWriterTest, SeveralWritersEnumerateInOrderAndKeepTheirOwnState) {
  Start("count=2");
  std::vector<HidDeviceInfo> list = sim_->Enumerate();
  // Two writers and the unrelated interface, which comes first in the list.
  ASSERT_EQ(list.size(), 3u);
  EXPECT_NE(list[0].vendorId, WRITER_VID);
  EXPECT_EQ(list[1].path, SimulatedWriter::WriterPath(0));
  EXPECT_EQ(list[2].path, SimulatedWriter::WriterPath(1));
  for (size_t i = 1; i < 3; ++i) {
    EXPECT_EQ(list[i].vendorId, WRITER_VID);
    EXPECT_EQ(list[i].productId, WRITER_PID);
  }

  int err = 0;
  device_ = sim_->Open(SimulatedWriter::WriterPath(1), &err);
  ASSERT_NE(device_, nullptr);
  std::vector<uint8_t> image = TestImage(200);
  Download(image);
  // The argument selects the writer by the same index as WriterPath. Writer 0 must stay empty,
  // since the handle opened by Start was replaced before anything was sent.
  EXPECT_EQ(sim_->StoredImage(1), image);
  EXPECT_TRUE(sim_->StoredImage(0).empty());
  EXPECT_TRUE(sim_->ReceivedReports(0).empty());

  EventLog log;
  log.Attach(*sim_);
  // One call pulls out all writers, with one event for each in path order.
  sim_->Unplug();
  EXPECT_EQ(log.WaitFor(2), (Events{{DBT_DEVICEREMOVECOMPLETE, SimulatedWriter::WriterPath(0)},
                                    {DBT_DEVICEREMOVECOMPLETE, SimulatedWriter::WriterPath(1)}}));
}

TEST_F(SimulatedWriterTest, FaultsAimedAtOneWriterLeaveTheOthersAlone) {
  Start("count=2,writer=2,spoil=3");
  // The first writer answers packet 3 properly and spends nothing.
  Report r = Packet(CMD_SYNC_PACKNO, 3, 3);
  // Exchange checks the echo, so passing here shows that the spoil fault left writer 0 alone and
  // is still unspent for writer 1.
  Exchange(r);
  int err = 0;
  device_ = sim_->Open(SimulatedWriter::WriterPath(1), &err);
  ASSERT_NE(device_, nullptr);
  Send(r);
  Reply reply = Receive();
  ASSERT_EQ(reply.length, 65);
  EXPECT_NE(reply.Echo(), PacketChecksum(r));  // the second writer spoils it
}

TEST(SimulatedWriterPresence, AbsentWriterAppearsWhenPluggedIn) {
  SimOptions options;
  options.absent = true;
  SimulatedWriter sim(options);
  EventLog log;
  log.Attach(sim);
  ASSERT_EQ(sim.Enumerate().size(), 1u);
  EXPECT_EQ(sim.Enumerate()[0].path, SimulatedWriter::UnrelatedPath());
  int err = 0;
  EXPECT_EQ(sim.Open(SimulatedWriter::WriterPath(0), &err), nullptr);
  EXPECT_EQ(err, ENOENT);
  EXPECT_EQ(sim.Open("/dev/hidraw-elsewhere", &err), nullptr);

  sim.Plug();
  EXPECT_EQ(log.WaitFor(1), (Events{{DBT_DEVICEARRIVAL, SimulatedWriter::WriterPath(0)}}));
  EXPECT_NE(sim.Open(SimulatedWriter::WriterPath(0), &err), nullptr);
}

// The plug key both windows bind: each press flips every writer, with an
// event per writer, starting from whichever state the options give.
TEST(SimulatedWriterPresence, TogglePluggedFlipsEveryWriter) {
  struct Case {
    const char* name;
    bool absent;
  };
  for (const Case& c : {Case{"plugged at start", false}, Case{"absent at start", true}}) {
    SCOPED_TRACE(c.name);
    SimOptions options;
    options.count = 2;
    options.absent = c.absent;
    SimulatedWriter sim(options);
    EventLog log;
    log.Attach(sim);
    const unsigned first = c.absent ? DBT_DEVICEARRIVAL : DBT_DEVICEREMOVECOMPLETE;
    const unsigned second = c.absent ? DBT_DEVICEREMOVECOMPLETE : DBT_DEVICEARRIVAL;
    // The return value is the new state, not the old: writers absent at the start give true on the
    // first press.
    EXPECT_EQ(sim.TogglePlugged(), c.absent);
    EXPECT_EQ(sim.IsPlugged(), c.absent);
    // Three interfaces are the two writers and the unrelated one; one means that only the latter
    // is left.
    EXPECT_EQ(sim.Enumerate().size(), c.absent ? 3u : 1u);
    EXPECT_EQ(sim.TogglePlugged(), !c.absent);
    EXPECT_EQ(sim.IsPlugged(), !c.absent);
    EXPECT_EQ(sim.Enumerate().size(), c.absent ? 1u : 3u);
    EXPECT_EQ(log.WaitFor(4), (Events{{first, SimulatedWriter::WriterPath(0)},
                                      {first, SimulatedWriter::WriterPath(1)},
                                      {second, SimulatedWriter::WriterPath(0)},
                                      {second, SimulatedWriter::WriterPath(1)}}));
  }
}

// Presses from two threads at once (a key and an assistive tool): each one
// flips the state, none is lost to the other's, so an even number of them
// leaves the writers as they were, with one event for each.
TEST(SimulatedWriterPresence, TogglePluggedFromTwoThreadsLosesNoPress) {
  SimulatedWriter sim;
  EventLog log;
  log.Attach(sim);
  constexpr int kPresses = 20000;
  std::atomic<bool> go{false};
  // Both threads spin until `go` is set, so that their presses overlap instead of the first thread
  // finishing before the second has started.
  auto press = [&] {
    while (!go.load()) std::this_thread::yield();
    for (int i = 0; i < kPresses; ++i) sim.TogglePlugged();
  };
  std::thread a(press), b(press);
  go = true;
  a.join();
  b.join();
  EXPECT_TRUE(sim.IsPlugged());
  // The listener runs on the pressing thread before TogglePlugged returns:
  // every event is in by now (their order across threads is not fixed).
  size_t removals = 0, arrivals = 0;
  for (const auto& [event, path] : log.WaitFor(0)) (event == DBT_DEVICEARRIVAL ? arrivals : removals)++;
  // Two threads make 40000 presses on one writer. The flips alternate, so exactly half, 20000, are
  // removals and half are arrivals; a lost press would upset these counts.
  EXPECT_EQ(removals, size_t(kPresses));
  EXPECT_EQ(arrivals, size_t(kPresses));
}

TEST(SimulatedWriterPresence, UnrelatedInterfaceOpensButNeverAnswers) {
  SimulatedWriter sim;
  int err = 0;
  std::unique_ptr<IHidDevice> other = sim.Open(SimulatedWriter::UnrelatedPath(), &err);
  ASSERT_NE(other, nullptr);
  Report r = Packet(CMD_GET_FWVER, 1);
  EXPECT_EQ(other->Write(r.data(), r.size(), 1000), 65);
  uint8_t buffer[65];
  // The result is 0, a timeout, and not -1: the interface is present and merely silent.
  EXPECT_EQ(other->Read(buffer, sizeof buffer, 50), 0);
  sim.Unplug();  // pulling the writer out does not touch it
  EXPECT_EQ(other->Write(r.data(), r.size(), 1000), 65);
  EXPECT_TRUE(sim.ReceivedReports().empty());
}

TEST_F(SimulatedWriterTest, HandlesFailOnceTheBackendIsGone) {
  Start("");
  // The handle outlives its simulator here. Its calls must notice that and return -1, without
  // touching the destroyed object or waiting out the timeout.
  sim_.reset();
  EXPECT_EQ(Send(Packet(CMD_SYNC_PACKNO, 1, 1)), -1);
  EXPECT_EQ(Receive(1000).length, -1);
}

// Two lower-case digits for each byte, high half first, to match the trace file's lines.
std::string Hex(const uint8_t* data, size_t length) {
  static const char digits[] = "0123456789abcdef";
  std::string s;
  for (size_t i = 0; i < length; ++i) {
    s += digits[data[i] >> 4];
    s += digits[data[i] & 15];
  }
  return s;
}

class SimulatedWriterTraceTest : public SimulatedWriterTest {
 protected:
  // The folder has to exist before Start, because the trace file's path is part of the option
  // string.
  void SetUp() override {
    temp_ = std::make_unique<quorlex_test::TempFolder>("simtrace-");
    dir_ = temp_->path();
  }
  void TearDown() override {
    // The writer keeps its trace file open; a file still open cannot be
    // removed on every system.
    device_.reset();
    sim_.reset();
    temp_.reset();
  }

  // Opens the file afresh on each call, so it sees just what the simulator has flushed by then. A
  // file that cannot be opened gives no lines.
  std::vector<std::string> Lines(const std::filesystem::path& file) {
    std::ifstream in(file);
    std::vector<std::string> lines;
    for (std::string line; std::getline(in, line);) lines.push_back(line);
    return lines;
  }

  std::unique_ptr<quorlex_test::TempFolder> temp_;
  std::filesystem::path dir_;
};

TEST_F(SimulatedWriterTraceTest, RecordsEachReportAsWrittenAndAsDelivered) {
  std::filesystem::path file = dir_ / "link.trace";
  Start("short=3,trace=" + file.string());
  EXPECT_EQ(sim_->TraceError(), "");
  Report first = Packet(CMD_SYNC_PACKNO, 1, 1);
  Reply full = Exchange(first);
  Report second = Packet(CMD_GET_FWVER, 3);
  Send(second);
  Reply shortened = Receive();
  ASSERT_EQ(shortened.length, 64);

  // Flushed per line: readable while the simulator still runs.
  std::vector<std::string> lines = Lines(file);
  ASSERT_EQ(lines.size(), 4u);
  // The adjacent literals join before the + applies. The id and three little-endian words are 13
  // bytes, and 104 zeros stand for the other 52, which makes the full 65.
  EXPECT_EQ(lines[0], "OUT 00" "a4000000" "01000000" "01000000" + std::string(104, '0'));
  EXPECT_EQ(lines[1], "IN " + Hex(full.bytes.data(), 65));
  EXPECT_EQ(lines[2], "OUT " + Hex(second.data(), 65));
  // The trace holds what the reader was given, so the short answer appears as 64 bytes without its
  // report id.
  EXPECT_EQ(lines[3], "IN " + Hex(shortened.bytes.data(), 64));
}

TEST_F(SimulatedWriterTraceTest, ViolationIsNotedAndGetsNoAnswer) {
  std::filesystem::path file = dir_ / "link.trace";
  Start("trace=" + file.string());
  Exchange(Packet(CMD_SYNC_PACKNO, 1, 1));
  Report late = Packet(CMD_GET_FWVER, 1);
  Send(late);
  EXPECT_EQ(Receive(100).length, 0);
  std::vector<std::string> lines = Lines(file);
  // The sync and its answer take two lines. The refused report is still written as OUT, and the
  // violation stands where its answer would have been.
  ASSERT_EQ(lines.size(), 4u);
  EXPECT_EQ(lines[2], "OUT " + Hex(late.data(), 65));
  EXPECT_EQ(lines[3], "VIOLATION packet number 1 (command 0xA6) where 3 was expected");
}

TEST_F(SimulatedWriterTraceTest, UnwritableTraceFileIsReported) {
  // The folder "missing" is not created, so the trace file cannot be opened. Start still succeeds:
  // the failure is kept in TraceError and does not stop the writer from opening.
  Start("trace=" + (dir_ / "missing" / "link.trace").string());
  EXPECT_NE(sim_->TraceError().find("link.trace"), std::string::npos);
  Exchange(Packet(CMD_SYNC_PACKNO, 1, 1));  // the writer works all the same
}

}  // namespace
}  // namespace quorlex
