// The billing categories, employees and vendors, read once so that the list and the form need not
// go to the files for every name.
#pragma once

#include <string>
#include <string_view>

#include "frame/display.h"
#include "records/code_table.h"
#include "records/data_files.h"

namespace estimating::krcustm {

class LookupTables {
 public:
  LookupTables(DataFiles& files, const SessionBlock& session);

  // Tells the operator which file is being read.
  void LoadLookupTables(Display& display);

  BillingCategoryRecord LookUpBillingCategory(std::string_view code) {
    return billingCategoryTable_.LookUp(code);
  }
  // A blank code passes with a blank name, and so does any vendor where there is no vendor file.
  CodeName LookUpEmployee(std::string_view code);
  CodeName LookUpVendor(std::string_view code);

  bool VendorFilePresent() const { return session_.vendorFilePresent != 0; }

 private:
  const SessionBlock& session_;
  CodeTable<BillingCategoryRecord> billingCategoryTable_;
  CodeTable<EmployeeRecord> employeeTable_;
  CodeTable<VendorRecord> vendorTable_;
};

}  // namespace estimating::krcustm
