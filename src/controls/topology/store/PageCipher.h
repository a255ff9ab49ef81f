// AES-256-ECB over whole 16-byte blocks, the cipher of the topology database file.
// The key is the passphrase's bytes, zero-padded or cut to 32; it lives only in the
// OpenSSL contexts and is wiped when the cipher is destroyed.
#pragma once

#include <QByteArrayView>

#include <cstddef>

typedef struct evp_cipher_ctx_st EVP_CIPHER_CTX;

namespace Kelvo {

class PageCipher
{
public:
  static constexpr std::size_t kBlockSize = 16;
  static constexpr std::size_t kKeySize = 32;

  explicit PageCipher(QByteArrayView passphrase);
  ~PageCipher();
  PageCipher(const PageCipher &) = delete;
  PageCipher &operator=(const PageCipher &) = delete;

  // False when OpenSSL could not set up the key schedules.
  bool isValid() const { return enc_ && dec_; }

  // In place; size must be a multiple of kBlockSize.
  bool encrypt(void *data, std::size_t size);
  bool decrypt(void *data, std::size_t size);

private:
  bool run(EVP_CIPHER_CTX *ctx, void *data, std::size_t size);

  EVP_CIPHER_CTX *enc_ = nullptr;
  EVP_CIPHER_CTX *dec_ = nullptr;
};

} // namespace Kelvo
