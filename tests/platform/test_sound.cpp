// The sound player: what each file sounds like once decoded, what stands in for a file that
// cannot be played, and, through SDL's disk driver, what really reaches the device and when.

#include <SDL.h>
#include <sys/stat.h>

#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QTemporaryDir>
#include <QTest>
#include <csignal>
#include <algorithm>
#include <cstring>
#include <functional>
#include <optional>
#include <thread>

#include "sdl_sound.h"
#include "wav_forms.h"

using namespace brambix;
using namespace brambix::testing;
using namespace std::chrono_literals;

namespace {

constexpr int kRate = kSoundRate;

int FramesIn(std::chrono::milliseconds length) { return static_cast<int>(length.count() * kRate / 1000); }

QByteArray LevelWav(std::chrono::milliseconds length, qint16 level) { return Wav({}, Level16(FramesIn(length), level)); }

void WriteFile(const QString& name, const QByteArray& bytes) {
  QFile file(name);
  QVERIFY(file.open(QIODevice::WriteOnly | QIODevice::Truncate));
  QCOMPARE(file.write(bytes), bytes.size());
}

std::string FileName(const char* stem) { return std::string(stem) + ".wav"; }

// Records what the player starts, as a device would hear it.
class RecordingOutput final : public AudioOutput {
 public:
  void Start(std::span<const std::int16_t> samples) override {
    started.emplace_back(samples.begin(), samples.end());
    calls.append("start");
  }
  void AwaitEnd() override { calls.append("await"); }

  std::vector<SoundSamples> started;
  QStringList calls;
};

// How long one Play call took to return.
qint64 MillisecondsToPlay(SoundPlayer& player, std::string_view file, SoundMode mode) {
  QElapsedTimer timer;
  timer.start();
  player.Play(file, mode);
  return timer.elapsed();
}

// The samples of `heard` from `from` on that equal `level`.
qsizetype CountLevel(const std::vector<qint16>& heard, qint16 level, std::size_t from = 0) {
  return std::count(heard.begin() + static_cast<std::ptrdiff_t>(std::min(from, heard.size())), heard.end(), level);
}

enum class Entry { missing, file, pipe };

// SDL's mixing threads in this process, one for each open device.
int SdlMixingThreads() {
  int count = 0;
  for (const QString& task : QDir(QStringLiteral("/proc/self/task")).entryList(QDir::Dirs | QDir::NoDotAndDotDot)) {
    QFile name(QStringLiteral("/proc/self/task/%1/comm").arg(task));
    if (name.open(QIODevice::ReadOnly) && name.readAll().startsWith("SDLAudio")) ++count;
  }
  return count;
}

}  // namespace

Q_DECLARE_METATYPE(Entry)

class TestSound : public QObject {
  Q_OBJECT

 private:
  QTemporaryDir dir_;

  // The player as the game builds it, on SDL's disk driver; what the device was given lands in
  // `heard` once the player is gone.
  void HearThroughDisk(const std::function<void(SoundPlayer&)>& play, std::vector<qint16>& heard,
                       std::chrono::milliseconds idle_before_closing = SdlAudioOutput::kIdleBeforeClosing) {
    const QString raw = dir_.filePath(QString::fromLatin1(QTest::currentTestFunction()) + ".raw");
    qputenv("SDL_DISKAUDIOFILE", QFile::encodeName(raw));
    QElapsedTimer lifetime;
    lifetime.start();
    {
      SdlSoundPlayer player(SdlAudioOutput::Open(nullptr, idle_before_closing));
      QCOMPARE(SDL_GetCurrentAudioDriver(), "disk");
      play(player);
    }
    const qint64 lived_ms = lifetime.elapsed();
    QFile file(raw);
    QVERIFY(file.open(QIODevice::ReadOnly));
    const QByteArray bytes = file.readAll();
    heard.resize(static_cast<std::size_t>(bytes.size()) / sizeof(qint16));
    std::memcpy(heard.data(), bytes.data(), heard.size() * sizeof(qint16));
    // The device runs in real time (the disk driver a little ahead of it), so more samples than
    // that mean it was fed in another layout than it plays.
    QVERIFY2(heard.size() <= static_cast<std::size_t>(lived_ms * kRate / 1000 * 5 / 4 + 2048),
             qPrintable(QString("%1 samples in %2 ms").arg(heard.size()).arg(lived_ms)));
  }

