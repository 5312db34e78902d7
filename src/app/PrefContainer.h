#pragma once
// The store of settings: an ordered list of name and value texts, names matched without regard
// to case, kept from one run to the next in the text file "Prefs.dat".

#include <QColor>
#include <QDateTime>
#include <QHash>
#include <QString>
#include <QStringList>

class PrefContainer {
 public:
  explicit PrefContainer(const QString& storeName);
  virtual ~PrefContainer() = default;

  void SetPrefFileName(const QString& name) { mFileName = name; }
  QString GetPrefFileName() const { return mFileName; }

  // Loads "Prefs.dat" over the values held (the defaults, at start-up).
  virtual void Read();
  // Replaces "Prefs.dat" with the whole store. False when the file could not be written; the old
  // file is then left as it was.
  virtual bool Write();

  QString Get(const QString& name) const;
  void Put(const QString& name, const QString& value);
  bool Exists(const QString& name) const;
  void Clear();
  void Delete(const QString& name);

  void PutBoolean(const QString& name, bool value);
  void PutDouble(const QString& name, double value);
  void PutInteger(const QString& name, qint32 value);
  void PutString(const QString& name, const QString& value);
  void PutDate(const QString& name, const QDateTime& value);
  void PutColor(const QString& name, const QColor& value);
  void PutFolderItem(const QString& name, const QString& path);

  bool GetBoolean(const QString& name) const;
  double GetDouble(const QString& name) const;
  qint32 GetInteger(const QString& name) const;
  QString GetString(const QString& name) const;
  QColor GetColor(const QString& name) const;
  QDateTime GetDate(const QString& name) const;
  QString GetFolderItem(const QString& name) const;

  QString GetScramblePrefix() const { return mScramblePrefix; }
  void SetScramblePrefix(const QString& prefix) { mScramblePrefix = prefix; }
  QString GetScrambleKey() const { return mScrambleKey; }
  void SetScrambleKey(const QString& key) { mScrambleKey = key; }

  // The scramble key a new store starts with: the environment variable TELLWICK_PREF_SCRAMBLE_KEY
  // when it holds lower-case ASCII letters, else the key chosen at build time.
  static QString defaultScrambleKey();

  // Reads a number the way every typed getter does: leading blanks, an optional sign, digits, an
  // optional fraction and exponent; reading stops at the first character that does not fit, and
  // a text without a number gives 0.
  static double readNumber(const QString& text);
  // As readNumber, but NaN where the text names no finite value ("nan", "inf", a number beyond
  // a double's range), so that readers can tell a damaged value from a missing one.
  static double leadingValue(const QString& text);

 protected:
  int FindPrefIndex(const QString& name) const;
  void DeleteNth(int index);
  int NumPrefs() const { return mNumPrefs; }
  QString GetNthName(int index) const;
  QString GetNthValue(int index) const;
  void SetNthValue(int index, const QString& value);
  QString PrefLocation() const { return {}; }
  void AppendValue(const QString& name, const QString& value);

  QString EncodePreference(int index) const;
  void DecodePreference(QStringView line);
  static QString EncodeString(const QString& text);
  static QString DecodeString(QStringView text);
  static QString EncodedChar(const QString& character);
  static QString DecodedChar(const QString& escape);

  static QString ScrambleString(const QString& text, const QString& key);
  static QString UnscrambleString(const QString& text, const QString& key);

  QString mFileName;
  QStringList mPrefNames;
  QStringList mPrefValues;
  int mNumPrefs = 0;
  QString mScramblePrefix;
  QString mScrambleKey;

 private:
  void rebuildIndex();
  QHash<QString, int> mIndex;  // upper-case name -> first position
};
