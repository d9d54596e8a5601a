/*
 * Loads the program's tables, guards its writes, answers the shell's events and builds the pick
 * list. OpenAllFiles comes first, since the list lines and the field checks use the time
 * categories and the name table it fills. From then on headerClass_, set when the header form
 * accepts a classification, decides which averages are listed, what a new one defaults to and
 * which categories the box shows.
 */
#include "programs/KRMEANS/averages_program.h"

#include "base/code_page.h"
#include "programs/KRMEANS/category_box.h"

namespace estimating::krmeans {
namespace {

// The detail form takes categories 001 to 999, so the table has room for every code that can be
// typed.
constexpr size_t CATEGORY_TABLE_MAX = 999;
constexpr int OPENING_ROW = 10;
constexpr int READING_ROW = 7;
constexpr int LISTED_NAME_WIDTH = 22;

}  // namespace

AbortFlag AveragesProgram::OpenAllFiles() {
  timeCategories_ = files_.AccessEstimatingControlFile().Only().categoryType1;
  LoadCategoryTable();
  return ABORT_NONE;
}

void AveragesProgram::LoadCategoryTable() {
  display_.SetNormalColours();
  display_.ClearRow(OPENING_ROW);
  display_.SetStatusColours();
  display_.ShowProgressMessage(READING_ROW, "*** Reading Billing Categories ***");
  categoryNameTable_.Load(CATEGORY_TABLE_MAX);
}

Status AveragesProgram::DispatchRecordOp(Operation operation) {
  // A write from the header form is answered with success though nothing is written. Reads pass on
  // from either form.
  if (IsWrite(operation) && !view_.DetailFormActive()) return STATUS_OK;
  return PickListProgram::DispatchRecordOp(operation);
}

// Another code in the header only chooses another list. Were it left in the record, the shell would
// take it for a renaming and browse away.
AbortFlag AveragesProgram::BeforeUpdate() {
  if (!view_.DetailFormActive()) classifications_.SetRecordText(shownRecord_.ImageAsRead());
  return ABORT_NONE;
}

void AveragesProgram::HandleShellEvent(ShellEvent& event) {
  PickListProgram::HandleShellEvent(event);
  if (!view_.DetailFormActive()) return;
  if (event.hookCode == EVENT_NEW_RECORD) {
    // The detail form only displays the classification, so a new average can get it only from this
    // default.
    detailForm_[CLASSIFICATION].defaultValue = headerClass_.classificationCode;
  } else if (event.hookCode == EVENT_PAGE_SHOWN) {
    FillCategoryBox(display_, headerClass_.Categories());
  } else if (event.currentField == WEIGHTED_HOURS) {
    // Weighted hours is the field after the category, so the buffer already holds the category to
    // mark.
    MarkInCategoryBox(display_, headerClass_.Categories(), averages_->billingCategory);
  }
}

std::vector<PickLine> AveragesProgram::BuildPickList() {
  std::vector<PickLine> lines;
  auto walk = averages_.Walk(headerClass_.classificationCode);
  for (const EstimateAverageRecord& average : walk) {
    if (lines.size() == PICK_LIST_MAX_LINES) break;
    // The position is taken while the walk still stands on the record, which ties the line to that
    // record.
    lines.push_back({FormatAverageLine(average), walk.Position()});
  }
  return lines;
}

PickListDescription AveragesProgram::DescribePickList() {
  return {
      .boxLeft = 3,
      .boxWidth = 65,
      .listTitle = "List of Estimate Average Records",
      .subject = Concat("Classiffcation codes  ", headerClass_.classificationCode, "  ",
                        headerClass_.description),
      .columnHeading = Cp437("Billing category─────────────Avg Hrs───────Avg Amt"),
      .emptyMessage = "There  is nothing to pick.  So press <F1> to add or <Esc>.",
      .unreadableMessage = "Unable to read selected records from Estimate Average.  Press <Esc>.",
  };
}

// FormatSavedLine uses this too, so a saved average reads just as it does in the list.
std::string AveragesProgram::FormatAverageLine(const EstimateAverageRecord& average) {
  const BillingCategoryRecord category = categoryNameTable_.LookUp(average.billingCategory);
  return Concat(average.billingCategory, "   ", Left(category.categoryName, LISTED_NAME_WIDTH),
                "  ", average.weightedHours, "   ", average.weightedAmount);
}

}  // namespace estimating::krmeans
