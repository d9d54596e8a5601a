/*
 * Keeps the session's list of written estimates and asks the questions that decide where the
 * operator goes next. Start has to run first, since AskExitQuestion compares the session's next
 * program with the one set there. CountEstimate feeds the warning with a number kept apart from
 * the list, while NoteWrite appends to the list itself. The two yes/no questions share AskYesNo,
 * which waits until it has a usable key.
 */
#include "programs/KRHEADER/hand_over.h"

#include "frame/estimate_hand_over.h"

namespace estimating::krheader {
namespace {

constexpr std::string_view CUSTOMIZATION_PROGRAM = "KRCUSTM";

// The warning comes three times. An operator who goes on after that means it.
constexpr int PROCESSED_ESTIMATES_PROMPT = 15;
// Both ends count: 15, 16 and 17 warn, 14 and 18 do not.
constexpr int LAST_PROCESSED_ESTIMATES_PROMPT = 17;

constexpr int CENTRE_ROW = 12;
constexpr int WARNING_ROW = 23;

struct WriteNotice {
  char action;
  std::string_view message;
};

// An operation that is neither insert nor update is announced and listed as a delete, so only
// writes may come in here.
WriteNotice NoticeOf(Operation write) {
  if (write == OP_INSERT) return {HANDOVER_ADD, "Creating beginning Billing Estimates Records."};
  if (write == OP_UPDATE) return {HANDOVER_CHANGE, "Updating beginning Billing Estimates Records."};
  return {HANDOVER_DELETE, "Deleting Billing Estimates Records."};
}

}  // namespace

void HandOver::Start() {
  session_.nextProgram = CUSTOMIZATION_PROGRAM;
  session_.handOverMessage = EMPTY_HAND_OVER_LIST;
}

// The count includes writes that were tried and refused, so it can run ahead of the list.
AbortFlag HandOver::CheckProcessedEstimateCount() {
  if (processedEstimateCount_ < PROCESSED_ESTIMATES_PROMPT ||
      processedEstimateCount_ > LAST_PROCESSED_ESTIMATES_PROMPT) {
    return ABORT_NONE;
  }
  const ScreenKeeper keeper(display_);
  // Keys typed ahead must not answer a warning that has not been read yet.
  display_.FlushKeyboard();
  display_.Beep();
  display_.SetStatusColours();
  display_.ShowMessage(WARNING_ROW,
                       Concat(FormatNumber(processedEstimateCount_),
                              " Estimate records processed 15 are NOW saved in memory."));
  display_.ShowMessage(HINT_ROW,
                       "Press ESC to customize the Billing Estimates or Enter to continue.");
  return display_.WaitEnterOrEsc() == Key::ESC ? ABORT_REJECT : ABORT_NONE;
}

void HandOver::NoteWrite(Operation write, const EstimateMasterRecord& estimate) {
  const WriteNotice notice = NoticeOf(write);
  AppendHandOverEntry(session_.handOverMessage,
                      {estimate.clientCode, estimate.estimateNumber, notice.action});
  display_.ShowScreenHeader();
  display_.SetNormalColours();
  display_.ShowMessage(CENTRE_ROW, notice.message);
  display_.Flush();
}

bool HandOver::AskDeleteQuestion() {
  // Enter and Esc both mean "No" here. The program then skips the delete altogether, so the
  // estimate itself stays on file too.
  return AskYesNo("Do you want to delete customize Billing Estimates also ? (Yes/No) _", false);
}

void HandOver::AskExitQuestion() {
  if (!ParseHandOverList(session_.handOverMessage).empty()) {
    // After an error the way leads to the menu whatever the answer, and the list stays.
    if (session_.nextProgram != CUSTOMIZATION_PROGRAM) return;
    // "Yes" leaves both the list and the next program as they are. "No" falls through, as an empty
    // list does, and the calling program comes next with nothing to work on.
    if (AskYesNo("Do you want to customize Billing Estimates now ? (Yes/No) _", true)) return;
  }
  session_.handOverMessage.clear();
  session_.nextProgram = session_.callingProgram;
}

// The answer stands on the question's last character. Enter takes the default; Esc is "No".
bool HandOver::AskYesNo(std::string_view question, bool defaultAnswer) {
  display_.Sound(TONE_1300);
  display_.ShowScreenHeader();
  display_.SetStatusColours();
  display_.ShowMessage(CENTRE_ROW, question);
  // A 10-character question starting at column 36 ends at 36 + 10 - 1 = 45, and the answer is
  // printed there, over the underscore.
  const int answerColumn = CenteredColumn(Length(question)) + Length(question) - 1;
  display_.SetHighlightColours();
  display_.PrintAt(CENTRE_ROW, answerColumn, defaultAnswer ? "Y" : "N");
  display_.Locate(CENTRE_ROW, answerColumn);

  std::optional<bool> answer;
  // Other keys leave the answer unset and the loop goes on. Small letters count as capitals.
  while (!answer) {
    const Key key = display_.WaitAnyKey();
    const char letter = ToUpper(CharacterOf(key));
    if (key == Key::ENTER) answer = defaultAnswer;
    if (letter == 'Y') answer = true;
    if (letter == 'N' || key == Key::ESC) answer = false;
  }
  display_.SetNormalColours();
  display_.ClearRow(CENTRE_ROW);
  return *answer;
}

}  // namespace estimating::krheader
