#pragma once

#include "platform/display/BitmapFont.h"
#include "platform/display/Mesh.h"
#include "platform/display/Node.h"

#include <string>
#include <string_view>

namespace gw {

enum class Align { Left, Center, Right };

/// UTF-8 text in a bitmap font, vertically centred in a box. It breaks at "\n", and between words where
/// the box has room for more lines; what is still too wide is drawn smaller, so nothing is ever cut off.
class TextField : public Node {
public:
    /// The font is looked up with Stage::font. A character that it lacks is logged as "missing glyph".
    TextField(double boxWidth, double boxHeight, std::string_view text, std::string_view fontName,
              double fontSize, Color textColor = kWhite, Align align = Align::Center);

    Color color;

    const std::string& text() const { return text_; }
    void setText(std::string_view text);
    /// The box around the laid-out lines, in the field's own coordinates.
    Rect textBounds() const;
    /// 1, or how much the text had to shrink to fit.
    double fitScale() const;

protected:
    Rect contentRect() const override { return box_; }
    void paint(Painter& painter) const override;

private:
    struct Layout {
        Mesh glyphs;
        Rect bounds;
        double scale = 1;
        bool current = false;
    };
    /// Made when it is first needed: most texts of a run without a renderer never are.
    const Layout& layout() const;
    std::vector<std::string_view> fitLines(double& scale) const;

    Rect box_;
    std::string text_;
    std::shared_ptr<const BitmapFont> font_;
    double fontSize_;
    Align align_;
    mutable Layout layout_;
};

} // namespace gw
