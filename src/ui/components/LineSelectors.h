#pragma once

#include "platform/display/Image.h"
#include "ui/components/LineSelectorsBase.h"

namespace gw {

/// The large layout's column of line-count buttons. The chosen one lights up and moves out a little.
class LineSelectors : public LineSelectorsBase {
public:
    LineSelectors();

    void setLinesSelector(int num) override;

private:
    struct Choice {
        int count;
        Ptr<Image> dark, lit;
    };

    Ptr<Image> addPicture(const char* look, double atY, int count);

    std::vector<Choice> choices_;
};

} // namespace gw
