/*
 * Reads the data of the two prints: the receipt's movement, the appropriation with its period
 * values, and the SQL text of that appropriation's movements. The public methods all start with
 * Values, which takes exercise, entity and filter from the report parameters and may rewrite the
 * filter's entity list. The first two return datasets already open. The third returns only text,
 * because the report sets it on the detail dataset as the master moves.
 */
#include "domain/budget/ConSaldoBloqueadoReportDAO.hpp"

#include <stdexcept>
#include <string>

#include "domain/budget/ConSaldoBloqueadoDAO.hpp"
#include "framework/Ascii.hpp"
#include "framework/ClientData.hpp"
#include "framework/FirebirdLiterals.hpp"
#include "reports/engine/filterReportClass.hpp"

namespace ConSaldoBloqueadoReportDetail {

// Turns integers into SQL text for the places where a value is concatenated instead of bound.
std::string N(int64_t AValue) {
    return std::to_string(AValue);
}

// The sub-element's description: from the expense natures after 2024, from the sub-elements of
// the state's version up to 2024. The sub-element is the movement's, else the appropriation's.
std::string SubElemento(int AExercicio) {
    // Exercise 2025 joins TI_DESPESA, 2024 still joins TI_SUBELEMENTO. Both use the alias E but
    // name the description differently, so getBloqueioReport repeats this year test for its
    // column. A null sub-element on the movement with DES_C5 '30' looks up '30'; with both null it
    // looks up '00'. The left join keeps the receipt's row when no description is found.
    if (AExercicio > 2024)
        return " LEFT JOIN TI_DESPESA E ON E.DES_C1 = D.DES_C1 AND E.DES_C2 = D.DES_C2"
               " AND E.DES_C3 = D.DES_C3 AND E.DES_C4 = D.DES_C4"
               " AND E.DES_C5 = COALESCE(B.DES_SUBELEMENTO, D.DES_C5, '00')"
               " AND E.EXE_ANO = B.EXE_ANO";
    // Only this branch holds :VERSAO_ESTADO, so the parameter may be bound only up to 2024.
    return " LEFT JOIN TI_SUBELEMENTO E ON E.SUB_ELEMENTO = D.DES_C4"
           " AND E.SUB_SUBELEMENTO = COALESCE(B.DES_SUBELEMENTO, D.DES_C5, '00')"
           " AND E.EXE_ANO = B.EXE_ANO AND E.VERSAO_ESTADO = :VERSAO_ESTADO";
}

}  // namespace ConSaldoBloqueadoReportDetail

// Collects what the queries share and raises when the parameters bring no filter.
TConSaldoBloqueadoReportDAO::TValues TConSaldoBloqueadoReportDAO::Values(TReportParams& AParams) {
    TValues v;
    v.X = Exercicio(AParams);
    v.E = Entidade(AParams);
    if (!AParams.filter)
        throw std::runtime_error("Não foi encontrado os parâmetros para a requisição.");
    // A plain pointer into AParams: it is valid only while AParams keeps this filter.
    v.F = AParams.filter.get();
    // This changes the caller's filter. For entity 3, a list "1,2" becomes "3" when consolidado is
    // 0 and stays "1,2" when it is 1; a blank list becomes "3" either way.
    if (TAscii::Trim(v.F->strentidadesselecionadas).empty() || v.F->consolidado == 0)
        v.F->strentidadesselecionadas = std::to_string(v.E);
    return v;
}

