/*
 * Judges bank accounts by read-only queries on the caller's connection and answers with a refusal
 * text for the user, where an empty string means no objection. Within a rule the checks run from
 * the general to the specific and the first refusal ends it, so later checks may rely on the
 * earlier ones having passed. The helpers at the top turn nulls and missing rows into empty
 * values, which lets the rules compare plain strings.
 */
#include "domain/treasury/BankAccountRules.hpp"

#include "domain/registers/PcaspAccountCheck.hpp"
#include "framework/Ascii.hpp"
#include "framework/ClientData.hpp"
#include "framework/Connection.hpp"

namespace BankAccountRulesDetail {

// Null and blank both become an empty string, so callers need no null test of their own.
std::string Text(const TFieldValue& AValue) {
    return AValue.IsNull() ? std::string() : TAscii::Trim(AValue.AsString());
}

// The title is put in upper case first, so "Bancos - Rpps" matches too.
bool NamesRpps(const std::string& ATitle) {
    return TAscii::Upper(ATitle).find("RPPS") != std::string::npos;
}

// The entity's type abbreviation ("RPPS" for the own pension regime).
std::string EntityKind(IConnection& AConnection, int AEntity) {
    // The result is empty when the entity or its unit type is not found. PcaspRefusal then treats
    // the entity as not being of the RPPS type and refuses it a pension account.
    auto kind = AConnection.GetDataSet(
        "SELECT T.ABREVIACAO FROM CON_ENTIDADE E JOIN TI_TIPO_UNIDADE_ORCAMENTARIA T"
        " ON E.TIPO_UNIDADEG = T.CODIGO WHERE E.ENT_CODIGO = :ENT",
        false);
    kind->addParameter("ENT", AEntity).open();
    TClientDataSet& row = kind->DataSet();
    if (row.IsEmpty())
        return {};
    row.First();
    return Text(row.ValueByName("ABREVIACAO"));
}

// Whether the exercise has a chart to judge an account by (an exercise never opened has none).
bool HasChart(IConnection& AConnection, int AExercicio) {
    // Rows under 9999 count as well, so an exercise without rows of its own still has a chart when
    // those exist.
    auto chart = AConnection.GetDataSet(
        "SELECT FIRST 1 1 AS N FROM PLANO_CONTASPCASP P WHERE P.EXE_ANO IN (:EXE, 9999)", false);
    chart->addParameter("EXE", AExercicio).open();
    return !chart->DataSet().IsEmpty();
}

}  // namespace BankAccountRulesDetail

std::string TBankAccountRules::PcaspRefusal(IConnection& AConnection, const std::string& APcasp,
                                            int AExercicio, int AEntity) {
    using namespace BankAccountRulesDetail;
    const std::string code = TPcaspAccountCheck::ChartCode(APcasp);
    if (code.empty())
        return {};
    const std::string named = "A conta contábil " + TAscii::Trim(APcasp);
    // The exercise's chart of the installation's state first (the early state charts are kept
    // under 9999), as the journal check reads it.
    auto account = AConnection.GetDataSet(
        "SELECT FIRST 1 P.TIPO, P.ESPECIFICACAO, P.PCASP_RPPS,"
        " (SELECT FIRST 1 G.ESPECIFICACAO FROM PLANO_CONTASPCASP G WHERE G.EXE_ANO = P.EXE_ANO"
        "   AND G.VERSAO_ESTADO = P.VERSAO_ESTADO AND G.ETCE_CODIGO = P.ECTCE_PAI) AS GRUPO"
        " FROM PLANO_CONTASPCASP P WHERE P.ETCE_CODIGO = :CODIGO AND P.EXE_ANO IN (:EXE, 9999)"
        " ORDER BY IIF(P.EXE_ANO = :EXE, 0, 1), IIF(P.VERSAO_ESTADO = :VERSAO, 0, 1),"
        " P.VERSAO_ESTADO",
        false);
    // The state only ranks the candidates and does not filter them, and the exercise ranks above
    // it. For exercise 2024 and state "MT", a 2024 row of another state is taken before a 9999 row
    // of "MT".
    account->addParameter("CODIGO", code)
        .addParameter("EXE", AExercicio)
        .addParameter("VERSAO", TLibFunctions::getVersaoEstado())
        .open();
    TClientDataSet& row = account->DataSet();
    // The chart is looked for only after the code was not found, so an account that exists costs
    // no extra query.
    if (row.IsEmpty() && !HasChart(AConnection, AExercicio))
        return {};
    if (row.IsEmpty())
        return named + " não existe no PCASP do exercício " + std::to_string(AExercicio) +
               ": informe uma conta analítica de bancos (1.1.1).";
    row.First();
    const std::string title = Text(row.ValueByName("ESPECIFICACAO"));
    const std::string described = named + " (" + title + ")";
    // Compares the first three digits: a code starting 1111 passes, one starting 1121 is refused,
    // and so is a code shorter than three digits.
    if (code.compare(0, 3, "111") != 0)
        return described +
               " não é uma conta de caixa e equivalentes de caixa (1.1.1): a conta bancária "
               "deve ter uma conta analítica de bancos.";
    if (Text(row.ValueByName("TIPO")) != "A")
        return described + " é sintética: informe uma conta analítica do PCASP.";
    // One of three signs is enough: the chart's own mark, the account's title or its parent's
    // title. GRUPO is null when no parent row exists, and Text makes that an empty title that
    // names nothing.
    const bool rpps = Text(row.ValueByName("PCASP_RPPS")) == "S" || NamesRpps(title) ||
                      NamesRpps(Text(row.ValueByName("GRUPO")));
    // The entity's type is queried only for a pension account, because the left side is tested
    // first.
    if (rpps && EntityKind(AConnection, AEntity) != "RPPS")
        return described +
               " é do regime próprio de previdência (RPPS): só uma entidade RPPS a usa.";
    return {};
}

