#include "game_pads.h"

#include <QCoreApplication>

#include "announcer.h"

namespace brambix {

GamePads::GamePads(Game& game)
    : game_(game),
      keys_(game.Windows().Window(), [this] { return SeatToPlay(); }, [this](int seat) { TellTurn(seat); }) {}

std::optional<int> GamePads::SeatToPlay() const {
  const auto* match = qobject_cast<const TwoPlayerPage*>(game_.Windows().Window().CurrentPage());
  // Between games, and on every other page, any pad may press.
  if (match == nullptr || match->GameBoard().AllOpen()) return std::nullopt;
  return match->Scores().Turn() == Side::first ? 0 : 1;
}

void GamePads::TellTurn(int seat) const {
  //: Said to the players of "1 on 1!" when the other player's gamepad is pressed
  const QString first = QCoreApplication::translate("GamePads", "It is Player 1's turn.");
  //: Said to the players of "1 on 1!" when the other player's gamepad is pressed
  const QString second = QCoreApplication::translate("GamePads", "It is Player 2's turn.");
  Announce(game_.Windows().Window().CurrentPage(), seat == 0 ? first : second);
}

}  // namespace brambix
