/*
 * Drives a shell inside a private tmux server and reads its screen back. The test and the shell
 * meet in the notes folder: Start writes the command there and opens the pipe `go`, which wakes
 * the shell's loop, and the loop leaves the ending in `status`. Waits go through Eventually, which
 * looks again and again until a deadline. The loop runs one command at a time, so the last one
 * must have ended before Start can succeed again.
 */
#include "support/tmux_terminal.h"

#include <fcntl.h>
#include <sys/stat.h>

#include <algorithm>
#include <cstdio>
#include <fstream>
#include <map>
#include <sstream>
#include <thread>

#include "base/strings.h"
#include "platform/descriptor.h"

namespace estimating {
namespace {

constexpr std::chrono::seconds PATIENCE(60);
constexpr std::chrono::milliseconds LOOK_INTERVAL(10);

// Only the modifier's word is replaced and its hyphen stays: Shift-F2 becomes S-F2, Ctrl-F10
// becomes C-F10. The table is asked first, because the prefixes would make S-Tab of Shift-Tab,
// where BTab is wanted.
std::string TmuxKey(std::string name) {
  static const std::map<std::string, std::string> NAMES = {
      {"Esc", "Escape"}, {"Shift-Tab", "BTab"}, {"Backspace", "BSpace"}, {"Ins", "IC"},
      {"Del", "DC"},     {"Alt-X", "M-x"},      {"Ctrl-C", "C-c"}};
  if (NAMES.contains(name)) return NAMES.at(name);
  if (name.starts_with("Shift-")) return name.replace(0, 5, "S");
  if (name.starts_with("Ctrl-")) return name.replace(0, 4, "C");
  if (name.starts_with("Alt-")) return name.replace(0, 3, "M");
  return name;
}

}  // namespace

// Within single quotes the shell takes every character as it is, except the quote itself. That one
// closes the word, stands escaped, and opens the word again: it's becomes 'it'\''s'. An empty text
// gives '', which still counts as a word.
std::string ShellWord(std::string_view text) {
  std::string word = "'";
  for (const char character : text) word += character == '\'' ? "'\\''" : std::string(1, character);
  return word + "'";
}

// The shell runs one command for each line that it reads from a pipe, so no command is ever typed
// and no key is taken for one. Should the test be killed, the server ends by itself after a while.
TmuxTerminal::TmuxTerminal(int rows, int columns) {
  // `status` is moved into place last, so whoever finds it can read the whole ending and
  // `modes-after` too. The trap keeps the loop alive through a Ctrl-C; being a handler and not an
  // ignored signal, it is not passed on to the command.
  std::ofstream(notes_.Path() / "shell") << "notes=" << ShellWord(notes_.Path().native()) << R"(
    trap : INT
    while timeout 600 cat "$notes/go"; do
      printf '\033[H\033[2J'
      stty -g > "$notes/modes-before"
      sh "$notes/command"
      echo $? > "$notes/ending"
      stty -g > "$notes/modes-after"
      mv "$notes/ending" "$notes/status"
    done)";
  // The pipe must be there before the shell starts, since a cat that finds none fails and ends the
  // loop.
  EXPECT_EQ(mkfifo((notes_.Path() / "go").c_str(), 0600), 0);
  // Without its status line, tmux leaves all the rows to the pane.
  Tmux({"start-server", ";", "set", "-g", "status", "off", ";", "new-session", "-d", "-x",
        std::to_string(columns), "-y", std::to_string(rows), "-c", workingFolder_.Path(), "sh",
        notes_.Path() / "shell"});
  // All that the pane is sent, the bells too, which leave nothing on the screen.
  Tmux({"pipe-pane", "cat > " + ShellWord((notes_.Path() / "output").native())});
}

TmuxTerminal::~TmuxTerminal() { HangUp(); }

std::string TmuxTerminal::Tmux(const std::vector<std::string>& arguments) {
  // The empty configuration keeps the user's own settings out, and the socket in the notes folder
  // keeps this server apart from any other.
  std::string command = "LC_ALL=C.UTF-8 tmux -u -f /dev/null -S ";
  command += ShellWord((notes_.Path() / "socket").native());
  for (const std::string& argument : arguments) command += " " + ShellWord(argument);

  std::string output;
  // Error output is returned with the rest, so callers that expect an empty text notice a failed
  // command too.
  FILE* pipe = popen((command + " 2>&1 </dev/null").c_str(), "r");
  if (!pipe) throw std::runtime_error("cannot run tmux");
  for (int byte = 0; (byte = std::fgetc(pipe)) != EOF;) output += static_cast<char>(byte);
  pclose(pipe);
  return output;
}

