#include "server/core/SiaficDateCallback.hpp"

void SiaficDateCallback(THorseRequest&, THorseResponse&, const std::function<void()>& Next) {
    Next();
}
