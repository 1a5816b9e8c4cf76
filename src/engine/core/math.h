/*
 * Stateless arithmetic on numbers, 2D vectors, rectangles, colours and transforms. The
 * interpolation helpers pass through Clamp01 and the conversions to int end in ToInt, so NaN and
 * out-of-range input is settled in those two places. Angles are taken and given in degrees and
 * become radians only inside Vec2. Affine builds on Vec2: From makes the axes, the product nests
 * one transform in another, and Inverse leads back.
 */
#pragma once

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <limits>

inline constexpr float kPi = 3.14159274f;
inline constexpr float kDegreesPerRadian = 57.29578f;
inline constexpr float kRadiansPerDegree = 0.0174532924f;

constexpr float Clamp01(float value) {
    return value > 0 ? std::min(value, 1.f) : 0;  // written so that NaN gives 0
}

// The point at `t` between `from` and `to`; `t` is clamped.
template <class T>
constexpr T Lerp(const T& from, const T& to, float t) {
    // T needs only a sum, a difference and a product with a float, so Vec2 and Color work here
    // too.
    return from + (to - from) * Clamp01(t);
}

// `part` / `whole`, or 0 when there is no whole.
constexpr float Ratio(float part, float whole) {
    return whole == 0 ? 0 : part / whole;
}

// The ends may be in either order: from 10 to 0, the value 4 gives -6 / -10 = 0.6. Equal ends give
// 0.
constexpr float InverseLerp(float from, float to, float value) {
    return Clamp01(Ratio(value - from, to - from));
}

// For a step of 0 or more this never overshoots: from 5 to 3 by 4 gives max(1, 3) = 3.
constexpr float MoveTowards(float from, float to, float step) {
    return from < to ? std::min(from + step, to) : std::max(from - step, to);
}

// Truncates toward zero. NaN gives 0 and values out of range the nearest limit.
constexpr int ToInt(double value) {
    using Limits = std::numeric_limits<int>;
    // Only NaN differs from itself. The clamp must come before the cast, because casting a double
    // outside the range of int is undefined.
    return value == value ? static_cast<int>(std::clamp<double>(value, Limits::min(), Limits::max())) : 0;
}

// Halves go to the even neighbour.
inline int RoundToInt(double value) {
    // Relies on the default rounding mode, in which 2.5 becomes 2 and 3.5 becomes 4.
    return ToInt(std::nearbyint(value));
}

inline int CeilToInt(double value) {
    return ToInt(std::ceil(value));
}

inline int FloorToInt(double value) {
    return ToInt(std::floor(value));
}

// The same direction within [0, 360).
inline float WrapDegrees(float degrees) {
    // For -90 the floor is -1, which gives -90 + 360 = 270.
    const float wrapped = degrees - 360 * std::floor(degrees / 360);
    // A tiny negative angle can round up to exactly 360, and an infinite one gives NaN; both
    // become 0.
    return wrapped >= 0 && wrapped < 360 ? wrapped : 0;
}

struct Vec2 {
    float x = 0;
    float y = 0;

    // The unit vector of an angle: 0 points right, counter-clockwise.
    static Vec2 FromDegrees(float degrees) {
        return {std::cos(degrees * kRadiansPerDegree), std::sin(degrees * kRadiansPerDegree)};
    }

    constexpr bool operator==(const Vec2&) const = default;
    constexpr Vec2 operator-() const { return {-x, -y}; }
    constexpr Vec2 operator+(Vec2 other) const { return {x + other.x, y + other.y}; }
    constexpr Vec2 operator-(Vec2 other) const { return {x - other.x, y - other.y}; }
    constexpr Vec2 operator*(Vec2 other) const { return {x * other.x, y * other.y}; }
    constexpr Vec2 operator*(float factor) const { return {x * factor, y * factor}; }
    constexpr Vec2 operator/(float divisor) const { return {x / divisor, y / divisor}; }
    constexpr Vec2& operator+=(Vec2 other) { return *this = *this + other; }
    constexpr Vec2& operator-=(Vec2 other) { return *this = *this - other; }
    constexpr Vec2& operator*=(float factor) { return *this = *this * factor; }

    float Length() const { return std::sqrt(x * x + y * y); }
    // From -180 to 180, so use WrapDegrees where a range from 0 is needed.
    float Degrees() const { return std::atan2(y, x) * kDegreesPerRadian; }
    // A vector too short to have a dependable direction gives the zero vector, so the result is
    // not always of length 1.
    Vec2 Normalized() const { return Length() > 1e-5f ? *this / Length() : Vec2{}; }
    Vec2 Rotated(float degrees) const {
        const Vec2 turn = FromDegrees(degrees);
        return {x * turn.x - y * turn.y, x * turn.y + y * turn.x};
    }
};

constexpr Vec2 operator*(float factor, Vec2 vector) {
    return vector * factor;
}

constexpr float Dot(Vec2 a, Vec2 b) {
    return a.x * b.x + a.y * b.y;
}

// Positive when `b` lies counter-clockwise from `a`: (1, 0) and (0, 1) give 1.
constexpr float Cross(Vec2 a, Vec2 b) {
    return a.x * b.y - a.y * b.x;
}

inline float Distance(Vec2 a, Vec2 b) {
    return (a - b).Length();
}

inline Vec2 MoveTowards(Vec2 from, Vec2 to, float step) {
    // Returning `to` itself ends the motion exactly on the target, and spares Normalized a vector
    // of no length.
    return Distance(from, to) <= step ? to : from + (to - from).Normalized() * step;
}

