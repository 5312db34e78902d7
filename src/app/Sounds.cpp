#include "app/Sounds.h"

#include <QDir>
#include <QFile>
#include <QPixmap>
#include <QtEndian>

#include "platform/Folders.h"
#include "platform/SoundPlayer.h"

namespace Sounds {

namespace {

const char* const kSounds[] = {"click", "click2", "console", "popler", "rattle"};
const char* const kCursors[] = {"DragArrow", "NoDrag", "blank"};
constexpr int kFirstCursor = 168;

QString resources() { return platform::specialFolder(platform::SpecialFolder::Resources); }

}  // namespace

void Sound::play() const { platform::playSound(file_); }

bool isPlayableWave(const QString& file) {
  QFile f(file);
  if (!f.open(QIODevice::ReadOnly)) return false;
  const QByteArray head = f.read(36);
  if (head.size() < 36 || !head.startsWith("RIFF") || head.mid(8, 8) != "WAVEfmt ") return false;
  const auto format = qFromLittleEndian<quint16>(head.constData() + 20);
  const auto bits = qFromLittleEndian<quint16>(head.constData() + 34);
  return format == 1 && bits == 16;
}

Catalogue::Catalogue() = default;
Catalogue::~Catalogue() = default;
Catalogue::Catalogue(Catalogue&&) noexcept = default;
Catalogue& Catalogue::operator=(Catalogue&&) noexcept = default;

Catalogue& Catalogue::shared() {
  static Catalogue catalogue;
  return catalogue;
}

const Sound* Catalogue::sound(const QString& name) {
  for (int i = 0; i < 5; ++i) {
    if (name != QLatin1String(kSounds[i])) continue;
    SoundSlot& slot = sounds_[i];
    if (!slot.loaded) {
      // Marked first: a sound that fails is not looked for again this run.
      slot.loaded = true;
      ++looks_;
      const QString folder = resources();
      if (!folder.isEmpty()) {
        const QString file = QDir(folder).filePath(QStringLiteral("sounds/") + name);
        if (isPlayableWave(file)) slot.sound = std::make_unique<Sound>(file);
      }
    }
    return slot.sound.get();
  }
  return nullptr;
}

const QCursor* Catalogue::cursor(int number) {
  const int i = number - kFirstCursor;
  if (i < 0 || i > 2) return nullptr;
  std::optional<QCursor>& slot = cursors_[i];
  if (slot) return &*slot;
  if (i == 2) {
    slot = QCursor(Qt::BlankCursor);
  } else {
    const QString folder = resources();
    if (folder.isEmpty()) return nullptr;
    QPixmap picture;
    if (!picture.load(QDir(folder).filePath(QStringLiteral("pictures/%1.png").arg(QLatin1String(kCursors[i])))))
      return nullptr;
    slot = QCursor(picture, 1, 1);  // the arrow's tip
  }
  return &*slot;
}

QStringList Catalogue::release() {
  QStringList emptied;
  for (int i = 0; i < 5; ++i) {
    std::unique_ptr<Sound> taken = std::move(sounds_[i].sound);
    sounds_[i].sound.reset();
    if (taken) emptied << QLatin1String(kSounds[i]);
  }
  for (int i = 0; i < 3; ++i) {
    if (cursors_[i]) emptied << QLatin1String(kCursors[i]);
    cursors_[i].reset();
  }
  return emptied;
}

const Sound* click() { return Catalogue::shared().sound(QStringLiteral("click")); }
const Sound* click2() { return Catalogue::shared().sound(QStringLiteral("click2")); }
const Sound* console() { return Catalogue::shared().sound(QStringLiteral("console")); }
const Sound* popler() { return Catalogue::shared().sound(QStringLiteral("popler")); }
const Sound* rattle() { return Catalogue::shared().sound(QStringLiteral("rattle")); }
const QCursor* DragArrow() { return Catalogue::shared().cursor(168); }
const QCursor* NoDrag() { return Catalogue::shared().cursor(169); }
const QCursor* blank() { return Catalogue::shared().cursor(170); }

}  // namespace Sounds
