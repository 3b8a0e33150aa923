/*
 * Lists the commitments that can be carried over, carries over one at a time, trims the contract
 * appropriations and feeds the report by funding source. Listing and carrying share one stored
 * procedure and differ in the mode argument: 0 to list, 1 to write. In both reads the consolidated
 * choice decides the SQL text and the bound values together, so a change to one must be matched in
 * the other.
 */
#include "domain/accounting/TransportaRestosselDAO.hpp"

#include <stdexcept>

#include "framework/Ascii.hpp"
#include "framework/ClientData.hpp"
#include "framework/Filters.hpp"
#include "framework/ModelList.hpp"
#include "reports/engine/filterReportClass.hpp"
#include "server/core/KvDadosCompetencia.hpp"
#include "server/core/ReportParams.hpp"
#include "server/http/HorseRequest.hpp"

std::shared_ptr<TTransportaRestosselArrayList> TTransportaRestosselDAO::getTransportaRestossel(
    THorseRequest& Req) {
    // The parameter must be present, but its value is not checked: "S" means consolidated, and
    // anything else, an empty value included, means the request's own entity.
    const auto consolidado = Req.Query.find("consolidado");
    if (consolidado == Req.Query.end())
        throw std::runtime_error("O query params consolidado é obrigatório.");
    TKvDadosCompetencia context = ContextOf(Req);
    TLibFunctionsDatabase::TBoundValues scope;
    scope.Set("EXE_ANO", context.exercicio);
    // Consolidated scope leaves out the entity types 2, 3 and 7. The other branch replaces this
    // text and binds ENT_CODIGO with it, so the marker and its value exist together or not at all.
    std::string choice = " AND ENT.TIPO_UNIDADEG NOT IN (2, 3, 7)";
    if (consolidado->second != "S") {
        choice = " AND E.ENT_CODIGO = :ENT_CODIGO";
        scope.Set("ENT_CODIGO", context.entidade);
    }
    // C.MES = 0 in the WHERE drops the rows the LEFT JOIN left without a match, so an entity with
    // no opening-month row gives no commitments. A null protocol counts as an empty one.
    const std::string source =
        " SELECT E.EMP_N_EMPENHO, E.EMP_DIA, E.MES_MES,"
        " CAST(:EXE_ANO AS DM_INTEGER) AS EXE_ANO, COALESCE(E.EMP_ANO, E.EXE_ANO) AS EMP_ANO,"
        " E.CRE_CODIGO, E.CRE_NOME, E.ENT_CODIGO, E.ENT_NOME, E.EMP_VALOR_RES, E.TIPO_EMPENHO,"
        " E.DRGRP_CODIGO, E.DRESP_CODIGO, E.DESTREC_CODIGO"
        " FROM TRANSPORTA_RESTOS_SEL(:EXE_ANO, 'N', 0, 0, 0, 0) E"
        " JOIN CON_ENTIDADE ENT ON ENT.ENT_CODIGO = E.ENT_CODIGO"
        " LEFT JOIN CON_NCGERACAO_LIVROS C ON C.ENT_CODIGO = E.ENT_CODIGO AND C.MES = 0"
        " AND C.EXE_ANO = :EXE_ANO"
        " WHERE C.MES = 0 AND COALESCE(C.PROTOCOLO, '') = ''" +
        choice;
    return TLibFunctionsDatabase::OpenModelList<TTransportaRestossel>(
        Req, FConnection, source, kTransportaRestosselArrayMember, &Req.Query, std::move(scope));
}

bool TTransportaRestosselDAO::doTransportaRestos(const TTransportaRestossel& ATransportaRestosSel,
                                                 int AexeAno, int usuario) {
    // The arguments are positional: the sixth, 1, stands where the list query passes 0, and the
    // user follows it. The true below says no more than that the call came back without an
    // exception.
    FConnection.ExecuteSql(
        "EXECUTE PROCEDURE TRANSPORTA_RESTOS_SEL(?, ?, ?, ?, ?, 1, ?)",
        {TFieldValue(AexeAno), TFieldValue(ATransportaRestosSel.Ftipo_empenho),
         TFieldValue(ATransportaRestosSel.Femp_n_empenho),
         TFieldValue(ATransportaRestosSel.Femp_ano),
         TFieldValue(ATransportaRestosSel.Fent_codigo), TFieldValue(usuario)});
    return true;
}

