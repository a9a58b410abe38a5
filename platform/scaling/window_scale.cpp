/*
 * Picks zoom steps and places windows by plain arithmetic on rectangles. ZoomWithin chooses a step
 * by the size of the framed window, then has FitWithin move that frame on screen.
 */
#include "window_scale.h"

#include <algorithm>
#include <ranges>

#include "twips.h"

namespace brambix {

double StepAbove(double scale) {
  // First step strictly above: 1.0 gives 1.5, and so does 1.2.
  const auto* above = std::ranges::upper_bound(kZoomSteps, scale);
  return above == kZoomSteps.end() ? scale : *above;
}

double StepBelow(double scale) {
  // First step not below the scale, then one back: 1.0 gives 0.75, 1.2 gives 1.0.
  const auto* below = std::ranges::lower_bound(kZoomSteps, scale);
  return below == kZoomSteps.begin() ? scale : *(below - 1);
}

double FillingScale(QSize client) {
  const QSize own = WindowClientArea().size();
  return std::min(static_cast<double>(client.width()) / own.width(),
                  static_cast<double>(client.height()) / own.height());
}

QPoint FitWithin(const QRect& frame, const QRect& available) {
  // std::clamp wants low <= high: a window larger than the area keeps its start inside.
  const auto fit = [](int start, int length, int areaStart, int areaLength) {
    // In an area from 0 to 1000, a length of 300 starting at 900 moves to 700; a length of 1200
    // starts at 0.
    return std::clamp(start, areaStart, std::max(areaStart, areaStart + areaLength - length));
  };
  return {fit(frame.left(), frame.width(), available.left(), available.width()),
          fit(frame.top(), frame.height(), available.top(), available.height())};
}

ZoomedWindow ZoomWithin(double wanted, const QRect& client, const QMargins& frame, const QRect& available) {
  const auto fits = [&](double step) {
    const QSize window = WindowClientArea(step).size().grownBy(frame);
    return window.width() <= available.width() && window.height() <= available.height();
  };
  double scale = kZoomSteps.front();
  for (double step : kZoomSteps) {
    // Steps ascend, so the last one that passes is the largest.
    if (step <= wanted && fits(step)) scale = step;
  }
  const QRect zoomed(client.topLeft(), WindowClientArea(scale).size());
  const QPoint frameTopLeft = FitWithin(zoomed.marginsAdded(frame), available);
  // The frame is what was fitted, so the client area moves by the same shift.
  return {scale, zoomed.translated(frameTopLeft - zoomed.marginsAdded(frame).topLeft())};
}

}  // namespace brambix
