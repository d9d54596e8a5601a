// The one exception type of the module: a numbered error with its reason in words. It travels to
// the program's error trap, undoing open transactions on its way.
#pragma once

#include <stdexcept>
#include <string>
#include <utility>

namespace estimating {

enum ErrorNumber {
  ERR_NONE = 0,

  // The printer. The operator may put these right and carry on.
  ERR_DEVICE_TIMEOUT = 24,
  ERR_DEVICE_FAULT = 25,
  ERR_OUT_OF_PAPER = 27,

  // The programs' own.
  ERR_RECORD_OPERATION = 80,
  ERR_POSTING = 90,
  ERR_MASTER_DELETE = 99,
  ERR_HANDLE_TABLE = 111,
  ERR_HANDLE_RESTORE = 112,
  ERR_DICTIONARY = 244,
  ERR_NOT_FROM_MENU = 245,
  ERR_NO_FILE_NUMBER = 246,

  // The record manager.
  ERR_STORE_MISSING = 201,
  ERR_STORE_FULL = 202,
  ERR_STORE_IO = 203,
  ERR_STORE_DAMAGED = 204,
  ERR_STORE_BUSY = 205,

  // The machine, and faults of our own making.
  ERR_FILE_ACCESS = 210,
  ERR_HAND_OVER = 211,
  ERR_TERMINAL = 212,
  ERR_ARITHMETIC = 220,
  ERR_INTERNAL = 221,
};

class Error : public std::runtime_error {
 public:
  // `reason` is a sentence that an operator can act on, or read out to whoever can. `fileName`
  // names the data file that the error concerns when no call to it failed, as the file that a
  // figure too large was meant for.
  Error(ErrorNumber number, const std::string& reason, std::string fileName = {})
      : std::runtime_error(reason), number_(number), fileName_(std::move(fileName)) {}

  ErrorNumber Number() const { return number_; }
  const std::string& FileName() const { return fileName_; }

 private:
  ErrorNumber number_;
  std::string fileName_;
};

}  // namespace estimating
