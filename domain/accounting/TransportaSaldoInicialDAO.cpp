/*
 * Runs the SQL of the opening-balance import: the copy of the source breakdowns, the import of one
 * entity, the check of accounts against the new chart and the two reads behind the inconsistency
 * report. InconsistentBalances builds the central query, shared by the report and by the test of
 * whether a report is worth offering. TSourceRules carries what varies by year and state, and
 * SourceColumns turns it into column expressions. The queries take two years at once, :EXE_ANO and
 * the one before it as :ANO_ANTERIOR.
 */
#include "domain/accounting/TransportaSaldoInicialDAO.hpp"

#include <stdexcept>

#include "framework/ClientData.hpp"
#include "reports/engine/filterReportClass.hpp"
#include "server/core/KvDadosCompetencia.hpp"
#include "server/core/ReportParams.hpp"
#include "server/core/RequestContent.hpp"

namespace TransportaSaldoInicialDAODetail {

// Runs the work and gives back its result by value; an exception passes through unchanged.
template <typename F>
auto Rethrown(F AWork) {
    return AWork();
}

// How the balances of the previous exercise are read for an exercise.
struct TSourceRules {
    bool NewColumns = false;  // from 2023 on: DRGRP_CODIGO, DRESP_CODIGO, DESTREC_CODIGO
    bool Rule2025 = false;    // 2025 in MS: breakdown 0 counts as 7000
    bool Rule2023 = false;    // 2023: a DESTREC_CODIGO up to 400 counts as breakdown 0
};

// The source columns of a bank table aliased A, as FONTE_IDUSO, FONTE_RECURSOS and
// DESDOBRAMENTO_FONTE (always an integer).
std::string SourceColumns(const TSourceRules& ARules) {
    // The breakdown is cast to an integer so that it can be compared with 0 here and with the
    // registered code in InconsistentBalances.
    const std::string old = "CAST(A.DESDOBRAMENTO_FONTE AS INTEGER)";
    // Old columns: with the 2025 rule a breakdown of 0 is read as 7000 and 15 stays 15; without it
    // both stay as they are.
    if (!ARules.NewColumns) {
        const std::string breakdown =
            ARules.Rule2025 ? "IIF(" + old + " = 0, 7000, " + old + ")" : old;
        return " A.FONTE_IDUSO AS FONTE_IDUSO, CAST(A.FONTE_RECURSOS AS VARCHAR(10)) AS "
               "FONTE_RECURSOS, " +
               breakdown + " AS DESDOBRAMENTO_FONTE ";
    }
    std::string breakdown = "CAST(A.DESTREC_CODIGO AS INTEGER)";
    // With the 2023 rule 350 and 400 become 0, while 401 stays 401.
    if (ARules.Rule2023)
        breakdown = "IIF(CAST(A.DESTREC_CODIGO AS INTEGER) <= 400, 0, " + breakdown + ")";
    // Applied last, so it has the final word. It tests the old column, not the new one: an old
    // breakdown of 0 gives 7000 whatever DESTREC_CODIGO holds; otherwise the new code is taken.
    if (ARules.Rule2025)
        breakdown = "IIF(" + old + " = 0, 7000, " + breakdown + ")";
    return " A.DRGRP_CODIGO AS FONTE_IDUSO, CAST(A.DRESP_CODIGO AS VARCHAR(10)) AS "
           "FONTE_RECURSOS, " +
           breakdown + " AS DESDOBRAMENTO_FONTE ";
}

// The balances of the previous exercise (:ANO_ANTERIOR) by account and source whose source and
// breakdown the exercise (:EXE_ANO) lacks for the client's state (INFO_CLIENTE), summing to
// something; AEntities restricts the entity (ENT), ARules chooses the columns.
std::string InconsistentBalances(const TSourceRules& ARules, const std::string& AEntities) {
    // The same text goes into both halves of the UNION, so both tables must be aliased A and have
    // the columns it names.
    const std::string columns = SourceColumns(ARules);
    // The registered code gets the same 0 to 7000 change as the balance. With only one side
    // changed, a balance read as 7000 would not match a source registered with 0 and would be
    // listed as inconsistent.
    const std::string breakdownCode =
        ARules.Rule2025 ? "IIF(FD.COD_DESDOBRAMENTO = 0, 7000, FD.COD_DESDOBRAMENTO)"
                        : "FD.COD_DESDOBRAMENTO";
    // Debits ('DB') are subtracted: an initial balance of 100, a credit of 500 and a debit of 300
    // give 300. Entries marked manual are left out, a null mark counting as not manual. The cast
    // to two decimals comes before the test against zero, so a residue of 0.001 is no balance. A
    // null source matches no registered one and is therefore listed. AEntities follows "WHERE 1 =
    // 1", so it must be empty or begin with AND. Callers sort by column position, which fixes the
    // order of this SELECT.
    return " SELECT x.COC_CODIGO, x.ENT_CODIGO, ENT.ENT_NOME, x.FONTE_RECURSOS,"
           " x.DESDOBRAMENTO_FONTE, x.FONTE_IDUSO,"
           " CAST(SUM(x.VALOR_BANCO) AS NUMERIC(18,2)) AS SALDO FROM ("
           " SELECT A.ENT_CODIGO, A.MES_MES, A.COC_CODIGO, " + columns + ","
           " IIF(A.CCL_OPERACAO = 'DB', -A.CCL_VALOR, A.CCL_VALOR) AS VALOR_BANCO"
           " FROM CON_CC_LANCAMENTOS A WHERE A.EXE_ANO = :ANO_ANTERIOR"
           " AND COALESCE(A.CCL_LANC_MANUAL, 0) = 0"
           " UNION ALL"
           " SELECT A.ENT_CODIGO, 1, COALESCE(A.COC_CODIGO, 0), " + columns + ","
           " A.SALDO_INICIAL FROM CON_CONTA_CORRENTE_FONTE A WHERE A.EXE_ANO = :ANO_ANTERIOR"
           " ) x JOIN CON_ENTIDADE ENT ON ENT.ENT_CODIGO = x.ENT_CODIGO"
           " WHERE 1 = 1" + AEntities +
           " AND NOT EXISTS (SELECT 1 FROM TBO_FONTE_DESDOBRAMENTO FD"
           " WHERE CAST(FD.COD_FONTE AS VARCHAR(10)) = x.FONTE_RECURSOS"
           " AND FD.VERSAO_ESTADO IS NOT DISTINCT FROM"
           " (SELECT FIRST 1 C.VERSAO_ESTADO FROM INFO_CLIENTE C) AND FD.EXE_ANO = :EXE_ANO"
           " AND " + breakdownCode + " = x.DESDOBRAMENTO_FONTE)"
           " GROUP BY x.COC_CODIGO, x.ENT_CODIGO, ENT.ENT_NOME, x.FONTE_RECURSOS,"
           " x.DESDOBRAMENTO_FONTE, x.FONTE_IDUSO"
           " HAVING CAST(SUM(x.VALOR_BANCO) AS NUMERIC(18,2)) <> 0";
}

// The client's state, which decides the 2025 rule.
std::string VersaoEstado(IConnection&) { return TLibFunctions::getVersaoEstado(); }

}  // namespace TransportaSaldoInicialDAODetail

