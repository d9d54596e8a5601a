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
      categories_(files.AccessBillingCategoryFile()),
      employees_(files.AccessEmployeeFile()),
      vendors_(files.AccessVendorFile()) {}

void LookupTables::LoadLookupTables(Display& display) {
  display.SetNormalColours();
  display.ClearRow(OPENING_FILES_ROW);
  display.SetStatusColours();

  // Only the kinds with rates or a markup are kept, but every category takes up a place.
  display.ShowProgressMessage(7, "*** Reading Billing Categories ***");
  size_t places = 0;
  categories_.Load(CATEGORY_CAPACITY, [&places](const BillingCategoryRecord& category) {
    return ++places <= CATEGORY_CAPACITY &&
           (category.categoryKind == KIND_WITH_RATES || category.categoryKind == KIND_WITH_MARKUP);
  });

  display.ShowProgressMessage(9, "*** Reading Employees ***");
  employees_.Load(EMPLOYEE_CAPACITY, [](EmployeeRecord& employee) {
    employee.employeeName = Left(employee.employeeName, EMPLOYEE_NAME_KEPT);
    return true;
  });

  if (!VendorFilePresent()) return;
  display.ShowProgressMessage(11, "*** Reading Vendors ***");
  vendors_.Load(VENDOR_CAPACITY);
}

CodeName LookupTables::LookUpEmployee(std::string_view code) {
  if (IsBlank(code)) return {};
  if (code == UNASSIGNED_EMPLOYEE) return {"Not Assigned"};
  return {std::string(employees_.LookUp(code).employeeName), employees_.Find(code).has_value()};
}

CodeName LookupTables::LookUpVendor(std::string_view code) {
  if (IsBlank(code) || !VendorFilePresent()) return {};
  return {std::string(vendors_.LookUp(code).vendorName), vendors_.Find(code).has_value()};
}

}  // namespace estimating::krcustm
