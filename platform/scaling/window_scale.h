#pragma once
// The scale the game's window draws the game at: in a normal window the player's zoom step, the
// largest of the steps that the screen holds; maximized, full screen or sized by the player, the
// largest scale at which the whole game fits in the window, the rest of it left blank around it.

#include <QMargins>
#include <QRect>
#include <QSize>
#include <array>

namespace brambix {

// The zoom steps, smallest first; 1 is the layouts' own size.
inline constexpr std::array kZoomSteps{0.5, 0.75, 1.0, 1.5, 2.0, 3.0};

// The step above, or below, `scale`, which need not be a step itself; `scale` again at either end.
double StepAbove(double scale);
double StepBelow(double scale);

// The largest scale at which the game's page fits within `client`.
double FillingScale(QSize client);

// A normal window at the largest step no larger than `wanted` whose window, with its `frame`, fits
// within `available` (the smallest step where none does). The window keeps the top-left corner of
// `client` (its client area on the screen now) where it can, else moves by as little as it takes to
// lie within `available`, never cut.
struct ZoomedWindow {
  double scale;
  QRect client;
};
ZoomedWindow ZoomWithin(double wanted, const QRect& client, const QMargins& frame, const QRect& available);

// Where a window whose frame would stand at `frame` goes so that it lies within `available`: moved,
// never resized, by as little as it takes. A window larger than the area keeps its top-left corner
// (and with it its title bar) inside.
QPoint FitWithin(const QRect& frame, const QRect& available);

}  // namespace brambix
