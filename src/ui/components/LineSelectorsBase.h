#pragma once

#include "platform/display/Node.h"

namespace gw {

/// A chooser of the line count, which takes touches only while it is both enabled and on show.
class LineSelectorsBase : public Node {
public:
    bool enabled() const { return mEnabled; }
    void setEnabled(bool on);
    /// Fades it in or out.
    void setVisibility(bool val);

    /// Marks the count as the chosen one.
    virtual void setLinesSelector(int num) = 0;
    int selected() const { return previusSelect; }

protected:
    int previusSelect = -1;

private:
    bool mEnabled = true;
    bool shown_ = true;
};

} // namespace gw