bool TTransportaRestosselDAO::dosetAtualizacao(int AexeAno) {
    // Runs before the cut, so that the UPDATE compares the values the procedure leaves behind.
    FConnection.ExecuteSql("EXECUTE PROCEDURE CON_MANU_ATU_SALDO_CONT_DOTACAO(?, 0, 0)",
                           {TFieldValue(AexeAno)});
    // Contracted 1000 with 600 used becomes 600; contracted 500 with 600 used stays. A null or
    // negative used value leaves its row alone. False means that no row needed the cut, not that
    // it failed.
    return FConnection.ExecuteSql(
               "UPDATE CON_CONTRATO_DOTACAO SET VALOR_CONTRATADO = VALOR_UTILIZADO"
               " WHERE EXE_ANO = ? AND VALOR_CONTRATADO > VALOR_UTILIZADO"
               " AND COALESCE(VALOR_UTILIZADO, 0) >= 0",
               {TFieldValue(AexeAno)}) > 0;
}

std::shared_ptr<IDataSet> TTransportaRestosselDAO::getDatasetMaster(const TReportParams& Aparams) {
    const TFilterReport& filter = *Aparams.filter;
    const bool consolidado = filter.consolidadorestos == "S";
    // GROUP BY and ORDER BY go by column position, so a column added in the middle shifts both;
    // rows come by entity, source, year and commitment number. Each sum is made non-null before
    // the addition: 100 processed and no VALOR gives 100.
    auto dataSet = FConnection.GetDataSet(
        " SELECT E.ENT_CODIGO, E.ENT_NOME,"
        " ERF.IDUSO || ERF.FONTE || '.' || ERF.DESDOBRAMENTO AS FONTE_RESTOS, F.DESCRICAO,"
        " F.DESC_DESDOBRAMENTO, ERF.EMP_N_EMPENHO, ERF.EMP_ANO, ER.CRE_CODIGO, C.CRE_NOME,"
        " COALESCE(SUM(ERF.PROCESSADO), 0) + COALESCE(SUM(ERF.VALOR), 0) AS VALOR_RESTOS"
        " FROM CON_EMPENHO_RESTOS_FONTE ERF"
        " JOIN CON_EMPENHO_RESTOS ER ON ER.EMP_N_EMPENHO = ERF.EMP_N_EMPENHO"
        " AND ER.EMP_ANO = ERF.EMP_ANO AND ER.EXE_ANO = ERF.EXE_ANO"
        " AND ER.ENT_CODIGO = ERF.ENT_CODIGO"
        " JOIN CON_CREDOR C ON C.CRE_CODIGO = ER.CRE_CODIGO"
        " JOIN CON_ENTIDADE E ON E.ENT_CODIGO = ERF.ENT_CODIGO"
        " JOIN TBO_FONTERECURSOS F ON ERF.IDUSO = F.IDUSO AND ERF.FONTE = F.COD_FONTE"
        " AND ERF.DESDOBRAMENTO = F.COD_DESDOBRAMENTO AND ERF.EXE_ANO = F.EXE_ANO"
        " AND F.VERSAO_ESTADO = :UF"
        " WHERE ERF.EXE_ANO = :EXE_ANO" +
            std::string(consolidado ? " AND E.TIPO_UNIDADEG NOT IN (2, 3, 7)"
                                    : " AND ERF.ENT_CODIGO = :ENT_CODIGO") +
            " GROUP BY 1, 2, 3, 4, 5, 6, 7, 8, 9 ORDER BY 1, 3, 7, 6",
        false);
    dataSet->addParameter("EXE_ANO", filter.ano_selecionado)
        .addParameter("UF", TLibFunctions::getVersaoEstado());
    // Bound only here because the consolidated text has no :ENT_CODIGO marker.
    if (!consolidado)
        dataSet->addParameter("ENT_CODIGO", filter.entidade_selecionada);
    dataSet->open();
    return dataSet;
}
