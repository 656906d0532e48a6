// Parsing of the simulated writer's option text: accepted texts and what
// they set, refused texts and their one-line reasons.
#include <gtest/gtest.h>

#include "quorlex/simulated_writer.h"

namespace quorlex {
namespace {

// Feeds option texts to ParseSimOptions and compares the resulting fields, or the reason given for
// a refusal. A text is a list of comma-separated items. An accepted text replaces whatever the
// options held, while a refused one leaves them as they were. Faults are also checked against the
// packet numbers a session can reach, so whether one item is valid can depend on another.
TEST(SimOptionsParse, EmptyTextGivesDefaults) {
  SimOptions out;
  // Values other than the defaults go in first, so the checks below prove that a successful parse
  // starts afresh.
  out.version = 1;
  out.spoil = {3};
  std::string error;
  ASSERT_TRUE(ParseSimOptions("", &out, &error));
  SimOptions defaults;
  EXPECT_EQ(out.version, defaults.version);
  EXPECT_EQ(out.devid, defaults.devid);
  EXPECT_NE(out.devid, 0u);
  EXPECT_TRUE(out.spoil.empty());
  EXPECT_EQ(out.count, 1);
  EXPECT_FALSE(out.absent);
}

TEST(SimOptionsParse, EveryKeySetsItsField) {
  SimOptions out;
  std::string error;
  // Repeating a fault key adds to its list, so the two spoil items give {7, 9}. The fault numbers
  // are all odd, as the packets of an undisturbed session are.
  ASSERT_TRUE(ParseSimOptions(
      "version=34,devid=0x100,config0=0xDEADbeef,config1=7,delay=5,spoil=7,spoil=9,short=11,"
      "stale=13,silent=15,unplug=17,absent,denied,count=2,trace=/tmp/x.trace",
      &out, &error))
      << error;
  EXPECT_EQ(out.version, 34);
  EXPECT_EQ(out.devid, 0x100u);
  EXPECT_EQ(out.config0, 0xDEADBEEFu);
  EXPECT_EQ(out.config1, 7u);
  EXPECT_EQ(out.delayMs, 5);
  EXPECT_EQ(out.spoil, (std::vector<int>{7, 9}));
  EXPECT_EQ(out.shortReply, std::vector<int>{11});
  EXPECT_EQ(out.stale, std::vector<int>{13});
  EXPECT_EQ(out.silent, std::vector<int>{15});
  EXPECT_EQ(out.unplug, std::vector<int>{17});
  EXPECT_TRUE(out.absent);
  EXPECT_TRUE(out.denied);
  EXPECT_EQ(out.count, 2);
  EXPECT_EQ(out.traceFile, "/tmp/x.trace");
}

// Even numbers are reached only once the first sync timed out and was
// repeated under the next number.
TEST(SimOptionsParse, EvenFaultNumbersNeedAFirstSyncThatTimesOut) {
  for (const char* text : {"silent=1,spoil=4", "silent=1,unplug=500", "delay=5000,short=2"}) {
    SimOptions out;
    std::string error;
    EXPECT_TRUE(ParseSimOptions(text, &out, &error)) << text << ": " << error;
  }
}

TEST(SimOptionsParse, NumberLimitsAndFlagForms) {
  struct Case {
    const char* text;
    uint8_t version;
    uint32_t devid;
    bool absent;
  };
  // The last item for a plain key wins: "version=1,version=35" gives 35 and "absent,absent=0"
  // gives false. Rows that leave out a key expect its default, 0x40 for the version and 0x00235100
  // for the device id.
  const Case cases[] = {
      {"version=255", 255, 0x00235100, false},
      {"version=0xff,devid=0xFFFFFFFF", 255, 0xFFFFFFFF, false},
      {"devid=0", 0x40, 0, false},
      {"absent=1", 0x40, 0x00235100, true},
      {"absent,absent=0", 0x40, 0x00235100, false},
      {"version=1,version=35", 35, 0x00235100, false},
  };
  for (const Case& c : cases) {
    SimOptions out;
    std::string error;
    ASSERT_TRUE(ParseSimOptions(c.text, &out, &error)) << c.text << ": " << error;
    EXPECT_EQ(out.version, c.version) << c.text;
    EXPECT_EQ(out.devid, c.devid) << c.text;
    EXPECT_EQ(out.absent, c.absent) << c.text;
  }
}

TEST(SimOptionsParse, BadTextsAreRefusedWithAReasonAndLeaveTheOptionsAlone) {
  struct Case {
    const char* text;
    const char* reasonPart;
  };
  // Several rows sit one step past a limit: 256 for an 8-bit version, 0x100000000 for a 32-bit id,
  // 0 and 65 for the count. Fault reasons print the number in decimal, so 0x10 is reported as 16.
  const Case cases[] = {
      {"colour=red", "unknown simulator option \"colour\""},
      {"spoil", "bad value \"\" for simulator option \"spoil\""},
      {"spoil=", "\"spoil\""},
      {"spoil=x", "bad value \"x\""},
      {"spoil=-1", "bad value \"-1\""},
      {"spoil=7a", "bad value \"7a\""},
      {"delay=0x", "bad value \"0x\""},
      {"delay=99999999999", "\"delay\""},
      {"version=256", "\"version\""},
      {"devid=0x100000000", "\"devid\""},
      {"count=0", "\"count\""},
      {"count=65", "\"count\""},
      {"absent=2", "\"absent\""},
      {"trace=", "\"trace\""},
      {"spoil=7,,spoil=9", "empty item"},
      {"spoil=7,", "empty item"},
      {" spoil=7", "unknown simulator option \" spoil\""},
      // Faults aimed at numbers no packet of the tool carries.
      {"unplug=500", "\"unplug=500\" can never fire"},
      {"spoil=7,short=8", "\"short=8\" can never fire"},
      {"stale=0", "\"stale=0\" can never fire: packet numbers start at 1"},
      {"silent=0x10", "\"silent=16\" can never fire"},
  };
  for (const Case& c : cases) {
    SimOptions out;
    // No row sets 99, and it is not the default, so it shows both a partial change and a reset.
    out.version = 99;
    std::string error;
    EXPECT_FALSE(ParseSimOptions(c.text, &out, &error)) << c.text;
    EXPECT_NE(error.find(c.reasonPart), std::string::npos) << c.text << " gave: " << error;
    EXPECT_EQ(error.find('\n'), std::string::npos) << c.text;
    EXPECT_EQ(out.version, 99) << c.text;
  }
}

TEST(SimOptionsParse, FaultsAimedAtOneWriter) {
  SimOptions out;
  std::string error;
  ASSERT_TRUE(ParseSimOptions("count=3,writer=3,spoil=7", &out, &error)) << error;
  EXPECT_EQ(out.faultWriter, 3);
  // The same object is parsed into again: 3 from the call before must give way to 0.
  ASSERT_TRUE(ParseSimOptions("spoil=7", &out, &error));
  EXPECT_EQ(out.faultWriter, 0);  // every writer
  // "writer=2" fails on its own because the count defaults to 1.
  for (const char* text : {"writer=0", "writer=x", "writer=2", "count=2,writer=3"}) {
    EXPECT_FALSE(ParseSimOptions(text, &out, &error)) << text;
    EXPECT_NE(error.find("writer"), std::string::npos) << text << " gave: " << error;
  }
}

}  // namespace
}  // namespace quorlex
