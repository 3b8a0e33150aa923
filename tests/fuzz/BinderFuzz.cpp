// Bodies of arbitrary bytes bound to a model and saved: every outcome must be no model, a
// refusal (std::invalid_argument) or statements whose outside text stays inside literals.
#include <cstddef>
#include <cstdint>
#include <stdexcept>
#include <string>

#include "framework/LibRtti.hpp"
#include "FuzzModels.hpp"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* AData, size_t ASize) {
    const std::string input(reinterpret_cast<const char*>(AData), ASize);
    try {
        auto model = JsonStringToModel<fuzz_support::TFuzzModel>(input);
        if (!model)
            return 0;
        (void)TLibRtti::ValidateRequired(*model);
        (void)model->Marshal().dump(-1, ' ', false, TJson::error_handler_t::replace);
        fuzz_support::CheckStatement(model->getDDLSave(), input);
    } catch (const std::invalid_argument&) {
    }
    return 0;
}
