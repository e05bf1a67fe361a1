#pragma once

#include "platform/display/Node.h"

namespace gw {

struct WinMessageVO;

/// The message line as those who post to it see it.
class MessagesBase : public Node {
public:
    /// Cross-fades to a new text.
    virtual void setNewValue(std::string_view val) = 0;
    /// True makes room for the strip; false drops the strip and centres the text.
    virtual void setDoublePosition(bool flag) = 0;
    /// Shows a winning line in the strip.
    virtual void setNewValueAdvance(const WinMessageVO& valA) = 0;

    /// The text that shows, or is about to.
    virtual const std::string& text() const = 0;
};

} // namespace gw
