// The connection handshake and the download, packet by packet.
#include "fixture.h"

namespace quorlex::test {
namespace {

using HandshakeTest = CoreTest;

// Cuts each report down to its command code and packet number, so that one vector comparison
// checks which packets were sent, in what order, with what numbers, and that no other packet went
// out.
std::vector<std::pair<uint32_t, uint32_t>> CommandsAndNumbers(const std::vector<Report>& reports) {
  std::vector<std::pair<uint32_t, uint32_t>> out;
  for (const Report& r : reports) out.emplace_back(Command(r), Number(r));
  return out;
}

TEST_F(HandshakeTest, LegacyStepOnlyBelowVersion35) {
  struct Case {
    uint8_t version;
    bool legacy;
  } cases[] = {{34, true}, {0x22, true}, {35, false}, {0x40, false}};
  for (const Case& c : cases) {
    SCOPED_TRACE(int(c.version));
    device->written.clear();
    device->version = c.version;
    // The same core serves all the cases, so the counter goes back to 1 by hand. Filling a packet
    // takes one number and its answer takes the next, which is why the expected packets carry 1,
    // 3, 5 and so on.
    g_nPacketNo.store(1);
    Connect();
    std::vector<std::pair<uint32_t, uint32_t>> expected = {
        {CMD_SYNC_PACKNO, 1}, {CMD_SYNC_PACKNO, 3}, {CMD_GET_FWVER, 5}, {CMD_GET_DEVICEID, 7}, {CMD_READ_CONFIG, 9}};
    if (c.legacy) expected.push_back({CMD_LEGACY_SETUP, 11});
    EXPECT_EQ(CommandsAndNumbers(device->Written()), expected);
    // Above version 34 this loop has nothing to go through; the list comparison above has already
    // shown whether the legacy packet was sent.
    for (const Report& r : Sent(CMD_LEGACY_SETUP)) {
      EXPECT_EQ(ReadLe32(r.data() + 9), LEGACY_SETUP_PARAMETER);
      EXPECT_EQ(ComputeChecksum(r.data() + 1, 64), 0xB7);  // 0xAA + 11 + 2
    }
    EXPECT_EQ(core->m_byFwVersion.load(), c.version);
    EXPECT_EQ(core->m_bConnected.load(), 1);
  }
  // Both syncs carry their number twice; the legacy step its parameter.
  for (const Report& r : Sent(CMD_SYNC_PACKNO)) EXPECT_EQ(ReadLe32(r.data() + 9), Number(r));

}

TEST_F(HandshakeTest, ConnectedLookAndConfigurationWords) {
  Connect();
  EXPECT_EQ(core->m_dwConfig0.load(), device->config0);
  EXPECT_EQ(core->m_dwConfig1.load(), device->config1);
  EXPECT_EQ(port->Text(IDC_BTN_CONNECT), "Disconnect");
  EXPECT_EQ(port->Text(IDC_STATIC_STATUS), "Connected");
  for (int id : {IDC_BTN_CONNECT, IDC_BTN_TRANSFORM, IDC_PROGRESS}) EXPECT_TRUE(port->Enabled(id)) << id;
  for (int id : {IDC_PROGRESS, IDC_COMBO_SERIES, IDC_STATIC_SERIES, IDC_BTN_TRANSFORM, IDCANCEL})
    EXPECT_TRUE(port->Visible(id)) << id;
  // The text is compared exactly, with the blank before the line break and each word padded to
  // eight hex digits: 0x0001F000 appears as 0001F000.
  EXPECT_EQ(Traces(), std::vector<std::string>{"Config0:FFFFFF7F \r\nConfig1:0001F000"});
}

// A sync that times out leaves the counter at 2, so the repeat is packet 2 and the second sync
// packet 4. A short answer still counts and moves it to 3, which gives 3 and 5. Only the time-out
// shows a box.
TEST_F(HandshakeTest, FirstSyncIsRepeatedOnce) {
  struct Case {
    const char* name;
    Reply first;
    uint32_t repeatNumber;
    size_t boxes;
  } cases[] = {
      {"time-out does not advance the counter", Reply{Reply::Silent}, 2, 1},
      {"short answer advances it", Reply{Reply::Short}, 3, 0},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    // Each case starts from a new setup; packets and boxes left from the case before would spoil
    // the counts below.
    SetUp();
    device->script[1] = {c.first};
    Connect();
    auto syncs = Sent(CMD_SYNC_PACKNO);
    // The failed sync, its repeat, and the second sync that also belongs to a handshake without
    // faults.
    ASSERT_EQ(syncs.size(), 3u);
    EXPECT_EQ(Number(syncs[1]), c.repeatNumber);
    EXPECT_EQ(Number(syncs[2]), c.repeatNumber + 2);
    EXPECT_EQ(port->Boxes().size(), c.boxes);
  }
}

// The script is keyed by packet number. After a time-out the repeated sync is packet 2, so both 1
// and 2 must stay silent; the version request is packet 5 once two syncs were accepted.
TEST_F(HandshakeTest, FailuresLeaveTheWindowDisconnected) {
  struct Case {
    const char* name;
    std::function<void(ScriptedDevice&)> arrange;
  } cases[] = {
      {"both syncs time out", [](ScriptedDevice& d) { d.script[1] = {Reply{Reply::Silent}}; d.script[2] = {Reply{Reply::Silent}}; }},
      {"version byte 0", [](ScriptedDevice& d) { d.version = 0; }},
      {"device id 0", [](ScriptedDevice& d) { d.deviceId = 0; }},
      {"wrong echo on the version", [](ScriptedDevice& d) { d.script[5] = {Reply{Reply::BadEcho}}; }},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    SetUp();
    c.arrange(*device);
    ASSERT_EQ(core->FindWriterDevice(), 1);
    EXPECT_EQ(core->ConnectHandshake(), 0);
    EXPECT_EQ(core->m_bConnected.load(), 0);
    // The search above opened the device, so the failed handshake has to close it again.
    EXPECT_FALSE(core->IsDeviceOpen());
    EXPECT_EQ(port->Text(IDC_BTN_CONNECT), "Connect");
    EXPECT_EQ(port->Text(IDC_STATIC_STATUS), "Disconnected");
    EXPECT_TRUE(port->Enabled(IDC_BTN_CONNECT));
    EXPECT_FALSE(port->Visible(IDC_BTN_TRANSFORM));
    EXPECT_TRUE(Sent(CMD_RUN_APROM).empty());  // never connected: no farewell
  }
}

// The low byte of this id is zero but the id is not. A test of that byte alone would refuse it as
// it refuses id 0.
TEST_F(HandshakeTest, WholeDeviceIdIsTested) {
  device->deviceId = 0x00000100;
  Connect();
}

using DownloadTest = CoreTest;

struct SizeCase {
  uint32_t length;
  // Packets after the header, which holds the first 48 bytes; each takes up to 56 more. For 110
  // bytes, 62 remain, which makes 2.
  size_t continuations;
  // Image bytes in the last continuation: 110 - 48 - 56 = 6. It is 0 when the header holds the
  // whole image.
  size_t lastPiece;
  std::vector<int> positionsHead;  // first positions set
};

// For short images the position after the header is the share already sent, rounded down: 48 of
// 110 bytes gives 43. The two long images stand at 20 there instead.
TEST_F(DownloadTest, PacketsAndProgressBySize) {
  const SizeCase cases[] = {
      {48, 0, 0, {5, 100}},
      {49, 1, 1, {5, 97, 100}},
      {104, 1, 56, {5, 46, 100}},
      {110, 2, 6, {5, 43, 95, 100}},
      {56240, 1004, 24, {5, 20, 21}},
      {59004, 1053, 44, {5, 20, 21}},
  };
  for (const SizeCase& c : cases) {
    SCOPED_TRACE(c.length);
    SetUp();
    Connect();
    // Drops the handshake's packets, so that index 0 below is the download's own sync.
    device->written.clear();
    port->positions.clear();
    const std::vector<uint8_t> image = Pattern(c.length);
    LoadImage(image);
    ASSERT_EQ(Download(), 1);

    const std::vector<Report> sent = device->Written();
    // Sync, header and continuations, nothing else: no piece was resent, and the default version
    // 0x40 needs no separate checksum request.
    ASSERT_EQ(sent.size(), 2 + c.continuations);
    EXPECT_EQ(Command(sent[0]), uint32_t(CMD_SYNC_PACKNO));
    // The download starts numbering at 1 again, although the handshake had already used numbers up
    // to 9.
    EXPECT_EQ(Number(sent[0]), 1u);
    EXPECT_EQ(ReadLe32(sent[0].data() + 9), 1u);  // the sync carries its own number
    const Report& header = sent[1];
    EXPECT_EQ(Command(header), uint32_t(CMD_UPDATE_APROM));
    EXPECT_EQ(Number(header), 3u);
    EXPECT_EQ(ReadLe32(header.data() + 9), 0u);
    EXPECT_EQ(ReadLe32(header.data() + 13), c.length);
    const size_t inHeader = std::min<size_t>(48, c.length);
    EXPECT_TRUE(std::equal(image.begin(), image.begin() + long(inHeader), header.begin() + 17));
    for (size_t i = 17 + inHeader; i < REPORT_SIZE; ++i) ASSERT_EQ(header[i], 0);

    for (size_t k = 0; k < c.continuations; ++k) {
      const Report& p = sent[2 + k];
      ASSERT_EQ(Command(p), 0u);
      ASSERT_EQ(Number(p), 5 + 2 * k);
      // A continuation has no length field or parameters, so its data starts at byte 9 and fills
      // the remaining 56 bytes of the report.
      const size_t offset = 48 + 56 * k;
      const size_t n = std::min<size_t>(56, c.length - offset);
      ASSERT_TRUE(std::equal(image.begin() + long(offset), image.begin() + long(offset + n), p.begin() + 9));
      // The tail must be zero. With a last piece of 1 byte, leftovers of the header would show
      // here.
      for (size_t i = 9 + n; i < REPORT_SIZE; ++i) ASSERT_EQ(p[i], 0);
      if (k + 1 == c.continuations) {
        EXPECT_EQ(n, c.lastPiece);
      }
    }
    const std::vector<int> positions = port->Positions();
    ASSERT_GE(positions.size(), c.positionsHead.size());
    EXPECT_TRUE(std::equal(c.positionsHead.begin(), c.positionsHead.end(), positions.begin()));
    EXPECT_EQ(positions.back(), 100);
    EXPECT_TRUE(std::is_sorted(positions.begin(), positions.end()));
    // The device builds this image from the packets it took, so a lost, doubled or misplaced piece
    // shows up here.
    EXPECT_EQ(device->image, image);
    EXPECT_EQ(port->Boxes(), std::vector<std::string>{"|Download success!"});
  }
}

TEST_F(DownloadTest, ProgressOfTheFirstImageMatchesItsTable) {
  Connect();
  LoadImage(Pattern(56240));
  port->positions.clear();
  ASSERT_EQ(Download(), 1);
  // 5 after the sync, 20 after the header; 21 with the 20th continuation
  // packet (1,168 bytes sent) and 22 with the 30th; every step set once.
  std::vector<int> expected = {5, 20};
  for (int p = 21; p <= 100; ++p) expected.push_back(p);
  EXPECT_EQ(port->Positions(), expected);
  auto sent = device->Written();
  // The last of 1004 continuations: 5 + 2 * 1003 = 2011.
  EXPECT_EQ(Number(sent.back()), 2011u);
}

// A wrong echo still advances the counter, so the resend request is packet 7 and the piece goes
// out again as packet 9, with the same data under a new number. The scripted device had stored the
// piece and removes it on the request, so the final image is right only if the piece really is
// repeated.
TEST_F(DownloadTest, WrongEchoOnAContinuationIsResent) {
  Connect();
  const std::vector<uint8_t> image = Pattern(200);
  LoadImage(image);
  device->written.clear();
  device->script[5] = {Reply{Reply::BadEcho}};
  ASSERT_EQ(Download(), 1);
  const auto sent = device->Written();
  ASSERT_GE(sent.size(), 5u);
  EXPECT_EQ(Number(sent[2]), 5u);
  EXPECT_EQ(Command(sent[3]), uint32_t(CMD_RESEND_PACKET));
  EXPECT_EQ(Number(sent[3]), 7u);
  EXPECT_EQ(Command(sent[4]), 0u);
  EXPECT_EQ(Number(sent[4]), 9u);
  EXPECT_TRUE(std::equal(sent[2].begin() + 9, sent[2].end(), sent[4].begin() + 9));
  EXPECT_EQ(device->image, image);
}

TEST_F(DownloadTest, Failures) {
  struct Case {
    const char* name;
    std::function<void(ScriptedDevice&)> arrange;
    std::vector<std::string> boxes;
    // A short answer leads to a resend request; a time-out, a failed read or a failed write ends
    // the download without one.
    bool resend;
    // Where the bar stops: 20 once the header is accepted, 28 once packet 5 is accepted as well.
    int lastPosition;
  } cases[] = {
      {"sync times out", [](ScriptedDevice& d) { d.script[1] = {Reply{Reply::Silent}}; }, {"Error|Time out!"}, false, 0},
      {"continuation times out", [](ScriptedDevice& d) { d.script[7] = {Reply{Reply::Silent}}; }, {"Error|Time out!"}, false, 28},
      {"resend fails", [](ScriptedDevice& d) { d.script[5] = {Reply{Reply::Short}}; d.script[7] = {Reply{Reply::Short}}; }, {}, true, 20},
      {"continuation read fails", [](ScriptedDevice& d) { d.script[5] = {Reply{Reply::Error}}; }, {}, false, 20},
      {"writer stops taking packets", [](ScriptedDevice& d) { d.onWrite = [&d](uint32_t n) { if (n == 5) d.failWrites = true; }; }, {}, false, 20},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    SetUp();
    Connect();
    port->boxes.clear();
    LoadImage(Pattern(1000));
    device->written.clear();
    // Must follow Connect: the handshake uses the numbers 1, 5 and 7 too, and would use up the
    // scripted answers itself.
    c.arrange(*device);
    EXPECT_EQ(Download(), 0);
    EXPECT_EQ(port->Boxes(), c.boxes);
    EXPECT_EQ(!Sent(CMD_RESEND_PACKET).empty(), c.resend);
    EXPECT_EQ(port->pos, c.lastPosition);
  }
}

// One round takes four numbers, for example piece 5, request 7, piece 9. The script covers 40
// attempts, more than the 16 rounds allowed, so the download ends by its own limit and not because
// a right answer arrives.
TEST_F(DownloadTest, ResendRoundsForOnePieceAreBounded) {
  Connect();
  LoadImage(Pattern(200));
  // Packet 5 and every repetition of its piece (9, 13, ...) answered with a
  // wrong echo.
  for (int n = 5; n < 5 + 4 * 40; n += 4) device->script[n] = {Reply{Reply::BadEcho}};
  EXPECT_EQ(Download(), 0);
  EXPECT_EQ(Sent(CMD_RESEND_PACKET).size(), 16u);
}

// From version 35 the checksum comes with the answer to the last data packet; below that it is
// asked for with a command of its own. The override changes both answers, so either path meets the
// mismatch.
TEST_F(DownloadTest, ChecksumComparison) {
  struct Case {
    const char* name;
    uint8_t version;
    int deviceChecksum;  // -1: the right one
    int result;
    bool readChecksumSent;
  } cases[] = {
      {"new boot loader, match", 35, -1, 1, false},
      {"old boot loader, match", 34, -1, 1, true},
      {"new boot loader, mismatch", 35, 0x1234, 0, false},
      {"old boot loader, mismatch", 34, 0x1234, 0, true},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    SetUp();
    device->version = c.version;
    Connect();
    port->boxes.clear();
    const std::vector<uint8_t> image = Pattern(110);
    LoadImage(image);
    device->checksumOverride = c.deviceChecksum;
    EXPECT_EQ(Download(), c.result);
    const auto reads = Sent(CMD_READ_CHECKSUM);
    EXPECT_EQ(reads.size(), c.readChecksumSent ? 1u : 0u);
    if (!reads.empty()) {
      EXPECT_EQ(ReadLe32(reads[0].data() + 13), 110u);
      // 110 bytes take sync 1, header 3 and continuations 5 and 7, so the request is packet 9.
      EXPECT_EQ(Number(reads[0]), 9u);
    }
    const auto boxes = port->Boxes();
    ASSERT_EQ(boxes.size(), 1u);
    if (c.result) {
      EXPECT_EQ(boxes[0], "|Download success!");
    } else {
      // A mismatch is never reported as a success.
      const std::string sum = FormatText("0x%04X", unsigned(ComputeChecksum(image.data(), int(image.size()))));
      // rfind with position 0 matches only at the start of the text, so this is a prefix test.
      EXPECT_EQ(boxes[0].rfind("Error|Verification failed", 0), 0u) << boxes[0];
      EXPECT_NE(boxes[0].find("0x1234"), std::string::npos);
      EXPECT_NE(boxes[0].find(sum), std::string::npos);
    }
  }
}

// Not even the sync goes out, and the result is a failure.
TEST_F(DownloadTest, EmptyImageSendsNothing) {
  Connect();
  device->written.clear();
  LoadImage({});
  EXPECT_EQ(Download(), 0);
  EXPECT_TRUE(device->Written().empty());
}

TEST_F(DownloadTest, ImageChosenDuringTheDownloadDoesNotChangeIt) {
  Connect();
  const std::vector<uint8_t> image = Pattern(300);
  LoadImage(image);
  // The selection changes the buffer while the download runs.
  device->onWrite = [](uint32_t number) {
    // Packet 7 is the second of five continuations, so three pieces are still to come. Were they
    // read from the shared buffer, the device would receive 0xEE bytes.
    if (number == 7) LoadImage(std::vector<uint8_t>(500, 0xEE));
  };
  EXPECT_EQ(Download(), 1);
  // Shows that the new selection did take effect, so the next check compares against a buffer that
  // really changed.
  EXPECT_EQ(g_nImageLength.load(), 500u);
  EXPECT_EQ(device->image, image);
}

}  // namespace
}  // namespace quorlex::test
