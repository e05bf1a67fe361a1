#pragma once

#include "platform/display/Node.h"

namespace gw {

/// A modal dialog: a title, a message and a row of buttons, over a darkened stage.
class Alert : public Node {
public:
    struct Choice {
        /// Also the button's name.
        std::string label;
        /// Runs after the dialog has closed; may be empty.
        Callback chosen;
    };

    static Ptr<Alert> show(std::string message, std::string title, std::vector<Choice> choices);
    static bool anyOpen();

    Alert(std::string message, std::string title, std::vector<Choice> choices);
    const std::string& message() const { return message_; }
    const std::string& title() const { return title_; }

private:
    Ptr<Node> makeButtons(std::vector<Choice> choices);

    std::string message_;
    std::string title_;
};

} // namespace gw
