#include "SoundEffects.h"

#include <QAudioDevice>
#include <QMediaDevices>
#include <QUrl>

#include "pages/WaveCheck.h"
#include "ui/EntryGuard.h"

namespace hue {

namespace {

constexpr std::array<const char*, kSoundEffectCount> kNames = {"DropperIn", "DropperOut", "Splash",
                                                               "StrokeUp",  "GetPaint",   "Wash",
                                                               "PageTurn",  "ToolChange", "Undo"};

std::optional<bool>& AudioOverride() {
  static std::optional<bool> value;
  return value;
}

std::size_t Index(TSoundEffect e) {
  return static_cast<std::size_t>(e);
}

}  // namespace

const char* SoundEffectName(TSoundEffect e) {
  return Index(e) < kNames.size() ? kNames[Index(e)] : "";
}

bool TSoundEffects::AudioOutputAvailable() {
  if (AudioOverride()) return *AudioOverride();
  return !QMediaDevices::audioOutputs().isEmpty();
}

void TSoundEffects::SetAudioOutputOverride(std::optional<bool> available) {
  AudioOverride() = available;
}

TSoundEffects::~TSoundEffects() {
  FreeSounds();
}

void TSoundEffects::FreeSounds() {
  for (auto& p : players_) {
    delete p.data();  // null when never made or already freed by its owner
    p = nullptr;
  }
}

void TSoundEffects::Create(const TGfxTheme& theme, QObject* owner) {
  FreeSounds();
  const bool device = AudioOutputAvailable();
  for (std::size_t i = 0; i < kNames.size(); ++i) {
    const std::filesystem::path file = theme.File("Sounds", std::string(kNames[i]) + ".wav");
    // A damaged file could keep the player's loader waiting for ever: only sound files that pass
    // the check are opened.
    if (!device || file.empty() || !IsPlayableWaveFile(file)) continue;
    const QString name = QString::fromStdString(file.string());
    auto* fx = new QSoundEffect(owner);
    fx->setObjectName(QStringLiteral("wavEffect%1").arg(i));
    // A file the player cannot open leaves the effect silent.
    QObject::connect(fx, &QSoundEffect::statusChanged, fx, Guarded([this, fx, i] {
                       if (fx->status() != QSoundEffect::Error) return;
                       if (players_[i] == fx) players_[i] = nullptr;
                       fx->deleteLater();
                     }));
    fx->setSource(QUrl::fromLocalFile(name));
    players_[i] = fx;
  }
}

bool TSoundEffects::HasPlayer(TSoundEffect e) const {
  return Player(e) != nullptr;
}

QSoundEffect* TSoundEffects::Player(TSoundEffect e) const {
  return Index(e) < players_.size() ? players_[Index(e)].data() : nullptr;
}

void TSoundEffects::Play(TSoundEffect e) {
  if (Index(e) >= players_.size()) return;
  ++playCount_[Index(e)];
  QSoundEffect* fx = Player(e);
  if (fx && !fx->isPlaying()) fx->play();
}

void TSoundEffects::StopAndRewind(TSoundEffect e) {
  // Stopping a sound effect also puts it back to its beginning.
  if (QSoundEffect* fx = Player(e)) fx->stop();
}

int TSoundEffects::PlayCount(TSoundEffect e) const {
  return Index(e) < playCount_.size() ? playCount_[Index(e)] : 0;
}

}  // namespace hue
