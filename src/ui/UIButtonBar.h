#pragma once

#include "ui/IButtonBar.h"
#include "ui/controls/UITextField.h"

namespace gw {

class UIController;

/// The control bar of the large layout.
class UIButtonBar : public IButtonBar {
protected:
    void onAddetToStage() override;

private:
    using Handler = void (UIController::*)();

    /// The pictures "<stem>_n" and, under the pointer, "<stem>_h".
    Ptr<UIButton> addButton(const std::string& stem, Point at);
    Ptr<UIButton> addButton(const std::string& normal, const std::string& hover, Point at);
    Ptr<ITextFieldBase> addSpinner(std::string spinnerName, Point at, std::string minimum,
                                   std::string maximum, Handler minus, Handler plus);
    Ptr<UITextField> addMoneyMeter(Point centre, int boxWidth);
    void addDesktopControls();
    void addHomeButton();
    static void toggleMute();
};

} // namespace gw
