// The HID link and the packets: checksums, packet bytes, the rules an
// answer must pass, the waits and what they report, the search for the
// writer.
#include <cerrno>

#include "fixture.h"

namespace quorlex::test {
namespace {

TEST(ComputeChecksumTest, SumsBytesModulo65536) {
  struct Case {
    size_t length;
    uint8_t fill;
    uint16_t expected;
  } cases[] = {{0, 0xFF, 0}, {258, 0xFF, 0x00FE}, {257, 0xFF, 0xFFFF}, {3, 0x01, 3}, {64, 0xFF, 16320}};
  for (const Case& c : cases) {
    std::vector<uint8_t> bytes(c.length, c.fill);
    EXPECT_EQ(ComputeChecksum(bytes.data(), int(c.length)), c.expected) << c.length;
  }
}

using LinkTest = CoreTest;

TEST_F(LinkTest, PacketBytesAndChecksumsOfEachCommand) {
  ASSERT_EQ(core->FindWriterDevice(), 1);
  struct Case {
    int command;
    int number;
    uint32_t param1;
    uint16_t checksum;
  } cases[] = {
      {CMD_GET_FWVER, 1, 0, 0xA7},                        // 166 + 1
      {CMD_LEGACY_SETUP, 11, LEGACY_SETUP_PARAMETER, 0xB7},  // 0xAA + 11 + 2
      {CMD_SYNC_PACKNO, 1, 1, 0xA6},
      {CMD_GET_DEVICEID, 7, 0, 0xB8},
  };
  for (const Case& c : cases) {
    g_nPacketNo.store(c.number);
    core->SetCurrentCommand(c.command);
    core->FillPacket(c.command, c.param1);
    EXPECT_EQ(g_nPacketNo.load(), c.number + 1);
    ASSERT_EQ(core->SendPacket(), 1);
    const Report sent = device->Written().back();
    ASSERT_EQ(sent.size(), REPORT_SIZE);
    EXPECT_EQ(sent[0], 0);
    EXPECT_EQ(Command(sent), uint32_t(c.command));
    EXPECT_EQ(Number(sent), uint32_t(c.number));
    EXPECT_EQ(ReadLe32(sent.data() + 9), c.param1);
    for (size_t i = 13; i < REPORT_SIZE; ++i) ASSERT_EQ(sent[i], 0) << "byte " << i;
    EXPECT_EQ(core->Link().LastChecksum(), c.checksum) << std::hex << c.command;
    ASSERT_EQ(core->ReceiveReply(), 1);
  }
}

TEST_F(LinkTest, AnswerRules) {
  ASSERT_EQ(core->FindWriterDevice(), 1);
  struct Case {
    const char* name;
    std::vector<Reply> replies;
    int result;
    int status;
    int counterAfter;  // packet 1 sent: the counter is 2 before the answer
    bool timeoutBox;
  } cases[] = {
      {"right answer", {Reply{}}, 1, TRANSFER_OK, 3, false},
      {"64 bytes", {Reply{Reply::Short}}, 0, TRANSFER_SHORT_REPLY, 3, false},
      {"66 bytes, one too many", {Reply{Reply::Long}}, 0, TRANSFER_SHORT_REPLY, 3, false},
      {"wrong echo", {Reply{Reply::BadEcho}}, 0, TRANSFER_BAD_CHECKSUM, 3, false},
      {"0-byte completion, then the answer", {Reply{Reply::ZeroBytes}, Reply{}}, 1, TRANSFER_OK, 3, false},
      {"stale, then the answer", {Reply{Reply::Stale}, Reply{}}, 1, TRANSFER_OK, 3, false},
      {"answer after 4.9 s", {Reply{Reply::Answer, 4900}}, 1, TRANSFER_OK, 3, false},
      {"only stale answers", {Reply{Reply::StaleStream}}, 0, TRANSFER_TIMEOUT, 2, true},
      {"silence", {Reply{Reply::Silent}}, 0, TRANSFER_TIMEOUT, 2, true},
      {"read fails", {Reply{Reply::Error}}, 0, TRANSFER_OK, 2, false},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    port->boxes.clear();
    g_nPacketNo.store(1);
    core->SetCurrentCommand(CMD_GET_FWVER);
    device->script[1] = c.replies;
    core->FillPacket(CMD_GET_FWVER);
    const uint64_t start = clock.now;
    ASSERT_EQ(core->SendPacket(), 1);
    EXPECT_EQ(core->ReceiveReply(), c.result);
    EXPECT_EQ(g_nTransferStatus.load(), c.status);
    EXPECT_EQ(g_nPacketNo.load(), c.counterAfter);
    if (c.timeoutBox) {
      EXPECT_EQ(port->Boxes(), std::vector<std::string>{"Error|Time out!"});
      const uint64_t waited = clock.now - start;
      EXPECT_GT(waited, 5000u);
      EXPECT_LT(waited, 5100u);
    } else {
      EXPECT_TRUE(port->Boxes().empty());
    }
  }
}

TEST_F(LinkTest, EchoIsComparedOnSixteenBitsOnly) {
  ASSERT_EQ(core->FindWriterDevice(), 1);
  core->SetCurrentCommand(CMD_GET_FWVER);
  core->FillPacket(CMD_GET_FWVER);
  ASSERT_EQ(core->SendPacket(), 1);
  ASSERT_EQ(core->ReceiveReply(), 1);  // the scripted answer has junk in bytes 3-4
  EXPECT_EQ(core->Link().InReport()[3], 0x5A);
}

// Under Wine a clock read is a system call that costs more than the rest
// of an exchange: an answer that is already there when the wait begins
// costs no read of the clock, whatever the command.
TEST_F(LinkTest, AnAnswerAlreadyThereReadsNoClock) {
  ASSERT_EQ(core->FindWriterDevice(), 1);
  for (int command : {CMD_GET_FWVER, CMD_UPDATE_APROM}) {
    SCOPED_TRACE(command);
    g_nPacketNo.store(5);
    core->SetCurrentCommand(command);
    core->FillPacket(command == CMD_UPDATE_APROM ? CMD_CONTINUATION : command);
    ASSERT_EQ(core->SendPacket(), 1);
    clock.reads = 0;
    EXPECT_EQ(core->ReceiveReply(), 1);
    EXPECT_EQ(clock.reads.load(), 0);
  }
}

// How long the link waits for an answer, how it paces its reads, and the
// bar's pulses: only while the header of a download awaits its answer, one
// percent a second from 5. The bar stands at 5 before each exchange, as the
// download leaves it after its sync.
TEST_F(LinkTest, ReplyWaitsAndPulses) {
  struct Case {
    const char* name;
    bool instantReads;  // a backend whose empty reads return at once
    int command;        // the command of the run
    int number;         // the packet's number
    std::vector<Reply> replies;
    int result;
    int status;
    uint64_t minMs, maxMs;  // fake time the exchange took
    int barMin, barMax;     // the bar afterwards
    int maxReads;           // reads made; 0: not counted
    bool coarseTimer;       // every sleep lasts twice what was asked
  } cases[] = {
      {"header answered after 3 s", false, CMD_UPDATE_APROM, 3, {Reply{Reply::Answer, 3000}}, 1, TRANSFER_OK,
       3000, 3100, 7, 8, 0, false},
      {"header answered after 3 s, reads return at once", true, CMD_UPDATE_APROM, 3,
       {Reply{Reply::Answer, 3000}}, 1, TRANSFER_OK, 3000, 3100, 7, 8, 0, false},
      // The bar follows the time waited, not the number of slices.
      {"header answered after 3 s of slices that each oversleep twice", false, CMD_UPDATE_APROM, 3,
       {Reply{Reply::Answer, 3000}}, 1, TRANSFER_OK, 6000, 6100, 10, 11, 0, true},
      {"header never answered", false, CMD_UPDATE_APROM, 3, {Reply{Reply::Silent}}, 0, TRANSFER_TIMEOUT,
       20001, 20100, 20, 20, 0, false},
      {"header answered at once", false, CMD_UPDATE_APROM, 3, {Reply{}}, 1, TRANSFER_OK, 0, 20, 5, 5, 0, false},
      {"continuation answered only late, for 20 s", false, CMD_UPDATE_APROM, 5, {Reply{Reply::StaleStream}}, 0,
       TRANSFER_TIMEOUT, 20001, 20100, 5, 5, 0, false},
      {"handshake packet never answered, reads return at once", true, CMD_GET_FWVER, 1, {}, 0, TRANSFER_TIMEOUT,
       5001, 5100, 5, 5, 520, false},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    ASSERT_EQ(core->FindWriterDevice(), 1);
    device->instantReads = c.instantReads;
    device->reads = 0;
    clock.sleepScale = c.coarseTimer ? 2 : 1;
    device->script[c.number] = c.replies;
    {
      std::lock_guard<std::mutex> lock(port->m);
      port->pos = 5;
      port->positions.clear();
    }
    g_nPacketNo.store(c.number);
    core->SetCurrentCommand(c.command);
    core->FillPacket(c.command == CMD_UPDATE_APROM && c.number != 3 ? CMD_CONTINUATION : c.command);
    const uint64_t start = clock.now;
    ASSERT_EQ(core->SendPacket(), 1);
    EXPECT_EQ(core->ReceiveReply(), c.result);
    EXPECT_EQ(g_nTransferStatus.load(), c.status);
    EXPECT_GE(clock.now - start, c.minMs);
    EXPECT_LE(clock.now - start, c.maxMs);
    std::lock_guard<std::mutex> lock(port->m);
    EXPECT_GE(port->pos, c.barMin);
    EXPECT_LE(port->pos, c.barMax);
    // Pulses start from 5 and only climb.
    for (size_t i = 0; i < port->positions.size(); ++i) {
      EXPECT_GE(port->positions[i], i == 0 ? 5 : port->positions[i - 1]);
    }
    if (c.maxReads) {
      EXPECT_LE(device->reads.load(), c.maxReads);  // one read per 10 ms slice
    }
  }
}

// The link itself never moves the bar: it tells its owner whose answer it
// awaits (the command in the packet sent) and how long it has waited, after
// every slice and every late answer, and the owner decides what that means.
TEST_F(LinkTest, WaitsAreReportedNotShown) {
  struct Context final : ICommandContext {
    bool Stopped() const override { return false; }
    bool Aborted() const override { return false; }
    void SetProgress(int) override { ++sets; }
    int GetProgress() override { return 0; }
    int ShowBox(const std::string&, const std::string&, unsigned) override { return 1; }
    int sets = 0;
  };
  struct Case {
    const char* name;
    int command;  // in the packet sent
    int number;
    std::vector<Reply> replies;
    uint64_t lastMin, lastMax;  // the last wait reported
  } cases[] = {
      {"header answered after 3 s", CMD_UPDATE_APROM, 3, {Reply{Reply::Answer, 3000}}, 2990, 3100},
      {"continuation answered late for 20 s", CMD_CONTINUATION, 5, {Reply{Reply::StaleStream}}, 20001, 20100},
      {"handshake packet never answered", CMD_GET_FWVER, 1, {Reply{Reply::Silent}}, 5001, 5100},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    Context context;
    IspLink link(backend, clock, context);
    std::vector<std::pair<uint32_t, uint64_t>> waits;
    link.OnAnswerWait([&](uint32_t command, uint64_t waitedMs) { waits.emplace_back(command, waitedMs); });
    ASSERT_EQ(link.Search(), 1);
    device->script[c.number] = c.replies;
    g_nPacketNo.store(c.number);
    link.m_nCurrentCommand.store(c.command == CMD_CONTINUATION ? CMD_UPDATE_APROM : c.command);
    link.FillPacket(c.command);
    const uint64_t start = clock.now;
    ASSERT_EQ(link.SendPacket(), 1);
    link.ReceiveReply();
    EXPECT_EQ(context.sets, 0);
    ASSERT_FALSE(waits.empty());
    for (size_t i = 0; i < waits.size(); ++i) {
      EXPECT_EQ(waits[i].first, uint32_t(c.command));
      if (i > 0) EXPECT_GE(waits[i].second, waits[i - 1].second);
    }
    EXPECT_GE(waits.back().second, c.lastMin);
    EXPECT_LE(waits.back().second, c.lastMax);
    EXPECT_LE(waits.back().second, clock.now - start);
    link.Close(false);
  }
}

TEST_F(LinkTest, SearchTakesTheLowestWriterThatOpens) {
  auto second = std::make_shared<ScriptedDevice>(&clock);
  backend->interfaces = {{"/dev/hidraw0", 0x1234, 0x0001},
                         {"/dev/hidraw1", WRITER_VID, WRITER_PID},   // cannot be opened
                         {"/dev/hidraw3", WRITER_VID, 0x0001},       // another product
                         {"/dev/hidraw4", WRITER_VID, WRITER_PID},
                         {"/dev/hidraw5", WRITER_VID, WRITER_PID}};
  backend->devices = {{"/dev/hidraw4", device}, {"/dev/hidraw5", second}, {"/dev/hidraw3", second}};
  backend->refuse["/dev/hidraw1"] = EACCES;
  ASSERT_EQ(core->FindWriterDevice(), 1);
  EXPECT_EQ(core->DevicePath(), "/dev/hidraw4");
  EXPECT_EQ(backend->opened, (std::vector<std::string>{"/dev/hidraw1", "/dev/hidraw4"}));
}

TEST_F(LinkTest, FailedSearchKeepsThePathAndTellsWhy) {
  core->SetDevicePathForTest("/dev/hidraw9");
  backend->interfaces = {{"/dev/hidraw0", 0x1234, 0x0001}, {"/dev/hidraw1", WRITER_VID, WRITER_PID}};
  backend->devices.clear();
  backend->refuse["/dev/hidraw1"] = EACCES;
  EXPECT_EQ(core->FindWriterDevice(), 0);
  EXPECT_EQ(core->DevicePath(), "/dev/hidraw9");
  EXPECT_EQ(core->LastOpenError(), EACCES);
  EXPECT_FALSE(core->IsDeviceOpen());
}

TEST_F(LinkTest, FailedWriteFailsTheSendSilently) {
  ASSERT_EQ(core->FindWriterDevice(), 1);
  device->failWrites = true;
  core->FillPacket(CMD_GET_FWVER);
  EXPECT_EQ(core->SendPacket(), 0);
  EXPECT_EQ(g_nTransferStatus.load(), TRANSFER_OK);
  EXPECT_TRUE(port->Boxes().empty());
}

}  // namespace
}  // namespace quorlex::test
