#include "framework/DailyPassword.hpp"

#include <dlfcn.h>

#include <mutex>
#include <stdexcept>
#include <vector>

#include "framework/SystemConfig.hpp"

const char* const DailyPasswordLibraryMissing = "A Pelvo.dll não foi encontrada.";

namespace DailyPasswordDetail {

std::mutex Lock;
std::shared_ptr<IDailyPasswordProvider> TestProvider;

using TCalculaSenha = int (*)(const char*, char*, int);

}  // namespace DailyPasswordDetail

TLibraryDailyPassword::TLibraryDailyPassword(std::string ALibraryPath)
    : FLibraryPath(std::move(ALibraryPath)) {}

std::string TLibraryDailyPassword::Calculate(const std::string& ADate) {
    void* library = dlopen(FLibraryPath.c_str(), RTLD_NOW | RTLD_LOCAL);
    if (library == nullptr) throw std::runtime_error(DailyPasswordLibraryMissing);
    std::string password;
    auto calculate =
        reinterpret_cast<DailyPasswordDetail::TCalculaSenha>(dlsym(library, "CalculaSenha"));
    if (calculate != nullptr) {
        std::vector<char> buffer(256, '\0');
        const int length = calculate(ADate.c_str(), buffer.data(), static_cast<int>(buffer.size()));
        if (length > 0 && length < static_cast<int>(buffer.size()))
            password.assign(buffer.data(), static_cast<size_t>(length));
    }
    dlclose(library);
    return password;
}

namespace TLibFunctions {

std::shared_ptr<IDailyPasswordProvider> DailyPasswordProvider() {
    std::lock_guard guard(DailyPasswordDetail::Lock);
    if (DailyPasswordDetail::TestProvider) return DailyPasswordDetail::TestProvider;
    const std::string library = Settings().DailyPasswordLibrary();
    if (library.empty()) return nullptr;
    return std::make_shared<TLibraryDailyPassword>(library);
}

void SetDailyPasswordProvider(std::shared_ptr<IDailyPasswordProvider> AProvider) {
    std::lock_guard guard(DailyPasswordDetail::Lock);
    DailyPasswordDetail::TestProvider = std::move(AProvider);
}

std::string Calcula_Senha(TDateTime Dt_atual) {
    auto provider = DailyPasswordProvider();
    if (!provider) throw std::runtime_error(DailyPasswordLibraryMissing);
    return provider->Calculate(FormatDateTime("dd/mm/yyyy", Dt_atual));
}

}  // namespace TLibFunctions
