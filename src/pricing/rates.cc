/*
 * Finds the price of an hour, or a markup, in the stored agreements. FindAgreement makes up to two
 * keyed reads of the billing rate file, and RateAtLevel then picks one of the record's three rates
 * by the estimate's recalculateHow. A category has rates of its own to fall back on, while for an
 * employee without an agreement the caller gets nothing and has to decide what applies.
 */
#include "pricing/rates.h"

namespace estimating {
namespace {

// A kind of agreement: its `rateKeyType`, and the key that finds it.
struct RateKind {
  std::string_view rateKeyType;
  int keyNumber;
};

// The type leads the stored key and the number says which key of the file to search, so the two
// must be changed together.
constexpr RateKind CLIENT_EMPLOYEE{"1", 0};
constexpr RateKind JOB_EMPLOYEE{"2", 1};
constexpr RateKind CLIENT_CATEGORY{"3", 2};
constexpr RateKind JOB_CATEGORY{"4", 3};

std::optional<BillingRateRecord> FindAgreement(DataFiles& files,
                                               const EstimateMasterRecord& estimate,
                                               std::string_view code, RateKind forJob,
                                               RateKind forClient) {
  auto& rates = files.AccessBillingRateFile();
  // The first hit is final, even when its rate or markup is blank: the client's agreement then
  // goes unread.
  const std::optional<BillingRateRecord> agreed =
      rates.Find(Concat(forJob.rateKeyType, JobKeyOf(estimate), code), forJob.keyNumber);
  if (agreed) return agreed;
  return rates.Find(Concat(forClient.rateKeyType, estimate.clientCode, code), forClient.keyNumber);
}

Decimal RateAtLevel(std::string_view recalculateHow, std::string_view codes, const Number<6>& rate1,
                    const Number<6>& rate2, const Number<6>& rate3) {
  // The place in `codes` is the level: "C" in "BCD" is at 1, which gives rate 2. A code that is
  // not there gives npos and so rate 1, as when an employee is priced under "C".
  const size_t level = codes.find(recalculateHow);
  return (level == 1 ? rate2 : level == 2 ? rate3 : rate1).Value();
}

}  // namespace

Decimal EmployeeRate(const EmployeeRecord& employee, std::string_view recalculateHow) {
  return RateAtLevel(recalculateHow, RECALC_EMPLOYEE_CODES, employee.rate1, employee.rate2,
                     employee.rate3);
}

std::optional<Decimal> LookUpEmployeeRate(DataFiles& files, const EstimateMasterRecord& estimate,
                                          std::string_view employeeCode) {
  const auto agreed = FindAgreement(files, estimate, employeeCode, JOB_EMPLOYEE, CLIENT_EMPLOYEE);
  if (!agreed) return std::nullopt;
  return RateAtLevel(estimate.recalculateHow, RECALC_EMPLOYEE_CODES, agreed->rate1, agreed->rate2,
                     agreed->rate3);
}

Decimal LookUpCategoryRate(DataFiles& files, const EstimateMasterRecord& estimate,
                           std::string_view billingCategory) {
  if (const auto agreed =
          FindAgreement(files, estimate, billingCategory, JOB_CATEGORY, CLIENT_CATEGORY)) {
    return RateAtLevel(estimate.recalculateHow, RECALC_CATEGORY_CODES, agreed->rate1, agreed->rate2,
                       agreed->rate3);
  }
  const CategoryRates own = files.AccessBillingCategoryFile().LookUp(billingCategory).Rates();
  return RateAtLevel(estimate.recalculateHow, RECALC_CATEGORY_CODES, own.categoryRate1,
                     own.categoryRate2, own.categoryRate3);
}

std::optional<Number<6>> LookUpAgreedMarkup(DataFiles& files, const EstimateMasterRecord& estimate,
                                            std::string_view billingCategory) {
  const auto agreed =
      FindAgreement(files, estimate, billingCategory, JOB_CATEGORY, CLIENT_CATEGORY);
  if (!agreed) return std::nullopt;
  // Handed on as stored and not as a Decimal, so that the caller can still see a blank percent.
  return agreed->markupPercent;
}

}  // namespace estimating
