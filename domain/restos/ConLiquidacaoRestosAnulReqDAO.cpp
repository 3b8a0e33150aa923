#include "domain/restos/ConLiquidacaoRestosAnulReqDAO.hpp"

#include <stdexcept>
#include <string>

#include "domain/liquidation/LiquidationDates.hpp"
#include "server/core/KvDadosCompetencia.hpp"

namespace ConLiquidacaoRestosAnulReqDAODetail {

constexpr const char* kTable = "CON_LIQUIDACAO_RESTOS_ANUL_REQ";

// Deletes the items of the requisitions that ACondition (on CON_LIQUIDACAO_RESTOS_ANUL_REQ R,
// with one "?") selects, before the requisitions themselves go: an item never outlives its
// requisition.
void DeleteItemsOf(IConnection& AConnection, const char* ACondition, int AValue) {
    try {
        AConnection.ExecuteSql(
            std::string("DELETE FROM CON_LIQ_RESTOS_ANUL_REQ_ITEM WHERE ID_REQUISICAO IN"
                        " (SELECT R.ID FROM CON_LIQUIDACAO_RESTOS_ANUL_REQ R WHERE ") +
                ACondition + ")",
            {TFieldValue(AValue)});
    } catch (const std::exception& e) {
        throw std::runtime_error(e.what());
    }
}

}  // namespace ConLiquidacaoRestosAnulReqDAODetail

std::shared_ptr<TConLiquidacaoRestosAnulReqArrayList>
TConLiquidacaoRestosAnulReqDAO::getConLiquidacaoRestosAnulReq(TRequestRef Req) {
    TKvDadosCompetencia dados;
    GetDadosCompetencia(Req, dados);
    TLibFunctionsDatabase::TBoundValues scope;
    scope.Set("RAR_ENT", dados.entidade);
    scope.Set("RAR_EXE", dados.exercicio);
    return TEmpRecords::List<TConLiquidacaoRestosAnulReq>(
        Req, FConnection,
        "SELECT R.ID, R.LANU_CODIGO, R.LIQ_NUMERO, R.EMP_N_EMPENHO, R.ENT_CODIGO, R.EXE_ANO,"
        " R.EMP_ANO, R.CDLICITACAO, R.CDREQUISICAO, R.NRREQUISICAO, R.UTILIZACAO,"
        " R.DTREQUISICAO, R.VALOR, R.VALOR_DESCONTO, R.STATUS, R.ARREDONDARVALOR,"
        " R.VALOR_TOTAL, R.ID_ANULACAO FROM CON_LIQUIDACAO_RESTOS_ANUL_REQ R"
        " WHERE R.ENT_CODIGO = :RAR_ENT AND R.EXE_ANO = :RAR_EXE",
        kConLiquidacaoRestosAnulReqArrayMember, std::move(scope), {}, true);
}

TConLiquidacaoRestosAnulReq& TConLiquidacaoRestosAnulReqDAO::AppendEditRecord(
    TConLiquidacaoRestosAnulReq& ALiquidacaoRestosAnulReq, TTipoAcaoGravar) {
    TConLiquidacaoRestosAnulReq& m = ALiquidacaoRestosAnulReq;
    const TEmpRecords::TWrite write =
        TLiquidationDates::Prepare(m, TConLiquidacaoRestosAnulReq::Columns(), true, 0);
    auto stored = TEmpRecords::Run(FConnection, ConLiquidacaoRestosAnulReqDAODetail::kTable, write,
                                   "LANU_CODIGO, LIQ_NUMERO, EMP_N_EMPENHO, ENT_CODIGO, EXE_ANO,"
                                   " EMP_ANO, CDREQUISICAO",
                                   "ID");
    if (!stored->DataSet().IsEmpty()) {
        stored->DataSet().First();
        m.Fid = TEmpRecords::IntOf(stored->DataSet().ValueByName("ID"));
    }
    return m;
}

bool TConLiquidacaoRestosAnulReqDAO::DeleteRecordById(int Aid) {
    ConLiquidacaoRestosAnulReqDAODetail::DeleteItemsOf(FConnection, "R.ID = ?", Aid);
    return TEmpRecords::DeleteWhere(FConnection, ConLiquidacaoRestosAnulReqDAODetail::kTable, "ID",
                                    Aid);
}

bool TConLiquidacaoRestosAnulReqDAO::DeleteRecordByIdMaster(int Aid) {
    ConLiquidacaoRestosAnulReqDAODetail::DeleteItemsOf(FConnection, "R.ID_ANULACAO = ?", Aid);
    return TEmpRecords::DeleteWhere(FConnection, ConLiquidacaoRestosAnulReqDAODetail::kTable,
                                    "ID_ANULACAO", Aid);
}
