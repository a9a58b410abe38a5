#pragma once
// Layouts are measured in twips: 1440 to the inch, 15 to the pixel at 96 dots per inch, when the
// game is drawn at its own size (scale 1). This is the one place where twips become pixels.

#include <QRect>

namespace brambix {

inline constexpr int kTwipsPerPixel = 15;

// Rounded to the nearest pixel; at scale 1 a length of twips never falls halfway between two.
constexpr int TwipsToPixels(int twips, double scale = 1.0) {
  const double pixels = twips * scale / kTwipsPerPixel;
  return static_cast<int>(pixels < 0 ? pixels - 0.5 : pixels + 0.5);
}

inline QPoint TwipsToPixels(int left, int top, double scale = 1.0) {
  return {TwipsToPixels(left, scale), TwipsToPixels(top, scale)};
}

inline QRect TwipsToPixels(int left, int top, int width, int height, double scale = 1.0) {
  return {TwipsToPixels(left, scale), TwipsToPixels(top, scale), TwipsToPixels(width, scale),
          TwipsToPixels(height, scale)};
}

// Every page of the game: a client area of 6885 x 6090 twips, at 1260, 1545 on the screen at
// scale 1. Drawn at another scale, the area's size is that scale's, its first place the same.
inline QRect WindowClientArea(double scale = 1.0) {
  return {TwipsToPixels(1260, 1545), QSize(TwipsToPixels(6885, scale), TwipsToPixels(6090, scale))};
}

}  // namespace brambix
