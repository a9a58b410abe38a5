#include "match_page.h"

#include <QKeyEvent>
#include <algorithm>

#include "announcer.h"
#include "board_places.h"

namespace brambix {
namespace {

// A number as the player's language writes it (Arabic-Indic digits in Arabic, say).
QString NumberLabel(int value) { return QLocale().toString(value); }

const QString kOpenedBox = QStringLiteral("nblock.bmp");
const QString kClosedBox = QStringLiteral("block.bmp");
const QString kEmptyReveal = QStringLiteral("null.bmp");

constexpr std::array kBothSides{Side::first, Side::second};

// What a screen reader calls each item, in the reveal area and when a box is opened.
struct ItemName {
  ItemKind kind;
  const char* name;
};
constexpr std::array<ItemName, 6> kItemNames{{
    //: An item as a screen reader names it, alone and in the sentence telling an opening
    {ItemKind::star, QT_TRANSLATE_NOOP("brambix::MatchPage", "Star")},
    //: An item as a screen reader names it, alone and in the sentence telling an opening
    {ItemKind::POW, QT_TRANSLATE_NOOP("brambix::MatchPage", "POW")},
    //: An item as a screen reader names it, alone and in the sentence telling an opening
    {ItemKind::skull, QT_TRANSLATE_NOOP("brambix::MatchPage", "Skull")},
    //: An item as a screen reader names it, alone and in the sentence telling an opening
    {ItemKind::eye, QT_TRANSLATE_NOOP("brambix::MatchPage", "Eye")},
    //: An item as a screen reader names it, alone and in the sentence telling an opening
    {ItemKind::smile, QT_TRANSLATE_NOOP("brambix::MatchPage", "Smile")},
    //: An item as a screen reader names it, alone and in the sentence telling an opening
    {ItemKind::goomba, QT_TRANSLATE_NOOP("brambix::MatchPage", "Goomba")},
}};
constexpr bool NamesFollowItemKindOrder() {
  for (std::size_t i = 0; i < kItemNames.size(); ++i) {
    if (static_cast<std::size_t>(kItemNames[i].kind) != i) return false;
  }
  return true;
}
static_assert(NamesFollowItemKindOrder(), "kItemNames's rows must stand in ItemKind's order");

}  // namespace

// Each lookup stops the program, naming the control, if the layout has no such control.
MatchPage::Controls MatchPage::FindControls(const Page& window, const MatchRoles& roles) {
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

MatchPage::MatchPage(const FormSpec& form, const MatchRoles& roles, Opponent opponent, Services& services,
                         QWidget* parent)
    : Page(form, parent),
      services_(services),
      window_(form.name),
      opponent_(opponent),
      match_(opponent, services.random),
      roles_(roles),
      controls_(FindControls(*this, roles)),
      answers_(services.timers, services.lifetime),
      focusAgain_(services.timers.MakeAlarm([this] {
        // Not on a page left meanwhile, nor once "Again?" has been pressed.
        if (isVisible() && !controls_.again->isHidden()) controls_.again->setFocus(Qt::OtherFocusReason);
      })) {
  Announcements::Of(*this).UseTimers(services.timers);
  for (BoxId box : kAllBoxes) {
    // An open box is disabled, so this runs only for closed boxes.
    connect(Box(box), &QAbstractButton::clicked, this, [this, box] { PickBox(box); });
  }
  ShowNoItem();
  // The bare numbers are read with what they count.
  for (Side side : kBothSides) {
    //: What a screen reader calls a side's score: %1 the side's name
    controls_.score[IndexOf(side)]->setAccessibleName(tr("%1 score").arg(SideName(side)));
    //: What a screen reader calls a side's number of games won: %1 the side's name
    controls_.total[IndexOf(side)]->setAccessibleName(tr("%1 total").arg(SideName(side)));
  }
  ShowScores();
  ShowTotals();
  ShowTurn();
  connect(controls_.again, &QPushButton::clicked, this, &MatchPage::StartNewGame);
  connect(controls_.reset, &QPushButton::clicked, this, &MatchPage::ResetGame);
}

QStringList MatchPage::PictureFiles() {
  QStringList files{kClosedBox, kOpenedBox, kEmptyReveal};
  for (const ItemInfo& item : kItemTable) files << ToQString(item.picture);
  return files;
}

void MatchPage::Load() {
  match_.Deal();
  PlaceBoxes();
  FocusBoard();
}

void MatchPage::PlaceBoxes() {
  for (BoxId box : kAllBoxes) {
    const QPoint place = CellPosition(GameBoard().CellOf(box));
    Box(box)->MoveToTwips(place.x(), place.y());
    ShowBoxName(box);
  }
  OrderBoxesByPlace();
}

// A screen reader's review and any tool that walks the accessibility tree list a page's controls
// in the order of its children: the boxes stand there in the order of their places, as on the
// board, so that the first of them is no more likely than another to hold the star. The other
// controls keep their own order, and the boxes the places they held among them.
void MatchPage::OrderBoxesByPlace() {
  std::array<BoxButton*, kBoxCount> byPlace{};
  for (BoxId box : kAllBoxes) byPlace[static_cast<std::size_t>(PlaceOfCell(GameBoard().CellOf(box)) - 1)] = Box(box);
  auto nextBox = byPlace.begin();
  // Raised one after another, the children end in the order raised.
  for (QWidget* child : findChildren<QWidget*>(Qt::FindDirectChildrenOnly)) {
    if (qobject_cast<BoxButton*>(child) != nullptr) child = *nextBox++;
    child->raise();
  }
}

// What a screen reader hears of a box: its place and whether it is open, never what it holds.
void MatchPage::ShowBoxName(BoxId box) {
  const int place = PlaceOfCell(GameBoard().CellOf(box));
  if (GameBoard().IsOpen(box)) {
    //: What a screen reader calls an opened box: %1 its place, 1 to 5 along the upper row, 6 to 10
    //: along the lower
    Box(box)->setAccessibleName(tr("Box %1, open").arg(NumberLabel(place)));
  } else {
    //: What a screen reader calls a closed box: %1 its place, 1 to 5 along the upper row, 6 to 10
    //: along the lower
    Box(box)->setAccessibleName(tr("Box %1, closed").arg(NumberLabel(place)));
  }
}

void MatchPage::ShowNoItem() {
  //: What a screen reader calls the area that shows the item found last, before any is found
  controls_.reveal->setAccessibleName(tr("No item found yet"));
}

QString MatchPage::SideName(Side side) const { return TranslatedText(window_, roles_.sideName[IndexOf(side)]); }

QString MatchPage::OpenerName(Side side) const {
  if (opponent_ != Opponent::computer || side != Side::second) return SideName(side);
  //: The computer as the one who opens a box, at the start of the sentence a screen reader is
  //: told ("CPU opens box 7: Star."): its name in a sentence, with an article where the language
  //: needs one there; not the 49 px label
  return tr("CPU", "opening a box");
}

QString MatchPage::ItemNameOf(ItemKind kind) { return tr(kItemNames[static_cast<std::size_t>(kind)].name); }

void MatchPage::keyPressEvent(QKeyEvent* event) {
  if (event->key() == kStateKey && (event->modifiers() & ~Qt::ShiftModifier) == Qt::NoModifier) {
    event->accept();
    TellState();
    return;
  }
  const std::optional<int> place = PlaceOfKey(event->key());
  if (!place || (event->modifiers() & ~Qt::KeypadModifier) != Qt::NoModifier) {
    Page::keyPressEvent(event);
    return;
  }
  event->accept();
  const auto atPlace = std::find_if(kAllBoxes.begin(), kAllBoxes.end(),
                                    [&](BoxId box) { return PlaceOfCell(GameBoard().CellOf(box)) == *place; });
  if (atPlace == kAllBoxes.end()) return;
  // An open box's button is disabled and ignores the click: the player hears why nothing happened.
  if (GameBoard().IsOpen(*atPlace)) {
    TellBoxAlreadyOpen(*atPlace);
  } else {
    Box(*atPlace)->click();
  }
}

// Two or more places as one list: "2, 5 and 9".
QString MatchPage::ListOfPlaces(const QList<int>& places) {
  QString list = QString::number(places.front());
  for (qsizetype i = 1; i < places.size(); ++i) {
    const QString place = QString::number(places[i]);
    //: Joins the places in a list of boxes before its last: %1 the list so far, %2 the next place
    //: ("2, 5" in "Boxes 2, 5 and 9 are closed.")
    list = i + 1 < places.size() ? tr("%1, %2").arg(list, place)
                                 //: Joins the last place to a list of boxes: %1 the list so far, %2 the
                                 //: last place ("2, 5 and 9" in "Boxes 2, 5 and 9 are closed.")
                                 : tr("%1 and %2").arg(list, place);
  }
  return list;
}

void MatchPage::TellState() {
  //: Told by the state key: %1 Player 1's name and %2 score, %3 the other side's name and %4
  //: score, then the games won since the last Reset: %5 Player 1's and %6 the other side's; each
  //: name kept apart from its number
  QStringList told{tr("Scores: %1: %2, %3: %4. Totals: %1: %5, %3: %6.")
                       .arg(SideName(Side::first), NumberLabel(Scores().Score(Side::first)), SideName(Side::second),
                            NumberLabel(Scores().Score(Side::second)), NumberLabel(Scores().Total(Side::first)),
                            NumberLabel(Scores().Total(Side::second)))};
  QList<int> closed;
  for (BoxId box : kAllBoxes) {
    if (!GameBoard().IsOpen(box)) closed << PlaceOfCell(GameBoard().CellOf(box));
  }
  std::sort(closed.begin(), closed.end());
  if (closed.isEmpty()) {
    // The game is over: its result as the screen shows it.
    told << controls_.result->text();
    //: Told by the state key once every box is open
    told << tr("All boxes are open.");
  } else {
    told << tr("%1's turn.").arg(SideName(match_.Turn()));
    //: Told by the state key while one box is closed: %1 its place (1 to 10)
    if (closed.size() == 1) told << tr("Box %1 is closed.").arg(closed.front());
    //: Told by the state key while several boxes are closed: %1 their places, as "2, 5 and 9"
    if (closed.size() > 1) told << tr("Boxes %1 are closed.").arg(ListOfPlaces(closed));
  }
  Announcements::Of(*this).Say(told.join(QLatin1Char(' ')));
}

void MatchPage::TellBoxAlreadyOpen(BoxId box) {
  //: Told when a key is pressed for a box that is open already: %1 the box's place (1 to 10)
  Announce(this, tr("Box %1 is already open.").arg(NumberLabel(PlaceOfCell(GameBoard().CellOf(box)))));
}

void MatchPage::PickBox(BoxId box) {
  // Only a closed box reports clicks. Its sound starts first, before anything else changes;
  // the computer's answer plays none.
  services_.sound.Play(InfoOf(ItemOf(box)).sound, SoundMode::async);
  const MatchStep step = match_.Pick(box);
  Show(step);
  if (!step.answerDue) return;
  // The page stays live meanwhile; the match decides what the answer brings, even if the page
  // was left or a new game begun since.
  answers_.Begin(kComputerPause, WaitEnd::moreThan, [this] { Show(match_.EndPause()); });
}

void MatchPage::Show(const MatchStep& step) {
  if (step.opening) ShowOpened(step.opening->box);
  ShowScores();
  ShowTurn();
  if (step.opening) TellOpening(*step.opening);
  if (step.result) ShowResult(*step.result);
  if (step.opening && !step.result && opponent_ == Opponent::player) {
    //: Told after an opening in "1 on 1!" and by the state key: %1 the side whose turn it is now
    told_ << tr("%1's turn.").arg(SideName(match_.Turn()));
  }
  TellStep(step.result.has_value());
}

void MatchPage::TellStep(bool gameOver) {
  const QString text = std::exchange(told_, {}).join(QLatin1Char(' '));
  if (text.isEmpty()) return;
  Announcements& announcements = Announcements::Of(*this);
  if (!isVisible()) {
    // Told once the player comes back.
    announcements.SayOnReturn(text);
  } else if (gameOver) {
    // The end is heard before "Again?" takes the focus; Return or Space then plays again, never
    // "Reset" wiping the totals.
    announcements.SayAtOnce(text);
    focusAgain_->Set(Announcements::kSpacing);
  } else {
    announcements.Say(text);
  }
}

void MatchPage::ShowOpened(BoxId box) {
  const ItemInfo& item = InfoOf(ItemOf(box));
  const QString picture = ToQString(item.picture);
  controls_.reveal->SetPicture(services_.pictures.Load(picture));
  controls_.reveal->setAccessibleName(ItemNameOf(item.kind));
  // Moved on before the box is disabled, the focus never falls on a button by itself.
  LeaveBox(*Box(box));
  Box(box)->setEnabled(false);
  Box(box)->SetPicture(services_.pictures.Load(kOpenedBox));
  ShowBoxName(box);
}

void MatchPage::ShowScores() {
  for (Side side : kBothSides) ShowNumber(*controls_.score[IndexOf(side)], Scores().Score(side));
}

void MatchPage::ShowTotals() {
  for (Side side : kBothSides) ShowNumber(*controls_.total[IndexOf(side)], Scores().Total(side));
}

void MatchPage::ShowNumber(QLabel& label, int value) {
  label.setText(NumberLabel(value));
  // Named by what it counts, the number itself is its description to a screen reader.
  label.setAccessibleDescription(label.text());
}

void MatchPage::ShowTurn() {
  const QString side = SideName(match_.Turn());
  controls_.turn->setText(side);
  // Read as the turn, never mistaken for the column heading of the same text.
  //: What a screen reader calls the turn label: %1 the side whose turn it is
  controls_.turn->setAccessibleName(tr("Turn: %1").arg(side));
}

void MatchPage::TellOpening(const Opening& opening) {
  const QString place = NumberLabel(PlaceOfCell(GameBoard().CellOf(opening.box)));
  const QString first = SideName(Side::first);
  const QString second = SideName(Side::second);
  const QString firstScore = NumberLabel(Scores().Score(Side::first));
  const QString secondScore = NumberLabel(Scores().Score(Side::second));
  QString told;
  if (!isVisible()) {
    //: Told when the player comes back to a page on which the computer opened a box meanwhile: %1
    //: the side that opened it, %2 the box's place (1 to 10), %3 the item found, then the scores
    //: now: %4 Player 1's name and %5 score, %6 the other side's name and %7 score, each name kept
    //: apart from its number
    told = tr("%1 opened box %2: %3. %4: %5, %6: %7.");
  } else if (opening.scored) {
    //: Told as a box is opened: %1 the side that opened it, %2 the box's place (1 to 10), %3 the
    //: item found, then the scores now: %4 Player 1's name and %5 score, %6 the other side's name
    //: and %7 score. Each name is kept apart from its number (here by a colon), or the two run
    //: together when spoken
    told = tr("%1 opens box %2: %3. %4: %5, %6: %7.");
  } else {
    //: Told as a box is opened while the computer is to answer, which scores nothing: %1 the side
    //: that opened it, %2 the box's place (1 to 10), %3 the item found, then the scores: %4 Player
    //: 1's name and %5 score, %6 the other side's name and %7 score, each name kept apart from its
    //: number
    told = tr("%1 opens box %2: %3, for no points. %4: %5, %6: %7.");
  }
  told_ << told.arg(OpenerName(opening.opener), place, ItemNameOf(opening.item), first, firstScore, second,
                    secondScore);
}

void MatchPage::ShowResult(GameResult result) {
  controls_.again->setVisible(true);
  const QString resultText = TranslatedText(window_, roles_.resultText[static_cast<std::size_t>(result)]);
  controls_.result->setText(resultText);
  ShowTotals();
  //: Told as a game ends: %1 the result as the screen shows it, then the games won since the last
  //: Reset: %2 Player 1's name and %3 total, %4 the other side's name and %5 total, each name
  //: kept apart from its number
  told_ << tr("%1 Totals: %2: %3, %4: %5.")
                .arg(resultText, SideName(Side::first), NumberLabel(Scores().Total(Side::first)),
                     SideName(Side::second), NumberLabel(Scores().Total(Side::second)));
}

void MatchPage::StartNewGame() {
  match_.StartNewGame();
  ShowNewGame();
}

void MatchPage::ResetGame() {
  match_.Reset();
  ShowTotals();
  ShowNewGame();
}

void MatchPage::ShowNewGame() {
  // Nothing of the game before is told late.
  Announcements::Of(*this).Drop();
  ShowScores();
  controls_.result->setText(QString());
  for (BoxId box : kAllBoxes) {
    Box(box)->setEnabled(true);
    Box(box)->SetPicture(services_.pictures.Load(kClosedBox));
  }
  PlaceBoxes();
  // The new game is played from the board: a second Return plays on, never on "Reset". The
  // board takes the focus before "Again?" is hidden, so that it passes to no button meanwhile.
  FocusBoard();
  controls_.again->setVisible(false);
  controls_.reveal->SetPicture(services_.pictures.Load(kEmptyReveal));
  ShowNoItem();
  ShowTurn();
}

TwoPlayerPage::TwoPlayerPage(Services& services, QWidget* parent)
    : MatchPage(TwoPlayerForm(), TwoPlayerRoles(), Opponent::player, services, parent) {}

VersusComputerPage::VersusComputerPage(Services& services, QWidget* parent)
    : MatchPage(VersusComputerForm(), VersusComputerRoles(), Opponent::computer, services, parent) {}

}  // namespace brambix
