// The options string of a report or batch program: fixed positions, counted from 1.
#pragma once

#include <string>
#include <string_view>

#include "base/strings.h"

namespace estimating {

inline constexpr char DESTINATION_SCREEN = 'S';

// A client code with an estimate or job number, and a classification code.
inline constexpr int CLIENT_WIDTH = 4;
inline constexpr int NUMBER_WIDTH = 4;
inline constexpr int ESTIMATE_KEY_WIDTH = CLIENT_WIDTH + NUMBER_WIDTH;
inline constexpr int CLASSIFICATION_KEY_WIDTH = 6;

// The keys from `from` to `to`, both included. The two are equally wide.
struct KeyRange {
  std::string from;
  std::string to;

  static KeyRange Everything(int width) { return {Blanks(width), std::string(width, '\xFF')}; }

  bool operator==(const KeyRange&) const = default;
};

// What a program selects when it offers a range of estimates and, after it, a range of jobs.
struct EstimateOrJobRange {
  bool byJob = false;  // only the jobs were filled in
  KeyRange range;
};

class ReportOptions {
 public:
  explicit ReportOptions(std::string_view text) : text_(text) {}

  // Always `width` characters: blanks stand in where the string has ended.
  std::string Field(int position, int width) const;

  bool Is(int position, char letter) const { return Field(position, 1)[0] == letter; }
  bool IsYes(int position) const { return Is(position, 'Y'); }

  // True when all these positions are present and blank.
  bool HoldsBlanks(int position, int width) const;

  // The pair From, To that begins at `position`. From alone is one key; neither is every key.
  KeyRange Range(int position, int keyWidth) const;

  // Positions 1 to 32.
  EstimateOrJobRange EstimatesOrJobs() const;

  // The date MMDDYY at `position` as YYMMDD, which compares as text.
  std::string SortableDate(int position) const;

 private:
  std::string text_;
};

// The range of estimates in positions 1 to 16. A client given alone stands for all its estimates,
// and `reportOptions` is completed to say so.
KeyRange CompleteEstimateRange(std::string& reportOptions);

// "0007-0042" for the key "00070042". A shorter key, such as a classification's, has no dash.
std::string DashedKey(std::string_view key);

}  // namespace estimating
