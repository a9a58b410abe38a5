#pragma once
// Everything a window needs, with fakes throughout: the stand-ins of fakes.h and the game's
// chance, played back from a script.

#include "draws.h"
#include "fakes.h"
#include "random.h"
#include "services.h"

namespace brambix::testing {

// A draw source that plays back given values of u, then goes on with a mixing generator.
class ScriptedThenMixingSource final : public UniformSource {
 public:
  void Reseed(double clockValue) override { rest_.Reseed(clockValue); }
  double Next() override {
    if (next_ < script.size()) return script[next_++];
    return rest_.Next();
  }
  std::vector<double> script;

 private:
  std::size_t next_ = 0;
  MixingSource rest_{12345};
};

// Everything a window needs, with fakes throughout.
struct FakeServices {
  FakeTime time;
  RecordingSound sound;
  MemoryPictures pictures;
  Lifetime lifetime;
  ScriptedThenMixingSource source;
  double timeOfDay = 43200.0;
  Randomizer random{[this] { return timeOfDay; }, source};
  Services services{sound, pictures, time, random, lifetime};
  FakeServices() { sound.timers = &time; }
};

}  // namespace brambix::testing
