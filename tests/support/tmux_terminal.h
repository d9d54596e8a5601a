// A real terminal with a shell in it: a tmux server of its own, which ends with the object.
#pragma once

#include <filesystem>
#include <functional>
#include <string>
#include <string_view>
#include <vector>

#include <gtest/gtest.h>

#include "support/temporary_folder.h"

namespace estimating {

// `text` as one word of a shell command.
std::string ShellWord(std::string_view text);

class TmuxTerminal {
 public:
  explicit TmuxTerminal(int rows = 25, int columns = 80);
  ~TmuxTerminal();

  // Has the shell run `command` on a cleared screen, in an empty folder.
  void Start(const std::string& command);
  // The same for the built `estimating` on `dataFolder`; `arguments` are shell words.
  void StartEstimating(const std::filesystem::path& dataFolder, const std::string& arguments = "");

  // `keys` are written as for ScriptedTerminal, and may hold <Ctrl-C>. They arrive at once, so wait
  // for a message that drops the keys typed ahead before answering it.
  void Type(std::string_view keys);
  void Resize(int rows, int columns);
  void HangUp();

  // These wait, as long as a loaded machine may need, and show the screen when they give up.
  testing::AssertionResult Shows(std::string_view text);
  testing::AssertionResult StopsShowing(std::string_view text);
  testing::AssertionResult Eventually(const std::function<bool()>& condition);
  // The command ends with `status`, and leaves the modes, screen and cursor as the shell had them.
  testing::AssertionResult EndsWith(int status);

  // The screen now, as UTF-8 without the blanks that end a row. Rows count from 1.
  std::string Text();
  std::string Row(int row);

  // How often the bell has rung since the terminal was made.
  int Bells() const;

  // The process that runs the command, once that has shown something.
  int ProcessId() const;

 private:
  // Returns what tmux prints.
  std::string Tmux(const std::vector<std::string>& arguments);
  std::string Note(const char* name) const { return ReadWholeFile(notes_.Path() / name); }

  TemporaryFolder notes_;
  TemporaryFolder workingFolder_;
};

}  // namespace estimating
