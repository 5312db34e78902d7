#pragma once
// Loads the spelling dictionary and then the thesaurus on a worker thread while the writer types.
// The settings are read on the GUI thread before the thread starts; the thread builds each aside
// and hands it back through a queued call; the GUI thread installs it and only then sets
// Methods::gotDictionary, later Methods::gotThesaurus. Until then the word check accepts every
// word. A load that fails gives no dictionary (or thesaurus); a loader dropped before its results
// arrive installs nothing.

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
  // True from start() until the thesaurus is in (or known to be missing).
  bool running() const { return running_; }
  // Waits for the worker to end (the results still arrive through the event loop).
  void wait();

 Q_SIGNALS:
  // On the GUI thread, once the dictionary's tables are installed: whether a dictionary is in force.
  void finished(bool gotDictionary);
  // On the GUI thread after that, once the thesaurus is installed: whether one is in force. The
  // load is over.
  void thesaurusFinished(bool gotThesaurus);

 private:
  QPointer<QThread> thread_;
  bool running_ = false;
};
