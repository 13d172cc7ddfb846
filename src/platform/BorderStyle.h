#pragma once

namespace platform {

// Whether a control draws a single black outline or none.
enum TBorderStyle { bsNone, bsSingle };

} // namespace platform
