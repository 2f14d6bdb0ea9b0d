/*
 * Charges puts before they reach the wrapped store and reads once their size is known, throwing
 * when either budget is exceeded.
 */
#include "backend/service/RowBudget.h"

#include <fmt/format.h>

#include "backend/service/Service.h"

namespace backend {

void RowBudget::Put(const std::string& space, const std::string& key, const std::string& value) {
  if (left == 0) throw TooMuchAsked(fmt::format("The batch would write more than the {} rows that one may write.", maxBatchRows));
  left--;
  rows.Put(space, key, value);
}

void RowBudget::Count(size_t bytes) {
  // Tested before subtracting, as the unsigned `readLeft` would wrap around.
  if (bytes > readLeft)
    throw TooMuchAsked(fmt::format("The batch would read more than the {} MiB that one may read.", maxBatchReadBytes >> 20));
  readLeft -= bytes;
}

}  // namespace backend
