#pragma once

#include "platform/display/Node.h"

#include <string>
#include <string_view>

namespace gw {

/// The game's number formats, and two small pieces of geometry.
struct GamePortingHalper {
    /// An amount of money as plain text: whole hundredths, no trailing zeros ("12.5", "1500").
    static std::string numberString(double val);
    /// A coin value with two decimals ("0.10").
    static std::string denominateString(double val);
    /// "$", and a fraction, where there is one, cut or filled to two digits.
    static std::string formatNumberString(std::string_view str);
    /// A span of time on a 24-hour clock face ("09:05:07"). No time zone comes into it.
    static std::string dateToString(std::chrono::seconds sinceMidnight);

    static void centeredPivot(Node& obj);
    /// A point 200 pixels outside one edge of the stage.
    static Point getRandomPoint();
};

/// Puts a node's pivot at its centre and hands the node back.
template <typename T>
Ptr<T> centered(Ptr<T> node) {
    GamePortingHalper::centeredPivot(*node);
    return node;
}

} // namespace gw
