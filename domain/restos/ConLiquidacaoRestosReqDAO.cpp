#include "domain/restos/ConLiquidacaoRestosReqDAO.hpp"

#include "domain/liquidation/ConLiquidacaoPrint.hpp"
#include "domain/liquidation/LiquidationDates.hpp"
#include "server/core/KvDadosCompetencia.hpp"

namespace ConLiquidacaoRestosReqDAODetail {

constexpr const char* kTable = "CON_LIQUIDACAO_RESTOS_REQ";

}  // namespace ConLiquidacaoRestosReqDAODetail

std::shared_ptr<TConLiquidacaoRestosReqArrayList>
TConLiquidacaoRestosReqDAO::getConLiquidacaoRequisicao(TRequestRef Req) {
    TKvDadosCompetencia dados;
    GetDadosCompetencia(Req, dados);
    TLibFunctionsDatabase::TBoundValues scope;
    scope.Set("LRR_ENT", dados.entidade);
    scope.Set("LRR_EXE", dados.exercicio);
    return TEmpRecords::List<TConLiquidacaoRestosReq>(
        Req, FConnection,
        "SELECT CLR.ID, CLR.LIQ_NUMERO, CLR.EMP_ANO, CLR.EMP_N_EMPENHO, CLR.ENT_CODIGO,"
        " CLR.EXE_ANO, CLR.CDLICITACAO, CLR.CDREQUISICAO, CLR.NRREQUISICAO, CLR.UTILIZACAO,"
        " CLR.DTREQUISICAO, CLR.VALOR, CLR.VALOR_DESCONTO, CLR.STATUS, CLR.ARREDONDARVALOR,"
        " CLR.VALOR_TOTAL, CLR.ID_LIQUIDACAO FROM CON_LIQUIDACAO_RESTOS_REQ CLR"
        " WHERE CLR.ENT_CODIGO = :LRR_ENT AND CLR.EXE_ANO = :LRR_EXE",
        kConLiquidacaoRestosReqArrayMember, std::move(scope), {}, true);
}

TConLiquidacaoRestosReq& TConLiquidacaoRestosReqDAO::AppendEditRecord(
    TConLiquidacaoRestosReq& ALiquidacaoRequisicao, TTipoAcaoGravar) {
    TConLiquidacaoRestosReq& m = ALiquidacaoRequisicao;
    const TEmpRecords::TWrite write =
        TLiquidationDates::Prepare(m, TConLiquidacaoRestosReq::Columns(), true, 0);
    auto stored = TEmpRecords::Run(FConnection, ConLiquidacaoRestosReqDAODetail::kTable, write,
                                   "LIQ_NUMERO, EMP_ANO, EMP_N_EMPENHO, ENT_CODIGO, EXE_ANO,"
                                   " CDLICITACAO, CDREQUISICAO",
                                   "ID");
    if (!stored->DataSet().IsEmpty()) {
        stored->DataSet().First();
        m.Fid = TEmpRecords::IntOf(stored->DataSet().ValueByName("ID"));
    }
    return m;
}

bool TConLiquidacaoRestosReqDAO::DeleteRecordById(int Aid) {
    return TEmpRecords::DeleteWhere(FConnection, ConLiquidacaoRestosReqDAODetail::kTable, "ID",
                                    Aid);
}

bool TConLiquidacaoRestosReqDAO::DeleteRecordByIdMaster(int Aid) {
    return TEmpRecords::DeleteWhere(FConnection, ConLiquidacaoRestosReqDAODetail::kTable,
                                    "ID_LIQUIDACAO", Aid);
}

TEmpRecords::TQuery TConLiquidacaoRestosReqDAO::getRequisicaoLiquidacaoReport(
    const TReportParams& Aparams, TClientDataSet& ARow) {
    return TConLiquidacaoPrintDAO(FConnection).getRequisicaoRestosLiquidacaoReport(Aparams, ARow);
}
