#include "sdl_gamepads.h"

#include <algorithm>
#include <array>
#include <thread>

#include "sdl_setup.h"

namespace brambix {
namespace {

using namespace std::chrono_literals;

// The pad's controls the game reads, as SDL names them on its standard pad.
struct ButtonOf {
  SDL_GameControllerButton sdl;
  PadButton pad;
};
constexpr std::array kButtons{
    ButtonOf{SDL_CONTROLLER_BUTTON_A, PadButton::a},
    ButtonOf{SDL_CONTROLLER_BUTTON_B, PadButton::b},
    ButtonOf{SDL_CONTROLLER_BUTTON_BACK, PadButton::back},
    ButtonOf{SDL_CONTROLLER_BUTTON_START, PadButton::start},
    ButtonOf{SDL_CONTROLLER_BUTTON_DPAD_UP, PadButton::up},
    ButtonOf{SDL_CONTROLLER_BUTTON_DPAD_DOWN, PadButton::down},
    ButtonOf{SDL_CONTROLLER_BUTTON_DPAD_LEFT, PadButton::left},
    ButtonOf{SDL_CONTROLLER_BUTTON_DPAD_RIGHT, PadButton::right},
};

std::optional<PadButton> PadButtonOf(int sdl) {
  const auto found = std::find_if(kButtons.begin(), kButtons.end(), [&](const ButtonOf& b) { return b.sdl == sdl; });
  return found != kButtons.end() ? std::optional(found->pad) : std::nullopt;
}

std::optional<PadAxis> PadAxisOf(int sdl) {
  if (sdl == SDL_CONTROLLER_AXIS_LEFTX) return PadAxis::x;
  if (sdl == SDL_CONTROLLER_AXIS_LEFTY) return PadAxis::y;
  return std::nullopt;
}

void SetUpForPads() {
  KeepSdlFromSignals();
  // The kernel's own drivers for every pad, read through its event devices: SDL's HID drivers
  // read raw reports, which some pads send hundreds of times a second whatever changes.
  SDL_SetHint(SDL_HINT_JOYSTICK_HIDAPI, "0");
  // Pads found by watching /dev/input, the very changes that wake the reader (input_watch.h);
  // udev would tell SDL of a pad a moment after that wake.
  SDL_SetHint("SDL_JOYSTICK_DISABLE_UDEV", "1");
}

// How long the pads' end waits for SDL's set-up lock: the game is ending.
constexpr auto kEndingWait = 200ms;
// After a change in /dev/input, SDL is asked again a little later: a device file comes before
// the system lets the game read it, and where SDL cannot watch the folder it looks every 3 s.
constexpr std::array kLookAgain{250ms, 3500ms};

}  // namespace

SdlGamepads::SdlGamepads(PadRepeat repeat, const std::function<bool()>& giveUp) : repeat_(repeat) {
  SdlSetUpLock lock;
  while (!lock.owns_lock()) {
    if (giveUp()) return;
    lock = TryLockSdlSetUp(100ms);
  }
  SetUpForPads();
  started_ = SDL_InitSubSystem(SDL_INIT_GAMECONTROLLER) == 0;
}

SdlGamepads::~SdlGamepads() {
  if (!started_) return;
  for (auto& [id, pad] : pads_) SDL_GameControllerClose(pad.controller);
  if (const SdlSetUpLock lock = TryLockSdlSetUp(kEndingWait); lock.owns_lock()) {
    SDL_QuitSubSystem(SDL_INIT_GAMECONTROLLER);
  }
  // SDL frees its data for this thread (its error message) only on threads it started itself.
  SDL_TLSCleanup();
}

int SdlGamepads::SeatOf(const Pad& pad) {
  const int seat = SDL_GameControllerGetPlayerIndex(pad.controller);
  return seat >= 0 ? seat : kNoSeat;
}

void SdlGamepads::Take(int deviceIndex, Time now) {
  SDL_GameController* controller = SDL_GameControllerOpen(deviceIndex);
  if (controller == nullptr) return;
  const SDL_JoystickID id = SDL_JoystickInstanceID(SDL_GameControllerGetJoystick(controller));
  // SDL tells of a pad once for the joystick and once for its mapping: it is taken once.
  if (pads_.count(id) != 0) {
    SDL_GameControllerClose(controller);
    return;
  }
  Pad& pad = pads_.emplace(id, Pad{controller, PadInput(repeat_)}).first->second;
  // What the pad holds as it comes acts on nothing: a button must be let go and pressed, a
  // stick must come to its centre first.
  for (const ButtonOf& button : kButtons) {
    if (SDL_GameControllerGetButton(controller, button.sdl) != 0) (void)pad.input.Button(button.pad, true);
  }
  pad.input.Axis(PadAxis::x, SDL_GameControllerGetAxis(controller, SDL_CONTROLLER_AXIS_LEFTX));
  pad.input.Axis(PadAxis::y, SDL_GameControllerGetAxis(controller, SDL_CONTROLLER_AXIS_LEFTY));
  // A direction held as it comes is taken as held already: it moves nothing.
  (void)pad.input.Moved(now);
}

void SdlGamepads::Handle(const SDL_Event& event, PadSink& sink, Time now) {
  if (event.type == SDL_CONTROLLERDEVICEADDED) {
    Take(event.cdevice.which, now);
    return;
  }
  if (event.type == SDL_CONTROLLERDEVICEREMOVED) {
    if (const auto gone = pads_.find(event.cdevice.which); gone != pads_.end()) {
      SDL_GameControllerClose(gone->second.controller);
      pads_.erase(gone);
    }
    return;
  }
  std::optional<PadAction> action;
  SDL_JoystickID which = -1;
  if (event.type == SDL_CONTROLLERBUTTONDOWN || event.type == SDL_CONTROLLERBUTTONUP) {
    which = event.cbutton.which;
    const auto pad = pads_.find(which);
    const std::optional<PadButton> button = PadButtonOf(event.cbutton.button);
    if (pad == pads_.end() || !button) return;
    action = pad->second.input.Button(*button, event.cbutton.state == SDL_PRESSED);
  } else if (event.type == SDL_CONTROLLERAXISMOTION) {
    which = event.caxis.which;
    const auto pad = pads_.find(which);
    const std::optional<PadAxis> axis = PadAxisOf(event.caxis.axis);
    if (pad == pads_.end() || !axis) return;
    pad->second.input.Axis(*axis, event.caxis.value);
  }
  if (action) sink.Act(SeatOf(pads_.at(which)), *action, false);
}

void SdlGamepads::Update(PadSink& sink, Time now) {
  if (!started_) return;
  SDL_PumpEvents();
  // Every event SDL has queued is taken, the pads' and the others alike, which nothing else
  // reads: the queue never fills.
  std::array<SDL_Event, 64> events;
  for (;;) {
    const int count = SDL_PeepEvents(events.data(), static_cast<int>(events.size()), SDL_GETEVENT, SDL_FIRSTEVENT,
                                     SDL_LASTEVENT);
    if (count <= 0) break;
    for (int i = 0; i < count; ++i) Handle(events[static_cast<std::size_t>(i)], sink, now);
  }
  for (auto& [id, pad] : pads_) {
    if (const std::optional<PadAction> action = pad.input.Moved(now)) sink.Act(SeatOf(pad), *action, false);
    if (const std::optional<PadAction> action = pad.input.Repeat(now)) sink.Act(SeatOf(pad), *action, true);
  }
  unsigned seats = 0;
  for (const auto& [id, pad] : pads_) {
    const int seat = SeatOf(pad);
    if (seat >= 0 && seat < 32) seats |= 1u << seat;
  }
  if (toldSeats_ != seats) {
    toldSeats_ = seats;
    sink.Seated(seats);
  }
}

std::optional<SdlGamepads::Time> SdlGamepads::NextRepeat() const {
  std::optional<Time> next;
  for (const auto& [id, pad] : pads_) {
    if (const std::optional<Time> due = pad.input.NextRepeat(); due && (!next || *due < *next)) next = due;
  }
  return next;
}

std::vector<std::string> SdlGamepads::DeviceFiles() const {
  std::vector<std::string> files;
  for (const auto& [id, pad] : pads_) {
    if (const char* path = SDL_GameControllerPath(pad.controller)) files.emplace_back(path);
  }
  return files;
}

void SdlGamepadReader::Run(PadSink& sink) {
  SdlGamepads pads(repeat_, [this] { return stopping_.load(); });
  if (!pads.Started()) return;
  std::vector<SdlGamepads::Time> lookAgain;
  while (!stopping_) {
    const auto now = std::chrono::steady_clock::now();
    pads.Update(sink, now);
    std::erase_if(lookAgain, [&](SdlGamepads::Time at) { return at <= now; });
    watch_.Watch(pads.DeviceFiles());
    std::optional<SdlGamepads::Time> until = pads.NextRepeat();
    if (!lookAgain.empty() && (!until || lookAgain.front() < *until)) until = lookAgain.front();
    switch (watch_.Wait(until)) {
      case InputWatch::Woken::devicesChanged:
        lookAgain.clear();
        for (const auto after : kLookAgain) lookAgain.push_back(std::chrono::steady_clock::now() + after);
        break;
      case InputWatch::Woken::input:
        // Input that streams in is read in batches, not event by event.
        std::this_thread::sleep_until(now + kShortestGap);
        break;
      case InputWatch::Woken::deadline:
      case InputWatch::Woken::asked:
        break;
    }
  }
}

void SdlGamepadReader::Stop() {
  stopping_ = true;
  watch_.Wake();
}

}  // namespace brambix
