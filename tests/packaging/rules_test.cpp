// The udev rules file grants access to the writer's hidraw node and to
// nothing else. A small evaluator of the rule keys the file uses (KERNEL,
// SUBSYSTEM, ATTRS{...} with == and shell globs; TAG+=) runs it against
// devices as udev would describe them.
#include <fnmatch.h>
#include <gtest/gtest.h>

#include <fstream>
#include <map>
#include <regex>
#include <string>
#include <vector>

namespace {

// Parses the rules file into lists of key, operator and value, then applies them to made-up
// devices and looks at what each device would be given. LoadRules() turns each line that is
// neither empty nor a comment into one rule, and Apply() collects the assignments of the rules
// whose conditions all hold. A second test reads the raw lines and the file's name.
struct Device {
  std::string kernel, subsystem;
  std::map<std::string, std::string> parentAttrs;  // attributes of any parent
};

struct Assignment {
  std::string key, op, value;
};

std::vector<std::vector<Assignment>> LoadRules() {
  std::ifstream in(QUORLEX_RULES_FILE);
  // ASSERT cannot be used in a function that returns a value. A file that does not open leaves the
  // list empty, which the calling test stops on.
  EXPECT_TRUE(in.good());
  std::vector<std::vector<Assignment>> rules;
  std::string line;
  // Group 1 is the key with its braces, 3 the operator and 4 the value without quotes; group 2
  // only makes the braces optional.
  const std::regex item(R"(\s*([A-Z]+(\{[^}]*\})?)\s*(==|!=|\+=|=)\s*\"([^\"]*)\"\s*,?)");
  while (std::getline(in, line)) {
    if (line.empty() || line[0] == '#') continue;
    std::vector<Assignment> rule;
    for (std::sregex_iterator it(line.begin(), line.end(), item), end; it != end; ++it)
      rule.push_back({(*it)[1], (*it)[3], (*it)[4]});
    rules.push_back(rule);
  }
  return rules;
}

bool Glob(const std::string& pattern, const std::string& text) {
  return fnmatch(pattern.c_str(), text.c_str(), 0) == 0;
}

// The tags and modes the rules give the device.
std::vector<std::string> Apply(const std::vector<std::vector<Assignment>>& rules, const Device& d) {
  std::vector<std::string> actions;
  for (const auto& rule : rules) {
    bool match = true;
    std::vector<std::string> mine;
    for (const Assignment& a : rule) {
      if (a.op == "==" || a.op == "!=") {
        std::string actual;
        if (a.key == "KERNEL") {
          actual = d.kernel;
        } else if (a.key == "SUBSYSTEM") {
          actual = d.subsystem;
        } else if (a.key.rfind("ATTRS{", 0) == 0) {
          // Cuts off "ATTRS{" (6 characters) and the closing brace: "ATTRS{idVendor}" has 15
          // characters, so 8 remain, "idVendor".
          auto it = d.parentAttrs.find(a.key.substr(6, a.key.size() - 7));
          // A missing attribute fails the rule for != as well as for ==.
          if (it == d.parentAttrs.end()) {
            match = false;
            break;
          }
          actual = it->second;
        } else {
          // Makes the test fail when the file starts using a condition this evaluator does not
          // know.
          ADD_FAILURE() << "unexpected key " << a.key;
        }
        match = match && (Glob(a.value, actual) == (a.op == "=="));
      } else {
        mine.push_back(a.key + a.op + a.value);
      }
    }
    // Assignments are held back until the whole rule is read, so a condition may also follow them.
    if (match) actions.insert(actions.end(), mine.begin(), mine.end());
  }
  return actions;
}

TEST(UdevRulesTest, OnlyTheWritersHidrawNodeGetsTheSeatUsersAccess) {
  const auto rules = LoadRules();
  ASSERT_FALSE(rules.empty());
  struct Case {
    const char* name;
    Device device;
    bool granted;
  } cases[] = {
      {"the writer's hidraw node", {"hidraw3", "hidraw", {{"idVendor", "0416"}, {"idProduct", "a316"}}}, true},
      {"a keyboard's hidraw node", {"hidraw0", "hidraw", {{"idVendor", "1234"}, {"idProduct", "0001"}}}, false},
      {"another product of the same vendor", {"hidraw4", "hidraw", {{"idVendor", "0416"}, {"idProduct", "5011"}}}, false},
      {"the writer's input node", {"event7", "input", {{"idVendor", "0416"}, {"idProduct", "a316"}}}, false},
      {"the writer's USB device itself", {"1-2", "usb", {{"idVendor", "0416"}, {"idProduct", "a316"}}}, false},
      {"a hidraw node without USB parent", {"hidraw5", "hidraw", {}}, false},
  };
  for (const Case& c : cases) {
    const auto actions = Apply(rules, c.device);
    // The exact count also catches an extra assignment next to the tag.
    EXPECT_EQ(actions.size(), c.granted ? 1u : 0u) << c.name;
    if (c.granted) {
      EXPECT_EQ(actions[0], "TAG+=uaccess") << c.name;
    }
  }
}

TEST(UdevRulesTest, NoWorldWritableModeAndSortsBeforeTheUaccessRules) {
  std::ifstream in(QUORLEX_RULES_FILE);
  std::string line;
  while (std::getline(in, line)) {
    if (line.empty() || line[0] == '#') continue;
    EXPECT_EQ(line.find("MODE"), std::string::npos) << line;
    EXPECT_EQ(line.find("GROUP"), std::string::npos) << line;
  }
  // Without a slash, rfind() gives npos, and adding 1 wraps to 0, so the whole string is the name.
  const std::string name = std::string(QUORLEX_RULES_FILE).substr(std::string(QUORLEX_RULES_FILE).rfind('/') + 1);
  // udev processes rules files in the lexical order of their names, so the prefix decides: "60-"
  // passes, "80-" fails.
  EXPECT_LT(name, std::string("70-uaccess.rules"));
}

}  // namespace