std::string TBankAccountRules::WithoutPcasp(IConnection& AConnection, int ACocCodigo, int AEntity,
                                            int AExercicio) {
    using namespace BankAccountRulesDetail;
    // The adjustment of the entity and exercise wins over the account's own code. NULLIF turns a
    // blank adjustment into null, so COALESCE moves on to the account's code: adjustment "  " with
    // own code "111" yields "111".
    auto account = AConnection.GetDataSet(
        "SELECT C.COC_DESCRICAO, COALESCE((SELECT FIRST 1 NULLIF(TRIM(A.PCASP_CODIGO), '')"
        "   FROM CON_CONTA_CORRENTE_AJUSTES A WHERE A.COC_CODIGO = C.COC_CODIGO"
        "   AND A.ENT_CODIGO = :ENT AND A.EXE_ANO = :EXE), NULLIF(TRIM(C.PCASP_CODIGO), ''))"
        " AS PCASP FROM CON_CONTA_CORRENTE C WHERE C.COC_CODIGO = :COC",
        false);
    account->addParameter("COC", ACocCodigo)
        .addParameter("ENT", AEntity)
        .addParameter("EXE", AExercicio)
        .open();
    TClientDataSet& row = account->DataSet();
    // Nothing is refused for an unknown account here; NotOfEntity is the rule that does so.
    if (row.IsEmpty())
        return {};
    row.First();
    if (!Text(row.ValueByName("PCASP")).empty())
        return {};
    return "A conta bancária " + std::to_string(ACocCodigo) + " (" +
           Text(row.ValueByName("COC_DESCRICAO")) +
           ") não tem conta contábil do PCASP: informe-a no cadastro da conta bancária.";
}

std::string TBankAccountRules::NotOfEntity(IConnection& AConnection, int ACocCodigo, int AEntity) {
    using namespace BankAccountRulesDetail;
    auto account = AConnection.GetDataSet(
        "SELECT C.ENT_CODIGO, C.COC_DESCRICAO FROM CON_CONTA_CORRENTE C WHERE C.COC_CODIGO = :COC",
        false);
    account->addParameter("COC", ACocCodigo).open();
    TClientDataSet& row = account->DataSet();
    const std::string code = std::to_string(ACocCodigo);
    const std::string entity = std::to_string(AEntity);
    // This test comes before the exception for account 0 below, so code 0 must also be stored to
    // pass.
    if (row.IsEmpty())
        return "A conta bancária " + code + " não está cadastrada: a entidade " + entity +
               " não tem essa conta.";
    row.First();
    const TFieldValue owner = row.ValueByName("ENT_CODIGO");
    // The null test stands before AsInteger, so an account without an owner is accepted without
    // its entity being read as a number.
    if (ACocCodigo == 0 || owner.IsNull() || owner.AsInteger() == AEntity)
        return {};
    return "A conta bancária " + code + " (" + Text(row.ValueByName("COC_DESCRICAO")) +
           ") não pertence à entidade " + entity + ".";
}
