#pragma once

namespace quendal {

// Makes assistive technology see the window's own controls as what they
// are: entry boxes with their true read-only state, painted labels as
// static text named by their caption. Safe to call more than once.
void installAccessibleFactory();

}  // namespace quendal
