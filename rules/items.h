#pragma once
// The ten boxes, the six kinds of item behind them, and what each item is worth.

#include <array>
#include <cstddef>
#include <string_view>

namespace brambix {

enum class ItemKind { star, POW, skull, eye, smile, goomba };

// Canonical order: the order boxes are listed and dealt in.
enum class BoxId { star, goomba1, goomba2, goomba3, smile1, smile2, smile3, eye, POW, skull };

enum class Side { first, second };

enum class GameResult { firstWins, secondWins, tie };

inline constexpr std::size_t kBoxCount = 10;

inline constexpr std::array<BoxId, kBoxCount> kAllBoxes{
    BoxId::star,   BoxId::goomba1, BoxId::goomba2, BoxId::goomba3, BoxId::smile1,
    BoxId::smile2, BoxId::smile3,  BoxId::eye,     BoxId::POW,     BoxId::skull};

struct ItemInfo {
  ItemKind kind;
  int toOpener;             // points to the side that opened the box
  int toOther;              // points to the other side
  std::string_view picture; // shown in the reveal area
  std::string_view sound;   // played when a player opens it
};

// The one table of items: points, picture and sound. The screens read their files from here.
inline constexpr std::array<ItemInfo, 6> kItemTable{{
    {ItemKind::star, 5, 0, "Star.bmp", "star.wav"},
    {ItemKind::POW, 3, -2, "POW.bmp", "bam.wav"},
    {ItemKind::skull, -3, 0, "skull.bmp", "smb_bowserfall.wav"},
    {ItemKind::eye, -2, 0, "Eye.bmp", "eyesound.wav"},
    {ItemKind::smile, 1, 0, "Smile.bmp", "start.wav"},
    {ItemKind::goomba, 0, 0, "Goomba.bmp", "mb_touch.wav"},
}};

// InfoOf finds an item's row by its kind's value: the rows stand in ItemKind's order.
constexpr bool FollowsItemKindOrder() {
  for (std::size_t i = 0; i < kItemTable.size(); ++i) {
    if (static_cast<std::size_t>(kItemTable[i].kind) != i) return false;
  }
  return true;
}
static_assert(FollowsItemKindOrder(), "kItemTable's rows must stand in ItemKind's order");

constexpr const ItemInfo& InfoOf(ItemKind kind) {
  return kItemTable[static_cast<std::size_t>(kind)];
}

constexpr ItemKind ItemOf(BoxId box) {
  switch (box) {
    case BoxId::star: return ItemKind::star;
    case BoxId::goomba1:
    case BoxId::goomba2:
    case BoxId::goomba3: return ItemKind::goomba;
    case BoxId::smile1:
    case BoxId::smile2:
    case BoxId::smile3: return ItemKind::smile;
    case BoxId::eye: return ItemKind::eye;
    case BoxId::POW: return ItemKind::POW;
    case BoxId::skull: return ItemKind::skull;
  }
  return ItemKind::goomba;
}

// The box's part of its control name: "star", "goomba1", ..., "POW", "skull".
constexpr std::string_view BoxName(BoxId box) {
  constexpr std::array<std::string_view, kBoxCount> names{
      "star", "goomba1", "goomba2", "goomba3", "smile1", "smile2", "smile3", "eye", "POW", "skull"};
  return names[static_cast<std::size_t>(box)];
}

constexpr std::size_t IndexOf(BoxId box) { return static_cast<std::size_t>(box); }

// 0 for the first side, 1 for the second: where a side's value stands in a pair.
constexpr std::size_t IndexOf(Side side) { return side == Side::first ? 0 : 1; }

constexpr Side OtherSide(Side side) { return side == Side::first ? Side::second : Side::first; }

}  // namespace brambix
