// The pads through SDL, with SDL's virtual pads in place of devices: pads taken and let go as
// they come and go, their seats, their presses, a pad holding every button; and the reader's
// wait, woken by input on a pad's file, by its deadline and by Stop.

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <QTemporaryDir>
#include <QtTest>
#include <thread>

#include "sdl_gamepads.h"
#include "virtual_pads.h"

using namespace brambix;
using namespace std::chrono_literals;
using brambix::testing::VirtualPad;

namespace {

class RecordingSink final : public PadSink {
 public:
  QStringList told;
  void Act(int seat, PadAction action, bool repeated) override {
    static const char* const names[] = {"up", "down", "left", "right", "press", "back", "again", "mute"};
    told << QString("%1 %2%3").arg(seat).arg(names[static_cast<int>(action)], repeated ? "+" : "");
  }
  void Seated(unsigned seats) override { told << QString("seats %1").arg(seats, 0, 2); }
};

}  // namespace

class SdlGamepadsTest : public QObject {
  Q_OBJECT

  using Time = SdlGamepads::Time;
  std::unique_ptr<SdlGamepads> pads;
  RecordingSink sink;
  Time now{};

  QStringList Update(std::chrono::milliseconds later = 0ms) {
    now += later;
    pads->Update(sink, now);
    return std::exchange(sink.told, {});
  }

 private slots:
  void init() {
    pads = std::make_unique<SdlGamepads>(PadRepeat{500ms, 100ms}, [] { return false; });
    QVERIFY(pads->Started());
    now = std::chrono::steady_clock::now();
    // No device is attached on a test machine; one that is would be taken too.
    QCOMPARE(Update(), QStringList{"seats 0"});
  }
  void cleanup() { pads.reset(); }

  void aPadIsTakenAndLetGoAndItsPressesTold() {
    auto pad = std::make_unique<VirtualPad>();
    QVERIFY(pad->Attached());
    QCOMPARE(Update(), QStringList{"seats 1"});
    QCOMPARE(pads->DeviceFiles(), std::vector<std::string>{});  // a virtual pad has none
    const struct {
      SDL_GameControllerButton button;
      const char* told;
    } presses[] = {{SDL_CONTROLLER_BUTTON_A, "0 press"},        {SDL_CONTROLLER_BUTTON_B, "0 back"},
                   {SDL_CONTROLLER_BUTTON_START, "0 again"},    {SDL_CONTROLLER_BUTTON_BACK, "0 mute"},
                   {SDL_CONTROLLER_BUTTON_DPAD_UP, "0 up"},     {SDL_CONTROLLER_BUTTON_DPAD_DOWN, "0 down"},
                   {SDL_CONTROLLER_BUTTON_DPAD_LEFT, "0 left"}, {SDL_CONTROLLER_BUTTON_DPAD_RIGHT, "0 right"}};
    for (const auto& press : presses) {
      pad->Button(press.button, true);
      QCOMPARE(Update(), QStringList{press.told});
      pad->Button(press.button, false);
      QCOMPARE(Update(), QStringList{});
    }
    // Buttons the game does not use do nothing.
    pad->Button(SDL_CONTROLLER_BUTTON_X, true);
    QCOMPARE(Update(), QStringList{});
    pad->Button(SDL_CONTROLLER_BUTTON_X, false);
    pad->Axis(SDL_CONTROLLER_AXIS_LEFTY, 32767);
    QCOMPARE(Update(), QStringList{"0 down"});
    QCOMPARE(pads->NextRepeat(), std::optional(now + 500ms));
    QCOMPARE(Update(500ms), QStringList{"0 down+"});
    pad->Axis(SDL_CONTROLLER_AXIS_LEFTY, 0);
    QCOMPARE(Update(), QStringList{});
    QVERIFY(!pads->NextRepeat());
    pad.reset();
    QCOMPARE(Update(), QStringList{"seats 0"});
  }

  void aPadHoldingEveryButtonPressesOncePerPress() {
    VirtualPad pad;
    QCOMPARE(Update(), QStringList{"seats 1"});
    for (int round = 0; round < 3; ++round) {
      for (int button = 0; button < SDL_CONTROLLER_BUTTON_MAX; ++button) {
        pad.Button(static_cast<SDL_GameControllerButton>(button), true);
      }
      for (int axis = 0; axis < SDL_CONTROLLER_AXIS_MAX; ++axis) {
        pad.Axis(static_cast<SDL_GameControllerAxis>(axis), 32767);
      }
      QCOMPARE(Update(), QStringList{"0 press"});
      QCOMPARE(Update(600ms), QStringList{});  // nothing repeats
      for (int button = 0; button < SDL_CONTROLLER_BUTTON_MAX; ++button) {
        pad.Button(static_cast<SDL_GameControllerButton>(button), false);
      }
      // The stick, pushed all along, moves once the D-pad is let go.
      QCOMPARE(Update(), QStringList{"0 right"});
      for (int axis = 0; axis < SDL_CONTROLLER_AXIS_MAX; ++axis) pad.Axis(static_cast<SDL_GameControllerAxis>(axis), 0);
      QCOMPARE(Update(), QStringList{});
    }
  }

