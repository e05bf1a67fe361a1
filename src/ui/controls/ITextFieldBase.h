#pragma once

#include "platform/display/Node.h"

#include <string_view>

namespace gw {

/// A meter, whatever its kind, as the UI controller drives it.
class ITextFieldBase {
public:
    virtual ~ITextFieldBase() = default;

    virtual void setEnabled(bool on) = 0;
    virtual bool enabled() const = 0;
    /// For its place and its visibility.
    virtual Node& view() = 0;

    virtual void setNewValue(std::string_view value) = 0;
    /// What it shows now.
    virtual std::string_view shownValue() const = 0;
    /// Draws attention to the value.
    virtual void blinkText() {}
};

} // namespace gw
