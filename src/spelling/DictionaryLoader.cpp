#include "spelling/DictionaryLoader.h"

#include <QCoreApplication>

#include "app/Methods.h"
#include "spelling/SpellingModule.h"
#include "spelling/Thesaurus.h"

DictionaryLoader::DictionaryLoader(QObject* parent) : QObject(parent) {}

DictionaryLoader::~DictionaryLoader() { wait(); }

bool DictionaryLoader::start() {
  if (running_) return false;
  running_ = true;
  const SpellingModule::LoadSettings settings = SpellingModule::LoadSettings::current();
  QPointer<DictionaryLoader> self(this);
  thread_ = QThread::create([self, settings] {
    std::shared_ptr<SpellingModule::LoadedDictionary> built;
    try {
      built = SpellingModule::buildDictionary(settings);
    } catch (...) {
      built.reset();  // a failed load leaves spelling off; the GUI thread hears of it below
    }
    QMetaObject::invokeMethod(
        qApp,
        [self, built]() mutable {
          if (!self) return;
          bool ok = false;
          try {
            ok = built && SpellingModule::install(std::make_unique<SpellingModule::LoadedDictionary>(std::move(*built)));
          } catch (...) {
            ok = false;
          }
          Methods::gotDictionary = ok;
          Q_EMIT self->finished(ok);
        },
        Qt::QueuedConnection);

    std::shared_ptr<SpellingModule::LoadedThesaurus> thesaurus;
    try {
      thesaurus = SpellingModule::buildThesaurus(settings);
    } catch (...) {
      thesaurus.reset();
    }
    QMetaObject::invokeMethod(
        qApp,
        [self, thesaurus]() mutable {
          if (!self) return;
          bool ok = false;
          try {
            ok = thesaurus &&
                 SpellingModule::installThesaurus(std::make_unique<SpellingModule::LoadedThesaurus>(std::move(*thesaurus)));
          } catch (...) {
            ok = false;
          }
          Methods::gotThesaurus = ok;
          self->running_ = false;
          Q_EMIT self->thesaurusFinished(ok);
        },
        Qt::QueuedConnection);
  });
  connect(thread_, &QThread::finished, thread_, &QObject::deleteLater);
  thread_->start(QThread::LowPriority);
  return true;
}

void DictionaryLoader::wait() {
  if (thread_) thread_->wait();
}
