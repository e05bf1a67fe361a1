#pragma once

#include "ui/components/tabs/ScrollingTextPage.h"

namespace gw {

/// The terms of use.
class Disclaimer : public ScrollingTextPage {
protected:
    void onAddetToStage() override { createTermsContetns(); }

private:
    void createTermsContetns();
};

} // namespace gw
