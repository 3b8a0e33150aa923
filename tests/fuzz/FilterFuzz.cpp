// Filters from arbitrary query strings: each line "key=value" is one query parameter. Every
// outcome must be a refusal (std::invalid_argument) or a condition whose outside text stays
// inside literals.
#include <cstddef>
#include <cstdint>
#include <stdexcept>
#include <string>

#include "framework/Filters.hpp"
#include "FuzzModels.hpp"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* AData, size_t ASize) {
    const std::string input(reinterpret_cast<const char*>(AData), ASize);
    TQueryDict query;
    size_t start = 0;
    while (start <= input.size()) {
        size_t end = input.find('\n', start);
        if (end == std::string::npos)
            end = input.size();
        const std::string line = input.substr(start, end - start);
        const size_t equals = line.find('=');
        if (equals != std::string::npos)
            query.emplace(line.substr(0, equals), line.substr(equals + 1));
        start = end + 1;
    }
    for (int version : {2, 3}) {
        try {
            const std::string where = TLibFunctionsDatabase::getFilter(
                fuzz_support::TFuzzModel::ModelTable(), &query, true, version);
            fuzz_support::CheckStatement(where, input);
        } catch (const std::invalid_argument&) {
        }
        for (bool isDate : {false, true}) {
            try {
                fuzz_support::CheckStatement(
                    TLibFunctionsDatabase::MakeFilter("codigo", input, false, isDate, version),
                    input);
            } catch (const std::invalid_argument&) {
            }
        }
    }
    return 0;
}
