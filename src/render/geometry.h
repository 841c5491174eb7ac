// Points, rectangles and matrices, in pixels of the host's window.
#pragma once

#include <algorithm>
#include <span>

#include "core/host_records.h"
#include "core/numbers.h"

namespace velto {

struct PointF {
    float x = 0;
    float y = 0;

    bool operator==(const PointF&) const = default;
};

// Mind the order. An empty rectangle means "not shown". Also serves as a line from (left, top) to
// (right, bottom).
struct RectF {
    float top = 0;
    float left = 0;
    float right = 0;
    float bottom = 0;

    float width() const { return right - left; }
    float height() const { return bottom - top; }
    bool empty() const { return !(left < right && top < bottom); }
    bool operator==(const RectF&) const = default;
};

// Maps (x, y) to (x m11 + y m21 + dx, x m12 + y m22 + dy).
struct Matrix2D {
    float m11 = 1;
    float m12 = 0;
    float m21 = 0;
    float m22 = 1;
    float dx = 0;
    float dy = 0;

    bool operator==(const Matrix2D&) const = default;
};

// The edges belong to the rectangle.
inline bool RectContainsPoint(const RectF& rect, PointF point) {
    return rect.left <= point.x && point.x <= rect.right && rect.top <= point.y && point.y <= rect.bottom;
}

// The same for what may not be shown: an empty rectangle is never hit.
inline bool RectIsHit(const RectF& rect, PointF point) {
    return !rect.empty() && RectContainsPoint(rect, point);
}

// All zero when the two do not overlap.
inline RectF RectIntersect(const RectF& a, const RectF& b) {
    const RectF common{std::max(a.top, b.top), std::max(a.left, b.left), std::min(a.right, b.right),
                       std::min(a.bottom, b.bottom)};
    return common.empty() ? RectF{} : common;
}

inline bool RectsOverlap(const RectF& a, const RectF& b) {
    return !RectIntersect(a, b).empty();
}

inline bool RectContainsRect(const RectF& outer, const RectF& inner) {
    return outer.top <= inner.top && outer.left <= inner.left && inner.right <= outer.right &&
           inner.bottom <= outer.bottom;
}

// The smallest rectangle that holds both, even when one has no size.
inline RectF RectEnclosing(const RectF& a, const RectF& b) {
    return {std::min(a.top, b.top), std::min(a.left, b.left), std::max(a.right, b.right), std::max(a.bottom, b.bottom)};
}

// All zero without rectangles.
inline RectF RectsBounds(std::span<const RectF> rects) {
    RectF bounds = rects.empty() ? RectF{} : rects.front();
    for (const RectF& rect : rects) bounds = RectEnclosing(bounds, rect);
    return bounds;
}

inline RectF RectAtPoint(PointF point) {
    return {point.y, point.x, point.x, point.y};
}

inline PointF RectCenter(const RectF& rect) {
    return {rect.left + rect.width() / 2, rect.top + rect.height() / 2};
}

inline RectF RectInset(const RectF& rect, float by) {
    return {rect.top + by, rect.left + by, rect.right - by, rect.bottom - by};
}

inline RectF RectOffset(const RectF& rect, float dx, float dy) {
    return {rect.top + dy, rect.left + dx, rect.right + dx, rect.bottom + dy};
}

inline RectF RectFromHost(HostRect rect) {
    const auto edge = [](int16_t value) { return static_cast<float>(value); };
    return {edge(rect.top), edge(rect.left), edge(rect.right), edge(rect.bottom)};
}

inline HostRect RectToHost(const RectF& rect) {
    const auto edge = Truncate<int16_t>;
    return {edge(rect.top), edge(rect.left), edge(rect.bottom), edge(rect.right)};
}

}  // namespace velto
