/*
 * Makes up what a program finds in the session block when it starts, mostly plausible and now and
 * then junk. SetMessages settles on a program name, has OptionsFor build an option string from
 * that program's form, and adds a hand-over list, while SetSwitches deals with the module flags.
 * The choices all come from the caller's Dice, so adding or moving a draw changes what follows it
 * for the same seed.
 */
#include "fuzz/random_session.h"

#include "frame/estimate_hand_over.h"
#include "suite/TAVROPTS/option_forms.h"

namespace estimating::fuzz {
namespace {

using tavropts::Kind;

std::string EstimateKey(Dice& dice) {
  return dice.Pick({"00010007", "00010008", "00010042", "00020002", "00020006", "00030005",
                    "0001    ", "99999999"});
}

std::string Answer(const tavropts::Prompt& prompt, Dice& dice) {
  std::string range;
  switch (prompt.kind) {
    case Kind::NUMBER_RANGE:
      // Three of the five choices leave the range empty; the others give one end or two, run
      // together without a separator.
      for (int ends = dice.Pick({0, 0, 0, 1, 2}); ends > 0; --ends) range += EstimateKey(dice);
      return range;
    case Kind::CLASS_RANGE:
      for (int ends = dice.Below(3); ends > 0; --ends) {
        // Each class is padded to six characters, so that a second end starts at a fixed place.
        range += dice.Pick({"BROCH ", "POSTER", "RADIO ", "A     "});
      }
      return range;
    case Kind::DATE:
      return dice.Pick({"", "123126", "081526", "010100", "123199"});
    case Kind::PERCENT:
      return dice.Pick({"", "  0", " 50", "100", "999"});
    default:
      return dice.Drawn(prompt.letters, 1);
  }
}

std::string OptionsFor(std::string_view program, Dice& dice) {
  const std::optional<tavropts::OptionForm> form = tavropts::OptionFormOf(program);
  if (!form || dice.OneIn(8)) return dice.Junk(dice.Below(60));
  std::string options = Blanks(form->length);
  for (const tavropts::Prompt& prompt : form->prompts) {
    const std::string answer = Answer(prompt, dice);
    // Prompt positions count from 1: "100" at position 5 overwrites offsets 4 to 6. Just as many
    // blanks go as characters come, so an answer that fits leaves the length alone.
    options.replace(prompt.position - 1, answer.size(), answer);
  }
  if (dice.OneIn(4)) dice.Spoil(options);
  // The added 1 lets the full length be drawn too, in which case nothing is cut off.
  if (dice.OneIn(10)) options.resize(dice.Below(options.size() + 1));
  return options;
}

std::string HandOverMessage(Dice& dice) {
  if (dice.OneIn(2)) return dice.Pick({"", "", "Y", "Y", "N", "YPOST", "NPOST", "POSTPOST"});
  std::string message(EMPTY_HAND_OVER_LIST);
  for (int entries = dice.Below(17); entries > 0; --entries) {
    message += EstimateKey(dice);
    message += dice.Pick({HANDOVER_ADD, HANDOVER_CHANGE, HANDOVER_DELETE});
  }
  if (dice.OneIn(3)) dice.Spoil(message);
  return message;
}

}  // namespace

void SetSwitches(Station& station, Dice& dice) {
  SessionParameters& parameters = station.parameters;
  SessionBlock& session = station.session;
  parameters.dateOrder = dice.Below(2);
  if (dice.OneIn(2)) return;
  for (char* flag :
       {&parameters.jobTraffickingFlag, &parameters.campaignFlag, &parameters.estimateFilesFlag}) {
    *flag = dice.Pick({'0', '1', '1', '2'});
  }
  for (int16_t* present :
       {&session.productionBillingPresent, &session.mediaPresent, &session.vendorFilePresent}) {
    *present = dice.Below(2);
  }
}

void SetMessages(SessionBlock& session, std::string_view program, Dice& dice) {
  // For TAVROPTS the drawn name takes the place of `program`, so that the item and the options
  // below speak of the same program.
  if (program == "TAVROPTS") {
    program = dice.Pick({"KRPROGRS", "KRVERRPT", "KRBRIEF", "KRMEANRP", "KRBILLHX", "KRGRPLST",
                         "KRCLOSE", "KRCLOSE3", "KRTOTRAF", "KRSWEEP", "NOTHING"});
  }
  session.unlistedItems[OPTIONS_FOR_ITEM] = program;
  session.reportOptions = OptionsFor(program, dice);
  session.secondOptions = dice.OneIn(4) ? dice.Junk(dice.Below(20)) : "";
  session.handOverMessage = HandOverMessage(dice);
}

}  // namespace estimating::fuzz
