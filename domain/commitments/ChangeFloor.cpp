#include "domain/commitments/ChangeFloor.hpp"

#include <cmath>
#include <cstdlib>
#include <initializer_list>
#include <utility>

#include "framework/FirebirdLiterals.hpp"

namespace TChangeFloor {

namespace {

// The sum ASql gives in its column TOTAL, in cents (0 without rows).
long long CentsOf(IConnection& AConnection, const std::string& ASql,
                  std::initializer_list<std::pair<const char*, TFieldValue>> AValues) {
    auto rows = AConnection.GetDataSet(ASql, false);
    for (const auto& [name, value] : AValues) rows->addParameter(name, value);
    rows->open();
    TClientDataSet& data = rows->DataSet();
    if (data.IsEmpty())
        return 0;
    data.First();
    const TFieldValue total = data.ValueByName("TOTAL");
    return total.IsNull() ? 0 : std::llround(total.AsFloat() * 100);
}

// The rows of a document of the year by its commitment's number, exercise and entity.
const char* const kOfCommitment =
    " WHERE EMP_N_EMPENHO = :EMP AND EXE_ANO = :EXE AND ENT_CODIGO = :ENT";
// The same rows of one liquidation.
const char* const kOfLiquidation =
    " WHERE EMP_N_EMPENHO = :EMP AND LIQ_NUMERO = :LIQ AND EXE_ANO = :EXE AND ENT_CODIGO = :ENT";

// Cents as pt-BR writes money: "1.234,56".
std::string Money(long long ACents) {
    const long long magnitude = std::llabs(ACents);
    const std::string whole = std::to_string(magnitude / 100);
    std::string text;
    for (size_t i = 0; i < whole.size(); ++i) {
        if (i > 0 && (whole.size() - i) % 3 == 0)
            text += '.';
        text += whole[i];
    }
    const long long cents = magnitude % 100;
    return (ACents < 0 ? "-" : "") + text + (cents < 10 ? ",0" : ",") + std::to_string(cents);
}

}  // namespace

std::vector<TTaken> OfCommitment(IConnection& AConnection, int ANumber, int AYear, int AEntity) {
    const std::string where = kOfCommitment;
    const auto sum = [&](const std::string& ASelect) {
        return CentsOf(AConnection, ASelect + where,
                       {{"EMP", ANumber}, {"EXE", AYear}, {"ENT", AEntity}});
    };
    return {{"liquidado", sum("SELECT SUM(LIQ_VALOR) AS TOTAL FROM CON_LIQUIDACAO") -
                              sum("SELECT SUM(LANU_VALOR) AS TOTAL FROM CON_LIQUIDACAO_ANULACAO")},
            {"anulado", sum("SELECT SUM(ANU_VALOR) AS TOTAL FROM CON_EMPENHO_ANULACAO")}};
}

std::vector<TTaken> OfLiquidation(IConnection& AConnection, int ACommitment, int ANumber,
                                  int AYear, int AEntity) {
    const std::string where = kOfLiquidation;
    const auto sum = [&](const std::string& ASelect) {
        return CentsOf(AConnection, ASelect + where,
                       {{"EMP", ACommitment}, {"LIQ", ANumber}, {"EXE", AYear}, {"ENT", AEntity}});
    };
    return {{"pago", sum("SELECT SUM(PAG_VALOR) AS TOTAL FROM CON_PAGAMENTO") -
                         sum("SELECT SUM(PAG_VALOR_ANULADO) AS TOTAL FROM CON_PAGAMENTO_ANUL")},
            {"anulado", sum("SELECT SUM(LANU_VALOR) AS TOTAL FROM CON_LIQUIDACAO_ANULACAO")}};
}

std::vector<TTaken> OfPayment(IConnection& AConnection, int AId) {
    return {{"anulado", CentsOf(AConnection,
                                "SELECT SUM(PAG_VALOR_ANULADO) AS TOTAL FROM CON_PAGAMENTO_ANUL"
                                " WHERE ID_PAGAMENTO = :ID",
                                {{"ID", AId}})}};
}

std::vector<TTaken> OfRevenueEntry(IConnection& AConnection, int ANumber, int AYear, int AEntity) {
    return {{"anulado",
             std::llabs(CentsOf(AConnection,
                                "SELECT SUM(RANU_VALOR) AS TOTAL FROM CON_LANC_RECEITA_ANULACAO"
                                " WHERE REC_NLANC = :NLANC AND EXE_ANO = :EXE AND ENT_CODIGO = :ENT",
                                {{"NLANC", ANumber}, {"EXE", AYear}, {"ENT", AEntity}}))}};
}

std::string Refusal(double AValue, const std::vector<TTaken>& ATaken) {
    long long total = 0;
    std::string what;
    for (const TTaken& taken : ATaken) {
        if (taken.Cents <= 0)
            continue;
        total += taken.Cents;
        what += (what.empty() ? "" : " e ") + taken.What;
    }
    if (total <= 0 || std::llround(std::fabs(TLibFunctions::TotalSemArredondar(AValue, 2)) * 100) >= total)
        return {};
    return "O valor não pode ser menor que o já " + what + " (" + Money(total) + ").";
}

}  // namespace TChangeFloor
