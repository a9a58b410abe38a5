#pragma once
// The two match windows. Both own one board and one scoreboard for the whole run and share
// everything but what a click on a box does after the box is opened.

#include <QLabel>
#include <QPushButton>
#include <array>

#include "board.h"
#include "forms.h"
#include "match_layouts.h"
#include "scoreboard.h"
#include "services.h"

namespace brambix {

class MatchWindow : public GameWindow {
  Q_OBJECT
 public:
  MatchWindow(const FormSpec& form, const MatchRoles& roles, Services& services, QWidget* parent = nullptr);

  // The first showing deals the board before the window is drawn.
  void Load() override;

  // Every picture file the match windows show, read by bare name from the working folder.
  static QStringList PictureFiles();

  const Board& GameBoard() const { return board_; }
  const Scoreboard& Scores() const { return scoreboard_; }
  BoxButton* Box(BoxId box) const { return controls_.boxes[IndexOf(box)]; }
  const MatchRoles& Roles() const { return roles_; }

  // "Again?": a fresh deal, the totals kept. "Reset": the totals cleared too.
  void StartNewGame();
  void ResetGame();

 protected:
  // What a click on a closed box does; every box runs the same body with its own id.
  virtual void PickBox(BoxId box) = 0;

  // A player's click: the item's sound, then the box opened with its item in the reveal area.
  void OpenByClick(BoxId box);
  // The item of an opened box in the reveal area, and the box showing itself open.
  void ShowOpened(BoxId box);
  void ShowScores();
  void ShowTotals();
  void ShowTurn();
  // The side whose turn it is scores the box's item; the labels follow.
  void ScorePick(BoxId box);
  // The end test: when every box is open, "Again?", the result and the winner's total.
  void FinishIfOver();
  // Tells a screen reader who opened which box, what was in it, and the scores now.
  void TellOpening(Side opener, BoxId box, bool scored = true);

  // The digit keys open the box at their place, as a click on it would.
  void keyPressEvent(QKeyEvent* event) override;

  Services& services_;
  Board board_;
  Scoreboard scoreboard_;

 private:
  // The controls the game shows itself in, found once when the window is made.
  struct Controls {
    std::array<QLabel*, 2> score;
    std::array<QLabel*, 2> total;
    QLabel* turn;
    QLabel* result;
    PictureImage* reveal;
    QPushButton* again;
    QPushButton* reset;
    std::array<BoxButton*, kBoxCount> boxes;
  };
  static Controls FindControls(const GameWindow& window, const MatchRoles& roles);

  void PlaceBoxes();
  void ShowBoxName(BoxId box);
  static void ShowNumber(QLabel& label, int value);
  QString SideName(Side side) const;
  QString ScoresText() const;

  const MatchRoles& roles_;
  const Controls controls_;
};

// "1 on 1!": two players take turns at one mouse; every opening is scored.
class TwoPlayerWindow final : public MatchWindow {
  Q_OBJECT
 public:
  explicit TwoPlayerWindow(Services& services, QWidget* parent = nullptr);

 protected:
  void PickBox(BoxId box) override;
};

// "Versus CP!": each scored pick of the player is answered by the computer after a second.
class VersusComputerWindow final : public MatchWindow {
  Q_OBJECT
 public:
  explicit VersusComputerWindow(Services& services, QWidget* parent = nullptr);

  static constexpr double kComputerPause = 1.0;

 protected:
  void PickBox(BoxId box) override;

 private:
  void PlayComputerPick();
};

}  // namespace brambix
