/*
 * Reads three code files into tables of limited size and answers name queries from them.
 * `LoadLookupTables` fills the tables and shows its progress. Whether there are vendors is asked
 * of the session at each use, and the session is kept by reference, so it must outlive this
 * object.
 */
#include "programs/KRCUSTM/lookup_tables.h"

namespace estimating::krcustm {
namespace {

constexpr size_t CATEGORY_CAPACITY = 500;
constexpr size_t EMPLOYEE_CAPACITY = 100;
constexpr size_t VENDOR_CAPACITY = 200;
constexpr int EMPLOYEE_NAME_KEPT = 20;

constexpr int OPENING_FILES_ROW = 10;

}  // namespace

LookupTables::LookupTables(DataFiles& files, const SessionBlock& session)
    : session_(session),
      billingCategoryTable_(files.AccessBillingCategoryFile()),
      employeeTable_(files.AccessEmployeeFile()),
      vendorTable_(files.AccessVendorFile()) {}

void LookupTables::LoadLookupTables(Display& display) {
  display.SetNormalColours();
  display.ClearRow(OPENING_FILES_ROW);
  display.SetStatusColours();

  // Only the kinds with rates or a markup are kept, but every category takes up a place.
  display.ShowProgressMessage(7, "*** Reading Billing Categories ***");
  size_t places = 0;
  billingCategoryTable_.Load(CATEGORY_CAPACITY, [&places](const BillingCategoryRecord& category) {
    // The count goes up before the kind is tested: if 200 of the first 500 categories are dropped,
    // 300 are kept and the 501st is still refused.
    return ++places <= CATEGORY_CAPACITY &&
           (category.categoryKind == KIND_WITH_RATES || category.categoryKind == KIND_WITH_MARKUP);
  });

  display.ShowProgressMessage(9, "*** Reading Employees ***");
  employeeTable_.Load(EMPLOYEE_CAPACITY, [](EmployeeRecord& employee) {
    employee.employeeName = Left(employee.employeeName, EMPLOYEE_NAME_KEPT);
    return true;
  });

  if (!VendorFilePresent()) return;
  display.ShowProgressMessage(11, "*** Reading Vendors ***");
  vendorTable_.Load(VENDOR_CAPACITY);
}

CodeName LookupTables::LookUpEmployee(std::string_view code) {
  if (IsBlank(code)) return {};
  // Tested before the table, so this code needs no employee record.
  if (code == UNASSIGNED_EMPLOYEE) return {"Not Assigned"};
  // Name and found flag are asked for separately, so an unknown code still gets the name that
  // `LookUp` gives, with the flag false.
  return {std::string(employeeTable_.LookUp(code).employeeName),
          employeeTable_.Find(code).has_value()};
}

CodeName LookupTables::LookUpVendor(std::string_view code) {
  if (IsBlank(code) || !VendorFilePresent()) return {};
  return {std::string(vendorTable_.LookUp(code).vendorName), vendorTable_.Find(code).has_value()};
}

}  // namespace estimating::krcustm
