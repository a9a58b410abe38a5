#include "match_window.h"

#include <QKeyEvent>
#include <algorithm>

#include "announcer.h"
#include "board_places.h"

namespace brambix {
namespace {

QString NumberLabel(int value) { return QString::number(value); }

const QString kOpenedBox = QStringLiteral("nblock.bmp");
const QString kClosedBox = QStringLiteral("block.bmp");
const QString kEmptyReveal = QStringLiteral("null.bmp");

// What a screen reader hears of a box: its place and whether it is open, never what it holds.
const QString kClosedBoxName = QStringLiteral("Box %1, closed");
const QString kOpenBoxName = QStringLiteral("Box %1, open");
const QString kNoItemName = QStringLiteral("No item found yet");

constexpr std::array kBothSides{Side::first, Side::second};

}  // namespace

// Each lookup stops the program, naming the control, if the layout has no such control.
MatchWindow::Controls MatchWindow::FindControls(const GameWindow& window, const MatchRoles& roles) {
  Controls found{};
  for (Side side : kBothSides) {
    found.score[IndexOf(side)] = window.Label(roles.score[IndexOf(side)]);
    found.total[IndexOf(side)] = window.Label(roles.total[IndexOf(side)]);
  }
  found.turn = window.Label(roles.turn);
  found.result = window.Label(roles.result);
  found.reveal = window.Image(roles.reveal);
  found.again = window.Button(roles.again);
  found.reset = window.Button(roles.reset);
  for (BoxId box : kAllBoxes) found.boxes[IndexOf(box)] = window.BoxControl(BoxControlName(roles, box));
  return found;
}

MatchWindow::MatchWindow(const FormSpec& form, const MatchRoles& roles, Opponent opponent, Services& services,
                         QWidget* parent)
    : GameWindow(form, parent),
      services_(services),
      match_(opponent, services.random),
      roles_(roles),
      controls_(FindControls(*this, roles)) {
  for (BoxId box : kAllBoxes) {
    // An open box is disabled, so this runs only for closed boxes.
    connect(Box(box), &QAbstractButton::clicked, this, [this, box] { PickBox(box); });
  }
  controls_.reveal->setAccessibleName(kNoItemName);
  // The bare numbers are read with what they count.
  for (Side side : kBothSides) {
    controls_.score[IndexOf(side)]->setAccessibleName(SideName(side) + QStringLiteral(" score"));
    controls_.total[IndexOf(side)]->setAccessibleName(SideName(side) + QStringLiteral(" total"));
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
  match_.Deal();
  PlaceBoxes();
}

void MatchWindow::PlaceBoxes() {
  for (BoxId box : kAllBoxes) {
    const QPoint place = CellPosition(GameBoard().CellOf(box));
    Box(box)->MoveToTwips(place.x(), place.y());
    ShowBoxName(box);
  }
}

void MatchWindow::ShowBoxName(BoxId box) {
  const QString& name = GameBoard().IsOpen(box) ? kOpenBoxName : kClosedBoxName;
  Box(box)->setAccessibleName(name.arg(PlaceOfCell(GameBoard().CellOf(box))));
}

QString MatchWindow::SideName(Side side) const { return ToQString(roles_.sideName[IndexOf(side)]); }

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
                                    [&](BoxId box) { return PlaceOfCell(GameBoard().CellOf(box)) == *place; });
  // An open box's button is disabled and ignores the click.
  if (atPlace != kAllBoxes.end()) Box(*atPlace)->click();
}

void MatchWindow::PickBox(BoxId box) {
  // Only a closed box reports clicks. Its sound starts first, before anything else changes;
  // the computer's answer plays none.
  services_.sound.Play(InfoOf(ItemOf(box)).sound, SoundMode::async);
  const MatchStep step = match_.Pick(box);
  Show(step);
  if (!step.answerDue) return;
  // Clicks are handled inside the pause; the match decides what its end brings, even if the
  // window was left or a new game begun meanwhile.
  if (!services_.pause.Wait(kComputerPause, PauseEnd::moreThan)) return;
  Show(match_.EndPause());
}

void MatchWindow::Show(const MatchStep& step) {
  if (step.opening) ShowOpened(step.opening->box);
  ShowScores();
  ShowTurn();
  if (step.opening) TellOpening(*step.opening);
  if (step.result) ShowResult(*step.result);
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
  for (Side side : kBothSides) ShowNumber(*controls_.score[IndexOf(side)], Scores().Score(side));
}

void MatchWindow::ShowTotals() {
  for (Side side : kBothSides) ShowNumber(*controls_.total[IndexOf(side)], Scores().Total(side));
}

void MatchWindow::ShowNumber(QLabel& label, int value) {
  label.setText(NumberLabel(value));
  // Named by what it counts, the number itself is its description to a screen reader.
  label.setAccessibleDescription(label.text());
}

void MatchWindow::ShowTurn() {
  const QString side = SideName(match_.Turn());
  controls_.turn->setText(side);
  // Read as the turn, never mistaken for the column heading of the same text.
  controls_.turn->setAccessibleName(QStringLiteral("Turn: ") + side);
}

QString MatchWindow::ScoresText() const {
  return QStringLiteral("%1 %2, %3 %4.")
      .arg(SideName(Side::first), NumberLabel(Scores().Score(Side::first)), SideName(Side::second),
           NumberLabel(Scores().Score(Side::second)));
}

void MatchWindow::TellOpening(const Opening& opening) {
  const QString found = ToQString(InfoOf(opening.item).name);
  const QString told = QStringLiteral("%1 opens box %2: %3%4.")
                           .arg(SideName(opening.opener))
                           .arg(PlaceOfCell(GameBoard().CellOf(opening.box)))
                           .arg(found, opening.scored ? QString() : QStringLiteral(", for no points"));
  Announce(this, told + QLatin1Char(' ') + ScoresText());
}

void MatchWindow::ShowResult(GameResult result) {
  controls_.again->setVisible(true);
  // Return or Space then plays again, never "Reset" wiping the totals.
  controls_.again->setFocus(Qt::OtherFocusReason);
  const QString resultText = ToQString(roles_.resultText[static_cast<std::size_t>(result)]);
  controls_.result->setText(resultText);
  ShowTotals();
  Announce(this, QStringLiteral("%1 Totals: %2 %3, %4 %5.")
                     .arg(resultText, SideName(Side::first), NumberLabel(Scores().Total(Side::first)),
                          SideName(Side::second), NumberLabel(Scores().Total(Side::second))));
}

void MatchWindow::StartNewGame() {
  match_.StartNewGame();
  ShowNewGame();
}

void MatchWindow::ResetGame() {
  match_.Reset();
  ShowTotals();
  ShowNewGame();
}

void MatchWindow::ShowNewGame() {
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

TwoPlayerWindow::TwoPlayerWindow(Services& services, QWidget* parent)
    : MatchWindow(TwoPlayerForm(), TwoPlayerRoles(), Opponent::player, services, parent) {}

VersusComputerWindow::VersusComputerWindow(Services& services, QWidget* parent)
    : MatchWindow(VersusComputerForm(), VersusComputerRoles(), Opponent::computer, services, parent) {}

}  // namespace brambix
