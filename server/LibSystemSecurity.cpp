#include "server/LibSystemSecurity.hpp"

#include <stdexcept>

// The scrambler arrives in a later version. Until then both directions refuse, and the
// request context leaves user and key empty instead of guessing.
static const char* const kBase31Indisponivel =
    "Codificação Base31 do token ainda não disponível nesta versão.";

std::string TLibSystemSecurity::EncodeBase31(const std::string& AValue) {
    throw std::logic_error(kBase31Indisponivel);
}

std::string TLibSystemSecurity::DecodeBase31(const std::string& AValue) {
    throw std::logic_error(kBase31Indisponivel);
}
