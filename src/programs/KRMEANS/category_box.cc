/*
 * Prints a classification's categories in rows of 17 and reprints one of them in other colours to
 * mark it. An entry's place follows from its index alone, so filling and marking must be given the
 * same list in the same order.
 */
#include "programs/KRMEANS/category_box.h"

namespace estimating::krmeans {
namespace {

constexpr int FIRST_ROW = 16;
constexpr int FIRST_COLUMN = 6;
constexpr int ENTRIES_PER_ROW = 17;
constexpr int ENTRY_WIDTH = 4;
constexpr Colours MARK_COLOURS{BLACK, WHITE};

void PrintEntry(Display& display, int entry, std::string_view category) {
  // Entry 20 goes to row 16 + 1 = 17, column 6 + 3 * 4 = 18.
  display.PrintAt(FIRST_ROW + entry / ENTRIES_PER_ROW,
                  FIRST_COLUMN + entry % ENTRIES_PER_ROW * ENTRY_WIDTH, category);
}

}  // namespace

void FillCategoryBox(Display& display, std::span<const Text<3>> classCategories) {
  for (int entry = 0; entry < std::ssize(classCategories); ++entry) {
    PrintEntry(display, entry, classCategories[entry]);
  }
}

void MarkInCategoryBox(Display& display, std::span<const Text<3>> classCategories,
                       std::string_view category) {
  display.SetColours(MARK_COLOURS);
  for (int entry = 0; entry < std::ssize(classCategories); ++entry) {
    if (classCategories[entry] == category) PrintEntry(display, entry, category);
  }
  display.SetNormalColours();
}

}  // namespace estimating::krmeans
