// Which window a help key or a hot key opens.
#pragma once

#include <map>
#include <optional>
#include <string>
#include <vector>

#include "entry/form_view.h"
#include "runtime/help_file.h"
#include "runtime/popups.h"

namespace estimating {

class FormHelp {
 public:
  FormHelp(Frame& frame, EntryHooks& hooks, FormView& view)
      : frame_(frame), hooks_(hooks), view_(view) {}

  // The session's two look-up keys and two pop-up keys.
  std::vector<Key> HotKeys() const;
  std::optional<Popup> PopupOf(Key key) const;

  // For a key pressed outside the fields: the pop-up it names, or else the general help.
  void ShowGeneralWindow(Key key);

  // For a key pressed in `field`: a pop-up, the look-up window or the field's help. Returns the
  // value that the window hands back, if any.
  std::optional<std::string> ShowFieldWindow(int field, Key key);

  // The first line of the field's help, on row 25.
  void ShowHelpLine(int field);

 private:
  std::optional<std::string> ShowHelpOrLookup(int field, bool lookupRequested);
  // The active form's help, read on first use.
  const HelpFile& OpenHelpFile();

  Frame& frame_;
  EntryHooks& hooks_;
  FormView& view_;
  std::map<std::string, HelpFile> helpFiles_;
};

}  // namespace estimating
