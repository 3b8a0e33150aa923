#include "framework/Json.hpp"

#include <stdexcept>
#include <string>

namespace TJsonText {

bool DepthWithin(std::string_view AText, size_t AMaxDepth) {
    size_t depth = 0;
    bool inString = false;
    for (size_t i = 0; i < AText.size(); ++i) {
        const char c = AText[i];
        if (inString) {
            if (c == '\\')
                ++i;  // the escaped character cannot close the string
            else if (c == '"')
                inString = false;
            continue;
        }
        switch (c) {
            case '"':
                inString = true;
                break;
            case '[':
            case '{':
                if (++depth > AMaxDepth)
                    return false;
                break;
            case ']':
            case '}':
                if (depth > 0)
                    --depth;
                break;
            default:
                break;
        }
    }
    return true;
}

TJson Parse(std::string_view AText) {
    if (!DepthWithin(AText))
        return TJson(TJson::value_t::discarded);
    return TJson::parse(AText, nullptr, false);
}

TJson ParseStrict(std::string_view AText) {
    if (!DepthWithin(AText))
        throw std::invalid_argument("O JSON tem mais de " + std::to_string(kMaxDepth) +
                                    " níveis de aninhamento.");
    return TJson::parse(AText);
}

}  // namespace TJsonText
