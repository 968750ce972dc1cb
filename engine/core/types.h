/*
 * Gives the engine its shared vocabulary: integer aliases for ids, most with a negative sentinel
 * for none, plus fixed sizes and packed colours. The aliases are not distinct types, so one id can
 * be passed for another unnoticed.
 */
#pragma once

#include <cstdint>

namespace eng {

// Instance ids are never reused; they double as the creation order.
using Id = std::int64_t;
inline constexpr Id noone = -4;

using KindId = int;
inline constexpr KindId kNoKind = -1;

using SpriteId = int;
inline constexpr SpriteId kNoSprite = -1;

using FontId = int;
using RoomId = int;
inline constexpr RoomId kNoRoom = -1;

inline constexpr int kTimerCount = 12;
inline constexpr int kFramesPerSecond = 30;
inline constexpr int kViewWidth = 784;
inline constexpr int kViewHeight = 512;

// Colours are 24-bit blue-green-red integers: 255 is red, 16777215 white.
using Colour = int;
inline constexpr Colour c_white = 16777215;
inline constexpr Colour c_black = 0;
inline constexpr Colour c_red = 255;
inline constexpr Colour c_lime = 65280;
inline constexpr Colour c_blue = 16711680;
inline constexpr Colour c_yellow = 65535;
inline constexpr Colour c_grey = 8421504;
inline constexpr Colour c_orange = 4235519;

// Channels are not masked, so each must lie in 0 to 255; (255, 160, 64) gives 4235519, which is
// c_orange.
constexpr Colour make_colour_rgb(int r, int g, int b) { return (b << 16) | (g << 8) | r; }
constexpr int colour_red(Colour c) { return c & 255; }
constexpr int colour_green(Colour c) { return (c >> 8) & 255; }
constexpr int colour_blue(Colour c) { return (c >> 16) & 255; }

}  // namespace eng
