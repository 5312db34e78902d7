#pragma once
// Loads the spelling dictionary on a worker thread while the writer types. The settings are read
// on the GUI thread before the thread starts; the thread builds the tables aside and hands them
// back through a queued call; the GUI thread installs them and only then sets
// Methods::gotDictionary. Until then the word check accepts every word.

#include <QObject>
#include <QThread>
#include <QPointer>

class DictionaryLoader : public QObject {
  Q_OBJECT
 public:
  explicit DictionaryLoader(QObject* parent = nullptr);
  ~DictionaryLoader() override;

  // Starts the load; false when one is running already.
  bool start();
  bool running() const { return running_; }
  // Waits for the worker to end (the result still arrives through the event loop).
  void wait();

 Q_SIGNALS:
  // On the GUI thread, once the tables are installed: whether a dictionary is in force.
  void finished(bool gotDictionary);

 private:
  QPointer<QThread> thread_;
  bool running_ = false;
};
