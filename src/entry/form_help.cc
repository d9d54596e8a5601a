/*
 * Turns a key press into a window: a pop-up, a look-up in a record file, or help. The keys come
 * from the session parameters, and in a field the pop-up keys are tested before the look-up keys.
 * For the rest, the program's hook has a say in whether a look-up or help opens. Help files are
 * kept by name in a map, which the help windows and the help line share.
 */
#include "entry/form_help.h"

#include "entry/file_lookup.h"
#include "runtime/help_window.h"

namespace estimating {

std::vector<Key> FormHelp::HotKeys() const {
  const SessionParameters& parameters = frame_.Parameters();
  return {ExtendedKey(parameters.lookupKey1), ExtendedKey(parameters.popupKey1),
          ExtendedKey(parameters.popupKey2), ExtendedKey(parameters.lookupKey2)};
}

std::optional<Popup> FormHelp::PopupOf(Key key) const {
  // The first match wins: if both pop-up keys were set alike, the key would open the calculator.
  if (key == ExtendedKey(frame_.Parameters().popupKey1)) return Popup::CALCULATOR;
  if (key == ExtendedKey(frame_.Parameters().popupKey2)) return Popup::KEY_LIST;
  return std::nullopt;
}

void FormHelp::ShowGeneralWindow(Key key) {
  Display& display = frame_.GetDisplay();
  if (const std::optional<Popup> popup = PopupOf(key)) {
    RunHotKeyPopup(display, display.GetPalette(), *popup);
  } else {
    ShowHelpWindow(display, display.GetPalette(), OpenHelpFile());
  }
}

std::optional<std::string> FormHelp::ShowFieldWindow(int field, Key key) {
  Display& display = frame_.GetDisplay();
  if (const std::optional<Popup> popup = PopupOf(key)) {
    return RunHotKeyPopup(display, display.GetPalette(), *popup);
  }
  const SessionParameters& parameters = frame_.Parameters();
  return ShowHelpOrLookup(field, key == ExtendedKey(parameters.lookupKey1) ||
                                     key == ExtendedKey(parameters.lookupKey2));
}

std::optional<std::string> FormHelp::ShowHelpOrLookup(int field, bool lookupRequested) {
  Display& display = frame_.GetDisplay();
  const FieldDefinition& definition = view_.ActiveForm()[field];
  const LookupChoice choice = hooks_.SelectLookupFile(field);
  // Tested ahead of the look-up, so this flag keeps both windows shut.
  if (choice.skipHelpWindow) return std::nullopt;
  if (lookupRequested && choice.file) {
    FileLookup source(*choice.file, choice.lookupKeyPrefix);
    return ShowLookupWindow(display, display.GetPalette(), source, definition);
  }
  // With helpIndex 0, field 7 opens topic 7; with helpIndex 12 it opens topic 12.
  ShowHelpWindow(display, display.GetPalette(), OpenHelpFile(),
                 choice.helpIndex > 0 ? choice.helpIndex : field, &definition);
  return std::nullopt;
}

void FormHelp::ShowHelpLine(int field) {
  Display& display = frame_.GetDisplay();
  const HelpFile& help = OpenHelpFile();
  if (help.IsOpen()) ShowFieldHelpLine(display, display.GetPalette(), help, field);
}

const HelpFile& FormHelp::OpenHelpFile() {
  std::string name = view_.ActiveForm().Definition().helpName;
  if (name.empty()) name = frame_.Session().programName;
  const auto path = frame_.GetMachine().HelpFolder() / (name + HELP_FILE_SUFFIX);
  // A HelpFile is built just for a name not yet in the map. Map entries stay put when others are
  // added, so the reference remains good after later calls.
  return helpFiles_.try_emplace(name, path).first->second;
}

}  // namespace estimating
