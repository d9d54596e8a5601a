/*
 * Finds the installation's root from the running executable and builds the paths of programs and
 * shared files on it.
 */
#include "platform/installation.h"

#include <unistd.h>

#include <algorithm>

#include "base/strings.h"

namespace estimating {
namespace {

// The command lies in bin/, the programs in libexec/estimating/.
std::filesystem::path InstallationRoot() {
  const auto folder = std::filesystem::read_symlink("/proc/self/exe").parent_path();
  const auto above = folder.parent_path();
  // From /opt/libexec/estimating/ABC the root is two folders above the executable's own, /opt;
  // from /opt/bin/abc it is one above, also /opt.
  return folder.filename() == "estimating" ? above.parent_path() : above;
}

bool IsProgramName(std::string_view name) {
  // A slash or dot fails here, so the name stays a single part of the path.
  return !name.empty() && name.size() <= 8 &&
         std::ranges::all_of(name, [](char c) { return IsDigit(c) || (c >= 'A' && c <= 'Z'); });
}

}  // namespace

std::optional<std::filesystem::path> FindProgram(std::string_view name) {
  if (!IsProgramName(name)) return std::nullopt;
  std::filesystem::path path = InstallationRoot() / "libexec/estimating" / name;
  if (access(path.c_str(), X_OK) != 0) return std::nullopt;
  return path;
}

std::filesystem::path SharedFolder() { return InstallationRoot() / "share/estimating"; }

}  // namespace estimating
