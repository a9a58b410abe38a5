#pragma once
// Layouts are measured in twips: 1440 to the inch, 15 to the pixel at 96 dots per inch.
// This is the one place where twips become pixels.

#include <QRect>

namespace brambix {

inline constexpr int kTwipsPerPixel = 15;

constexpr int TwipsToPixels(int twips) { return (twips + kTwipsPerPixel / 2) / kTwipsPerPixel; }

inline QPoint TwipsToPixels(int left, int top) { return {TwipsToPixels(left), TwipsToPixels(top)}; }

inline QRect TwipsToPixels(int left, int top, int width, int height) {
  return {TwipsToPixels(left), TwipsToPixels(top), TwipsToPixels(width), TwipsToPixels(height)};
}

// Every window of the game: a client area of 6885 x 6090 twips at 1260, 1545 on the screen.
inline QRect WindowClientArea() { return TwipsToPixels(1260, 1545, 6885, 6090); }

}  // namespace brambix
