#pragma once

#include "platform/display/Image.h"

namespace gw {

/// A vertical slider of whole numbers with its maximum at the top. It draws only its thumb, which travels
/// within `length`. Where the theme shows hover, the thumb swells under the pointer.
class Slider : public Node {
public:
    Slider(Texture thumb, double length, int minimum, int maximum);

    /// The player has moved it; sent all through a drag.
    Signal<int> changed;

    int value() const { return value_; }
    /// Reports nothing.
    void setValue(int value);
    bool hovered() const { return hovered_; }

protected:
    Rect contentRect() const override;
    void reactTo(const Touch& touch) override;

private:
    double travel() const;

    Ptr<Image> thumb_;
    double length_;
    int minimum_, maximum_;
    /// Where the thumb is held, from its top.
    double grip_ = 0;
    int value_ = 0;
    bool showsHover_;
    bool hovered_ = false;
};

} // namespace gw
