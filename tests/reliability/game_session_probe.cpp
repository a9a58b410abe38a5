// One whole session of the real game, played by clicks, in the folder it is started in: the
// real windows, picture loader and sound player, and a fake clock so the pauses take no time.
// The reliability tests run it as a child process on broken asset files and without audio.
//
// Prints to standard output:
//   audio driver: <SDL's driver, or "none">
//   sound <file>: own sound | default tone | nothing     (one line per sound the game plays)
//   message box: <text>                                 (for each message box, then pressed)
//   session complete                                    (after "The End!")
// Exits with the program's status; 3 when the session could not be played to its end.

#include <SDL.h>

#include <QApplication>
#include <QMessageBox>
#include <QPushButton>
#include <QTest>
#include <QTimer>
#include <algorithm>
#include <cstdio>
#include <memory>
#include <stdexcept>
#include <string>

#include "fakes.h"
#include "game.h"
#include "match_page.h"
#include "sdl_sound.h"
#include "sound_module.h"

using namespace brambix;

namespace {

// Sits between the real player and the real device and notes what the player handed over.
class ListeningOutput final : public AudioOutput {
 public:
  explicit ListeningOutput(std::unique_ptr<AudioOutput> device) : device_(std::move(device)) {}

  void Start(std::span<const std::int16_t> samples) override {
    heard_ = std::ranges::equal(samples, DefaultTone()) ? "default tone" : "own sound";
    device_->Start(samples);
  }
  void AwaitEnd() override { device_->AwaitEnd(); }

  // What the device got since the last call.
  std::string TakeHeard() { return std::exchange(heard_, "nothing"); }

 private:
  std::unique_ptr<AudioOutput> device_;
  std::string heard_ = "nothing";
};

// The real sound player, reporting each sound the game asks for and what was heard of it.
class ReportingSound final : public SoundPlayer {
 public:
  ReportingSound() {
    // As the game's own player opens it: the configured driver, else the silent one, else none.
    std::unique_ptr<SdlAudioOutput> device = SdlAudioOutput::Open(&SayOnTerminal);
    const char* driver = device ? SDL_GetCurrentAudioDriver() : nullptr;
    std::printf("audio driver: %s\n", driver != nullptr ? driver : "none");
    std::fflush(stdout);
    if (device) {
      auto listening = std::make_unique<ListeningOutput>(std::move(device));
      listening_ = listening.get();
      player_ = std::make_unique<SdlSoundPlayer>(std::move(listening));
    } else {
      player_ = std::make_unique<SdlSoundPlayer>(nullptr);
    }
  }

  void Play(std::string_view file, SoundMode mode) override {
    player_->Play(file, mode);
    const std::string heard = listening_ != nullptr ? listening_->TakeHeard() : "nothing";
    std::printf("sound %.*s: %s\n", static_cast<int>(file.size()), file.data(), heard.c_str());
    std::fflush(stdout);
  }
  void SetMuted(bool muted) override { player_->SetMuted(muted); }

 private:
  ListeningOutput* listening_ = nullptr;
  std::unique_ptr<SdlSoundPlayer> player_;
};

struct Stuck : std::runtime_error {
  using std::runtime_error::runtime_error;
};

// The player's side of the session: clicks on controls found by their names.
class SessionScript {
 public:
  SessionScript(Game& game, testing::FakeTime& time) : game_(game), time_(time) {}

  void Play() {
    game_.Start();  // both splash windows, then the menu
    time_.Run();
    PlayMatch("cmd1P", "Frm1P", "1P");
    PlayMatch("cmd2P", "Frm2P", "2P");
    Click("Frmmenu", "cmdexit");
    Click("Frmleaving", "cmdyes");  // the goodbye window's pause, then the credits
    Click("frmcredits", "cmdend");
  }

 private:
  void PlayMatch(std::string_view menuButton, std::string_view screen, const std::string& stem) {
    Click("Frmmenu", menuButton);
    OpenEveryBox(screen);
    Click(screen, "cmdagain" + stem);
    Click(screen, "cmdreset" + stem);
    Click(screen, "cmdleave" + stem);
  }

  // On the versus-computer screen each click is answered by the computer, after its pause.
  void OpenEveryBox(std::string_view screen) {
    auto* match = dynamic_cast<MatchPage*>(&VisiblePage(screen));
    if (match == nullptr) throw Stuck(std::string(screen) + " is no match window");
    for (BoxId box : kAllBoxes) {
      if (!match->GameBoard().IsOpen(box)) QTest::mouseClick(match->Box(box), Qt::LeftButton);
      time_.Run();
    }
    if (!match->GameBoard().AllOpen()) throw Stuck(std::string(screen) + ": a box is still closed");
  }

  void Click(std::string_view window, std::string_view button) {
    QPushButton* control = VisiblePage(window).Button(button);
    if (control == nullptr || !control->isVisible()) {
      throw Stuck(std::string(window) + ": no visible " + std::string(button));
    }
    QTest::mouseClick(control, Qt::LeftButton);
    time_.Run();
  }

  Page& VisiblePage(std::string_view name) {
    Page* window = game_.Windows().Find(name);
    if (window == nullptr || !window->isVisible()) throw Stuck(std::string(name) + " is not showing");
    return *window;
  }

  Game& game_;
  testing::FakeTime& time_;
};

// Stands in for the player at a message box: reads it aloud and presses its button.
void DismissMessageBoxes() {
  for (QWidget* widget : QApplication::topLevelWidgets()) {
    if (auto* box = qobject_cast<QMessageBox*>(widget); box != nullptr && box->isVisible()) {
      std::printf("message box: %s\n", box->text().toLocal8Bit().constData());
      std::fflush(stdout);
      box->accept();
    }
  }
}

}  // namespace

int main(int argc, char** argv) {
  QApplication app(argc, argv);
  QApplication::setQuitOnLastWindowClosed(false);
  QTimer dismiss;
  QObject::connect(&dismiss, &QTimer::timeout, &DismissMessageBoxes);
  dismiss.start(20);

  // As the game does before its first window: a broken picture stops the program here.
  BmpFileLoader pictures;
  pictures.ReadAll(MatchPage::PictureFiles());

  Lifetime lifetime;
  QObject::connect(&lifetime, &Lifetime::endingStarted, &app, [] { QCoreApplication::exit(); });
  // The game plays through a sound thread, where a newer sound may replace one not yet begun;
  // here each sound is played in turn, so that every one of them is heard and reported.
  ReportingSound sound;
  testing::FakeTime time;
  MixingSource source;
  Randomizer random(SystemTimeOfDay(), source);
  Services services{sound, pictures, time, random, lifetime};
  Game game(services);

  QTimer::singleShot(0, &app, [&] {
    try {
      SessionScript(game, time).Play();
    } catch (const Stuck& stuck) {
      std::fprintf(stderr, "session stuck: %s\n", stuck.what());
      QCoreApplication::exit(3);
      return;
    }
    if (!lifetime.Ending()) {
      std::fprintf(stderr, "session stuck: the program goes on after \"The End!\"\n");
      QCoreApplication::exit(3);
      return;
    }
    std::printf("session complete\n");
    std::fflush(stdout);
  });
  return QApplication::exec();
}
