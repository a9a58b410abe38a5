#include "focus_moves.h"

#include <cstdlib>
#include <tuple>

namespace brambix {

std::optional<std::size_t> NearestToward(const QRect& from, Direction direction, std::span<const QRect> places) {
  const bool across = direction == Direction::up || direction == Direction::down;
  const int sign = direction == Direction::up || direction == Direction::left ? -1 : 1;
  // Centres doubled: whole numbers for controls of odd sizes too.
  const auto centre = [](const QRect& place) { return QPoint(2 * place.x() + place.width(), 2 * place.y() + place.height()); };
  const auto level = [&](const QRect& place) {
    return across ? place.left() <= from.right() && from.left() <= place.right()
                  : place.top() <= from.bottom() && from.top() <= place.bottom();
  };
  const QPoint start = centre(from);
  std::optional<std::size_t> nearest;
  std::tuple<bool, long long> best{};
  for (std::size_t i = 0; i < places.size(); ++i) {
    const QPoint offset = centre(places[i]) - start;
    const long long ahead = sign * (across ? offset.y() : offset.x());
    const long long aside = std::llabs(across ? offset.x() : offset.y());
    const bool isLevel = level(places[i]);
    if (ahead <= 0 || (!isLevel && aside >= ahead)) continue;
    // Distance ahead weighs thirteen times distance to the side, as widely used for arrow-key
    // focus: the control nearest that way wins, a little off to the side or not.
    const std::tuple<bool, long long> rank{!isLevel, 13 * ahead * ahead + aside * aside};
    if (!nearest || rank < best) {
      best = rank;
      nearest = i;
    }
  }
  return nearest;
}

}  // namespace brambix
