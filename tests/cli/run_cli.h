// Runs quorlex-cli as a child process, without a shell, for the command
// line's end-to-end tests: its standard output and error go to files in a
// test folder and come back with the exit status.
#pragma once

#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <string>
#include <utility>
#include <vector>

#include "../portable_test.h"

namespace quorlex_test {

struct CliResult {
  int status = -1;
  std::string out, err;
};

// Runs `program` with `args`. XDG_DATA_HOME is `dir`/data; the child speaks
// English (LANG=C.UTF-8, no LANGUAGE, LC_ALL or LC_MESSAGES) unless `env`
// says otherwise; `env` pairs are added to the environment in order (an
// empty value removes the variable);
// with `chdirToDir` the child starts in `dir`. A child still running after
// `limit` is killed.
inline CliResult RunCli(const std::string& program, std::vector<std::string> args, const std::filesystem::path& dir,
                        const std::vector<std::pair<std::string, std::string>>& env, bool chdirToDir,
                        std::chrono::seconds limit = std::chrono::seconds(120)) {
  args.insert(args.begin(), program);
  const std::filesystem::path out = dir / "out.txt", err = dir / "err.txt";
  EnvChanges changes{{"XDG_DATA_HOME", (dir / "data").string()},
                     {"LANGUAGE", ""},
                     {"LC_ALL", ""},
                     {"LC_MESSAGES", ""},
                     {"LANG", "C.UTF-8"}};
  changes.insert(changes.end(), env.begin(), env.end());
  // A run that outlives the limit is killed and fails with status -1.
  const int status = RunProgram(args, changes, chdirToDir ? std::optional(dir) : std::nullopt, out, err, limit);
  CliResult r;
  r.status = status;
  r.out = TextOutput(Slurp(out));
  r.err = TextOutput(Slurp(err));
  return r;
}

}  // namespace quorlex_test