void TmuxTerminal::Start(const std::string& command) {
  // Left over from the last command, these would satisfy the wait below, or the one in EndsWith,
  // at once.
  std::filesystem::remove(notes_.Path() / "status");
  std::filesystem::remove(notes_.Path() / "process");
  // With exec, a simple command takes the place of the shell that wrote its number, so the number
  // noted is the command's own.
  std::ofstream(notes_.Path() / "command")
      << "echo $$ > " << ShellWord((notes_.Path() / "process").native()) << "\nexec " << command;
  // Opening a pipe for writing without blocking fails while nobody reads it, so this succeeds once
  // the shell's cat is there. The descriptor closes at once, cat meets the end of its input, and
  // the loop goes on to the command.
  ASSERT_TRUE(Eventually([this] {
    return Descriptor(open((notes_.Path() / "go").c_str(), O_WRONLY | O_NONBLOCK)).IsOpen();
  }));
  ASSERT_TRUE(Eventually([this] { return !Note("process").empty(); }));
}

void TmuxTerminal::StartEstimating(const std::filesystem::path& dataFolder,
                                   const std::string& arguments) {
  Start(Concat(ShellWord(BUILD_FOLDER "/bin/estimating"), " --data ",
               ShellWord(dataFolder.native()), " ", arguments));
}

// Cuts the keys into named ones and runs of text, and sends them all in one call of tmux: y<F9>
// becomes send-keys -l -- y ; send-keys F9 ;
void TmuxTerminal::Type(std::string_view keys) {
  std::vector<std::string> arguments;
  while (!keys.empty()) {
    const size_t end = keys.starts_with('<') ? keys.find('>') : std::string_view::npos;
    if (end != std::string_view::npos) {
      arguments.insert(arguments.end(),
                       {"send-keys", TmuxKey(std::string(keys.substr(1, end - 1)))});
      keys.remove_prefix(end + 1);
    } else {
      // The search begins at 1, so a `<` that no `>` follows is sent as text and each turn takes
      // at least one character.
      std::string text(keys.substr(0, keys.find('<', 1)));
      keys.remove_prefix(text.size());
      // To tmux, a semicolon at the end of a word ends the command.
      if (text.ends_with(';')) text.insert(text.size() - 1, "\\");
      // With -l, text that happens to be a key's name is typed out, and after -- it may begin with
      // a hyphen.
      arguments.insert(arguments.end(), {"send-keys", "-l", "--", text});
    }
    arguments.emplace_back(";");
  }
  EXPECT_EQ(Tmux(arguments), "");
}

void TmuxTerminal::Resize(int rows, int columns) {
  EXPECT_EQ(Tmux({"resize-window", "-x", std::to_string(columns), "-y", std::to_string(rows)}), "");
}

void TmuxTerminal::HangUp() { Tmux({"kill-server"}); }

testing::AssertionResult TmuxTerminal::Eventually(const std::function<bool()>& condition) {
  const auto deadline = std::chrono::steady_clock::now() + PATIENCE;
  while (!condition()) {
    if (std::chrono::steady_clock::now() > deadline) {
      return testing::AssertionFailure() << "waited in vain; the screen shows:\n" << Text();
    }
    std::this_thread::sleep_for(LOOK_INTERVAL);
  }
  return testing::AssertionSuccess();
}

testing::AssertionResult TmuxTerminal::Shows(std::string_view text) {
  return Eventually([&] { return Text().find(text) != std::string::npos; });
}

testing::AssertionResult TmuxTerminal::StopsShowing(std::string_view text) {
  return Eventually([&] { return Text().find(text) == std::string::npos; });
}

testing::AssertionResult TmuxTerminal::EndsWith(int status) {
  if (auto ended = Eventually([this] { return !Note("status").empty(); }); !ended) return ended;
  if (std::stoi(Note("status")) != status) {
    return testing::AssertionFailure() << "the status is " << Note("status") << Text();
  }
  if (Note("modes-after") != Note("modes-before")) {
    return testing::AssertionFailure() << "the terminal's modes were not put back";
  }
  // The shell may note the ending before tmux has worked through the program's last output, so
  // this is waited for as well.
  return Eventually([this] {
    return Tmux({"display", "-p", "second screen #{alternate_on}, cursor #{cursor_flag}"}) ==
           "second screen 0, cursor 1\n";
  });
}

std::string TmuxTerminal::Text() { return Tmux({"capture-pane", "-p"}); }

std::string TmuxTerminal::Row(int row) {
  std::istringstream rows(Text());
  std::string text;
  while (row-- > 0) std::getline(rows, text);
  return text;
}

int TmuxTerminal::Bells() const {
  return static_cast<int>(std::ranges::count(Note("output"), '\a'));
}

int TmuxTerminal::ProcessId() const { return std::stoi(Note("process")); }

}  // namespace estimating