std::shared_ptr<IDataSet> TConSaldoBloqueadoReportDAO::getBloqueioReport(TReportParams& AParams) {
    using namespace ConSaldoBloqueadoReportDetail;
    const TValues v = Values(AParams);
    // A release ('L') takes CDCOTACAO from the block it releases, found through SBL_CODDESBLOQ in
    // the same exercise and entity: release 12 of block 5 shows the quotation of block 5. The
    // subfunction's description is looked up under the row's function first, then under any
    // function with that subfunction code. Sources and sub-elements are left joined, so a missing
    // one leaves its description null without losing the row.
    const std::string sql =
        std::string(
            "SELECT B.SBL_CODIGO, B.ENT_CODIGO, B.EXE_ANO, B.SBL_DATA, B.SBL_VALOR,"
            " B.SBL_HISTORICO, D.DES_CODREDUZIDO, D.DES_ORGAO, D.DES_UNIDADE,"
            " O.ORG_DESCRICAO,"
            " CASE WHEN B.SBL_BLOQUIADO = 'L' THEN (SELECT FIRST 1 Q.CDCOTACAO"
            " FROM CON_SALDO_BLOQUEADO Q WHERE Q.SBL_BLOQUIADO = 'B'"
            " AND Q.SBL_CODIGO = B.SBL_CODDESBLOQ AND Q.EXE_ANO = B.EXE_ANO"
            " AND Q.ENT_CODIGO = B.ENT_CODIGO) ELSE B.CDCOTACAO END CDCOTACAO,"
            " D.DES_FUNCAO, F.FUN_DESCRICAO, D.DES_SUBFUNCAO,"
            " COALESCE(SF.SUB_DESCRICAO, (SELECT FIRST 1 S.SUB_DESCRICAO"
            " FROM TBO_SUBFUNCAO S WHERE S.SUB_SUBFUNCAO = D.DES_SUBFUNCAO))"
            " SUB_DESCRICAO,"
            " D.DES_PROGRAMA, P.PRO_DESCRICAO, D.DES_PROJAT, PRJ.PRJ_DESCRICAO,"
            " D.DES_C1 || '.' || D.DES_C2 || '.' || D.DES_C3 || '.' || D.DES_C4 || '.'"
            " || D.DES_C5 || '.' || D.DES_C6 ELEMENTO,"
            " D.DES_CARACTERIZACAO,"
            " COALESCE(CAST(D.FONTE_IDUSO AS VARCHAR(10)), '') || COALESCE(D.FONTE_RECURSOS, '')"
            " FONTE_RECURSOS,"
            " FR.DESCRICAO, B.DESDOBRAMENTO, FR.DESC_DESDOBRAMENTO, B.DES_SUBELEMENTO,") +
        (v.X > 2024 ? " E.DESCRICAO" : " E.SUB_DESCRICAO") +
        " SUBELEMENTO"
        " FROM CON_SALDO_BLOQUEADO B"
        " JOIN TBO_DESPESA D ON D.ENT_CODIGO = B.ENT_CODIGO AND D.EXE_ANO = B.EXE_ANO"
        " AND D.DES_CODREDUZIDO = B.DES_CODIGO"
        " JOIN TBO_ORGAO O ON O.ORG_ORGAO = D.DES_ORGAO AND O.ORG_UNIDADE = D.DES_UNIDADE"
        " AND O.ENT_CODIGO = D.ENT_CODIGO AND O.EXE_ANO = D.EXE_ANO"
        " JOIN TBO_FUNCAO F ON F.FUN_FUNCAO = D.DES_FUNCAO"
        " LEFT JOIN TBO_SUBFUNCAO SF ON SF.FUN_CODIGO = F.FUN_CODIGO"
        " AND SF.SUB_SUBFUNCAO = D.DES_SUBFUNCAO"
        " JOIN TBO_PROGRAMA P ON P.PRO_PROGRAMA = D.DES_PROGRAMA AND P.EXE_ANO = D.EXE_ANO"
        " JOIN TBO_PROJAT PRJ ON PRJ.PRJ_PROJAT = D.DES_PROJAT AND PRJ.EXE_ANO = D.EXE_ANO"
        " LEFT JOIN SP_TBO_FONTE_RECURSOS(B.EXE_ANO, D.FONTE_IDUSO, D.FONTE_RECURSOS) FR"
        " ON FR.IDUSO = D.FONTE_IDUSO AND FR.COD_FONTE = D.FONTE_RECURSOS"
        " AND FR.COD_DESDOBRAMENTO = B.DESDOBRAMENTO" +
        SubElemento(v.X) +
        " WHERE B.SBL_BLOQUIADO = :TIPO AND B.SBL_CODIGO = :NUMERO"
        " AND B.EXE_ANO = :EXERCICIO AND B.ENT_CODIGO = :ENTIDADE";
    auto data = FConnection.GetDataSet(sql, false);
    data->addParameter("TIPO", TAscii::Trim(v.F->tipoBloqueio))
        .addParameter("NUMERO", v.F->nlanc1)
        .addParameter("EXERCICIO", v.X)
        .addParameter("ENTIDADE", v.E);
    // Same limit as in SubElemento; the two must change together, or the statement and its
    // parameters no longer match.
    if (v.X <= 2024)
        data->addParameter("VERSAO_ESTADO", TLibFunctions::getVersaoEstado());
    data->open();
    return data;
}

