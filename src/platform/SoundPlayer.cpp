#include "platform/SoundPlayer.h"

#include <QFileInfo>
#include <QHash>

#ifdef TELLWICK_HAVE_MULTIMEDIA
#include <QCoreApplication>
#include <QAudioDevice>
#include <QMediaDevices>
#include <QSoundEffect>
#include <QUrl>
#endif

namespace platform {

namespace {
QString lastFile;
int requests = 0;

#ifdef TELLWICK_HAVE_MULTIMEDIA
QSoundEffect* effectFor(const QString& file) {
  static QHash<QString, QSoundEffect*> effects;
  auto it = effects.find(file);
  if (it != effects.end()) return *it;
  auto* effect = new QSoundEffect(QCoreApplication::instance());
  effect->setSource(QUrl::fromLocalFile(file));
  effects.insert(file, effect);
  return effect;
}
#endif
}  // namespace

bool soundBackendAvailable() {
#ifdef TELLWICK_HAVE_MULTIMEDIA
  return !QMediaDevices::audioOutputs().isEmpty();
#else
  return false;
#endif
}

bool playSound(const QString& file) {
  if (!QFileInfo(file).isFile()) return false;
  lastFile = file;
  ++requests;
#ifdef TELLWICK_HAVE_MULTIMEDIA
  if (soundBackendAvailable()) effectFor(file)->play();
#endif
  return true;
}

QString lastSoundFile() { return lastFile; }
int soundRequests() { return requests; }

}  // namespace platform
