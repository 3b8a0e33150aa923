/*
 * Lists accounts of one of three kinds, chosen by the report tag in the request's query. Build
 * joins three SELECTs with UNION ALL and binds the kind as :KIND; each SELECT tests it, so two of
 * them stay empty. State and exercise add further conditions to the text before ReadLookup runs
 * it.
 */
#include "domain/registries/TiClassificacaoExtraDAO.hpp"

#include <stdexcept>

#include "domain/registries/ExtraReportTags.hpp"
#include "framework/DateTime.hpp"

const TModelTable& TTiClassificacaoExtra::ModelTable() {
    using T = TTiClassificacaoExtra;
    static const TModelTable table = MakeModelTable<T>(
        "TTiClassificacaoExtra", std::nullopt, std::nullopt,
        {JsonField(&T::Fpnl_codigo_formatado, "pnl_codigo_formatado", "pnlCodigoFormatado"),
         JsonField(&T::Fpnl_codreduzido, "pnl_codreduzido", "pnlCodreduzido"),
         JsonField(&T::Fpnl_descricao, "pnl_descricao", "pnlDescricao")});
    return table;
}

namespace TiClassificacaoExtraDAODetail {

// The last day of the request's month; the bank accounts do not need it.
TFieldValue MonthEnd(const TLookupContext& AContext, TExtraAccountKind AKind) {
    // An empty value is enough here because the bank branch never reads :MONTH_END; a bank request
    // therefore passes even with an invalid month.
    if (AKind == TExtraAccountKind::Bank)
        return TFieldValue();
    const int year = AContext.Dados.exercicio;
    const int month = AContext.Dados.competencia;
    // Checked before the date is built, so month 0 or 13 ends in this message. Exercise 2024 with
    // month 2 gives 29 February 2024.
    if (month < 1 || month > 12)
        throw std::invalid_argument("A competência informada é inválida: " + std::to_string(month));
    return TFieldValue(TDateTime::Encode(year, month, DaysInMonth(year, month)));
}

// Only the branch of the request's kind yields rows: each compares the kind it serves.
TLookupSql Build(const TLookupContext& C) {
    const TExtraAccountKind kind = TExtraReportTags::Of(TExtraReportTags::FromQuery(C)).AccountKind;
    // The COALESCE matters for the bank branch: NULL NOT IN ('E', 'I') is unknown and would drop
    // every row, while '' passes the test.
    const std::string kindOf = " COALESCE(CAST(:KIND AS DM_VC00001), '') ";

    // This SELECT comes first in the union, so its aliases name the result columns; the other two
    // have to keep the same order of formatted code, number and description.
    std::string interference =
        "SELECT P.PNL_CODIGO_FORMATADO AS PNL_CODIGO_FORMATADO,"
        " P.PNL_CODREDUZIDO AS PNL_CODREDUZIDO, P.PNL_DESCRICAO AS PNL_DESCRICAO"
        " FROM CON_PLN_CONTAS_EXTRA P JOIN CON_TIPO_CONTA_EXTRA E ON P.PNL_TIPO = E.TCE_CODIGO"
        " WHERE P.ENT_CODIGO = :ENT_CODIGO AND" +
        kindOf +
        "= 'I'"
        " AND (P.DATA_INATIVACAO IS NULL OR P.DATA_INATIVACAO >= :MONTH_END)";
    if (C.VersaoEstado == "MS")
        interference += " AND E.INTERFINAN = 1";

    std::string extraBudget =
        "SELECT X.DESCRICAO_GRUPO, X.PNL_CODREDUZIDO, X.DESCRICAO"
        " FROM CON_SEL_CONTAS_EXTRAS(:ENT_CODIGO, :ENT_CODIGO, 'E', :EXE_ANO) X"
        " WHERE (X.DATA_INATIVACAO IS NULL OR X.DATA_INATIVACAO >= :MONTH_END)";
    if (C.Dados.exercicio > 2018)
        extraBudget += " AND SUBSTRING(X.PCASP_CODIGO FROM 1 FOR 4) IN ('2188', '1138')";
    // The outer parentheses keep the OR inside this condition. Group C accounts need both flags at
    // 0, while group R accounts pass regardless of them.
    if (C.VersaoEstado == "MT")
        extraBudget +=
            " AND ((X.GRUPO = 'C' AND X.TCE_DUODECIMO = 0 AND X.TCE_OBRIG_PATR = 0)"
            " OR X.GRUPO = 'R')";
    extraBudget += " AND" + kindOf + "= 'E'";

    // Agency 1234 and account 567 show as 'Ag. 1234 - C/c: 567'. The branch serves any kind other
    // than 'E' and 'I'.
    const std::string bank =
        "SELECT 'Ag. ' || C.COC_AGENCIA || ' - C/c: ' || C.COC_CONTA, C.COC_CODIGO,"
        " C.COC_DESCRICAO"
        " FROM CON_CONTA_CORRENTE C JOIN CON_BANCO B ON B.BAN_CODIGO = C.BAN_CODIGO"
        " WHERE" +
        kindOf +
        "NOT IN ('E', 'I') AND C.CONTA_UNIDADEGESTORA = 'S'"
        " AND C.ENT_CODIGO = :ENT_CODIGO AND C.BAN_CODIGO BETWEEN 0 AND 9999999";

    return TLookupSql{.Source = interference + " UNION ALL " + extraBudget + " UNION ALL " + bank,
                      .Values = {{"KIND", TExtraReportTags::KindCode(kind)},
                                 {"ENT_CODIGO", C.Dados.entidade},
                                 {"EXE_ANO", C.Dados.exercicio},
                                 {"MONTH_END", MonthEnd(C, kind)}}};
}

const TLookupSpec kContas{.Member = "tiClassificacaoExtraArray",
                          .DetailGuard = false,
                          .CountKey = "PNL_CODREDUZIDO",
                          .Build = Build};

}  // namespace TiClassificacaoExtraDAODetail

TLookupResult<TTiClassificacaoExtra> TTiClassificacaoExtraDAO::getTiClassificacaoExtra(
    TRequestRef Req) {
    return ReadLookup<TTiClassificacaoExtra>(TiClassificacaoExtraDAODetail::kContas, Connection(),
                                             Req);
}
