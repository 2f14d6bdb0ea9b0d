#pragma once

namespace engine {

/// Backs the heap with large memory pages where the system offers them on request. A frame of a big fight walks thousands of
/// small objects spread over the heap; with ordinary pages, finding where each one lies costs about a tenth of the frame.
/// Call it first thing in `main`, before the scene is made. Elsewhere it does nothing.
void BackHeapWithLargePages();

}  // namespace engine
