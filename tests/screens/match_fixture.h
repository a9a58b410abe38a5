#pragma once
// A match window on fake time, sounds, pictures and draws, and ways to read what it shows.
// The control names are written out here as the layouts give them, so a window that wired a
// role to the wrong control shows up in every test.

#include <QLabel>
#include <QPushButton>
#include <QTest>
#include <algorithm>
#include <array>
#include <functional>
#include <initializer_list>
#include <memory>

#include "board_places.h"
#include "computer.h"
#include "announcer.h"
#include "fake_services.h"
#include "window_state.h"
#include "match_page.h"

Q_DECLARE_METATYPE(brambix::BoxId)

namespace brambix::testing {

enum class Screen { twoPlayer, versusComputer };

// The controls of one screen that show its game, Player 1's first.
struct ScreenControls {
  const char* window;
  const char* boxStem;
  const char* turn;
  std::array<const char*, 2> score;
  std::array<const char*, 2> total;
  const char* result;
  const char* reveal;
  const char* again;
  const char* reset;
};

inline constexpr ScreenControls kTwoPlayerControls{
    "Frm2P", "img2P", "lbluser2P", {"lbl2Pscore1P", "lbl2Pscore"}, {"lbl2P1Ptotal", "lbl2Ptotal"},
    "lblvictor2P", "img1P", "cmdagain2P", "cmdreset2P"};
inline constexpr ScreenControls kVersusComputerControls{
    "Frm1P", "img1P", "lbluser1P", {"lbl1Pscore1P", "lblCPscore"}, {"lbl1Ptotal", "lblCPtotal"},
    "lblvictor1P", "imgCP", "cmdagain1P", "cmdreset1P"};

inline const ScreenControls& ControlsOf(const QWidget& window) {
  return window.objectName() == kTwoPlayerControls.window ? kTwoPlayerControls : kVersusComputerControls;
}

inline QString NameOf(BoxId box) {
  return QString::fromUtf8(BoxName(box).data(), static_cast<qsizetype>(BoxName(box).size()));
}

// The cell of each box, in canonical order.
using Cells = std::array<Cell, kBoxCount>;
inline constexpr Cells kFirstDeal{10, 9, 8, 7, 6, 5, 4, 3, 2, 1};
inline constexpr Cells kSecondDeal{3, 4, 5, 6, 7, 8, 9, 10, 1, 2};

// Pixel place of a box standing on `cell`: the cell's twips at 15 to the pixel.
inline QPoint PixelsOf(Cell cell) {
  return CellPosition(cell) / 15;
}

// The u that makes the computer's choice draw `box` (its own numbering: 9 skull, 10 POW).
inline double ComputerDrawOf(BoxId box) {
  const auto at = std::find(kComputerDrawTable.begin(), kComputerDrawTable.end(), box);
  return UForDraw(static_cast<int>(at - kComputerDrawTable.begin()) + 1);
}

inline BoxButton* BoxImage(const MatchPage& window, BoxId box) {
  return window.BoxControl(ControlsOf(window).boxStem + std::string(BoxName(box)));
}
inline PictureImage* Reveal(const MatchPage& window) { return window.Image(ControlsOf(window).reveal); }
inline QPushButton* AgainButton(const MatchPage& window) { return window.Button(ControlsOf(window).again); }
inline QPushButton* ResetButton(const MatchPage& window) { return window.Button(ControlsOf(window).reset); }

// A key pressed where the keyboard's keys go: the focused button, which hands on what it does
// not use to its window.
inline void PressKey(const MatchPage& window, Qt::Key key, Qt::KeyboardModifiers modifiers = {}) {
  QWidget* focused = window.focusWidget();
  QTest::keyClick(focused != nullptr ? focused : const_cast<MatchPage*>(&window), key, modifiers);
}

// The digit key of a box's place as the deal put it: 1 to 5 along the upper row, 6 to 9 and 0
// along the lower (cells are numbered down the columns: odd cells in the upper row).
inline Qt::Key KeyOf(const MatchPage& window, BoxId box) {
  const int place = PlaceOfCell(window.GameBoard().CellOf(box));
  return place == 10 ? Qt::Key_0 : Qt::Key(Qt::Key_0 + place);
}
inline void PressKeyOf(const MatchPage& window, BoxId box) { PressKey(window, KeyOf(window, box)); }

// A left press and release on the control, as a player's click.
inline void Click(QWidget* control) { QTest::mouseClick(control, Qt::LeftButton); }
inline void Click(const MatchPage& window, BoxId box) { Click(BoxImage(window, box)); }

// Turn, Player 1's score, the other side's score, Player 1's total, the other side's total, the
// result text, and "Again?" last while that button is shown.
inline QStringList Shown(const MatchPage& window) {
  const ScreenControls& c = ControlsOf(window);
  QStringList shown;
  for (const char* label : {c.turn, c.score[0], c.score[1], c.total[0], c.total[1], c.result}) {
    shown << window.Label(label)->text();
  }
  if (!AgainButton(window)->isHidden()) shown << "Again?";
  return shown;
}

// The open boxes, in canonical order. A box is open when the board says so, its image ignores
// clicks and shows "nblock.bmp"; a box on which these disagree is listed with what each says.
inline QStringList OpenBoxes(const MatchPage& window) {
  QStringList open;
  for (BoxId box : kAllBoxes) {
    const BoxButton* image = BoxImage(window, box);
    const bool onBoard = window.GameBoard().IsOpen(box);
    const bool inert = !image->isEnabled();
    const bool pictured = PictureFileOf(*image) == QLatin1String("nblock.bmp");
    const QString name = NameOf(box);
    if (onBoard && inert && pictured) {
      open << name;
    } else if (onBoard || inert || pictured) {
      open << QString("%1 (board %2, inert %3, picture '%4')")
                  .arg(name)
                  .arg(onBoard)
                  .arg(inert)
                  .arg(PictureFileOf(*image));
    }
  }
  return open;
}

// Where the box images stand, and where a deal of `cells` puts them.
inline QList<QPoint> BoxPlaces(const MatchPage& window) {
  QList<QPoint> places;
  for (BoxId box : kAllBoxes) places << BoxImage(window, box)->pos();
  return places;
}
inline QList<QPoint> PlacesOf(const Cells& cells) {
  QList<QPoint> places;
  for (Cell cell : cells) places << PixelsOf(cell);
  return places;
}

// Everything the window shows, one line a control.
inline QStringList State(const QWidget& window) { return ControlStates(window); }

// "open: " and the boxes' names in canonical order, as Snapshot lists them.
inline QString OpenLine(const QList<BoxId>& boxes) {
  QStringList names;
  for (BoxId box : kAllBoxes) {
    if (boxes.contains(box)) names << NameOf(box);
  }
  return "open: " + names.join(' ');
}
inline const QList<BoxId> kEveryBox(kAllBoxes.begin(), kAllBoxes.end());

// What a test compares at one moment: Shown(), then the open boxes, then the reveal area's picture.
inline QStringList Snapshot(const MatchPage& window) {
  return Shown(window) << "open: " + OpenBoxes(window).join(' ') << "reveal: " + PictureFileOf(*Reveal(window));
}

class MatchFixture {
 public:
  FakeServices fake;

