#include "match_window.h"

#include "computer.h"

namespace brambix {
namespace {

QString NumberLabel(int value) { return QString::fromStdString(NumberText(value)); }

constexpr std::size_t SideIndex(Side side) { return side == Side::first ? 0 : 1; }

const QString kOpenedBox = QStringLiteral("nblock.bmp");
const QString kClosedBox = QStringLiteral("block.bmp");
const QString kEmptyReveal = QStringLiteral("null.bmp");

// What a screen reader hears: whether a box is open, never what it holds.
const QString kClosedBoxName = QStringLiteral("Box, closed");
const QString kOpenBoxName = QStringLiteral("Box, open");
const QString kNoItemName = QStringLiteral("No item found yet");

}  // namespace

MatchWindow::MatchWindow(const FormSpec& form, const MatchRoles& roles, Services& services, QWidget* parent)
    : GameWindow(form, parent), services_(services), roles_(roles) {
  for (BoxId box : kAllBoxes) {
    PictureBox* image = Image(BoxControlName(roles_, box));
    boxes_[IndexOf(box)] = image;
    image->SetPressable(true);
    image->setAccessibleName(kClosedBoxName);
    // An open box does not react, so this runs only for closed boxes.
    connect(image, &PictureBox::clicked, this, [this, box] { PickBox(box); });
  }
  Image(roles_.reveal)->setAccessibleName(kNoItemName);
  connect(Button(roles_.again), &QPushButton::clicked, this, &MatchWindow::StartNewGame);
  connect(Button(roles_.reset), &QPushButton::clicked, this, &MatchWindow::ResetGame);
}

void MatchWindow::Load() {
  board_.Deal(services_.random);
  PlaceBoxes();
}

void MatchWindow::PlaceBoxes() {
  for (BoxId box : kAllBoxes) {
    const TwipPoint place = CellPosition(board_.CellOf(box));
    Box(box)->MoveToTwips(place.left, place.top);
  }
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
  Image(roles_.reveal)->SetPicture(services_.pictures.Load(picture), picture);
  Image(roles_.reveal)->setAccessibleName(ToQString(item.name));
  Box(box)->SetReactsToClicks(false);
  Box(box)->SetPicture(services_.pictures.Load(kOpenedBox), kOpenedBox);
  Box(box)->setAccessibleName(kOpenBoxName);
}

void MatchWindow::ShowScores() {
  for (Side side : {Side::first, Side::second}) {
    Label(roles_.score[SideIndex(side)])->setText(NumberLabel(scoreboard_.Score(side)));
  }
}

void MatchWindow::ShowTotals() {
  for (Side side : {Side::first, Side::second}) {
    Label(roles_.total[SideIndex(side)])->setText(NumberLabel(scoreboard_.Total(side)));
  }
}

void MatchWindow::ShowTurn() {
  Label(roles_.turn)->setText(ToQString(roles_.sideName[SideIndex(scoreboard_.Turn())]));
}

void MatchWindow::ScorePick(BoxId box) {
  scoreboard_.ApplyPick(box);
  ShowScores();
  ShowTurn();
}

void MatchWindow::FinishIfOver() {
  const std::optional<GameResult> result = scoreboard_.FinishIfOver(board_.AllOpen());
  if (!result) return;
  Button(roles_.again)->setVisible(true);
  Label(roles_.result)->setText(ToQString(roles_.resultText[static_cast<std::size_t>(*result)]));
  ShowTotals();
}

void MatchWindow::StartNewGame() {
  scoreboard_.ResetScores();
  board_.CloseAll();
  board_.Deal(services_.random);
  ShowScores();
  Button(roles_.again)->setVisible(false);
  Label(roles_.result)->setText(QString());
  for (BoxId box : kAllBoxes) {
    Box(box)->SetReactsToClicks(true);
    Box(box)->SetPicture(services_.pictures.Load(kClosedBox), kClosedBox);
    Box(box)->setAccessibleName(kClosedBoxName);
  }
  PlaceBoxes();
  Image(roles_.reveal)->SetPicture(services_.pictures.Load(kEmptyReveal), kEmptyReveal);
  Image(roles_.reveal)->setAccessibleName(kNoItemName);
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
  }
  FinishIfOver();
}

void VersusComputerWindow::PlayComputerPick() {
  // With no closed box left (boxes opened during the pause) the computer's turn opens nothing.
  // Its pick plays no sound.
  if (const std::optional<BoxId> pick = PlayComputerTurn(board_, scoreboard_, services_.random)) ShowOpened(*pick);
  ShowScores();
  ShowTurn();
}

}  // namespace brambix
