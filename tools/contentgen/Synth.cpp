/*
 * Implements the synthesiser: generators that return new buffers at kRate, effects that change a
 * buffer in place, and a WAV encoder. Generators truncate their length in seconds to whole
 * samples. Effects apply in the caller's order, and Normalize sets the final level before
 * EncodeWav clamps to -1..1 and quantises.
 */
#include "Synth.h"
#include "LittleEndian.h"

#include <algorithm>
#include <cmath>

namespace hue::content {

double TNoise::Next() {
  // Xorshift with shifts 13, 17 and 5 on 32 bits; dividing by 2^31 and subtracting 1 maps
  // 0..2^32-1 onto -1 up to just under 1.
  state_ ^= state_ << 13;
  state_ ^= state_ >> 17;
  state_ ^= state_ << 5;
  return static_cast<double>(state_) / 2147483648.0 - 1.0;
}

TSamples Glide(double seconds, double f0, double f1, double harmonic2) {
  const int n = static_cast<int>(seconds * kRate);
  TSamples s(n);
  double phase = 0;
  for (int i = 0; i < n; ++i) {
    // Exponential glide: halfway through a 380 to 860 Hz glide the frequency is sqrt(380 * 860),
    // about 572 Hz. The phase accumulates per sample, so the waveform never jumps as the frequency
    // changes.
    const double f = f0 * std::pow(f1 / f0, static_cast<double>(i) / n);
    phase += 2 * M_PI * f / kRate;
    s[i] = std::sin(phase) + harmonic2 * std::sin(2 * phase);
  }
  return s;
}

TSamples Bell(double seconds, double freq, double decay) {
  const int n = static_cast<int>(seconds * kRate);
  TSamples s(n);
  for (int i = 0; i < n; ++i) {
    const double t = static_cast<double>(i) / kRate;
    // The third partial, at 3.01 times the frequency, dies 2.5 times faster because its time
    // constant is decay * 0.4.
    s[i] = (std::sin(2 * M_PI * freq * t) +
            0.25 * std::sin(2 * M_PI * freq * 3.01 * t) * std::exp(-t / (decay * 0.4))) *
           std::exp(-t / decay);
  }
  return s;
}

TSamples BandNoise(double seconds, double c0, double c1, double q, TNoise& noise) {
  const int n = static_cast<int>(seconds * kRate);
  TSamples s(n);
  double low = 0, band = 0;
  for (int i = 0; i < n; ++i) {
    const double x = static_cast<double>(i) / n;
    const double centre = c0 + (c1 - c0) * x;
    // Filter coefficient for the current centre; 1500 Hz at 22050 gives 2 sin(pi * 0.068), about
    // 0.42.
    const double f = 2 * std::sin(M_PI * centre / kRate);
    // Chamberlin state-variable filter.
    low += f * band;
    // band / q sets the damping, so a larger q gives a narrower, more resonant band.
    const double high = noise.Next() - low - band / q;
    band += f * high;
    s[i] = band;
  }
  return s;
}

void Envelope(TSamples& s, double attack, double release) {
  const int n = static_cast<int>(s.size());
  // At least one sample each, so an attack or release of zero never divides by zero.
  const int a = std::max(1, static_cast<int>(attack * kRate));
  const int r = std::max(1, static_cast<int>(release * kRate));
  for (int i = 0; i < n; ++i) {
    double g = 1;
    if (i < a) g *= 0.5 - 0.5 * std::cos(M_PI * i / a);
    // On buffers shorter than attack plus release the two ramps overlap and their gains multiply.
    if (i >= n - r) g *= 0.5 - 0.5 * std::cos(M_PI * (n - 1 - i) / r);
    s[i] *= g;
  }
}

void Decay(TSamples& s, double tau) {
  for (size_t i = 0; i < s.size(); ++i)
    s[i] *= std::exp(-static_cast<double>(i) / kRate / tau);
}

void MixAt(TSamples& a, const TSamples& b, double at, double gain) {
  const size_t start = static_cast<size_t>(at * kRate);
  // Pads a with silence when b would run past its end; a never shrinks.
  if (a.size() < start + b.size()) a.resize(start + b.size(), 0.0);
  for (size_t i = 0; i < b.size(); ++i)
    a[start + i] += gain * b[i];
}

void Normalize(TSamples& s, double peak) {
  double m = 0;
  for (double v : s)
    m = std::max(m, std::fabs(v));
  // An all-silent or empty buffer is left unchanged rather than divided by zero.
  if (m <= 0) return;
  for (double& v : s)
    v *= peak / m;
}

std::string EncodeWav(const TSamples& samples) {
  const std::uint32_t dataBytes = static_cast<std::uint32_t>(samples.size() * 2);
  std::string s = "RIFF";
  Put32(s, 36 + dataBytes);
  s += "WAVEfmt ";
  Put32(s, 16);
  Put16(s, 1);  // PCM
  Put16(s, 1);  // mono
  Put32(s, kRate);
  Put32(s, kRate * 2);
  Put16(s, 2);
  Put16(s, 16);
  s += "data";
  Put32(s, dataBytes);
  for (double v : samples) {
    // Clamped before scaling, so an out-of-range sample saturates at ±32767 instead of wrapping.
    const long q = std::lround(std::clamp(v, -1.0, 1.0) * 32767.0);
    Put16(s, static_cast<unsigned>(static_cast<std::uint16_t>(static_cast<std::int16_t>(q))));
  }
  return s;
}

}  // namespace hue::content
