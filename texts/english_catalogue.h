#pragma once
// The English catalogue as a table, generated at build time from
// translations/rx58l0103_en.ts (translations/catalogue_table.py).

#include <string_view>
#include <vector>

namespace rx::texts {

struct CatalogueEntry {
  std::u16string_view chinese;
  std::u16string_view english;
};

const std::vector<CatalogueEntry>& englishCatalogue();

}  // namespace rx::texts
