// Small synthesiser for the sound effects: mono samples in -1..1 at kRate, written as 16-bit
// PCM WAV files. Everything is computed, noise included (a fixed pseudo-random sequence), so the
// same source always gives the same files.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

namespace hue::content {

inline constexpr int kRate = 22050;

using TSamples = std::vector<double>;

// Deterministic white noise in -1..1.
class TNoise {
 public:
  double Next();

 private:
  std::uint32_t state_ = 0x2545F491u;
};

// A sine whose frequency glides exponentially from f0 to f1 over the whole length.
TSamples Glide(double seconds, double f0, double f1, double harmonic2 = 0);
// A bell-like note: sine plus a soft third partial, decaying with the given time constant.
TSamples Bell(double seconds, double freq, double decay);
// Noise through a two-pole band-pass whose centre moves from c0 to c1 (Hz).
TSamples BandNoise(double seconds, double c0, double c1, double q, TNoise& noise);

// Multiplies by an envelope: a raised-cosine attack, then a hold, then a raised-cosine release
// to silence at the end, so no effect starts or stops with a click.
void Envelope(TSamples& s, double attack, double release);
// Multiplies by exp(-t / tau).
void Decay(TSamples& s, double tau);
// Adds b into a starting at the given time.
void MixAt(TSamples& a, const TSamples& b, double at, double gain);
// Scales so the largest magnitude equals peak.
void Normalize(TSamples& s, double peak);

// The bytes of a 16-bit mono PCM WAV file.
std::string EncodeWav(const TSamples& s);

}  // namespace hue::content
