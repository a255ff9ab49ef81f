#include "controls/topology/store/PageCipher.h"

#include <openssl/crypto.h>
#include <openssl/evp.h>

#include <algorithm>
#include <climits>

namespace Kelvo {

PageCipher::PageCipher(QByteArrayView passphrase)
{
  unsigned char key[kKeySize] = {};
  std::copy_n(passphrase.data(), std::min<qsizetype>(passphrase.size(), kKeySize), key);

  enc_ = EVP_CIPHER_CTX_new();
  dec_ = EVP_CIPHER_CTX_new();
  // One key schedule per direction, set up once: the file layer calls us for every page.
  const bool ok =
      enc_ && dec_ && EVP_EncryptInit_ex(enc_, EVP_aes_256_ecb(), nullptr, key, nullptr) == 1 &&
      EVP_DecryptInit_ex(dec_, EVP_aes_256_ecb(), nullptr, key, nullptr) == 1 &&
      EVP_CIPHER_CTX_set_padding(enc_, 0) == 1 && EVP_CIPHER_CTX_set_padding(dec_, 0) == 1;
  OPENSSL_cleanse(key, sizeof key);
  if (!ok) {
    EVP_CIPHER_CTX_free(enc_);
    EVP_CIPHER_CTX_free(dec_);
    enc_ = dec_ = nullptr;
  }
}

PageCipher::~PageCipher()
{
  // Freeing a context clears its key schedule.
  EVP_CIPHER_CTX_free(enc_);
  EVP_CIPHER_CTX_free(dec_);
}

bool PageCipher::encrypt(void *data, std::size_t size)
{
  return run(enc_, data, size);
}

bool PageCipher::decrypt(void *data, std::size_t size)
{
  return run(dec_, data, size);
}

bool PageCipher::run(EVP_CIPHER_CTX *ctx, void *data, std::size_t size)
{
  if (!ctx || size % kBlockSize != 0)
    return false;
  auto *p = static_cast<unsigned char *>(data);
  // ECB keeps no state between calls, so large buffers go through in int-sized pieces.
  constexpr std::size_t kChunk = std::size_t(INT_MAX) / kBlockSize * kBlockSize;
  while (size > 0) {
    const std::size_t n = std::min(size, kChunk);
    int out = 0;
    if (EVP_CipherUpdate(ctx, p, &out, p, int(n)) != 1 || std::size_t(out) != n)
      return false;
    p += n;
    size -= n;
  }
  return true;
}

} // namespace Kelvo
