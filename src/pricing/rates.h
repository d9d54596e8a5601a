// The hourly rates and markups that apply to an estimate. What is agreed for its job goes before
// what is agreed with its client.
#pragma once

#include <optional>
#include <string_view>

#include "records/data_files.h"

namespace estimating {

// Values of `recalculateHow`. Each run of three picks rate 1, 2 or 3.
inline constexpr std::string_view RECALC_EMPLOYEE_CODES = "123";
inline constexpr std::string_view RECALC_CATEGORY_CODES = "BCD";
inline constexpr std::string_view RECALC_FIXED = "F";

// True when the one-character `recalculateHow` is among `codes`.
constexpr bool IsAmong(std::string_view recalculateHow, std::string_view codes) {
  return codes.find(recalculateHow) != std::string_view::npos;
}

// Rate 2 for "2", rate 3 for "3", and otherwise rate 1.
Decimal EmployeeRate(const EmployeeRecord& employee, std::string_view recalculateHow);

// The rate agreed for the employee, at the estimate's level; nothing when none is.
std::optional<Decimal> LookUpEmployeeRate(DataFiles& files, const EstimateMasterRecord& estimate,
                                          std::string_view employeeCode);

// The rate agreed for the category, or else the category's own, at the estimate's level. A category
// that does not exist, or is not of the kind with rates, has the rate 0.
Decimal LookUpCategoryRate(DataFiles& files, const EstimateMasterRecord& estimate,
                           std::string_view billingCategory);

// The markup percent agreed for the category, which may be blank; nothing when none is agreed.
std::optional<Number<6>> LookUpAgreedMarkup(DataFiles& files, const EstimateMasterRecord& estimate,
                                            std::string_view billingCategory);

}  // namespace estimating
