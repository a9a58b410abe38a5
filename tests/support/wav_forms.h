#pragma once
// .wav files of any layout, honest or lying about their sizes, for the sound tests and the
// fuzzing seeds.

#include <QByteArray>
#include <QtEndian>
#include <cstring>
#include <optional>

namespace brambix::testing {

inline QByteArray Le16(quint16 value) {
  QByteArray bytes(2, Qt::Uninitialized);
  qToLittleEndian(value, bytes.data());
  return bytes;
}

inline QByteArray Le32(quint32 value) {
  QByteArray bytes(4, Qt::Uninitialized);
  qToLittleEndian(value, bytes.data());
  return bytes;
}

inline QByteArray Float32(float value) {
  quint32 bits = 0;
  std::memcpy(&bits, &value, sizeof bits);
  return Le32(bits);
}

struct WavLayout {
  quint16 encoding = 1;  // 1 plain PCM, 3 floating point
  quint16 channels = 1;
  quint32 rate = 44100;  // the game's own rate
  quint16 bits = 16;
  std::optional<quint32> declared_data = std::nullopt;  // what the header claims, when it lies
};

inline QByteArray Wav(const WavLayout& layout, const QByteArray& data) {
  const quint16 align = static_cast<quint16>(layout.channels * layout.bits / 8);
  return "RIFF" + Le32(static_cast<quint32>(36 + data.size())) + "WAVE" +  //
         "fmt " + Le32(16) + Le16(layout.encoding) + Le16(layout.channels) + Le32(layout.rate) +
         Le32(layout.rate * align) + Le16(align) + Le16(layout.bits) +  //
         "data" + Le32(layout.declared_data.value_or(static_cast<quint32>(data.size()))) + data;
}

// A steady level is easy to recognise after any conversion.
inline QByteArray Level16(int frames, qint16 level, int channels = 1) {
  return Le16(static_cast<quint16>(level)).repeated(channels * frames);
}

}  // namespace brambix::testing
