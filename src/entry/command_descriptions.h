// What row 25 says of each command, after "Press <Enter> to ".
#pragma once

#include <string_view>

namespace estimating::CommandDescriptions {

inline constexpr std::string_view CHANGE = "change this record";
inline constexpr std::string_view DELETE = "delete this record, after confirmation";
// F5 and F6 in the record bar, which browse with the search criteria in force.
inline constexpr std::string_view SEARCH_NEXT = "search for and display the next matching record";
inline constexpr std::string_view SEARCH_PREVIOUS =
    "search for and display a previous matching record";
// F7 and F8, which browse with ignoreCriteria set; hence "in the file" and no word of a match.
inline constexpr std::string_view NEXT = "display the next record in the file";
inline constexpr std::string_view PREVIOUS = "display the previous record in the file";
// Esc in the record bar, which goes back to the top bar. PREVIOUS_OPERATION is Esc in the top bar,
// which leaves the menus.
inline constexpr std::string_view PREVIOUS_SCREEN = "return to the previous screen";
inline constexpr std::string_view HELP = "get information about this program";
inline constexpr std::string_view ADD = "ADD a new record to this file";
inline constexpr std::string_view SEARCH =
    "SEARCH for an existing record, to then be changed or deleted";
inline constexpr std::string_view PREVIOUS_OPERATION = "return to the previous operation";
// Of the two entry menus only the top bar lists the page keys; the record bar acts on them without
// naming them.
inline constexpr std::string_view NEXT_PAGE =
    "view the next page of this data record, if another exists";
inline constexpr std::string_view PREVIOUS_PAGE =
    "view the previous page of this data record, if another exists";

}  // namespace estimating::CommandDescriptions
