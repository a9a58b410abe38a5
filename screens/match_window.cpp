#include "match_window.h"

#include <QKeyEvent>
#include <algorithm>

#include "announcer.h"
#include "board_places.h"
#include "computer.h"

namespace brambix {
namespace {

QString NumberLabel(int value) { return QString::number(value); }

constexpr std::size_t SideIndex(Side side) { return side == Side::first ? 0 : 1; }

const QString kOpenedBox = QStringLiteral("nblock.bmp");
const QString kClosedBox = QStringLiteral("block.bmp");
const QString kEmptyReveal = QStringLiteral("null.bmp");

// What a screen reader hears of a box: its place and whether it is open, never what it holds.
const QString kClosedBoxName = QStringLiteral("Box %1, closed");
const QString kOpenBoxName = QStringLiteral("Box %1, open");
const QString kNoItemName = QStringLiteral("No item found yet");

}  // namespace

// Each lookup stops the program, naming the control, if the layout has no such control.
MatchWindow::Controls MatchWindow::FindControls(const GameWindow& window, const MatchRoles& roles) {
  Controls found{};
  for (std::size_t side = 0; side < 2; ++side) {
    found.score[side] = window.Label(roles.score[side]);
    found.total[side] = window.Label(roles.total[side]);
  }
  found.turn = window.Label(roles.turn);
  found.result = window.Label(roles.result);
  found.reveal = window.Image(roles.reveal);
  found.again = window.Button(roles.again);
  found.reset = window.Button(roles.reset);
  for (BoxId box : kAllBoxes) found.boxes[IndexOf(box)] = window.BoxControl(BoxControlName(roles, box));
  return found;
}

MatchWindow::MatchWindow(const FormSpec& form, const MatchRoles& roles, Services& services, QWidget* parent)
    : GameWindow(form, parent), services_(services), roles_(roles), controls_(FindControls(*this, roles)) {
  for (BoxId box : kAllBoxes) {
    // An open box is disabled, so this runs only for closed boxes.
    connect(Box(box), &QAbstractButton::clicked, this, [this, box] { PickBox(box); });
  }
  controls_.reveal->setAccessibleName(kNoItemName);
  // The bare numbers are read with what they count.
  for (Side side : {Side::first, Side::second}) {
    controls_.score[SideIndex(side)]->setAccessibleName(SideName(side) + QStringLiteral(" score"));
    controls_.total[SideIndex(side)]->setAccessibleName(SideName(side) + QStringLiteral(" total"));
  }
  ShowScores();
  ShowTotals();
  ShowTurn();
  connect(controls_.again, &QPushButton::clicked, this, &MatchWindow::StartNewGame);
  connect(controls_.reset, &QPushButton::clicked, this, &MatchWindow::ResetGame);
}

QStringList MatchWindow::PictureFiles() {
  QStringList files{kClosedBox, kOpenedBox, kEmptyReveal};
  for (const ItemInfo& item : kItemTable) files << ToQString(item.picture);
  return files;
}

void MatchWindow::Load() {
  board_.Deal(services_.random);
  PlaceBoxes();
}

void MatchWindow::PlaceBoxes() {
  for (BoxId box : kAllBoxes) {
    const QPoint place = CellPosition(board_.CellOf(box));
    Box(box)->MoveToTwips(place.x(), place.y());
    ShowBoxName(box);
  }
}

void MatchWindow::ShowBoxName(BoxId box) {
  const QString& name = board_.IsOpen(box) ? kOpenBoxName : kClosedBoxName;
  Box(box)->setAccessibleName(name.arg(PlaceOfCell(board_.CellOf(box))));
}

QString MatchWindow::SideName(Side side) const { return ToQString(roles_.sideName[SideIndex(side)]); }

void MatchWindow::keyPressEvent(QKeyEvent* event) {
  const std::optional<int> place = PlaceOfKey(event->key());
  if (!place || (event->modifiers() & ~Qt::KeypadModifier) != Qt::NoModifier) {
    GameWindow::keyPressEvent(event);
    return;
  }
  event->accept();
  // The box is found before it is clicked: the click may run the computer's pause, and a new
  // deal made inside it puts another box at this place, which the key must not open too.
  const auto atPlace = std::find_if(kAllBoxes.begin(), kAllBoxes.end(),
                                    [&](BoxId box) { return PlaceOfCell(board_.CellOf(box)) == *place; });
  // An open box's button is disabled and ignores the click.
  if (atPlace != kAllBoxes.end()) Box(*atPlace)->click();
}

void MatchWindow::OpenByClick(BoxId box) {
  // The sound starts first, before any picture is loaded.
  services_.sound.Play(InfoOf(ItemOf(box)).sound, SoundMode::async);
  board_.MarkOpen(box);
  ShowOpened(box);
}

void MatchWindow::ShowOpened(BoxId box) {
  const ItemInfo& item = InfoOf(ItemOf(box));
  const QString picture = ToQString(item.picture);
  controls_.reveal->SetPicture(services_.pictures.Load(picture), picture);
  controls_.reveal->setAccessibleName(ToQString(item.name));
  Box(box)->setEnabled(false);
  Box(box)->SetPicture(services_.pictures.Load(kOpenedBox), kOpenedBox);
  ShowBoxName(box);
}

void MatchWindow::ShowScores() {
  for (Side side : {Side::first, Side::second}) ShowNumber(*controls_.score[SideIndex(side)], scoreboard_.Score(side));
}

void MatchWindow::ShowTotals() {
  for (Side side : {Side::first, Side::second}) ShowNumber(*controls_.total[SideIndex(side)], scoreboard_.Total(side));
}

void MatchWindow::ShowNumber(QLabel& label, int value) {
  label.setText(NumberLabel(value));
  // Named by what it counts, the number itself is its description to a screen reader.
  label.setAccessibleDescription(label.text());
}

void MatchWindow::ShowTurn() {
  const QString side = SideName(scoreboard_.Turn());
  controls_.turn->setText(side);
  // Read as the turn, never mistaken for the column heading of the same text.
  controls_.turn->setAccessibleName(QStringLiteral("Turn: ") + side);
}

QString MatchWindow::ScoresText() const {
  return QStringLiteral("%1 %2, %3 %4.")
      .arg(SideName(Side::first), NumberLabel(scoreboard_.Score(Side::first)), SideName(Side::second),
           NumberLabel(scoreboard_.Score(Side::second)));
}

void MatchWindow::TellOpening(Side opener, BoxId box, bool scored) {
  const QString found = ToQString(InfoOf(ItemOf(box)).name);
  const QString opening = QStringLiteral("%1 opens box %2: %3%4.")
                              .arg(SideName(opener))
                              .arg(PlaceOfCell(board_.CellOf(box)))
                              .arg(found, scored ? QString() : QStringLiteral(", for no points"));
  Announce(this, opening + QLatin1Char(' ') + ScoresText());
}

void MatchWindow::ScorePick(BoxId box) {
  const Side opener = scoreboard_.Turn();
  scoreboard_.ApplyPick(box);
  ShowScores();
  ShowTurn();
  TellOpening(opener, box);
}

void MatchWindow::FinishIfOver() {
  const std::optional<GameResult> result = scoreboard_.FinishIfOver(board_.AllOpen());
  if (!result) return;
  controls_.again->setVisible(true);
  // Return or Space then plays again, never "Reset" wiping the totals.
  controls_.again->setFocus(Qt::OtherFocusReason);
  const QString resultText = ToQString(roles_.resultText[static_cast<std::size_t>(*result)]);
  controls_.result->setText(resultText);
  ShowTotals();
  Announce(this, QStringLiteral("%1 Totals: %2 %3, %4 %5.")
                     .arg(resultText, SideName(Side::first), NumberLabel(scoreboard_.Total(Side::first)),
                          SideName(Side::second), NumberLabel(scoreboard_.Total(Side::second))));
}

void MatchWindow::StartNewGame() {
  scoreboard_.ResetScores();
  board_.CloseAll();
  board_.Deal(services_.random);
  ShowScores();
  controls_.again->setVisible(false);
  controls_.result->setText(QString());
  for (BoxId box : kAllBoxes) {
    Box(box)->setEnabled(true);
    Box(box)->SetPicture(services_.pictures.Load(kClosedBox), kClosedBox);
  }
  PlaceBoxes();
  controls_.reveal->SetPicture(services_.pictures.Load(kEmptyReveal), kEmptyReveal);
  controls_.reveal->setAccessibleName(kNoItemName);
  ShowTurn();
}

void MatchWindow::ResetGame() {
  scoreboard_.ClearTotals();
  ShowTotals();
  StartNewGame();
}

TwoPlayerWindow::TwoPlayerWindow(Services& services, QWidget* parent)
    : MatchWindow(TwoPlayerForm(), TwoPlayerRoles(), services, parent) {}

void TwoPlayerWindow::PickBox(BoxId box) {
  OpenByClick(box);
  ScorePick(box);
  FinishIfOver();
}

VersusComputerWindow::VersusComputerWindow(Services& services, QWidget* parent)
    : MatchWindow(VersusComputerForm(), VersusComputerRoles(), services, parent) {}

void VersusComputerWindow::PickBox(BoxId box) {
  OpenByClick(box);
  // A box clicked while the computer's answer is pending opens for nobody and gets no answer.
  if (scoreboard_.Turn() == Side::first) {
    ScorePick(box);
    // Clicks are handled inside the pause; when it ends the computer picks on the board as it
    // then stands, even if the window was left or a new game begun meanwhile.
    if (!services_.pause.Wait(kComputerPause, PauseEnd::moreThan)) return;
    PlayComputerPick();
  } else {
    TellOpening(Side::first, box, false);
  }
  FinishIfOver();
}

void VersusComputerWindow::PlayComputerPick() {
  // With no closed box left (boxes opened during the pause) the computer's turn opens nothing.
  // Its pick plays no sound.
  const std::optional<BoxId> pick = PlayComputerTurn(board_, scoreboard_, services_.random);
  if (pick) ShowOpened(*pick);
  ShowScores();
  ShowTurn();
  if (pick) TellOpening(Side::second, *pick);
}

}  // namespace brambix
