#pragma once

#include "platform/display/Image.h"

namespace gw {

/// The large layout's column of line-count buttons. The chosen one lights up and moves out a little.
class LineSelectors : public Node {
public:
    LineSelectors();

    bool enabled() const { return mEnabled; }
    void setEnabled(bool on);
    /// Fades the column in or out; faded out, it takes no touches.
    void setVisibility(bool val);

    /// Marks the count as the chosen one.
    void setLinesSelector(int num);
    int selected() const { return previusSelect; }

private:
    struct Choice {
        int count;
        Ptr<Image> dark, lit;
    };

    Ptr<Image> addPicture(const std::string& picture, double atY, int count);

    std::vector<Choice> choices_;
    int previusSelect = -1;
    bool mEnabled = true;
    bool shown_ = true;
};

} // namespace gw