bool TTransportaSaldoInicialDAO::doTransportaSaldoInicial(TRequestContent& Req, int Aent_codigo) {
    TKvDadosCompetencia context = ContextOf(Req);
    return TransportaSaldoInicialDAODetail::Rethrown([&] {
        // Positional: entity, exercise, user. The result is true whenever the call returns; a
        // failure leaves as an exception, which ends the caller's unit.
        FConnection.ExecuteSql("EXECUTE PROCEDURE TRANSPORTA_SALDO_INICIAL(?, ?, ?, CURRENT_DATE)",
                               {TFieldValue(Aent_codigo), TFieldValue(context.exercicio),
                                TFieldValue(context.idusuario)});
        return true;
    });
}

bool TTransportaSaldoInicialDAO::dosetAtualizacao(int AexeAno) {
    return TransportaSaldoInicialDAODetail::Rethrown([&] {
        // Copies last year's breakdowns that the exercise lacks. NOT EXISTS makes a second run add
        // nothing, and IS NOT DISTINCT FROM lets two null states count as equal. The values follow
        // the order in which the names first appear, EXE_ANO once although it is used twice. Only
        // codes above the limit are copied: for 2022 those over 1000, for 2023 those over 1000000.
        const int copied = FConnection.ExecuteSql(
            "INSERT INTO TBO_DESDOBRAMENTO_FONTE (CODIGO, EXE_ANO, VERSAO_ESTADO, DESCRICAO,"
            " DETALHAMENTO, ALTEROU_PLANO)"
            " SELECT D.CODIGO, CAST(:EXE_ANO AS INTEGER), D.VERSAO_ESTADO, D.DESCRICAO,"
            " D.DETALHAMENTO, 0 FROM TBO_DESDOBRAMENTO_FONTE D"
            " WHERE D.EXE_ANO = :ANO_ANTERIOR AND D.CODIGO > :CODIGO_MINIMO"
            " AND NOT EXISTS (SELECT 1 FROM TBO_DESDOBRAMENTO_FONTE N WHERE N.EXE_ANO = :EXE_ANO"
            " AND N.CODIGO = D.CODIGO AND N.VERSAO_ESTADO IS NOT DISTINCT FROM D.VERSAO_ESTADO)",
            {TFieldValue(AexeAno), TFieldValue(AexeAno - 1),
             TFieldValue(AexeAno < 2023 ? 1000 : 1000000)});
        // Comes after the copy, so the procedure finds the copied breakdowns in place.
        FConnection.ExecuteSql("EXECUTE PROCEDURE ADICIONA_FONTE_RECURSOS(?)",
                               {TFieldValue(AexeAno)});
        // False means that nothing was missing, as on a repeated import; it does not signal a
        // failure.
        return copied > 0;
    });
}

