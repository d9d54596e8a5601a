/*
 * Makes a data folder by building its files in a workshop folder inside it and moving them up when
 * they are complete. The folder must first prove unused; then the workshop is created, which also
 * keeps out a second run, and the settings and the store are made there. A sample, if given, is
 * loaded before the move. When a step fails, the workshop is removed and the error passed on.
 */
#include "suite/data_tools/data_folder.h"

#include <fstream>
#include <stdexcept>
#include <vector>

#include "records/catalogue.h"
#include "suite/data_tools/load.h"

namespace estimating::data_tools {
namespace {

namespace fs = std::filesystem;

// The set-group bit gives every file made in the folder the folder's group, whoever makes it.
constexpr fs::perms FOLDER_PERMISSIONS =
    fs::perms::owner_all | fs::perms::group_all | fs::perms::set_gid;
constexpr fs::perms FILE_PERMISSIONS =
    fs::perms::owner_read | fs::perms::owner_write | fs::perms::group_read | fs::perms::group_write;

// The files are made here and then moved up, so that no station ever opens a half-made store.
constexpr std::string_view WORKSHOP_NAME = "unfinished";

// A folder with other things in it is somebody's, and its permissions are not ours to change.
void RequireUnused(const fs::path& folder, const FolderContents& contents) {
  if (fs::exists(folder / RecordManager::STORE_NAME)) {
    throw std::runtime_error(folder.native() + " already holds data.");
  }
  for (const fs::directory_entry& entry : fs::directory_iterator(folder)) {
    const fs::path name = entry.path().filename();
    // The root of a freshly made Linux file system often holds lost+found, so a volume mounted for
    // the data still counts as empty.
    if (name != contents.settingsFileName && name != "lost+found") {
      throw std::runtime_error(
          Concat(folder.native(), " is not empty: it holds ", name.native(), "."));
    }
  }
}

void WriteSettings(const fs::path& folder, const FolderContents& contents) {
  std::ofstream file(folder / contents.settingsFileName);
  file << contents.settingsText;
  if (contents.sample) {
    std::ifstream additions(*contents.sample / contents.settingsFileName);
    if (additions) file << '\n' << additions.rdbuf();
  }
  // Closing writes out what is still buffered, so a full disk shows in the test that follows.
  file.close();
  if (!file) throw std::runtime_error("The settings file could not be written.");
}

void LoadSample(RecordManager& manager, const fs::path& sample) {
  if (!fs::is_directory(sample)) {
    throw std::runtime_error(Concat("The sample is not installed in ", sample.native(), "."));
  }
  // A data file may come in both forms, in one or in none, and then it stays empty. The plain form
  // is loaded second, so its records replace those with the same key.
  for (const FileDescription& file : Catalogue()) {
    const fs::path csv = sample / Concat(file.fileName, ".csv");
    const fs::path plain = sample / Concat(file.fileName, ".txt");
    if (fs::exists(csv)) Load(manager, file, csv, {.form = TextForm::CSV});
    if (fs::exists(plain)) Load(manager, file, plain, {.form = TextForm::PLAIN});
  }
}

void MakeStore(const fs::path& folder, const FolderContents& contents) {
  // The manager lives only as long as this function, so it is gone before Furnish moves the files.
  RecordManager manager(folder);
  CreateAllFiles(manager);
  if (contents.sample) LoadSample(manager, *contents.sample);
}

void Furnish(const fs::path& folder, const fs::path& workshop, const FolderContents& contents) {
  // Moving a new settings file up would replace the one already there, so none is written in that
  // case.
  if (!fs::exists(folder / contents.settingsFileName)) WriteSettings(workshop, contents);
  MakeStore(workshop, contents);
  // The names are gathered before anything moves, because renaming files during a directory walk
  // may upset the walk.
  const std::vector<fs::path> files{fs::directory_iterator(workshop), fs::directory_iterator()};
  for (const fs::path& file : files) {
    // Set before the move, so that a file has its final permissions when it appears in the folder.
    fs::permissions(file, FILE_PERMISSIONS);
    fs::rename(file, folder / file.filename());
  }
  fs::remove(workshop);
}

void MakeOrRaise(const fs::path& folder, const FolderContents& contents) {
  // True only if the folder was made here, which decides whether the clean-up may remove it.
  const bool isNew = fs::create_directories(folder);
  RequireUnused(folder, contents);
  fs::permissions(folder, FOLDER_PERMISSIONS);
  const fs::path workshop = folder / WORKSHOP_NAME;
  // Gives false if the workshop exists. Of two runs that both found the folder unused, one gets
  // it; the other leaves here, outside the `try`, and so does not delete the first one's work.
  if (!fs::create_directory(workshop)) {
    throw std::runtime_error(folder.native() + " is being made by somebody else.");
  }
  try {
    Furnish(folder, workshop, contents);
  } catch (...) {
    // With an error code the clean-up does not throw, and the first failure is the one reported.
    // The folder itself goes only if it is empty.
    std::error_code ignored;
    fs::remove_all(workshop, ignored);
    if (isNew) fs::remove(folder, ignored);
    throw;
  }
}

}  // namespace

void MakeDataFolder(const fs::path& folder, const FolderContents& contents) {
  try {
    MakeOrRaise(folder, contents);
  } catch (const fs::filesystem_error& failure) {
    // Failures already worded for the operator are not of this type and pass unchanged.
    throw std::runtime_error(Concat("The data folder ", folder.native(), " cannot be made (",
                                    failure.code().message(), ")."));
  }
}

}  // namespace estimating::data_tools
