/*
 * Turns an enciphered model file into plain bytes held in memory. The file is read whole, then
 * passes through OpenSSL's init, update and final steps, which must run in that order on one
 * context. Trouble with reading is returned as a status, while cipher trouble is thrown.
 */
#include "model_cipher.h"

#include <openssl/evp.h>

#include <climits>
#include <fstream>
#include <memory>
#include <stdexcept>

#include <sys/stat.h>

namespace tintnet {

namespace {
struct ContextFree {
    void operator()(EVP_CIPHER_CTX* c) const { EVP_CIPHER_CTX_free(c); }
};
}  // namespace

DecipherStatus decipherFile(const std::string& path, const KeyMaterial& keys, std::vector<unsigned char>& plain)
{
    // Only a regular file is read: a folder or a device "opens" but has no length.
    struct stat st {};
    if (::stat(path.c_str(), &st) != 0 || !S_ISREG(st.st_mode))
        return DecipherStatus::CannotOpen;
    std::ifstream in(path, std::ios::binary | std::ios::ate);
    if (!in)
        return DecipherStatus::CannotOpen;
    const std::streamoff length = in.tellg();
    if (length < 0 || length != static_cast<std::streamoff>(st.st_size))
        return DecipherStatus::CannotOpen;
    std::vector<unsigned char> cipher(static_cast<size_t>(length));
    in.seekg(0);
    if (length > 0 && !in.read(reinterpret_cast<char*>(cipher.data()), length))
        return DecipherStatus::CannotOpen;
    // EVP_DecryptUpdate takes its length as an int; the margin of 32 matches the spare output
    // bytes below.
    if (cipher.size() > static_cast<size_t>(INT_MAX) - 32)
        throw std::runtime_error("Failed to decrypt data");

    std::unique_ptr<EVP_CIPHER_CTX, ContextFree> ctx(EVP_CIPHER_CTX_new());
    if (!ctx)
        throw std::runtime_error("Failed to create cipher context");
    if (EVP_DecryptInit_ex(ctx.get(), EVP_aes_256_cbc(), nullptr, keys.key.data(), keys.iv.data()) != 1)
        throw std::runtime_error("Failed to initialize decryption");
    // From here on a throw leaves partly deciphered bytes in the caller's vector, which
    // setUpSession wipes in its handler.
    plain.assign(cipher.size() + 32, 0);
    int written = 0;
    if (EVP_DecryptUpdate(ctx.get(), plain.data(), &written, cipher.data(), static_cast<int>(cipher.size())) != 1)
        throw std::runtime_error("Failed to decrypt data");
    int last = 0;
    // The padding is checked here, so an empty file or a length that is no multiple of 16 fails at
    // this step.
    if (EVP_DecryptFinal_ex(ctx.get(), plain.data() + written, &last) != 1)
        throw std::runtime_error("Failed to finalize decryption");
    // For 48 enciphered bytes, update writes 32 and holds back the last block; final adds its 0 to
    // 15 unpadded bytes.
    plain.resize(static_cast<size_t>(written) + static_cast<size_t>(last));
    return DecipherStatus::Ok;
}

}  // namespace tintnet
