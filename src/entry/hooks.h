// The contract between the data-entry shell and a program: the points at which the shell asks, and
// what the program may answer. The defaults accept and do nothing.
//
//   Add     EVENT_NEW_RECORD, the fields, BeforeInsert, OP_INSERT, EVENT_RECORD_SAVED
//   Search  BeforeSearchEntry, the fields, AfterSearchEntry, CheckSearchMatch for each candidate
//   Change  BeforeChange, the fields, BeforeUpdate, OP_UPDATE, EVENT_RECORD_SAVED; when another
//           station changed the record first, EVENT_RECORD_REREAD and BeforeChange again
//   Delete  the question, BeforeDelete, OP_DELETE
//   A field EVENT_BEFORE_FIELD, its input, AfterFieldInAdd or -Change, EVENT_NEXT_FIELD_CHOSEN
#pragma once

#include <string>

#include "records/record_file.h"
#include "runtime/field_editor.h"

namespace estimating {

enum EntryMode { MODE_NONE = 0, MODE_ADD = 1, MODE_CHANGE = 2, MODE_BROWSE = 4 };

enum AbortFlag {
  ABORT_NONE = 0,
  ABORT_REJECT = 1,  // refuse the field with a beep, or cancel the operation
  // After a field: stay on it, without a beep. Before a write: go on, and with
  // `callAgainAfterWrite` call the hook once more when the write is done.
  ABORT_CALL_AGAIN = 2,
  // After a field, for an entry from which the program worked out what cannot be held: refuse it
  // without a beep, the operator having been told why, and take it back. The field gets its value
  // from before the input again, and the form and the screen are as they were before the entry.
  ABORT_RESTORE = 3,
};

enum HookCode {
  HOOK_OFF = 0,
  HOOK_IDLE = -99,
  EVENT_NEW_RECORD = HOOK_IDLE,  // the record is blank, and takes its defaults next
  EVENT_BEFORE_FIELD = -98,
  EVENT_FIELD_ABANDONED = -97,
  EVENT_PAGE_CHANGE = -96,
  EVENT_RECORD_SAVED = -94,
  EVENT_DETAIL_RECORD_INSERTED = -93,
  // The shown record was read again from its file, where another station may have changed it. The
  // buffer holds it as it is stored now.
  EVENT_RECORD_REREAD = -92,
  EVENT_PICK_LIST_EXIT_KEY = -65,
  EVENT_NEXT_FIELD_CHOSEN = -61,
  EVENT_COMMAND_KEY = -60,
  EVENT_BEFORE_PAGE_READ = -59,
  EVENT_PROGRAM_INPUT = -55,
  EVENT_PROGRAM_KEY = -54,
  EVENT_PAGE_SHOWN = -34,
  EVENT_EMPTY_LIST_KEY = -22,
};

// An event, in which the program leaves its answer.
struct ShellEvent {
  HookCode hookCode = HOOK_OFF;
  // The field concerned. At EVENT_NEXT_FIELD_CHOSEN the program may choose another.
  int currentField = 0;
  // The key concerned. At EVENT_COMMAND_KEY and EVENT_EMPTY_LIST_KEY the program may replace it,
  // with Key::NONE to have it ignored.
  Key commandKey = Key::NONE;
  // At EVENT_PROGRAM_INPUT the program edits this as the field editor would. At EVENT_PAGE_CHANGE
  // its `cursorMove` tells which way.
  FieldEntry entry;
  // At EVENT_BEFORE_FIELD the program may have the field edited in fewer columns.
  int editWidth = 0;
  // At EVENT_PAGE_CHANGE the page turns only if the program clears this.
  bool refusePageChange = true;
  // ABORT_REJECT ends Add mode at EVENT_NEW_RECORD, and the dialog at EVENT_PICK_LIST_EXIT_KEY.
  AbortFlag abortFlag = ABORT_NONE;
};

// A field whose entry was valid and is now in the record.
struct AcceptedField {
  int currentField = 0;
  std::string valueBeforeInput;
  bool changed = false;
  CursorMove cursorMove = CURSOR_NEXT_FIELD;  // CURSOR_NEXT_FIELD also when it was passed over
};

// What the look-up and help keys offer on a field.
struct LookupChoice {
  RecordFile* file = nullptr;  // none: the look-up key shows the field's help
  std::string lookupKeyPrefix;
  int helpIndex = 0;  // by default the field's own topic
  bool skipHelpWindow = false;
};

class EntryHooks {
 public:
  virtual ~EntryHooks() = default;

  // EVENT_NEW_RECORD comes to every program, the others only while `hookCode` is HOOK_IDLE.
  virtual void HandleShellEvent(ShellEvent&) {}

  // Carries out `operation` on the active form's file, with whatever else belongs to it. All that
  // one save writes goes into one Transaction here.
  virtual Status DispatchRecordOp(Operation operation) = 0;

  // Every field passes through these on the way forward, also one that takes no input.
  virtual AbortFlag AfterFieldInAdd(const AcceptedField&) { return ABORT_NONE; }
  virtual AbortFlag AfterFieldInChange(const AcceptedField&) { return ABORT_NONE; }

  // ABORT_REJECT leads back to the input.
  virtual AbortFlag BeforeInsert() { return ABORT_NONE; }
  virtual AbortFlag BeforeUpdate() { return ABORT_NONE; }
  // After a write that DispatchRecordOp refused as a duplicate, on the way back to the input: true
  // when the program has told the operator why itself. Otherwise the shell says that the key is
  // taken.
  virtual bool TellWhyWriteRefused() { return false; }

  // Called again when the change starts afresh from another station's version of the record.
  virtual AbortFlag BeforeChange() { return ABORT_NONE; }
  virtual AbortFlag BeforeDelete() { return ABORT_NONE; }

  virtual AbortFlag BeforeSearchEntry() { return ABORT_NONE; }
  virtual void AfterSearchEntry() {}
  virtual AbortFlag CheckSearchMatch() { return ABORT_NONE; }
  // After a delete or a change of key: true when the program has itself read and adopted the record
  // to show next. Otherwise the search goes on.
  virtual bool ChooseRecordAfterWrite() { return false; }

  // Prints the name or description that goes beside a field just shown.
  virtual void ShowFieldLookups(int /*field*/) {}
  virtual LookupChoice SelectLookupFile(int /*field*/) { return {}; }

  bool EventsEnabled() const { return hookCode == HOOK_IDLE; }

  // Returns the event as the program left it. No event is raised while another is being handled.
  ShellEvent RaiseEvent(ShellEvent event) {
    if (!EventsEnabled()) return event;
    hookCode = event.hookCode;
    HandleShellEvent(event);
    hookCode = HOOK_IDLE;
    return event;
  }

  // Without events, pages turn freely.
  bool AllowsPageChange(CursorMove cursorMove) {
    return !EventsEnabled() ||
           !RaiseEvent({.hookCode = EVENT_PAGE_CHANGE, .entry = {.cursorMove = cursorMove}})
                .refusePageChange;
  }

  HookCode hookCode = HOOK_OFF;
  bool callAgainAfterWrite = false;
};

}  // namespace estimating