  // Draws are scripted in the order the game makes them, just before the event that makes them.
  void ScriptDeal(const Cells& cells) {
    for (Cell cell : cells) fake.source.script.push_back(UForDraw(cell));
  }
  void ScriptComputer(std::initializer_list<BoxId> draws) {
    for (BoxId box : draws) fake.source.script.push_back(ComputerDrawOf(box));
  }
  // Every scripted draw was made, and no other.
  bool DrewAsScripted() const { return fake.random.DrawCount() == fake.source.script.size(); }

  std::unique_ptr<MatchPage> Make(Screen screen) {
    if (screen == Screen::twoPlayer) return std::make_unique<TwoPlayerPage>(fake.services);
    return std::make_unique<VersusComputerPage>(fake.services);
  }
  // A window as the game makes it on its first showing: created, loaded (dealt), shown.
  std::unique_ptr<MatchPage> Open(Screen screen, const Cells& cells = kFirstDeal) {
    ScriptDeal(cells);
    std::unique_ptr<MatchPage> window = Make(screen);
    window->Load();
    window->show();
    return window;
  }

  // A player's click or key, then the time it takes for what it began (the computer's answer) to
  // end. Inside a scheduled action only the click: the time is running already.
  void Click(QWidget* control) { Settled([&] { testing::Click(control); }); }
  void Click(const MatchPage& window, BoxId box) { Settled([&] { testing::Click(window, box); }); }
  void PressKey(const MatchPage& window, Qt::Key key, Qt::KeyboardModifiers modifiers = {}) {
    Settled([&] { testing::PressKey(window, key, modifiers); });
  }
  void PressKeyOf(const MatchPage& window, BoxId box) { Settled([&] { testing::PressKeyOf(window, box); }); }
  void Settled(const std::function<void()>& input) {
    input();
    fake.time.Run();
  }

  // The openings of a game in order, Player 1's first. On the versus-computer screen every
  // second opening is the computer's answer, scripted before the player's click.
  void Play(const MatchPage& window, const QList<BoxId>& openings) {
    const bool versus = window.objectName() == kVersusComputerControls.window;
    for (qsizetype i = 0; i < openings.size(); ++i) {
      if (versus && i % 2 == 1) continue;
      if (versus && i + 1 < openings.size()) ScriptComputer({openings[i + 1]});
      Click(window, openings[i]);
    }
  }

  QStringList Sounds() const {
    QStringList sounds;
    for (const PlayedSound& sound : fake.sound.played) {
      sounds << QString::fromStdString(sound.file) + (sound.mode == SoundMode::sync ? " sync" : "");
    }
    return sounds;
  }
  double Now() const { return fake.time.Seconds(); }

  // Time passes, a quarter of a second by default as between a player's clicks, and what the
  // window had waiting for the screen reader meanwhile is told.
  void LetSpeak(MatchPage& window, double seconds = Announcements::kSpacing) {
    for (double passed = 0; passed < seconds; passed += Announcements::kSpacing) {
      fake.time.Advance(Announcements::kSpacing);
      Announcements::Of(window).SpeakDue();
    }
  }
};

// Three whole games, each side opening in turn: Player 1 wins 5 to -1, the other side wins
// -1 to 5, and a tie at 2 to 2.
inline const QList<BoxId> kFirstWinsGame{BoxId::star,    BoxId::smile3, BoxId::smile1, BoxId::eye,
                                         BoxId::smile2,  BoxId::skull,  BoxId::goomba1, BoxId::POW,
                                         BoxId::goomba2, BoxId::goomba3};
inline const QList<BoxId> kSecondWinsGame{BoxId::goomba1, BoxId::star,   BoxId::smile3,  BoxId::smile1,
                                          BoxId::eye,     BoxId::smile2, BoxId::skull,   BoxId::goomba2,
                                          BoxId::POW,     BoxId::goomba3};
inline const QList<BoxId> kTieGame{BoxId::star,   BoxId::eye,     BoxId::skull, BoxId::smile3,  BoxId::smile1,
                                   BoxId::goomba2, BoxId::smile2, BoxId::POW,   BoxId::goomba1, BoxId::goomba3};

}  // namespace brambix::testing

Q_DECLARE_METATYPE(brambix::testing::Screen)
