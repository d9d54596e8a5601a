#pragma once

#include <filesystem>
#include <string>

namespace estimating {

// A new, empty folder that is removed with all that is in it.
class TemporaryFolder {
 public:
  TemporaryFolder();
  TemporaryFolder(const TemporaryFolder&) = delete;
  TemporaryFolder& operator=(const TemporaryFolder&) = delete;
  ~TemporaryFolder();

  const std::filesystem::path& Path() const { return path_; }

 private:
  std::filesystem::path path_;
};

// Empty when there is no such file.
std::string ReadWholeFile(const std::filesystem::path& path);

}  // namespace estimating
