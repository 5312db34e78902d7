#include "platform/Cipher.h"

namespace platform {
namespace {

// A keystream from the password and the offset: FNV-1a seeds a xorshift generator.
class KeyStream {
 public:
  KeyStream(const QString& password, int offset) {
    quint32 h = 2166136261u;
    for (const char c : password.toUtf8()) {
      h ^= quint8(c);
      h *= 16777619u;
    }
    h ^= quint32(offset) * 2654435761u;
    state_ = h ? h : 0x9E3779B9u;
  }
  quint8 next() {
    state_ ^= state_ << 13;
    state_ ^= state_ >> 17;
    state_ ^= state_ << 5;
    return quint8(state_ >> 24);
  }

 private:
  quint32 state_;
};

QByteArray apply(const QByteArray& data, const QString& password, int offset) {
  KeyStream keys(password, offset);
  QByteArray out(data.size(), Qt::Uninitialized);
  for (qsizetype i = 0; i < data.size(); ++i) out[i] = char(quint8(data[i]) ^ keys.next());
  return out;
}

}  // namespace

QByteArray Encrypt(const QByteArray& data, const QString& password, int offset) {
  return apply(data, password, offset).toBase64();
}

QByteArray Decrypt(const QByteArray& data, const QString& password, int offset, bool* ok) {
  const auto decoded = QByteArray::fromBase64Encoding(data, QByteArray::AbortOnBase64DecodingErrors);
  if (ok) *ok = bool(decoded);
  if (!decoded) return {};
  return apply(*decoded, password, offset);
}

}  // namespace platform
