#pragma once

#include "platform/display/Image.h"
#include "platform/display/TextField.h"

namespace gw {

/// The plate that opens the volcano games, or the one that closes them with the spins played and the total.
class SplashScreen : public Node {
public:
    static constexpr int VULKANO_START = 0;
    static constexpr int VULKANO_END = 1;

    /// A plate without a text shows no texts at all.
    explicit SplashScreen(int type, std::string text = "");

    /// Runs when the plate has grown.
    Callback onCompleteFunction;

    void show();
    void updateText(std::int64_t val);

private:
    void addTexts();

    std::string scrText;
    Ptr<Image> splashScreen;
    /// The amount.
    Ptr<TextField> strText1;
};

} // namespace gw
