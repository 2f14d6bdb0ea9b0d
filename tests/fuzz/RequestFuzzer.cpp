#include <cstdlib>

#include "backend/http/Wire.h"

/// Any body is either turned away as malformed, or read as a batch that survives being written and read again.
extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  using namespace backend::wire;
  std::string written;
  try {
    written = WriteRequests(ReadRequests({reinterpret_cast<const char*>(data), size}));
  } catch (const Malformed&) {
    return 0;
  }
  if (WriteRequests(ReadRequests(written)) != written) std::abort();
  return 0;
}
