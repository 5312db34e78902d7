#pragma once
// The interface sounds and the editor's own mouse cursors, one accessor each, named after them.
// A sound is looked for once per run: a missing or unplayable file stays silent for the rest of the
// run. A cursor whose picture is missing is looked for again on every call.

#include <QCursor>
#include <QString>
#include <QStringList>
#include <memory>
#include <optional>

namespace Sounds {

// A sound file that was found and holds PCM WAV data.
class Sound {
 public:
  explicit Sound(QString file) : file_(std::move(file)) {}
  const QString& file() const { return file_; }
  // Starts it and returns at once.
  void play() const;

 private:
  QString file_;
};

class Catalogue {
 public:
  Catalogue();
  ~Catalogue();
  Catalogue(Catalogue&&) noexcept;
  Catalogue& operator=(Catalogue&&) noexcept;
  // One of "click", "click2", "console", "popler", "rattle"; null for any other name (nothing is
  // loaded for it) and for a sound whose file could not be read.
  const Sound* sound(const QString& name);
  // The cursors numbered 168 (DragArrow), 169 (NoDrag) and 170 (blank); null when missing.
  const QCursor* cursor(int number);
  // How often a sound file has been looked for (each sound at most once per catalogue).
  int soundLooks() const { return looks_; }
  // Empties the slots at program end: the five sounds, then the three cursors; gives the names in
  // the order they were emptied.
  QStringList release();
  static Catalogue& shared();

 private:
  struct SoundSlot {
    bool loaded = false;
    std::unique_ptr<Sound> sound;
  };
  SoundSlot sounds_[5];
  std::optional<QCursor> cursors_[3];
  int looks_ = 0;
};

// True when the file is a RIFF WAVE file with 16-bit PCM data, which is all our sounds are.
bool isPlayableWave(const QString& file);

const Sound* click();
const Sound* click2();
const Sound* console();
const Sound* popler();
const Sound* rattle();
const QCursor* DragArrow();
const QCursor* NoDrag();
const QCursor* blank();

}  // namespace Sounds