  void whatAPadHoldsAsItComesDoesNothing() {
    // SDL reads a virtual pad's first state as it comes: a button already down, a stick stuck.
    VirtualPad pad;
    pad.Button(SDL_CONTROLLER_BUTTON_A, true);
    pad.Axis(SDL_CONTROLLER_AXIS_LEFTX, -32768);
    QCOMPARE(Update(), QStringList{"seats 1"});
    QCOMPARE(Update(1000ms), QStringList{});
    pad.Button(SDL_CONTROLLER_BUTTON_A, false);
    pad.Axis(SDL_CONTROLLER_AXIS_LEFTX, 0);
    QCOMPARE(Update(), QStringList{});
    pad.Button(SDL_CONTROLLER_BUTTON_A, true);
    pad.Axis(SDL_CONTROLLER_AXIS_LEFTX, -32768);
    QCOMPARE(Update(), (QStringList{"0 press", "0 left"}));
  }

  void twoPadsHaveTwoSeatsAndAReturningPadTakesTheFreeOne() {
    auto first = std::make_unique<VirtualPad>();
    auto second = std::make_unique<VirtualPad>();
    QCOMPARE(Update(), QStringList{"seats 11"});
    second->Button(SDL_CONTROLLER_BUTTON_A, true);
    first->Button(SDL_CONTROLLER_BUTTON_B, true);
    QCOMPARE(Update(), (QStringList{"1 press", "0 back"}));
    first.reset();
    QCOMPARE(Update(), QStringList{"seats 10"});
    first = std::make_unique<VirtualPad>();
    QCOMPARE(Update(), QStringList{"seats 11"});
    first->Button(SDL_CONTROLLER_BUTTON_START, true);
    QCOMPARE(Update(), QStringList{"0 again"});
  }
};

// The reader's wait, without SDL.
class InputWatchTest : public QObject {
  Q_OBJECT

 private slots:
  void wokenByInputOnAWatchedFile() {
    // A named pipe stands in for a pad's event device: both become readable when input comes.
    const QTemporaryDir dir;
    const std::string pipe = dir.filePath("pad").toStdString();
    QCOMPARE(::mkfifo(pipe.c_str(), 0600), 0);
    InputWatch watch;
    watch.Watch({pipe, dir.filePath("no such pad").toStdString()});
    const int writer = ::open(pipe.c_str(), O_WRONLY | O_NONBLOCK);
    QVERIFY(writer >= 0);
    const auto soon = std::chrono::steady_clock::now() + 20ms;
    QCOMPARE(watch.Wait(soon), InputWatch::Woken::deadline);
    QCOMPARE(::write(writer, "x", 1), 1);
    QCOMPARE(watch.Wait(std::chrono::steady_clock::now() + 5s), InputWatch::Woken::input);
    // What woke it was read: the next wait sleeps to its deadline.
    QCOMPARE(watch.Wait(std::chrono::steady_clock::now() + 20ms), InputWatch::Woken::deadline);
    ::close(writer);
  }

  void wokenByAnotherThread() {
    InputWatch watch;
    std::thread waker([&] {
      std::this_thread::sleep_for(20ms);
      watch.Wake();
    });
    QCOMPARE(watch.Wait(std::nullopt), InputWatch::Woken::asked);
    waker.join();
  }

  void theReaderEndsOnStopWithNoPadAttached() {
    SdlGamepadReader reader(PadRepeat{});
    RecordingSink sink;
    std::thread running([&] { reader.Run(sink); });
    std::this_thread::sleep_for(100ms);
    const auto asked = std::chrono::steady_clock::now();
    reader.Stop();
    running.join();
    QVERIFY(std::chrono::steady_clock::now() - asked < 1s);
    QCOMPARE(sink.told, QStringList{"seats 0"});
  }
};

int main(int argc, char** argv) {
  QCoreApplication app(argc, argv);
  int status = 0;
  {
    SdlGamepadsTest pads;
    status |= QTest::qExec(&pads, argc, argv);
  }
  InputWatchTest watch;
  status |= QTest::qExec(&watch, argc, argv);
  return status;
}
#include "test_sdl_gamepads.moc"
