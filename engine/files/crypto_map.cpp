/*
 * Turns a ValueMap into one encrypted, authenticated byte string and back, and answers keyed
 * lookups in the map. Saving goes from the map to JSON text to encrypt, which puts header and
 * nonce before the ciphertext and the tag after it; loading undoes these steps in reverse. A
 * failed step travels up as nullopt or false. Both directions share the size constants, header()
 * and derive_key(), so changing what these give makes existing files unreadable.
 */
#include "engine/files/crypto_map.h"

#include <openssl/evp.h>
#include <openssl/rand.h>

#include <array>
#include <cmath>
#include <memory>
#include <nlohmann/json.hpp>
#include <optional>
#include <system_error>

#include "engine/files/atomic_file.h"

#ifndef COLONY_DAYFILE_KEY
#error "COLONY_DAYFILE_KEY must be set by the build"
#endif
static_assert(sizeof(COLONY_DAYFILE_KEY) > 1, "COLONY_DAYFILE_KEY must not be empty");

namespace eng {
namespace {

constexpr std::string_view kMagic = "CLNYMAP";
constexpr unsigned char kVersion = 1;
constexpr size_t kHeaderSize = kMagic.size() + 1;
// GCM's default nonce length in OpenSSL, so neither direction sets one; another size would need an
// EVP_CTRL_GCM_SET_IVLEN call.
constexpr size_t kNonceSize = 12;
constexpr size_t kTagSize = 16;

using Key = std::array<unsigned char, 32>;
using CipherCtx = std::unique_ptr<EVP_CIPHER_CTX, decltype(&EVP_CIPHER_CTX_free)>;

const unsigned char* bytes_of(std::string_view s) {
  return reinterpret_cast<const unsigned char*>(s.data());
}

// Hashes the build setting, whatever its length, to the 32 bytes AES-256 takes. The result is the
// same at each call, so encrypt and decrypt can each derive it.
std::optional<Key> derive_key() {
  static constexpr std::string_view secret = COLONY_DAYFILE_KEY;
  Key key{};
  unsigned int len = 0;
  if (EVP_Digest(secret.data(), secret.size(), key.data(), &len, EVP_sha256(), nullptr) != 1 ||
      len != key.size()) {
    return std::nullopt;
  }
  return key;
}

std::string header() {
  std::string h(kMagic);
  h += static_cast<char>(kVersion);
  return h;
}

std::optional<std::string> encrypt(std::string_view plain) {
  auto key = derive_key();
  if (!key) return std::nullopt;
  std::string out = header();
  std::array<unsigned char, kNonceSize> nonce{};
  // The key is the same for every map, and GCM must not see one nonce twice under one key, so each
  // call draws a fresh one and gives up when no random bytes can be had.
  if (RAND_bytes(nonce.data(), nonce.size()) != 1) return std::nullopt;
  out.append(reinterpret_cast<const char*>(nonce.data()), nonce.size());

  CipherCtx ctx(EVP_CIPHER_CTX_new(), &EVP_CIPHER_CTX_free);
  int len = 0;
  std::string cipher(plain.size(), '\0');
  std::array<unsigned char, kTagSize> tag{};
  // Points into `out`, so `out` must not grow until the calls below have read it.
  std::string_view aad(out.data(), kHeaderSize);
  // GCM fixes the order: key and nonce, then the header as authenticated data (null output), then
  // the text, and the tag after Final. GCM adds no padding, so the ciphertext is as long as the
  // text and Final writes nothing.
  if (!ctx ||
      EVP_EncryptInit_ex(ctx.get(), EVP_aes_256_gcm(), nullptr, key->data(), nonce.data()) != 1 ||
      EVP_EncryptUpdate(ctx.get(), nullptr, &len, bytes_of(aad), static_cast<int>(aad.size())) !=
          1 ||
      EVP_EncryptUpdate(ctx.get(), reinterpret_cast<unsigned char*>(cipher.data()), &len,
                        bytes_of(plain), static_cast<int>(plain.size())) != 1 ||
      EVP_EncryptFinal_ex(ctx.get(), nullptr, &len) != 1 ||
      EVP_CIPHER_CTX_ctrl(ctx.get(), EVP_CTRL_GCM_GET_TAG, kTagSize, tag.data()) != 1) {
    return std::nullopt;
  }
  out += cipher;
  out.append(reinterpret_cast<const char*>(tag.data()), tag.size());
  return out;
}

std::optional<std::string> decrypt(std::string_view file) {
  // At least 8 + 12 + 16 = 36 bytes. The cuts below rely on it: with fewer, body.size() - kTagSize
  // could wrap round.
  if (file.size() < kHeaderSize + kNonceSize + kTagSize) return std::nullopt;
  if (file.substr(0, kHeaderSize) != header()) return std::nullopt;
  auto key = derive_key();
  if (!key) return std::nullopt;
  std::string_view aad = file.substr(0, kHeaderSize);
  std::string_view nonce = file.substr(kHeaderSize, kNonceSize);
  std::string_view body = file.substr(kHeaderSize + kNonceSize);
  std::string_view cipher = body.substr(0, body.size() - kTagSize);
  std::array<unsigned char, kTagSize> tag{};
  std::copy(body.end() - kTagSize, body.end(), tag.begin());

  CipherCtx ctx(EVP_CIPHER_CTX_new(), &EVP_CIPHER_CTX_free);
  int len = 0;
  std::string plain(cipher.size(), '\0');
  // The tag must be set before Final, which does the comparison. Until Final succeeds `plain`
  // holds unchecked bytes, so a failure returns none of them.
  if (!ctx ||
      EVP_DecryptInit_ex(ctx.get(), EVP_aes_256_gcm(), nullptr, key->data(), bytes_of(nonce)) !=
          1 ||
      EVP_DecryptUpdate(ctx.get(), nullptr, &len, bytes_of(aad), static_cast<int>(aad.size())) !=
          1 ||
      EVP_DecryptUpdate(ctx.get(), reinterpret_cast<unsigned char*>(plain.data()), &len,
                        bytes_of(cipher), static_cast<int>(cipher.size())) != 1 ||
      EVP_CIPHER_CTX_ctrl(ctx.get(), EVP_CTRL_GCM_SET_TAG, kTagSize, tag.data()) != 1 ||
      EVP_DecryptFinal_ex(ctx.get(), nullptr, &len) != 1) {
    return std::nullopt;  // tag mismatch: damaged, or written with another key
  }
  return plain;
}

std::optional<ValueMap> from_json(std::string_view text) {
  nlohmann::json doc = nlohmann::json::parse(text, nullptr, /*allow_exceptions=*/false);
  if (!doc.is_object()) return std::nullopt;  // also what a parse error gives
  ValueMap map;
  // One value of another kind (null, true, a list, an object) refuses the whole map rather than
  // dropping that key.
  for (const auto& [key, value] : doc.items()) {
    if (value.is_number()) {
      map.set(key, value.get<double>());
    } else if (value.is_string()) {
      map.set(key, value.get_ref<const std::string&>());
    } else {
      return std::nullopt;
    }
  }
  return map;
}

}  // namespace

bool ValueMap::is_number(std::string_view key) const {
  auto it = values_.find(key);
  return it != values_.end() && std::holds_alternative<double>(it->second);
}

double ValueMap::number(std::string_view key, double def) const {
  auto it = values_.find(key);
  if (it == values_.end()) return def;
  const double* v = std::get_if<double>(&it->second);
  return v ? *v : def;
}

std::string ValueMap::text(std::string_view key, std::string_view def) const {
  auto it = values_.find(key);
  if (it == values_.end()) return std::string(def);
  const std::string* v = std::get_if<std::string>(&it->second);
  return v ? *v : std::string(def);
}

void ValueMap::erase(std::string_view key) {
  auto it = values_.find(key);
  if (it != values_.end()) values_.erase(it);
}

bool open_map(std::string_view bytes, ValueMap& out) {
  auto plain = decrypt(bytes);
  if (!plain) return false;
  auto map = from_json(*plain);
  if (!map) return false;
  // Reached after both checks have passed, so a failure leaves the caller's map as it was.
  out = std::move(*map);
  return true;
}

MapLoad load_map(const std::filesystem::path& p, ValueMap& out) {
  const FileRead file = read_file_at_most(p, kLargestMapFile);
  if (file.status == FileRead::Status::kMissing) return MapLoad::kMissing;
  if (!file.ok()) return MapLoad::kUnreadable;
  return open_map(file.bytes, out) ? MapLoad::kOk : MapLoad::kUnreadable;
}

std::optional<std::string> seal_map(const ValueMap& map, std::string* error) {
  // Made an object at once: a default json value is null, so an empty map would be written as
  // null, which from_json refuses.
  nlohmann::json doc = nlohmann::json::object();
  for (const auto& [key, value] : map.values()) {
    if (const double* v = std::get_if<double>(&value)) {
      // The JSON library writes NaN and infinity as null, and from_json would then refuse the
      // whole file.
      if (!std::isfinite(*v)) {
        if (error) *error = "map value \"" + key + "\" is not a finite number";
        return std::nullopt;
      }
      doc[key] = *v;
    } else {
      doc[key] = std::get<std::string>(value);
    }
  }
  std::string plain;
  try {
    plain = doc.dump();
  } catch (const nlohmann::json::exception&) {  // a key or string that is not UTF-8
    if (error) *error = "map holds text that is not UTF-8";
    return std::nullopt;
  }
  auto sealed = encrypt(plain);
  if (!sealed && error) *error = "cannot encrypt the map";
  return sealed;
}

// A map that cannot be sealed stops here, before the file at `p` is touched; `error` comes from
// whichever step failed.
bool save_map(const std::filesystem::path& p, const ValueMap& map, std::string* error) {
  auto sealed = seal_map(map, error);
  return sealed && write_file_atomic(p, *sealed, error);
}

}  // namespace eng
