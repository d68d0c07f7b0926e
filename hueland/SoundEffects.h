// The coloring window's sound effects: one player per effect, opened ahead of time from the
// theme's "Sounds" files (effect name + ".wav"), started without waiting.
//
// An effect whose file is missing or not a complete PCM wave file (IsPlayableWaveFile), which the
// player cannot open, or for which there is no sound device has no player and stays silent;
// nothing waits for the sound system.
#pragma once

#include <QObject>
#include <QPointer>
#include <QSoundEffect>
#include <array>
#include <optional>

#include "WindowTheme.h"
#include "imaging/ColoringState.h"

namespace hue {

// The effect's name: "DropperIn", ... (its file is this name + ".wav").
const char* SoundEffectName(TSoundEffect e);

class TSoundEffects {
 public:
  TSoundEffects() = default;
  ~TSoundEffects();  // FreeSounds
  TSoundEffects(const TSoundEffects&) = delete;
  TSoundEffects& operator=(const TSoundEffects&) = delete;

  // CreateSounds: for each effect in order, a hidden player owned by `owner` named "wavEffect" +
  // its position (from 0), holding ThemeFile("Sounds", name + ".wav"). Players of an earlier
  // call are freed first.
  void Create(const TGfxTheme& theme, QObject* owner);
  // Whether the effect has a player (a player that reports an error while opening loses it).
  bool HasPlayer(TSoundEffect e) const;
  // PlayEffect: starts the effect without waiting. One still playing goes on; one that played to
  // its end starts again from its beginning.
  void Play(TSoundEffect e);
  // Stops the effect and rewinds it to its beginning (StrokeUp at mouse-up).
  void StopAndRewind(TSoundEffect e);
  // How many times Play was asked for the effect, player or not: lets tests check the sounds.
  int PlayCount(TSoundEffect e) const;
  // The effect's player, or null.
  QSoundEffect* Player(TSoundEffect e) const;

  // Whether a sound output device exists. Tests may pretend either way (nullopt: ask Qt).
  static bool AudioOutputAvailable();
  static void SetAudioOutputOverride(std::optional<bool> available);

 private:
  void FreeSounds();

  std::array<QPointer<QSoundEffect>, kSoundEffectCount> players_;
  std::array<int, kSoundEffectCount> playCount_{};
};

}  // namespace hue
