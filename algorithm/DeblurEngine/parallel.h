#pragma once
// Element loops split over the worker threads. Each element is computed by
// exactly the same arithmetic whatever the split, so results do not depend on
// the thread count; sums keep their single running order and stay outside.
#include <cstddef>

namespace deblur {

// Calls body(begin, end) on disjoint ranges covering [0, n) and returns when
// all are done. Ranges under serialBelow run on the calling thread.
template <typename Body>
void parallelFor(size_t n, const Body& body, size_t serialBelow = size_t(1) << 17);

// The float sum of term(i) over [0, n), the same whatever the thread count:
// blocks of kSumBlock elements, each summed in eight interleaved running
// sums that are then added in a fixed order, and the block sums added in
// block order.
constexpr size_t kSumBlock = size_t(1) << 14;
template <typename Term>
float orderedSum(size_t n, const Term& term);

}  // namespace deblur

#include "parallel_impl.h"
