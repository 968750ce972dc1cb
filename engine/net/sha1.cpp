/*
 * Hashes the input in one OpenSSL EVP call and spells the digest out in hex; if the call fails,
 * the result is an empty string.
 */
#include "engine/net/sha1.h"

#include <openssl/evp.h>

namespace eng {

std::string sha1_hex(std::string_view utf8) {
  unsigned char digest[EVP_MAX_MD_SIZE];
  unsigned int len = 0;
  if (EVP_Digest(utf8.data(), utf8.size(), digest, &len, EVP_sha1(), nullptr) != 1) return {};
  static constexpr char kHex[] = "0123456789abcdef";
  std::string out;
  out.reserve(len * 2);
  for (unsigned int i = 0; i < len; ++i) {
    // High half first: 0xA7 becomes "a7".
    out += kHex[digest[i] >> 4];
    out += kHex[digest[i] & 0xF];
  }
  return out;
}

}  // namespace eng
