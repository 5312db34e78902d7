#include <gtest/gtest.h>

#include "platform/Cipher.h"

namespace {

TEST(Cipher, RoundTripsAnyBytesAndIsDeterministic) {
  QByteArray all;
  for (int i = 0; i < 256; ++i) all.append(char(i));
  const QByteArray samples[] = {QByteArray(), QByteArray("a"), all, QByteArray("<<\t>>x{{\t}}").repeated(50),
                                QString::fromUtf8("é — © “ ”").toUtf8()};
  for (const QByteArray& data : samples) {
    const QByteArray once = platform::Encrypt(data, QStringLiteral("4711"), 0);
    EXPECT_EQ(once, platform::Encrypt(data, QStringLiteral("4711"), 0));
    bool ok = false;
    EXPECT_EQ(platform::Decrypt(once, QStringLiteral("4711"), 0, &ok), data);
    EXPECT_TRUE(ok);
    // Never a character of the separators around it.
    EXPECT_FALSE(once.contains('<'));
    EXPECT_FALSE(once.contains('>'));
    EXPECT_FALSE(once.contains('\t'));
  }
}

TEST(Cipher, PasswordAndOffsetChangeTheOutput) {
  const QByteArray data("the same body text");
  const QByteArray a = platform::Encrypt(data, QStringLiteral("4711"), 0);
  EXPECT_NE(a, platform::Encrypt(data, QStringLiteral("4712"), 0));
  EXPECT_NE(a, platform::Encrypt(data, QStringLiteral("4711"), 1));
  EXPECT_NE(platform::Decrypt(a, QStringLiteral("1234"), 0), data);
  EXPECT_FALSE(a.contains("the same"));
}

TEST(Cipher, TextItCannotHaveMadeIsRefused) {
  for (const char* bad : {"not base64!", "<<\t>>", "abc\x01"}) {
    bool ok = true;
    EXPECT_TRUE(platform::Decrypt(QByteArray(bad), QStringLiteral("4711"), 0, &ok).isEmpty()) << bad;
    EXPECT_FALSE(ok) << bad;
  }
}

}  // namespace
