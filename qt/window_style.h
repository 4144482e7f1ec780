#pragma once

namespace quendal {

// The look every control of the program relies on: the default GUI font, a
// CJK face at 12 pixels so the Chinese texts fit their rectangles (tooltips
// included), an entry box that shows no caret while it lacks the focus,
// selection or not, the group frame as a line with its title on it, and a
// light palette when the desktop's is dark.
void useWindowLook();

}  // namespace quendal
