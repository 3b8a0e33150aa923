#pragma once
#include <memory>
#include <string>

#include "framework/DateTime.hpp"

// The support password of the day comes from the maker's own library, whose algorithm is not
// ours. A provider stands in its place; none is configured by default, and then every check
// that needs the password fails closed.
class IDailyPasswordProvider {
public:
    virtual ~IDailyPasswordProvider() = default;
    // The password of the day given as "dd/mm/yyyy"; empty when the library gives none.
    virtual std::string Calculate(const std::string& ADate) = 0;
};

// A shared library with the export
//   extern "C" int CalculaSenha(const char* date, char* password, int size);
// (UTF-8 "dd/mm/yyyy" in, the password written into the buffer, its length or -1 out), loaded
// for each call and unloaded after it, as the maker's library is.
class TLibraryDailyPassword : public IDailyPasswordProvider {
public:
    explicit TLibraryDailyPassword(std::string ALibraryPath);
    std::string Calculate(const std::string& ADate) override;

private:
    std::string FLibraryPath;
};

namespace TLibFunctions {

// The library configured by "DailyPasswordLibrary" in "Vuvivova.ini", or the provider a test
// set; nullptr when there is none.
std::shared_ptr<IDailyPasswordProvider> DailyPasswordProvider();
void SetDailyPasswordProvider(std::shared_ptr<IDailyPasswordProvider> AProvider);

// The support password of the given day. Fails with "A Pelvo.dll não foi encontrada." when no
// library is configured or it cannot be loaded.
std::string Calcula_Senha(TDateTime Dt_atual);

}  // namespace TLibFunctions

extern const char* const DailyPasswordLibraryMissing;
