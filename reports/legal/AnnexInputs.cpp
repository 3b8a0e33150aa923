#include "reports/legal/AnnexInputs.hpp"

#include <cmath>

#include "framework/Ascii.hpp"
#include "framework/DateTime.hpp"
#include "framework/FirebirdLiterals.hpp"
#include "framework/Numbering.hpp"

namespace TAnnexInputs {

TScope ScopeOf(THorseRequest& Req) {
    const TKvDadosCompetencia dados = ContextOf(Req);
    return {dados.exercicio, dados.entidade};
}

void HoldSaves(IConnection& AConnection, const std::string& AKey) {
    TNumbering::HoldNumbering(AConnection, AKey);
}

TLibFunctionsDatabase::TBoundValues ScopeValues(const TScope& AScope) {
    TLibFunctionsDatabase::TBoundValues values;
    values.Set("EXERCICIO", AScope.Exercicio);
    values.Set("ENTIDADE", AScope.Entidade);
    values.Set("EXERCICIO2", AScope.Exercicio);
    values.Set("ENTIDADE2", AScope.Entidade);
    return values;
}

TFieldValue TextOrNull(const std::string& AValue) {
    const std::string trimmed = TAscii::Trim(AValue);
    return trimmed.empty() ? TFieldValue() : TFieldValue(trimmed);
}

TFieldValue DateOrNull(const std::string& AValue) {
    const std::string trimmed = TAscii::Trim(AValue);
    if (trimmed.empty())
        return TFieldValue();
    return TFieldValue(StrToDateOnly(trimmed));
}

long long StoredCents(double AValue) {
    return std::llround(TLibFunctions::Arredondar(AValue) * 100);
}

bool SameCents(double ALeft, double ARight) {
    return TLibFunctions::TotalSemArredondar(ALeft, 2) == TLibFunctions::TotalSemArredondar(ARight, 2);
}

}  // namespace TAnnexInputs
