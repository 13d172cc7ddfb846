#pragma once

namespace vcl {

// Whether a control draws a single black outline or none.
enum TBorderStyle { bsNone, bsSingle };

} // namespace vcl
