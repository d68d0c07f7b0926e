/*
 * Builds nine short effects from the Synth primitives and writes each as a WAV named after it in
 * folder. The noise-based effects share one TNoise, so each draws the next stretch of one fixed
 * sequence, and the call order in WriteSounds decides which noise each gets. Every effect is
 * normalised to its own peak just before encoding, so gains inside the builders only balance their
 * layers.
 */
#include <cmath>

#include "Synth.h"
#include "ThemeParts.h"

namespace hue::content {

namespace {

// Each effect is short (under a second), soft (peak at about half of full scale) and fades in
// and out, so it never clicks.
TSamples DropperIn() {
  TSamples s = Glide(0.2, 380, 860, 0.2);
  Decay(s, 0.12);
  Envelope(s, 0.006, 0.04);
  return s;
}

TSamples DropperOut() {
  TSamples s = Glide(0.22, 840, 360, 0.2);
  Decay(s, 0.14);
  TSamples drip = Glide(0.08, 1300, 1700);
  Envelope(drip, 0.004, 0.04);
  // The drip starts 0.2 s into a 0.22 s body and lasts 0.08 s, so MixAt lengthens s to 0.28 s
  // before the final envelope fades it out.
  MixAt(s, drip, 0.2, 0.35);
  Envelope(s, 0.006, 0.03);
  return s;
}

TSamples Splash(TNoise& noise) {
  TSamples s = BandNoise(0.5, 1800, 500, 1.2, noise);
  Decay(s, 0.12);
  // Normalising the filtered noise to 1 first lets the 0.8 gain set the bloop's level against it,
  // whatever level the filter produced.
  Normalize(s, 1);
  TSamples bloop = Glide(0.3, 320, 170);
  Decay(bloop, 0.1);
  MixAt(s, bloop, 0.0, 0.8);
  Envelope(s, 0.01, 0.12);
  return s;
}

TSamples StrokeUp(TNoise& noise) {
  TSamples s = BandNoise(0.9, 2200, 1500, 0.9, noise);
  Envelope(s, 0.08, 0.3);
  return s;
}

TSamples GetPaint() {
  TSamples s = Bell(0.3, 1046.5, 0.12);
  MixAt(s, Bell(0.32, 1318.5, 0.14), 0.08, 1.0);
  Envelope(s, 0.004, 0.08);
  return s;
}

TSamples Wash(TNoise& noise) {
  TSamples s = BandNoise(0.8, 500, 1500, 3.0, noise);
  // A 7 Hz tremolo that swings the gain between 0.3 and 1.0.
  for (size_t i = 0; i < s.size(); ++i)
    s[i] *= 0.65 + 0.35 * std::sin(2 * M_PI * 7.0 * static_cast<double>(i) / kRate);
  Envelope(s, 0.12, 0.35);
  return s;
}

TSamples PageTurn(TNoise& noise) {
  TSamples s = BandNoise(0.4, 3000, 4200, 0.7, noise);
  Envelope(s, 0.09, 0.28);
  return s;
}

TSamples ToolChange() {
  TSamples s = Glide(0.12, 700, 520);
  Decay(s, 0.035);
  Envelope(s, 0.003, 0.03);
  return s;
}

TSamples Undo() {
  TSamples s = Bell(0.2, 784, 0.08);
  MixAt(s, Bell(0.24, 523.3, 0.1), 0.12, 1.0);
  Envelope(s, 0.004, 0.08);
  return s;
}

void Write(const TOutput& out, const std::string& folder, const char* name, TSamples s,
           double peak) {
  // s is taken by value, so the scaling applies only to this copy before encoding.
  Normalize(s, peak);
  out.Bytes(folder + "/" + name + ".wav", EncodeWav(s));
}

}  // namespace

void WriteSounds(const TOutput& out, const std::string& folder) {
  TNoise noise;
  Write(out, folder, "DropperIn", DropperIn(), 0.45);
  Write(out, folder, "DropperOut", DropperOut(), 0.45);
  Write(out, folder, "Splash", Splash(noise), 0.5);
  Write(out, folder, "StrokeUp", StrokeUp(noise), 0.25);
  Write(out, folder, "GetPaint", GetPaint(), 0.35);
  Write(out, folder, "Wash", Wash(noise), 0.4);
  Write(out, folder, "PageTurn", PageTurn(noise), 0.35);
  Write(out, folder, "ToolChange", ToolChange(), 0.4);
  Write(out, folder, "Undo", Undo(), 0.35);
}

}  // namespace hue::content