std::shared_ptr<IDataSet> TTransportaSaldoInicialDAO::getDatasetMaster(
    const TReportParams& Aparams) {
    using namespace TransportaSaldoInicialDAODetail;
    const int exercicio = Aparams.filter->ano_selecionado;
    TSourceRules rules;
    // Both conditions are needed: another state in 2025, or MS in another year, keeps breakdown 0
    // as it is.
    rules.Rule2025 = exercicio == 2025 && VersaoEstado(FConnection) == "MS";
    // The positions stand for entity, account, source and breakdown in the SELECT of
    // InconsistentBalances.
    auto dataSet = FConnection.GetDataSet(
        InconsistentBalances(rules, "") + " ORDER BY 2, 1, 4, 5", false);
    dataSet->addParameter("ANO_ANTERIOR", exercicio - 1)
        .addParameter("EXE_ANO", exercicio);
    dataSet->open();
    return dataSet;
}

std::shared_ptr<IDataSet> TTransportaSaldoInicialDAO::getDatasetMasterData(
    const TReportParams& Aparams) {
    // The joins are inner: a note flagged as opening balance appears once for each movement linked
    // to it, and not at all without one.
    auto dataSet = FConnection.GetDataSet(
        "SELECT P.ENT_CODIGO || ' - ' || E.ENT_NOME AS ENTIDADE, P.CODIGO, M.TCE_CODIGO,"
        " V.MOV_NLANC_EXT, M.MOV_DATA, V.MOV_VALOR, M.MOV_HISTORICO"
        " FROM CON_NOTAS_LANCAMENTOS_PCASP P"
        " JOIN CON_LANC_MOV_EXTRA_VINC V ON P.EXE_ANO = V.EXE_ANO_EXT"
        " AND P.ENT_CODIGO = V.ENT_CODIGO_EXT AND P.CODIGO = V.ID_NOTA"
        " JOIN CON_LANC_MOVIMENTO_EXTRA M ON V.MOV_NLANC_EXT = M.MOV_NLANC"
        " AND V.EXE_ANO_EXT = M.EXE_ANO AND V.ENT_CODIGO_EXT = M.ENT_CODIGO"
        " JOIN CON_ENTIDADE E ON E.ENT_CODIGO = P.ENT_CODIGO"
        " WHERE P.EXE_ANO = :EXE_ANO AND P.CON_SALDO_INICIAL = 'T'"
        " ORDER BY P.ENT_CODIGO, M.TCE_CODIGO, M.MOV_DATA, M.MOV_NLANC",
        false);
    dataSet->addParameter("EXE_ANO", Aparams.filter->ano_selecionado);
    dataSet->open();
    return dataSet;
}

