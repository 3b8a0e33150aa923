#pragma once
#include <filesystem>
#include <string>

// The check that a program fetched from the repository was signed by the maker before it is
// put in place (the watchdog's swap of the updater).
//
// The repository keeps beside each signed file a detached signature of its bytes, the file's
// name + ".sig". The public key is a PEM file (setting "UpdaterPublicKey"). Two kinds of key
// are accepted:
//   - RSA of at least 2048 bits, PKCS#1 v1.5 signatures over SHA-256. The maker signs with
//       openssl dgst -sha256 -sign maker-rsa.pem
//           -out TorvaneContabilUpdate.exe.sig TorvaneContabilUpdate.exe
//   - Ed25519 (which hashes with SHA-512 inside the scheme). The maker signs with
//       openssl pkeyutl -sign -inkey maker-ed25519.pem -rawin
//           -in TorvaneContabilUpdate.exe -out TorvaneContabilUpdate.exe.sig
// (each command on one line) and publishes the public half with
//       openssl pkey -in maker-key.pem -pubout -out updater-public.pem
// A signature can be checked by hand with "openssl dgst -sha256 -verify updater-public.pem
// -signature F.sig F" (RSA) or "openssl pkeyutl -verify -pubin -inkey updater-public.pem
// -rawin -in F -sigfile F.sig" (Ed25519).
class TUpdaterSignature {
public:
    struct TResult {
        bool Valid = false;
        // Why the file was refused, in pt-BR; empty when valid.
        std::string Reason;
    };

    // Whether ASignatureFile holds a valid signature of AFile's bytes under the public key in
    // APublicKeyFile. Never throws: every failure is a refusal with its reason.
    static TResult Verify(const std::filesystem::path& AFile,
                          const std::filesystem::path& ASignatureFile,
                          const std::filesystem::path& APublicKeyFile);

    // The key file named by the setting: empty when none is configured, a relative path taken
    // from the program's folder.
    static std::filesystem::path PublicKeyFile(const std::string& ASetting);
};
