#include "reports/legal/TrialBalance.hpp"

#include <string>
#include <utility>
#include <vector>

#include "framework/Ascii.hpp"
#include "framework/DateTime.hpp"
#include "framework/Json.hpp"
#include "reports/engine/LibFunctionsContabil.hpp"

namespace TrialBalanceDetail {

using namespace legal_family;

// The trial balance by audit-court account: the movement of the period per account, and every
// account of the exercise's chart above the moved ones with the sums of those under it (a
// synthetic account), one row per account. Title, synthetic or analytic type (TIPO), book
// (TIPO_CONTA) and level come from the audit court's chart when it holds the account, else from
// the exercise's chart of the installation's state version. Beside the balances by nature
// (SALDOANTERIOR, SALDOATUAL), each balance on its side by the sign of debits less credits:
// ANTERIOR_DEVEDOR or ANTERIOR_CREDOR, ATUAL_DEVEDOR or ATUAL_CREDOR. PROPRIA is 1 on the rows
// of the accounts moved, the rows a total adds.
std::shared_ptr<IDataSet> BalanceteVerificacao(TPrint& P) {
    const TFilterReport& f = P.Filter();
    const int exercicio = P.Values.Exercicio;
    std::string source;
    std::vector<std::pair<std::string, TFieldValue>> values;
    if (exercicio < 2014) {
        source = "SP_MOVIMENTO_CONTABIL(:MES, :EXE_ANO, :TIPO, :ENTIDADES)";
        values = {{"MES", f.mes1},
                  {"EXE_ANO", exercicio},
                  {"TIPO", f.tipo_balancete},
                  {"ENTIDADES", P.Lista()}};
    } else {
        source = "NCSP_LIVROS_MCCT(:DATA1, :DATA2, :EXE_ANO, :TIPO, :ENTIDADES, 0)";
        values = {{"DATA1", *TryStrToDate(f.data_inicial)},
                  {"DATA2", *TryStrToDate(f.data_final)},
                  {"EXE_ANO", exercicio},
                  {"TIPO", f.mes1 == 0 ? -1 : f.tipo_balancete},
                  {"ENTIDADES", P.Lista()}};
    }
    values.push_back({"ESTADO", TLibFunctions::getVersaoEstado()});
    const std::string anterior =
        "COALESCE(SUM(M.SALDOANTERIOR_DEBITO), 0) - COALESCE(SUM(M.SALDOANTERIOR_CREDITO), 0)";
    std::string sql =
        // The exercise's chart of one state version: the installation's when the exercise has
        // it, else the first. The version is a value of the statement, worked out once, so that
        // each account above a moved one is one read of the chart's key (exercise, code,
        // version); joined to a derived table of the version instead, every such read sorted
        // the exercise's whole chart (all its versions) again.
        "WITH RECURSIVE"
        " PLANO AS (SELECT C.* FROM PLANO_CONTASPCASP C WHERE C.EXE_ANO = :EXE_ANO"
        " AND C.VERSAO_ESTADO = COALESCE((SELECT FIRST 1 E.VERSAO_ESTADO FROM PLANO_CONTASPCASP E"
        " WHERE E.EXE_ANO = :EXE_ANO AND E.VERSAO_ESTADO = :ESTADO),"
        " (SELECT MIN(V.VERSAO_ESTADO) FROM PLANO_CONTASPCASP V WHERE V.EXE_ANO = :EXE_ANO))),"
        " MOVIMENTO AS (SELECT M.ECTCE_CODIGO, MAX(M.TIPO_SALDO) AS TIPO_SALDO,"
        " MAX(M.NIVEL) AS NIVEL,"
        " COALESCE(SUM(M.DEBITO), 0) AS DEBITO, COALESCE(SUM(M.CREDITO), 0) AS CREDITO, " +
        anterior + " AS ANTERIOR FROM " + source +
        " M WHERE M.ECTCE_CODIGO IS NOT NULL GROUP BY M.ECTCE_CODIGO),"
        // Each account moved, and each account above it in the chart, with the account it sums.
        " ACIMA (CONTA, ORIGEM) AS (SELECT M.ECTCE_CODIGO, M.ECTCE_CODIGO FROM MOVIMENTO M"
        " UNION ALL SELECT C.ECTCE_PAI, A.ORIGEM FROM ACIMA A"
        " JOIN PLANO C ON C.ETCE_CODIGO = A.CONTA"
        " WHERE COALESCE(C.ECTCE_PAI, '') <> '' AND C.ECTCE_PAI <> C.ETCE_CODIGO),"
        " CONTAS AS (SELECT A.CONTA, MAX(IIF(A.CONTA = A.ORIGEM, 1, 0)) AS PROPRIA,"
        " MAX(IIF(A.CONTA = A.ORIGEM, M.TIPO_SALDO, NULL)) AS TIPO_SALDO,"
        " MAX(IIF(A.CONTA = A.ORIGEM, M.NIVEL, NULL)) AS NIVEL, SUM(M.DEBITO) AS DEBITO,"
        " SUM(M.CREDITO) AS CREDITO, SUM(M.ANTERIOR) AS ANTERIOR"
        " FROM ACIMA A JOIN MOVIMENTO M ON M.ECTCE_CODIGO = A.ORIGEM GROUP BY A.CONTA),"
        " LINHAS AS (SELECT X.CONTA AS ECTCE_CODIGO,"
        " COALESCE(X.TIPO_SALDO, C.TIPO_SALDO, IIF(SUBSTRING(X.CONTA FROM 1 FOR 1) IN"
        " ('1', '3', '5', '7'), 'D', 'C')) AS TIPO_SALDO,"
        " COALESCE(P.ESPECIFICACAO, C.ESPECIFICACAO) AS ESPECIFICACAO,"
        " COALESCE(P.TIPO_CONTA, C.TIPO_CONTA) AS TIPO_CONTA,"
        " COALESCE(C.TIPO, IIF(X.PROPRIA = 1, 'A', 'S')) AS TIPO,"
        " COALESCE(C.NIVEL, X.NIVEL) AS NIVEL, X.PROPRIA, X.DEBITO, X.CREDITO, X.ANTERIOR,"
        " X.ANTERIOR + X.DEBITO - X.CREDITO AS ATUAL"
        " FROM CONTAS X LEFT JOIN PLANO C ON C.ETCE_CODIGO = X.CONTA"
        " LEFT JOIN PLANO_CONTAS_TCEMT P ON P.ETCE_CODIGO_MT = X.CONTA)"
        " SELECT L.ECTCE_CODIGO, L.TIPO_SALDO, L.ESPECIFICACAO, L.TIPO_CONTA, L.TIPO,"
        " CAST(IIF(L.TIPO = 'S', 'Sintética', 'Analítica') AS VARCHAR(10)) AS TIPO_DESCRICAO,"
        " L.NIVEL, L.PROPRIA, L.DEBITO, L.CREDITO,"
        " IIF(L.TIPO_SALDO = 'D', L.ANTERIOR, -L.ANTERIOR) AS SALDOANTERIOR,"
        " IIF(L.TIPO_SALDO = 'D', L.ATUAL, -L.ATUAL) AS SALDOATUAL,"
        " IIF(L.ANTERIOR > 0, L.ANTERIOR, 0) AS ANTERIOR_DEVEDOR,"
        " IIF(L.ANTERIOR < 0, -L.ANTERIOR, 0) AS ANTERIOR_CREDOR,"
        " IIF(L.ATUAL > 0, L.ATUAL, 0) AS ATUAL_DEVEDOR,"
        " IIF(L.ATUAL < 0, -L.ATUAL, 0) AS ATUAL_CREDOR"
        " FROM LINHAS L WHERE 1 = 1";
    if (TAscii::Trim(f.tiposistematce) != "T") {
        sql += " AND L.TIPO_CONTA = :TIPO_CONTA";
        values.push_back({"TIPO_CONTA", TAscii::Trim(f.tiposistematce)});
    }
    if (!TAscii::Trim(f.contatce1).empty()) {
        sql += " AND L.ECTCE_CODIGO BETWEEN :CONTA1 AND :CONTA2";
        values.push_back({"CONTA1", TAscii::Trim(f.contatce1)});
        values.push_back({"CONTA2", TAscii::Trim(f.contatce2)});
    }
    sql += " ORDER BY L.ECTCE_CODIGO";
    auto query = P.Connection().GetDataSet({}, false);
    query->setSQL(sql, false);
    for (const auto& [name, value] : values) query->addParameter(name, value);
    query->open();
    return query;
}

// Whether the request's body names AKey with a value.
bool NoCorpo(TPrint& P, const char* AKey) {
    if (!P.Params().request)
        return false;
    const TJson body = TJson::parse(P.Params().request->body, nullptr, false);
    return body.is_object() && body.contains(AKey) && !body[AKey].is_null();
}

// The trial balance's kind: the opening load is month 1, the budget month 0, the closing
// December. A trial balance of the months is of one month: the request's "mes1" (the competência
// when below 1), else the month of its "dataFinal" when that is a date of the exercise, else the
// competência; its movement runs from that month's first day to its last, what came before it
// is the balance before.
void PreparaBalancete(TPrint& P) {
    TFilterReport& f = P.Filter();
    f.modelo_pcasp = 0;
    const int exercicio = P.Values.Exercicio;
    switch (f.tipo_balancete) {
        case 1:
            f.tipo_balancete = 1;
            f.mes1 = 1;
            break;
        case 2:
            f.tipo_balancete = 0;
            f.mes1 = 0;
            break;
        case 3:
            f.tipo_balancete = 2;
            f.mes1 = 12;
            break;
        default: {
            if (NoCorpo(P, "mes1"))
                break;
            const auto fim = TryStrToDate(TAscii::Trim(f.data_final));
            f.mes1 = fim && fim->Decode().Year == exercicio
                         ? fim->Decode().Month
                         : TLegalDataAccess::CompetenciaDoCabecalho(P.Params(), P.Member.Headers);
            break;
        }
    }
    const int mes = f.mes1 < 1
                        ? TLegalDataAccess::CompetenciaDoCabecalho(P.Params(), P.Member.Headers)
                        : f.mes1;
    f.data_final = UltimoDia(exercicio, mes);
    f.data_inicial = f.tipo_balancete == 0 && f.mes1 != 0 ? "01" + f.data_final.substr(2)
                                                          : "01/01/" + std::to_string(exercicio);
}

}  // namespace TrialBalanceDetail

legal_family::TMember TTrialBalance::Member() {
    using namespace TrialBalanceDetail;
    // Opening load, budget or closing.
    TMember m{TPrintTags{213}};
    m.Prepare = PreparaBalancete;
    TDataSetRow bv{"cdsBV"};
    bv.Builder = BalanceteVerificacao;
    m.DataSets = {bv};
    m.Template = [](TPrint&) { return std::string("Rel_BalanceteVerificacaoMT.fr3"); };
    m.Variables = [](TPrint& P) {
        const TFilterReport& f = P.Filter();
        P.Var("ENCERRAMENTO", "");
        P.Var("M1", f.tipo_balancete == 2 ? "ENCERRAMENTO" : "");
        P.Var("TITULO_REL", f.tipo_balancete == 1 ? "Carga Inicial em "
                            : f.mes1 == 0         ? "Orçamento em "
                                                  : "");
        P.Var("MODELO_PCASP", std::to_string(f.modelo_pcasp));
    };
    return m;
}