// The procedure receives the appropriation's code as an argument, so its values join on a
// condition that is always true, while the WHERE picks the same appropriation from TBO_DESPESA.
std::shared_ptr<IDataSet> TConSaldoBloqueadoReportDAO::getExtratoBloqueioReport(
    TReportParams& AParams) {
    using namespace ConSaldoBloqueadoReportDetail;
    const TValues v = Values(AParams);
    // The dates enter as literals of the dates they read as; one that does not read fails.
    const std::string sql = std::string("SELECT D.DES_CODREDUZIDO, D.EXE_ANO, D.ENT_CODIGO, ") +
                            TConSaldoBloqueadoDAO::kDotacaoSql +
                            " CODIGO, D.DES_CARACTERIZACAO, E.ATUAL, E.BLOQUEIO, E.EMP, E.A_EMP"
                            " FROM TBO_DESPESA D"
                            " JOIN CON_EXTRATO_DOTACAO_VALORES(" +
                            N(v.X) + ", " + N(v.E) + ", " + N(v.F->desp1) + ", " +
                            TLibFunctions::DateToFBDate(v.F->data_inicial) + ", " +
                            TLibFunctions::DateToFBDate(v.F->data_final) +
                            ", 0) E ON (1=1)"
                            " WHERE D.DES_CODREDUZIDO = :CODIGO AND D.EXE_ANO = :EXERCICIO"
                            " AND D.ENT_CODIGO = :ENTIDADE";
    auto data = FConnection.GetDataSet(sql, false);
    // Opened here so that the master has a current row from which the detail's statement can be
    // built.
    data->addParameter("CODIGO", v.F->desp1)
        .addParameter("EXERCICIO", v.X)
        .addParameter("ENTIDADE", v.E)
        .open();
    return data;
}

std::string TConSaldoBloqueadoReportDAO::getDadosExtratoReport(TReportParams& AParams,
                                                               const IDataSetCursor& ADataSet) {
    using namespace ConSaldoBloqueadoReportDetail;
    // Called for its effects alone: it raises without a filter and settles the entity list. The
    // keys below come from the master's row, not from the parameters.
    Values(AParams);
    // The master's own integer columns.
    const auto number = [&ADataSet](const char* AName) {
        // The names must be among the columns selected by getExtratoBloqueioReport. A null becomes
        // 0, which keeps the statement well formed.
        const TFieldValue value = ADataSet.ValueByName(AName);
        return value.IsNull() ? std::string("0") : N(value.AsInteger());
    };
    // A master row with code 45, exercise 2024 and entity 1 gives "DES_CODIGO=45 AND EXE_ANO=2024
    // AND ENT_CODIGO=1". Movements of amount 0 are left out, and those of the same day follow
    // their number. The period's dates are not applied here.
    return std::string(" SELECT * ") + " FROM CON_SALDO_BLOQUEADO" +
           " WHERE DES_CODIGO=" + number("DES_CODREDUZIDO") + " AND EXE_ANO=" + number("EXE_ANO") +
           " AND ENT_CODIGO=" + number("ENT_CODIGO") + " AND SBL_VALOR<>0.00" +
           " ORDER BY SBL_DATA,SBL_CODIGO";
}
