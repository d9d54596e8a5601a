/*
 * Shows a framed warning and holds the program until a key is pressed. The key is not looked at,
 * so the program goes on whichever it is.
 */
#include "programs/KRGROUPS/warning.h"

#include <array>
#include <string_view>

namespace estimating::krgroups {
namespace {

constexpr int TOP_ROW = 3;
constexpr int TEXT_WIDTH = 70;

constexpr std::string_view TOP_LINE =
    "   *************************** W A R N I N G ************************************";

// With fewer than 16 texts the rest would be blank lines, and with more the array would not
// compile.
constexpr std::array<std::string_view, 16> WARNING_LINES{
    "",
    "",
    "Do NOT CONTINUE unless you have assigned Billing Categories to the",
    "Classification Codes that you Determined Will Be Utilized !",
    "",
    "If you have not read Chapter 1 of the Estimating Manual you MUST read",
    "it and completely plan each classification code and its billing",
    "categories.",
    "",
    "This step is extremely important. After the Classification codes are",
    "established to your satisfaction you may then Open an estimate.",
    "",
    "",
    "",
    "",
    "                Press any key to continue.",
};

}  // namespace

void ShowClassificationWarning(Display& display) {
  display.ShowScreenHeader();
  display.SetStatusColours();
  int row = TOP_ROW;
  display.PrintAt(row, 1, TOP_LINE);
  for (const std::string_view line : WARNING_LINES) {
    // The lines go on rows 4 to 19. Nine columns of border, 70 of text and the closing star make
    // 80.
    display.PrintAt(++row, 1, Concat("   *     ", LeftAligned(line, TEXT_WIDTH), "*"));
  }
  display.WaitAnyKey();
  display.ShowScreenHeader();
}

}  // namespace estimating::krgroups