bool TTransportaSaldoInicialDAO::doImprimeRelatorios(int AexeAno, int Aentcodigo,
                                                     const std::string& Consolidado) {
    using namespace TransportaSaldoInicialDAODetail;
    const std::string estado = VersaoEstado(FConnection);
    // The 2023 and 2025 rules exclude each other, being tied to different years. For 2024 only the
    // new columns apply.
    TSourceRules rules;
    rules.NewColumns = AexeAno >= 2023;
    rules.Rule2025 = AexeAno == 2025 && estado == "MS";
    rules.Rule2023 = AexeAno == 2023;
    // Only "N" narrows the balances to one entity; any other value, an empty one included, takes
    // the consolidated scope without the types 2, 3 and 7.
    const bool alone = Consolidado == "N";
    const std::string entities =
        alone ? " AND ENT.ENT_CODIGO = :ENT_CODIGO" : " AND ENT.TIPO_UNIDADEG NOT IN (2, 3, 7)";
    return Rethrown([&] {
        // Asks only whether something exists, so one row is enough. ORDEM puts an inconsistent
        // balance (0) before an opening-balance note (1).
        auto dataSet = FConnection.GetDataSet(
            "SELECT FIRST 1 R.ENT_CODIGO FROM (SELECT I.ENT_CODIGO, 0 AS ORDEM FROM (" +
                InconsistentBalances(rules, entities) +
                ") I UNION ALL SELECT * FROM (SELECT FIRST 1 P.ENT_CODIGO, 1 AS ORDEM"
                " FROM CON_NOTAS_LANCAMENTOS_PCASP P"
                " JOIN CON_LANC_MOV_EXTRA_VINC V ON P.EXE_ANO = V.EXE_ANO_EXT"
                " AND P.ENT_CODIGO = V.ENT_CODIGO_EXT AND P.CODIGO = V.ID_NOTA"
                " JOIN CON_LANC_MOVIMENTO_EXTRA M ON V.MOV_NLANC_EXT = M.MOV_NLANC"
                " AND V.EXE_ANO_EXT = M.EXE_ANO AND V.ENT_CODIGO_EXT = M.ENT_CODIGO"
                " JOIN CON_ENTIDADE E ON E.ENT_CODIGO = P.ENT_CODIGO"
                " WHERE P.EXE_ANO = :EXE_ANO AND P.CON_SALDO_INICIAL = 'T')) R"
                " ORDER BY R.ORDEM",
            false);
        dataSet->addParameter("ANO_ANTERIOR", AexeAno - 1)
            .addParameter("EXE_ANO", AexeAno);
        // The marker is in the text only for a single entity, so the value is bound under the same
        // condition.
        if (alone)
            dataSet->addParameter("ENT_CODIGO", Aentcodigo);
        dataSet->open();
        auto& rows = dataSet->DataSet();
        // Tested before the row is read, since an empty result has no ENT_CODIGO to give.
        if (rows.IsEmpty())
            return false;
        rows.First();
        // The row's entity code is the answer: code 12 gives true, code 0 counts as nothing to
        // show.
        return rows.ValueByName("ENT_CODIGO").AsInteger() != 0;
    });
}

std::vector<std::string> TTransportaSaldoInicialDAO::ContasForaDoPlano(int AexeAno,
                                                                       int Aentcodigo) {
    // Collects the procedure's messages in the order it gives them. An empty vector means no
    // objection; the validation turns each text into a refusal, so a single one stops the import.
    return TransportaSaldoInicialDAODetail::Rethrown([&] {
        std::vector<std::string> texts;
        auto dataSet = FConnection.GetDataSet(
            "SELECT F.MENSAGEM FROM TORVANE_SALDOS_FORA_DO_PLANO(:EXE_ANO, :ENT_CODIGO) F",
            false);
        dataSet->addParameter("EXE_ANO", AexeAno).addParameter("ENT_CODIGO", Aentcodigo);
        dataSet->open();
        for (auto& rows = dataSet->DataSet(); !rows.Eof(); rows.Next())
            texts.push_back(rows.ValueByName("MENSAGEM").AsString());
        return texts;
    });
}
