#include "reports/execution/RestosRules.hpp"

#include <algorithm>
#include <cstdio>

#include "framework/DateTime.hpp"

namespace TRestosRules {

using TExecFrame::TStatement;

std::string UltimoDia(int AMes, int AAno) {
    if (AMes == 12)
        return "31/12/" + std::to_string(AAno);
    char first[32];
    std::snprintf(first, sizeof first, "01/%02d/%d", AMes + 1, AAno);
    // Refused as the date it cannot be.
    const TDateTime next = TExecFrame::Data(AMes >= 1 && AMes <= 12 ? first
                                                                     : std::to_string(AMes) + "/" +
                                                                           std::to_string(AAno));
    return FormatDateTime("dd/mm/yyyy", TDateTime{next.Value - 1});
}

bool Inscritos(int ATag) {
    return ATag == 165 || ATag == 166 || ATag == 167 || ATag == 171 || ATag == 172;
}

TAnos Anos(int ATag, int AExercicio) {
    return Inscritos(ATag) ? TAnos{AExercicio, AExercicio} : TAnos{1900, AExercicio};
}

TFontesFundeb FontesFundeb(int AExercicio, const std::string& AVersao) {
    // The fund's own share and the Union's VAAF and VAAT complements (the VAAR complement, 543,
    // is outside the 70 % rule).
    if (AExercicio > 2022)
        return {true, {"540", "541", "542"}, {"540", "541", "542"}};
    if (AVersao == "MS")
        return {false, {"118", "218"}, {"119", "219"}};
    return {false, {"103"}, {"104"}};
}

namespace {

TStatement Lista(const std::vector<std::string>& AFontes) {
    TStatement s("(");
    for (size_t i = 0; i < AFontes.size(); ++i) s.Add(i ? ", " : "").Value(AFontes[i]);
    return s.Add(")");
}

}  // namespace

TStatement ExclusaoEducacao(int AExercicio, const std::string& AVersao) {
    const TFontesFundeb fontes = FontesFundeb(AExercicio, AVersao);
    std::vector<std::string> todas = fontes.Setenta;
    for (const std::string& fonte : fontes.Trinta)
        if (std::find(todas.begin(), todas.end(), fonte) == todas.end())
            todas.push_back(fonte);
    TStatement s(" AND (FONTE_RECURSOS IS NULL OR FONTE_RECURSOS NOT IN ");
    return s.Append(Lista(todas)).Add(")");
}

TStatement CondicaoFundeb(TParcela AParcela, const std::string& AColuna, int AExercicio,
                          const std::string& AVersao) {
    const TFontesFundeb fontes = FontesFundeb(AExercicio, AVersao);
    TStatement s(" AND FONTE_RECURSOS IN ");
    s.Append(Lista(AParcela == TParcela::Setenta ? fontes.Setenta : fontes.Trinta));
    if (fontes.PorDesdobramento)
        s.Add(" AND CAST(").Add(AColuna).Add(" AS INTEGER)")
            .Add(AParcela == TParcela::Setenta ? " = " : " <> ")
            .Value(kDesdobramentoSetenta);
    return s;
}

std::optional<TMascara> Mascara(const std::string& AMascara, int AInicio, int ADepoisDoX) {
    if (AMascara.empty())
        return std::nullopt;
    TMascara m{AInicio, {}};
    const size_t x = AMascara.find_last_of("Xx");
    if (x != std::string::npos)
        m.Inicio = static_cast<int>(x) + ADepoisDoX;
    for (const char c : AMascara)
        if (c != 'X' && c != 'x')
            m.Digitos += c;
    if (m.Digitos.empty())
        return std::nullopt;
    return m;
}

std::optional<TMascara> MascaraFonte(const std::string& AMascara, int AExercicio) {
    return Mascara(AMascara, AExercicio >= 2023 ? 1 : 2, 2);
}

std::optional<TMascara> MascaraDesdobramento(const std::string& AMascara, int AExercicio) {
    return Mascara(AMascara, AExercicio >= 2023 ? 6 : 5, 7);
}

}  // namespace TRestosRules
