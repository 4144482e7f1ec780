#pragma once

#include <cstddef>

namespace quendal {

// The place after (or, going back, before) index in a cycle of count
// places, skipping those that cannot take part; index itself when it is the
// only one that can, count when none can. Tab and the arrow keys on the rule
// buttons walk the window's controls this way.
template <class CanTakePart>
std::size_t cyclicNeighbour(std::size_t index, std::size_t count, bool forward, CanTakePart canTakePart)
{
    for (std::size_t step = 0; step < count; ++step) {
        index = forward ? (index + 1) % count : (index + count - 1) % count;  // [0, count)
        if (canTakePart(index)) {
            return index;
        }
    }
    return count;
}

}  // namespace quendal
