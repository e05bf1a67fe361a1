#pragma once

#include <cstdint>
#include <numbers>

namespace gw {

/// 0xRRGGBB.
using Color = std::uint32_t;
inline constexpr Color kWhite = 0xFFFFFF;
inline constexpr Color kBlack = 0x000000;

struct Point {
    double x = 0;
    double y = 0;

    constexpr Point() = default;
    template <typename X, typename Y>
    constexpr Point(X px, Y py) : x(static_cast<double>(px)), y(static_cast<double>(py)) {}

    friend constexpr Point operator+(Point a, Point b) { return {a.x + b.x, a.y + b.y}; }
    friend constexpr Point operator-(Point a, Point b) { return {a.x - b.x, a.y - b.y}; }
    friend constexpr Point operator*(Point a, double factor) { return {a.x * factor, a.y * factor}; }
    friend constexpr bool operator==(Point, Point) = default;
};

struct Rect {
    double x = 0;
    double y = 0;
    double width = 0;
    double height = 0;

    constexpr Rect() = default;
    template <typename X, typename Y, typename W, typename H>
    constexpr Rect(X left, Y top, W w, H h)
        : x(static_cast<double>(left)), y(static_cast<double>(top)), width(static_cast<double>(w)),
          height(static_cast<double>(h)) {}

    constexpr double right() const { return x + width; }
    constexpr double bottom() const { return y + height; }
    constexpr Point origin() const { return {x, y}; }
    constexpr Point center() const { return {x + width / 2, y + height / 2}; }
    constexpr bool empty() const { return width <= 0 || height <= 0; }
    constexpr bool contains(Point p) const { return p.x >= x && p.x < right() && p.y >= y && p.y < bottom(); }

    Rect united(const Rect& other) const;
    Rect intersected(const Rect& other) const;
    friend constexpr bool operator==(const Rect&, const Rect&) = default;
};

/// An affine transform: (x, y) becomes (a x + c y + tx, b x + d y + ty).
struct Transform {
    double a = 1, b = 0, c = 0, d = 1, tx = 0, ty = 0;

    constexpr Point apply(Point p) const { return {a * p.x + c * p.y + tx, b * p.x + d * p.y + ty}; }
    /// The box around the transformed rectangle.
    Rect apply(const Rect& rect) const;
    /// A transform that collapses the plane has no inverse; its "inverse" sends every point out of reach.
    Transform inverse() const;
    friend constexpr bool operator==(const Transform&, const Transform&) = default;

    /// First `inner`, then `outer`.
    friend constexpr Transform operator*(const Transform& outer, const Transform& inner) {
        const Point t = outer.apply(Point{inner.tx, inner.ty});
        return {outer.a * inner.a + outer.c * inner.b,
                outer.b * inner.a + outer.d * inner.b,
                outer.a * inner.c + outer.c * inner.d,
                outer.b * inner.c + outer.d * inner.d,
                t.x,
                t.y};
    }
};

/// Angles are radians, clockwise on the screen.
constexpr double operator""_deg(unsigned long long degrees) {
    return static_cast<double>(degrees) * std::numbers::pi / 180;
}

} // namespace gw
