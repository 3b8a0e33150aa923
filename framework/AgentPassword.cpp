#include "framework/AgentPassword.hpp"

#include <cstdio>
#include <stdexcept>
#include <vector>

#include "framework/Ascii.hpp"
#include "framework/Digests.hpp"
#include "framework/StrictNumber.hpp"
#include "framework/SystemConfig.hpp"

namespace AgentPasswordDetail {

std::string Hex(int value, int digits) {
    char text[16];
    std::snprintf(text, sizeof text, "%0*X", digits, value);
    return text;
}

std::vector<int> Positions(const std::string& setting) {
    std::vector<int> positions;
    size_t start = 0;
    while (start <= setting.size()) {
        size_t end = setting.find(',', start);
        if (end == std::string::npos) end = setting.size();
        auto value = TStrictNumber::ToInt64(setting.substr(start, end - start));
        if (!value || *value < 1) return {};
        positions.push_back(static_cast<int>(*value));
        start = end + 1;
    }
    return positions;
}

}  // namespace AgentPasswordDetail

namespace TLibFunctions {

std::string HashSenha(const std::string& User, TDateTime Data) {
    using namespace AgentPasswordDetail;
    const std::string fixedText = Settings().AgentHashText();
    const std::vector<int> positions = Positions(Settings().AgentHashPositions());
    if (fixedText.size() != 19 || positions.size() != 6)
        throw std::runtime_error(
            "Senha do agente local não configurada: informe AgentHashText (19 caracteres) e "
            "AgentHashPositions (6 posições) em Vuvivova.ini.");

    std::string hash = Md5("0" + TAscii::Trim(User) + FormatDateTime("yyyymmddhhnnsszzz", Data) +
                           fixedText);
    const auto p = Data.Decode();
    const std::string parts[] = {Hex(p.Month, 2),  Hex(p.Year % 100, 2) + Hex(p.Minute, 2),
                                 Hex(p.Day, 2),    Hex(p.Second, 2),
                                 Hex(p.Hour, 2),   Hex(p.Millisecond, 3)};
    // Each insertion counts its position on the text as the previous one left it.
    for (size_t i = 0; i < 6; ++i) {
        const size_t at = std::min(static_cast<size_t>(positions[i] - 1), hash.size());
        hash.insert(at, parts[i]);
    }
    return hash;
}

}  // namespace TLibFunctions
