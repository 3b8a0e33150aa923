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

std::vector<TTaken> OfRestosCommitment(IConnection& AConnection, int AId) {
    // The rows under the stored commitment's keys.
    const std::string keys =
        " X WHERE EXISTS (SELECT 1 FROM CON_EMPENHO_RESTOS E WHERE E.ID = :ID"
        " AND X.EXE_ANO = E.EXE_ANO AND X.ENT_CODIGO = E.ENT_CODIGO"
        " AND X.EMP_N_EMPENHO = E.EMP_N_EMPENHO AND X.EMP_ANO = E.EMP_ANO)";
    const auto sum = [&](const std::string& ASql) {
        return CentsOf(AConnection, ASql, {{"ID", AId}});
    };
    return {{"liquidado", sum("SELECT SUM(X.LIQ_VALOR) AS TOTAL FROM CON_LIQUIDACAO_RESTOS" + keys) -
                              sum("SELECT SUM(X.LANU_VALOR) AS TOTAL FROM"
                                  " CON_LIQUIDACAO_RESTOS_ANUL" + keys)},
            {"pago", sum("SELECT SUM(COALESCE(X.LIQ_VALOR, 0) - COALESCE(X.LIQ_VALOR_ANULADO, 0))"
                         " AS TOTAL FROM CON_PAGAMENTO_RESTOS_LIQUIDACAO" + keys +
                         " AND NOT EXISTS (SELECT 1 FROM CON_LIQUIDACAO_RESTOS LR"
                         " WHERE LR.EXE_ANO = X.EXE_ANO AND LR.ENT_CODIGO = X.ENT_CODIGO"
                         " AND LR.EMP_N_EMPENHO = X.EMP_N_EMPENHO AND LR.EMP_ANO = X.EMP_ANO"
                         " AND LR.LIQ_NUMERO = X.LIQ_NUMERO)")},
            {"anulado", sum("SELECT SUM(X.ANU_VALOR) AS TOTAL FROM CON_EMPENHO_RESTOS_ANULACAO X"
                            " WHERE X.ID_EMPENHO = :ID")}};
}

std::vector<TTaken> OfRestosLiquidation(IConnection& AConnection, int AYear, int AEntity,
                                        int ACommitment, int ACommitmentYear, int ANumber) {
    const std::string keys =
        " X WHERE X.EXE_ANO = :EXE AND X.ENT_CODIGO = :ENT AND X.EMP_N_EMPENHO = :EMP"
        " AND X.EMP_ANO = :ANO AND X.LIQ_NUMERO = :LIQ";
    const auto sum = [&](const std::string& ASql) {
        return CentsOf(AConnection, ASql,
                       {{"EXE", AYear},
                        {"ENT", AEntity},
                        {"EMP", ACommitment},
                        {"ANO", ACommitmentYear},
                        {"LIQ", ANumber}});
    };
    return {{"pago", sum("SELECT SUM(COALESCE(X.LIQ_VALOR, 0) - IIF(X.PAG_NUMERO > 0,"
                         " COALESCE(X.LIQ_VALOR_ANULADO, 0), 0)) AS TOTAL"
                         " FROM CON_PAGAMENTO_RESTOS_LIQUIDACAO" + keys)},
            {"anulado", sum("SELECT SUM(X.LANU_VALOR) AS TOTAL FROM CON_LIQUIDACAO_RESTOS_ANUL" +
                            keys + " AND COALESCE(TRIM(X.ANULACAO_AUTOMATICA), '') = ''")}};
}

std::vector<TTaken> OfRestosPayment(IConnection& AConnection, int AId) {
    return {{"anulado", CentsOf(AConnection,
                                "SELECT SUM(VALOR_ANULACAO) AS TOTAL FROM CON_PAGAMENTO_RESTOS"
                                " WHERE ID = :ID AND MES_ANULACAO IS NOT NULL",
                                {{"ID", AId}})}};
}

std::vector<TTaken> OfExtraReceipt(IConnection& AConnection, int ANumber, int AYear, int AEntity) {
    const auto sum = [&](const std::string& ASql) {
        return CentsOf(AConnection, ASql, {{"NLANC", ANumber}, {"EXE", AYear}, {"ENT", AEntity}});
    };
    return {{"pago", sum(
                             "SELECT SUM(COALESCE(V.MOV_VALOR, 0) - COALESCE(V.MOV_VALOR_ANULADO, 0))"
                             " AS TOTAL FROM CON_LANC_MOV_EXTRA_VINC V JOIN CON_LANC_MOV_EXTRA_RECEITA R"
                             " ON R.ID = V.ID_MOVNLANCREC WHERE R.MOV_NLANC = :NLANC"
                             " AND R.EXE_ANO = :EXE AND R.ENT_CODIGO = :ENT")},
            {"anulado", sum(
                                "SELECT SUM(MOV_VALOR_ANULADO) AS TOTAL FROM CON_LANC_MOV_EXTRA_RECEITA"
                                " WHERE MOV_NLANC = :NLANC AND EXE_ANO = :EXE AND ENT_CODIGO = :ENT"
                                " AND DATA_ANULACAO IS NOT NULL")}};
}

std::string Refusal(double AValue, const std::vector<TTaken>& ATaken) {
    long long total = 0;
    std::vector<std::string> kinds;
    for (const TTaken& taken : ATaken) {
        if (taken.Cents <= 0)
            continue;
        total += taken.Cents;
        kinds.push_back(taken.What);
    }
    // "a", "a e b", "a, b e c".
    std::string what;
    for (size_t i = 0; i < kinds.size(); ++i)
        what += (i == 0 ? "" : i + 1 == kinds.size() ? " e " : ", ") + kinds[i];
    if (total <= 0 || std::llround(std::fabs(TLibFunctions::TotalSemArredondar(AValue, 2)) * 100) >= total)
        return {};
    return "O valor não pode ser menor que o já " + what + " (" + Money(total) + ").";
}

}  // namespace TChangeFloor
