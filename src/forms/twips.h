#pragma once

#include <cmath>

// Positions and sizes are kept in twips; Qt gets pixels, 15 twips to a pixel at 100 % scale.
namespace twips {
constexpr int perPixel = 15;

// The pixel nearest to a twips value.
inline int toPixels(int value) {
    return static_cast<int>(std::lround(value / static_cast<double>(perPixel)));
}
// The twips of a pixel value.
constexpr int fromPixels(int pixels) {
    return pixels * perPixel;
}
} // namespace twips
