#include "backend/service/RowBudget.h"

#include <fmt/format.h>

#include "backend/service/Service.h"

namespace backend {

void RowBudget::Put(const std::string& space, const std::string& key, const std::string& value) {
  if (left == 0) throw TooMuchAsked(fmt::format("The batch would write more than the {} rows that one may write.", maxBatchRows));
  left--;
  rows.Put(space, key, value);
}

}  // namespace backend
