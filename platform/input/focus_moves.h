#pragma once
// Where an arrow takes the focus: to the nearest control that way on screen.

#include <QRect>
#include <optional>
#include <span>

namespace brambix {

enum class Direction { up, down, left, right };

// The index of the place in `places` nearest `from` in `direction`, or nothing when none lies
// that way. A place lies that way when its centre is further that way than the centre of `from`,
// and either it stands level with `from` (the two overlap across the way, as boxes of one row
// do) or it is off to the side by less than it is ahead. Places level with `from` come first;
// among either kind the nearest, distance ahead weighing more than distance to the side.
std::optional<std::size_t> NearestToward(const QRect& from, Direction direction, std::span<const QRect> places);

}  // namespace brambix
