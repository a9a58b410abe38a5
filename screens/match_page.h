#pragma once
// The two match windows. Each shows one match for the whole run: it turns clicks and keys into
// the match's operations, runs the computer's pause, plays the sounds, and shows and tells what
// the match did.

#include <QLabel>
#include <QPushButton>
#include <array>
#include <memory>

#include "board.h"
#include "forms.h"
#include "match.h"
#include "match_layouts.h"
#include "scoreboard.h"
#include "services.h"
#include "wait_stack.h"

namespace brambix {

class MatchPage : public Page {
  Q_OBJECT
 public:
  MatchPage(const FormSpec& form, const MatchRoles& roles, Opponent opponent, Services& services,
              QWidget* parent = nullptr);

  // The first showing deals the board before the window is drawn.
  void Load() override;

  // Every picture file the match windows show, read by bare name from the working folder.
  static QStringList PictureFiles();

  const Board& GameBoard() const { return match_.GameBoard(); }
  const Scoreboard& Scores() const { return match_.Scores(); }
  BoxButton* Box(BoxId box) const { return controls_.boxes[IndexOf(box)]; }

  // "Again?": a fresh deal, the totals kept. "Reset": the totals cleared too.
  void StartNewGame();
  void ResetGame();

  // Tells a screen reader that `box` is open already, when a key meant to open it did nothing.
  void TellBoxAlreadyOpen(BoxId box);
  // Tells the game as it stands: the scores, the totals, whose turn it is and which boxes are
  // still closed (or the result, once none is). The state key (S) asks for it.
  void TellState();
  static constexpr Qt::Key kStateKey = Qt::Key_S;

  // How long the computer takes to answer a pick, the page live meanwhile.
  static constexpr double kComputerPause = 1.0;

 protected:
  // The digit keys open the box at their place, as a click on it would.
  void keyPressEvent(QKeyEvent* event) override;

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
  static Controls FindControls(const Page& window, const MatchRoles& roles);

  // A click on a closed box: the item's sound, the opening shown, and against the computer the
  // pause and its answer.
  void PickBox(BoxId box);
  // Shows and tells what the match did.
  void Show(const MatchStep& step);
  // The item of an opened box in the reveal area, and the box showing itself open.
  void ShowOpened(BoxId box);
  void ShowNewGame();
  void ShowScores();
  void ShowTotals();
  void ShowTurn();
  void ShowResult(GameResult result);
  void PlaceBoxes();
  void OrderBoxesByPlace();
  void ShowBoxName(BoxId box);
  static void ShowNumber(QLabel& label, int value);
  void ShowNoItem();
  // A side's name as this window shows it, and an item's as a screen reader says it.
  QString SideName(Side side) const;
  // The side that opened a box as the sentence told names it: the computer by its own name, with
  // the article a sentence gives it in some languages ("L'ordi", "La CPU"), not the label's.
  QString OpenerName(Side side) const;
  static QString ItemNameOf(ItemKind kind);
  static QString ListOfPlaces(const QList<int>& places);
  // Tells a screen reader who opened which box, what was in it, and the scores now.
  void TellOpening(const Opening& opening);
  // Tells what one step of the match did, as one text: at once on a page shown, on the player's
  // return to a page left.
  void TellStep(bool gameOver);

  Services& services_;
  const std::string_view window_;  // the layout's name: the context its texts are translated in
  const Opponent opponent_;
  Match match_;
  const MatchRoles& roles_;
  const Controls controls_;
  // The computer's answers still to come, one for each scored pick; the latest pick's first.
  WaitStack answers_;
  // Gives "Again?" the focus a moment after the end of a game is told: a reader speaks the focus
  // before an announcement that came just before it (Orca 48), and the result is to come first.
  std::unique_ptr<Alarm> focusAgain_;
  QStringList told_;  // what the step being shown tells
};

// "1 on 1!": two players take turns at one mouse; every opening is scored.
class TwoPlayerPage final : public MatchPage {
  Q_OBJECT
 public:
  explicit TwoPlayerPage(Services& services, QWidget* parent = nullptr);
};

// "Versus CP!": each scored pick of the player is answered by the computer after a second.
class VersusComputerPage final : public MatchPage {
  Q_OBJECT
 public:
  explicit VersusComputerPage(Services& services, QWidget* parent = nullptr);
};

}  // namespace brambix
