#pragma once

namespace gw {

enum class Ease { Linear, In, Out, InOut, InBack, OutBack, InOutBack, OutElastic, OutBounce };

/// The eased share of the way at time `t` in 0 to 1; exactly 0 and 1 at the ends.
double ease(Ease curve, double t);

} // namespace gw
