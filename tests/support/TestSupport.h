#pragma once
// Shared helpers of the tests: temporary special folders and known fonts.

#include <QString>
#include <QTemporaryDir>
#include <gtest/gtest.h>

namespace testsupport {

// Points the preferences, application-data and documents folders at fresh temporary folders for
// the life of the object, and resets the start-up state that refers to them.
class TempFolders {
 public:
  TempFolders();
  ~TempFolders();
  QString root() const { return dir_.path(); }
  QString preferences() const;
  QString applicationData() const;
  QString documents() const;

 private:
  QTemporaryDir dir_;
};

// Loads a font file from the system font folder (relative path such as
// "truetype/liberation/LiberationMono-Regular.ttf") into the application and returns its family ("" on failure).
QString loadFont(const QString& relativePath);

// Loads the fonts layout tests rely on: Courier Prime and the Liberation families.
void loadKnownFonts();

// Path of the program's binary in the build tree.
QString programPath();

}  // namespace testsupport
