#include "platform/display/Shape.h"

#include "platform/display/Painter.h"

#include <algorithm>
#include <cmath>

namespace gw {
namespace {

/// The width of the fade that smooths every edge.
constexpr double kFeather = 1.2;
constexpr double kQuarterTurn = 90_deg;
/// The angle that one straight piece of a round cap, join or corner may span.
constexpr double kArcStep = 18_deg;
/// How far, in half widths, the inside of a sharp turn may reach.
constexpr double kLongestMitre = 4;

Point towards(double angle) {
    return {std::cos(angle), std::sin(angle)};
}

/// Calls `visit` with the angles from one to the other, both included.
template <typename F>
void sweep(double from, double to, F visit) {
    const int steps = std::max(1, static_cast<int>(std::ceil(std::abs(to - from) / kArcStep)));
    for (int step = 0; step <= steps; ++step)
        visit(from + (to - from) * step / steps);
}

/// A band with a solid core and faded sides, laid rib by rib. No two of its pieces overlap, so it is evenly
/// translucent.
class Ribbon {
public:
    /// The edges lie `reach` along the directions that the ribs give; the fade is centred on them.
    Ribbon(Mesh& mesh, Rgba color, double reach, double fade)
        : mesh_(mesh), color_(color), solid_(std::max(0.0, reach - fade / 2)), faded_(reach + fade / 2) {}

    void rib(Point leftRoot, Point left, Point rightRoot, Point right) {
        const std::array next{vertex(leftRoot + left * faded_, {}), vertex(leftRoot + left * solid_, color_),
                              vertex(rightRoot + right * solid_, color_),
                              vertex(rightRoot + right * faded_, {})};
        if (last_)
            for (std::size_t i = 0; i + 1 < next.size(); ++i)
                mesh_.pieces.push_back({{}, {(*last_)[i], (*last_)[i + 1], next[i], next[i + 1]}});
        last_ = next;
    }

    void cap(Point at, double heading, double fromAngle, double toAngle) {
        sweep(fromAngle, toAngle,
              [&](double off) { rib(at, towards(heading - off), at, towards(heading + off)); });
    }

    /// Round on the outside of the turn, mitred on the inside.
    void join(Point at, double heading, double turn) {
        const double length = std::min(kLongestMitre, 1 / std::cos(turn / 2));
        const Point mitre = towards(heading + turn / 2 + kQuarterTurn) * length;
        sweep(heading, heading + turn, [&](double angle) {
            const Point normal = towards(angle + kQuarterTurn);
            rib(at, (turn > 0 ? normal : mitre) * -1, at, turn > 0 ? mitre : normal);
        });
    }

private:
    static Vertex vertex(Point at, Rgba color) {
        return {static_cast<float>(at.x), static_cast<float>(at.y), 0, 0, color};
    }

    Mesh& mesh_;
    Rgba color_;
    double solid_, faded_;
    std::optional<std::array<Vertex, 4>> last_;
};

} // namespace

void Shape::polyline(std::span<const Point> points, double lineWidth, Color color, double opacity,
                     double softness) {
    placed_.forget();
    Ribbon ribbon(mesh_, premultiplied(color, opacity), lineWidth / 2, kFeather + softness);
    std::optional<double> heading;
    for (std::size_t i = 0; i < points.size(); ++i) {
        const Point at = points[i];
        extent_ = extent_.united({at.x - lineWidth / 2, at.y - lineWidth / 2, lineWidth, lineWidth});
        if (i + 1 == points.size() || points[i + 1] == at)
            continue;
        const double next = std::atan2(points[i + 1].y - at.y, points[i + 1].x - at.x);
        if (heading)
            ribbon.join(at, *heading, std::remainder(next - *heading, 360_deg));
        else
            ribbon.cap(at, next, 180_deg, kQuarterTurn);
        heading = next;
    }
    if (heading)
        ribbon.cap(points.back(), *heading, kQuarterTurn, 0);
}

void Shape::roundedRect(const Rect& rect, double radius, Color color, double opacity) {
    if (rect.empty())
        return;
    placed_.forget();
    radius = std::min({std::max(radius, kFeather / 2), rect.width / 2, rect.height / 2});
    Ribbon ribbon(mesh_, premultiplied(color, opacity), radius, kFeather);
    // From the top down, with ribs that are mirrored about the middle.
    const auto rib = [&](double y, double inset, double angle) {
        ribbon.rib({rect.x + inset, y}, towards(180_deg - angle), {rect.right() - inset, y}, towards(angle));
    };
    const double top = rect.y + radius;
    const double bottom = rect.bottom() - radius;
    rib(top, rect.width / 2, -kQuarterTurn);
    sweep(-kQuarterTurn, 0, [&](double angle) { rib(top, radius, angle); });
    sweep(0, kQuarterTurn, [&](double angle) { rib(bottom, radius, angle); });
    rib(bottom, rect.width / 2, kQuarterTurn);
    extent_ = extent_.united(rect);
}

void Shape::clear() {
    mesh_.clear();
    placed_.forget();
    extent_ = {};
}

Rect Shape::contentRect() const {
    return extent_;
}

void Shape::paint(Painter& painter) const {
    painter.draw(mesh_, placed_);
}

} // namespace gw
