#include "spelling/DictionaryLoader.h"

#include <QCoreApplication>

#include "app/Methods.h"
#include "spelling/SpellingModule.h"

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
          const bool ok = built ? SpellingModule::install(std::make_unique<SpellingModule::LoadedDictionary>(std::move(*built)))
                                : false;
          Methods::gotDictionary = ok;
          if (!self) return;
          self->running_ = false;
          Q_EMIT self->finished(ok);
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