 private slots:
  void initTestCase() {
    QVERIFY(dir_.isValid());
    // Sounds are found by bare name in the working directory, as the game looks for them.
    QVERIFY(QDir::setCurrent(dir_.path()));
  }

  void convertsEachFileToOneFormat_data() {
    QTest::addColumn<QByteArray>("file");
    QTest::addColumn<int>("frames");
    QTest::addColumn<int>("level");

    QTest::newRow("mono 16-bit at the device rate") << Wav({}, Level16(4410, 1000)) << 4410 << 1000;
    QTest::newRow("stereo 16-bit at half the rate")
        << Wav({.channels = 2, .rate = 22050}, Level16(2205, -6000, 2)) << 4410 << -6000;
    QTest::newRow("8-bit at a quarter of the rate")
        << Wav({.rate = 11025, .bits = 8}, QByteArray(1102, '\xc0')) << 4408 << 16384;
    QTest::newRow("floating point at 48 kHz")
        << Wav({.encoding = 3, .rate = 48000, .bits = 32}, Float32(0.25f).repeated(4800)) << 4410 << 8192;
    QTest::newRow("longer than any sound is played")
        << Wav({.rate = 8000, .bits = 8}, QByteArray(40 * 8000, '\xc0')) << 30 * kRate << 16384;
    // Data that claims more than the file holds is heard to the end of the file, as a stream
    // written to a pipe leaves its header.
    QTest::newRow("streamed, data size 0xFFFFFFFF")
        << Wav({.declared_data = 0xffffffffu}, Level16(4410, 700)) << 4410 << 700;
    QTest::newRow("data cut short of its header") << Wav({.declared_data = 17640}, Level16(4410, 700)) << 4410 << 700;
  }

  void convertsEachFileToOneFormat() {
    QFETCH(QByteArray, file);
    QFETCH(int, frames);
    QFETCH(int, level);
    const std::string name = FileName(QTest::currentDataTag());
    WriteFile(QString::fromStdString(name), file);
    auto output = std::make_unique<RecordingOutput>();
    RecordingOutput& heard = *output;
    SdlSoundPlayer player(std::move(output));

    player.Play(name, SoundMode::async);

    QCOMPARE(heard.started.size(), 1u);
    const SoundSamples& sound = heard.started.front();
    QVERIFY2(std::abs(static_cast<int>(sound.size()) - frames) <= frames / 100 + 64,
             qPrintable(QString("%1 frames").arg(sound.size())));
    // The middle of the sound, away from the resampler's edges, keeps the file's level.
    const auto off_level = std::find_if(sound.begin() + sound.size() / 4, sound.begin() + sound.size() * 3 / 4,
                                        [&](int sample) { return std::abs(sample - level) > std::abs(level) / 100 + 2; });
    QVERIFY2(off_level == sound.begin() + sound.size() * 3 / 4,
             qPrintable(QString("sample %1 is %2").arg(off_level - sound.begin()).arg(*off_level)));
  }

  // A synchronous sound holds the program up: one longer than the limit is cut there, and an
  // asynchronous one is not.
  void onlyASynchronousSoundIsCutAtTheLimit() {
    WriteFile("long.wav", Wav({.rate = 8000, .bits = 8}, QByteArray(8 * 8000, '\xc0')));
    auto output = std::make_unique<RecordingOutput>();
    RecordingOutput& heard = *output;
    SdlSoundPlayer player(std::move(output));
    player.Play("long.wav", SoundMode::sync);
    player.Play("long.wav", SoundMode::async);
    QCOMPARE(heard.started.size(), 2u);
    QCOMPARE(heard.started[0].size(), std::size_t{kLongestSyncSound.count() * kRate});
    QVERIFY(heard.started[1].size() > std::size_t{7 * kRate});
  }