// The size of the canvas, in the units of both the interface and the world.
inline constexpr Vec2 kCanvasSize{1360, 768};

// An axis-aligned rectangle, y up.
struct Rect {
    Vec2 min;
    Vec2 max;

    static constexpr Rect Around(Vec2 centre, Vec2 size) { return {centre - size / 2, centre + size / 2}; }

    constexpr Vec2 Size() const { return max - min; }
    constexpr float Width() const { return max.x - min.x; }
    constexpr float Height() const { return max.y - min.y; }
    constexpr Vec2 Centre() const { return (min + max) / 2; }
    // Zero width or height counts as empty, and so does a rectangle whose corners are the wrong
    // way round.
    constexpr bool IsEmpty() const { return max.x <= min.x || max.y <= min.y; }
    // Edges belong to the rectangle here, so two that share an edge both contain the points on it.
    constexpr bool Contains(Vec2 p) const { return p.x >= min.x && p.x <= max.x && p.y >= min.y && p.y <= max.y; }
    // Touching edges do not count.
    constexpr bool Overlaps(const Rect& other) const {
        return min.x < other.max.x && other.min.x < max.x && min.y < other.max.y && other.min.y < max.y;
    }
    constexpr Rect Union(const Rect& other) const {
        return {{std::min(min.x, other.min.x), std::min(min.y, other.min.y)},
                {std::max(max.x, other.max.x), std::max(max.y, other.max.y)}};
    }
    // Rectangles that lie apart give corners the wrong way round: x from 0 to 1 and from 3 to 4
    // give min 3 and max 1. Ask IsEmpty before using the size.
    constexpr Rect Intersection(const Rect& other) const {
        return {{std::max(min.x, other.min.x), std::max(min.y, other.min.y)},
                {std::min(max.x, other.max.x), std::min(max.y, other.max.y)}};
    }
};

// Straight (not premultiplied) colour, each channel from 0 to 1. White unless said otherwise.
struct Color {
    float r = 1;
    float g = 1;
    float b = 1;
    float a = 1;

    static constexpr Color Hex(std::uint32_t rgb, float alpha = 1) {
        return {(rgb >> 16 & 255) / 255.f, (rgb >> 8 & 255) / 255.f, (rgb & 255) / 255.f, alpha};
    }

    constexpr Color WithAlpha(float alpha) const { return {r, g, b, alpha}; }
    constexpr bool operator==(const Color&) const = default;
    // Alpha takes part in the arithmetic and nothing is clamped, so a sum or difference can leave
    // the range from 0 to 1.
    constexpr Color operator+(const Color& o) const { return {r + o.r, g + o.g, b + o.b, a + o.a}; }
    constexpr Color operator-(const Color& o) const { return {r - o.r, g - o.g, b - o.b, a - o.a}; }
    constexpr Color operator*(const Color& o) const { return {r * o.r, g * o.g, b * o.b, a * o.a}; }
    constexpr Color operator*(float factor) const { return {r * factor, g * factor, b * factor, a * factor}; }
};

// A 2D transform: where the two axes point and where the origin lies.
struct Affine {
    Vec2 xAxis{1, 0};
    Vec2 yAxis{0, 1};
    Vec2 origin;

    static Affine From(Vec2 position, float degrees, Vec2 scale) {
        const Vec2 turn = degrees == 0 ? Vec2{1, 0} : Vec2::FromDegrees(degrees);
        // The y axis is the x axis turned a quarter counter-clockwise. A point is scaled first,
        // then turned, then moved: with scale 2 and 90 degrees, (1, 0) lands at (0, 2) plus the
        // position.
        return {turn * scale.x, Vec2{-turn.y, turn.x} * scale.y, position};
    }

    // Leaves out the origin, as suits offsets and axes; Point adds it for places.
    constexpr Vec2 Direction(Vec2 v) const { return {xAxis.x * v.x + yAxis.x * v.y, xAxis.y * v.x + yAxis.y * v.y}; }
    constexpr Vec2 Point(Vec2 p) const { return Direction(p) + origin; }
    constexpr float Determinant() const { return Cross(xAxis, yAxis); }
    // The right-hand transform applies first: (a * b).Point(p) equals a.Point(b.Point(p)), up to
    // rounding.
    constexpr Affine operator*(const Affine& inner) const {
        return {Direction(inner.xAxis), Direction(inner.yAxis), Point(inner.origin)};
    }

    // A collapsed transform (scale 0) has no inverse and gives one that maps everything to the origin.
    constexpr Affine Inverse() const {
        const float factor = Ratio(1, Determinant());
        Affine inverse{Vec2{yAxis.y, -xAxis.y} * factor, Vec2{-yAxis.x, xAxis.x} * factor, {}};
        // Needs the inverse axes already set. With scale 2 and origin (5, 0) the new origin is
        // (-2.5, 0), so (7, 0) goes back to 3.5 - 2.5 = 1.
        inverse.origin = -inverse.Direction(origin);
        return inverse;
    }

    // The smallest axis-aligned rectangle around the transformed one.
    Rect Bounds(const Rect& rect) const {
        const Vec2 size = rect.Size();
        // Each axis adds its reach as an absolute value, so mirrored scales still give a positive
        // size.
        return Rect::Around(Point(rect.Centre()), {std::abs(xAxis.x * size.x) + std::abs(yAxis.x * size.y),
                                                   std::abs(xAxis.y * size.x) + std::abs(yAxis.y * size.y)});
    }
};