  void unplayableFilePlaysTheDefaultTone_data() {
    QTest::addColumn<Entry>("entry");
    QTest::addColumn<QByteArray>("file");

    const QByteArray good = LevelWav(50ms, 1000);
    QByteArray garbage;
    for (int i = 0; i < 4096; ++i) garbage.append(static_cast<char>((i * 7919 + 13) % 251));

    QTest::newRow("missing") << Entry::missing << QByteArray();
    QTest::newRow("empty") << Entry::file << QByteArray();
    QTest::newRow("header cut short") << Entry::file << good.left(30);
    QTest::newRow("garbage") << Entry::file << garbage;
    QTest::newRow("another format") << Entry::file << QByteArray("fLaC\0\0\0\x22", 8) + garbage;
    QTest::newRow("RIFF but no wave") << Entry::file << "RIFF" + Le32(4 + 4096) + "AVI " + garbage;
    QTest::newRow("no data chunk") << Entry::file << good.left(36);
    QTest::newRow("format chunk past the end") << Entry::file << good.left(16) + Le32(0x7fffff00u) + good.mid(20);
    QTest::newRow("empty data chunk") << Entry::file << Wav({}, {});
    QTest::newRow("no channels") << Entry::file << Wav({.channels = 0}, Level16(2205, 1000));
    QTest::newRow("no sample rate") << Entry::file << Wav({.rate = 0}, Level16(2205, 1000));
    QTest::newRow("absurdly slow rate") << Entry::file << Wav({.rate = 1}, Level16(100, 1000));
    QTest::newRow("absurdly fast rate") << Entry::file << Wav({.rate = 2'000'000'000}, Level16(2205, 1000));
    QTest::newRow("7-bit samples") << Entry::file << Wav({.bits = 7}, Level16(2205, 1000));
    QTest::newRow("unknown encoding") << Entry::file << Wav({.encoding = 0x1234}, Level16(2205, 1000));
    QTest::newRow("300 channels") << Entry::file << Wav({.channels = 300}, Level16(2205 * 300, 1000));
    // Reading a pipe would wait for a writer that never comes.
    QTest::newRow("a pipe under the name") << Entry::pipe << QByteArray();
  }

  void unplayableFilePlaysTheDefaultTone() {
    QFETCH(Entry, entry);
    QFETCH(QByteArray, file);
    const std::string name = FileName(QTest::currentDataTag());
    if (entry == Entry::file) WriteFile(QString::fromStdString(name), file);
    if (entry == Entry::pipe) QCOMPARE(mkfifo(name.c_str(), 0600), 0);
    auto output = std::make_unique<RecordingOutput>();
    RecordingOutput& heard = *output;
    SdlSoundPlayer player(std::move(output));

    player.Play(name, SoundMode::async);

    QCOMPARE(heard.started.size(), 1u);
    QVERIFY(heard.started.front() == DefaultTone());
  }

  // The mixing thread wakes for every chunk of an open device, silent ones too: idle, the game
  // keeps none open, and the next sound opens it again.
  void deviceClosesWhileNothingPlays() {
    WriteFile("after.wav", LevelWav(100ms, 1200));
    std::vector<qint16> heard;
    HearThroughDisk(
        [&](SoundPlayer& player) {
          // The thread names itself once it runs.
          QTRY_COMPARE_WITH_TIMEOUT(SdlMixingThreads(), 1, 1000);
          player.Play("no such sound.wav", SoundMode::sync);
          QTRY_COMPARE_WITH_TIMEOUT(SdlMixingThreads(), 0, 2000);
          player.Play("after.wav", SoundMode::async);
          QTRY_COMPARE_WITH_TIMEOUT(SdlMixingThreads(), 1, 1000);
          std::this_thread::sleep_for(150ms);
        },
        heard, 50ms);
    QVERIFY2(CountLevel(heard, 1200) >= FramesIn(100ms) * 9 / 10, qPrintable(QString::number(CountLevel(heard, 1200))));
  }

  void defaultToneIsAShortSoftBeep() {
    const SoundSamples& tone = DefaultTone();
    QCOMPARE(static_cast<int>(tone.size()), FramesIn(150ms));
    // Soft at both ends, so it does not click; clearly heard in between, never clipping.
    QVERIFY(std::abs(tone.front()) < 100 && std::abs(tone.back()) < 100);
    const auto [low, high] = std::minmax_element(tone.begin(), tone.end());
    QVERIFY(*high > 5000 && *high < 30000 && *low < -5000 && *low > -30000);
    int sign_changes = 0;
    for (std::size_t i = 1; i < tone.size(); ++i) sign_changes += (tone[i - 1] < 0) != (tone[i] < 0);
    const int expected = 2 * 880 * 150 / 1000;  // two per cycle of 880 Hz
    QVERIFY2(std::abs(sign_changes - expected) <= 4, qPrintable(QString::number(sign_changes)));
  }

  void onlySyncWaitsForTheEnd() {
    WriteFile("mode.wav", LevelWav(50ms, 1000));
    auto output = std::make_unique<RecordingOutput>();
    RecordingOutput& heard = *output;
    SdlSoundPlayer player(std::move(output));

    player.Play("mode.wav", SoundMode::async);
    QCOMPARE(heard.calls, QStringList({"start"}));
    player.Play("mode.wav", SoundMode::sync);
    QCOMPARE(heard.calls, QStringList({"start", "start", "await"}));

    // Without any output there is nothing to wait for.
    SdlSoundPlayer silent(nullptr);
    QVERIFY(MillisecondsToPlay(silent, "mode.wav", SoundMode::sync) < 20);
  }

  // A file is read as it is at each play; one heard before and gone now plays nothing in its
  // place, said once; one never there plays the default tone.
  void eachPlayHearsTheFileAsItIsNow() {
    static QStringList told;
    told.clear();
    auto output = std::make_unique<RecordingOutput>();
    RecordingOutput& heard = *output;
    SdlSoundPlayer player(std::move(output), [](SoundNotice notice, const char* detail) {
      told << QString("%1 %2").arg(int(notice)).arg(detail);
    });

    // Same name, same size, likely the same modification time.
    WriteFile("changing.wav", LevelWav(50ms, 1000));
    player.Play("changing.wav", SoundMode::async);
    WriteFile("changing.wav", LevelWav(50ms, -1000));
    player.Play("changing.wav", SoundMode::async);
    QFile::remove("changing.wav");
    player.Play("changing.wav", SoundMode::async);
    player.Play("changing.wav", SoundMode::sync);
    player.Play("never-there.wav", SoundMode::async);

    QCOMPARE(heard.started.size(), 5u);
    QCOMPARE(heard.started[0].front(), 1000);
    QCOMPARE(heard.started[1].front(), -1000);
    QVERIFY(heard.started[2].empty());
    QVERIFY(heard.started[3].empty());
    QVERIFY(heard.started[4] == DefaultTone());
    QCOMPARE(told, QStringList{QString("%1 changing.wav").arg(int(SoundNotice::fileGone))});
  }

  void syncSoundIsHeardToItsEndBeforeReturning() {
    constexpr auto kLength = 120ms;
    WriteFile("whole.wav", LevelWav(kLength, 5000));
    std::vector<qint16> heard;
    qint64 took_ms = 0;
    HearThroughDisk([&](SoundPlayer& player) { took_ms = MillisecondsToPlay(player, "whole.wav", SoundMode::sync); },
                    heard);

    QVERIFY2(took_ms >= kLength.count() && took_ms < kLength.count() + 500, qPrintable(QString::number(took_ms)));
    QCOMPARE(CountLevel(heard, 5000), FramesIn(kLength));
  }

  void newSoundCutsTheOldOne() {
    constexpr auto kOld = 400ms;
    constexpr auto kNew = 60ms;
    WriteFile("old.wav", LevelWav(kOld, 7000));
    WriteFile("new.wav", LevelWav(kNew, -7000));
    std::vector<qint16> heard;
    qint64 async_ms = 0;
    HearThroughDisk(
        [&](SoundPlayer& player) {
          async_ms = MillisecondsToPlay(player, "old.wav", SoundMode::async);
          std::this_thread::sleep_for(80ms);
          player.Play("new.wav", SoundMode::sync);
        },
        heard);

    QVERIFY2(async_ms < 30, qPrintable(QString::number(async_ms)));
    const auto new_start = std::find(heard.begin(), heard.end(), qint16{-7000});
    QVERIFY(new_start != heard.end());
    const auto new_from = static_cast<std::size_t>(new_start - heard.begin());
    const qsizetype old_heard = CountLevel(heard, 7000);
    QVERIFY2(old_heard > 0 && old_heard < FramesIn(kOld) / 2, qPrintable(QString::number(old_heard)));
    QCOMPARE(CountLevel(heard, 7000, new_from), 0);
    QCOMPARE(CountLevel(heard, -7000, new_from), FramesIn(kNew));
  }

  // Muting cuts off the sound playing; muted, a sound is silence of its own length, so a
  // synchronous one holds the caller just as long; unmuted, it is heard again.
  void mutedSoundsAreSilenceOfTheirLength() {
    constexpr auto kCut = 400ms;
    constexpr auto kLength = 120ms;
    WriteFile("cut.wav", LevelWav(kCut, 7000));
    WriteFile("held.wav", LevelWav(kLength, 5000));
    std::vector<qint16> heard;
    qint64 muted_ms = 0;
    HearThroughDisk(
        [&](SoundPlayer& player) {
          player.Play("cut.wav", SoundMode::async);
          std::this_thread::sleep_for(80ms);
          player.SetMuted(true);
          muted_ms = MillisecondsToPlay(player, "held.wav", SoundMode::sync);
          player.SetMuted(false);
          player.Play("held.wav", SoundMode::sync);
        },
        heard);

    const qsizetype cutHeard = CountLevel(heard, 7000);
    QVERIFY2(cutHeard > 0 && cutHeard < FramesIn(kCut) / 2, qPrintable(QString::number(cutHeard)));
    QVERIFY2(muted_ms >= kLength.count() && muted_ms < kLength.count() + 500, qPrintable(QString::number(muted_ms)));
    // Only the unmuted play is heard: once, whole.
    QCOMPARE(CountLevel(heard, 5000), FramesIn(kLength));
  }

  // Muting stops a sound that still plays, and leaves an idle device alone (it may have closed).
  void mutingTouchesTheDeviceOnlyWhileASoundPlays() {
    WriteFile("long.wav", LevelWav(2000ms, 1000));
    auto idleOutput = std::make_unique<RecordingOutput>();
    RecordingOutput& idle = *idleOutput;
    SdlSoundPlayer idlePlayer(std::move(idleOutput));
    idlePlayer.SetMuted(true);
    QVERIFY(idle.calls.isEmpty());

    auto output = std::make_unique<RecordingOutput>();
    RecordingOutput& heard = *output;
    SdlSoundPlayer player(std::move(output));
    player.Play("long.wav", SoundMode::async);
    player.SetMuted(true);
    QCOMPARE(heard.calls, QStringList({"start", "start"}));
    QVERIFY(heard.started.back().empty());
  }

  void noSoundDeviceFallsBackToSilence() {
    const QByteArray chosen = qgetenv("SDL_AUDIODRIVER");
    qputenv("SDL_AUDIODRIVER", "no-such-driver");
    // SDL would take over Ctrl-C and kill if it found them at their defaults.
    struct sigaction after_int{}, after_term{};
    std::signal(SIGINT, SIG_DFL);
    std::signal(SIGTERM, SIG_DFL);
    static QStringList told;
    told.clear();
    std::unique_ptr<SdlAudioOutput> output = SdlAudioOutput::Open([](SoundNotice notice, const char* detail) {
      told << QString("%1 %2").arg(int(notice)).arg(detail);
    });
    sigaction(SIGINT, nullptr, &after_int);
    sigaction(SIGTERM, nullptr, &after_term);
    chosen.isNull() ? qunsetenv("SDL_AUDIODRIVER") : qputenv("SDL_AUDIODRIVER", chosen);

    QVERIFY(output);
    QCOMPARE(SDL_GetCurrentAudioDriver(), "dummy");
    // Told once, with SDL's reason.
    QCOMPARE(told.size(), 1);
    QVERIFY2(told.front().startsWith(QString("%1 ").arg(int(SoundNotice::outputUnavailable))) && told.front().size() > 10,
             qPrintable(told.front()));
    QVERIFY(after_int.sa_handler == SIG_DFL);
    QVERIFY(after_term.sa_handler == SIG_DFL);

    WriteFile("quiet.wav", LevelWav(50ms, 1000));
    SdlSoundPlayer player(std::move(output));
    QVERIFY(MillisecondsToPlay(player, "quiet.wav", SoundMode::sync) >= 50);
  }
};

QTEST_GUILESS_MAIN(TestSound)
#include "test_sound.moc"
