#include "domain/liquidation/ConLiquidacaoAnulRequisicaoDAO.hpp"

#include <stdexcept>

#include "domain/liquidation/LiquidationDates.hpp"
#include "server/core/KvDadosCompetencia.hpp"

namespace ConLiquidacaoAnulRequisicaoDAODetail {

// Deletes the items of the annulment requisitions that ACondition (on
// CON_LIQUIDACAO_ANUL_REQUISICAO, with one "?") selects, before the requisitions themselves go.
void DeleteItemsOf(IConnection& AConnection, const char* ACondition, int AValue) {
    try {
        AConnection.ExecuteSql(
            std::string("DELETE FROM CON_LIQUIDACAO_ANUL_REQ_ITEM WHERE ID_REQUISICAO IN"
                        " (SELECT R.ID FROM CON_LIQUIDACAO_ANUL_REQUISICAO R WHERE ") +
                ACondition + ")",
            {TFieldValue(AValue)});
    } catch (const std::exception& e) {
        throw std::runtime_error(e.what());
    }
}

}  // namespace ConLiquidacaoAnulRequisicaoDAODetail

std::shared_ptr<TConLiquidacaoAnulRequisicaoArrayList>
TConLiquidacaoAnulRequisicaoDAO::getConLiquidacaoAnulRequisicao(TRequestRef Req) {
    TKvDadosCompetencia dados;
    GetDadosCompetencia(Req, dados);
    TLibFunctionsDatabase::TBoundValues scope;
    scope.Set("LAR_ENT", dados.entidade);
    scope.Set("LAR_EXE", dados.exercicio);
    return TEmpRecords::List<TConLiquidacaoAnulRequisicao>(
        Req, FConnection,
        "SELECT LAR.ID, LAR.LANU_CODIGO, LAR.LIQ_NUMERO, LAR.EMP_N_EMPENHO, LAR.ENT_CODIGO,"
        " LAR.EXE_ANO, LAR.CDLICITACAO, LAR.CDREQUISICAO, LAR.NRREQUISICAO, LAR.UTILIZACAO,"
        " LAR.DTREQUISICAO, LAR.VALOR, LAR.VALOR_DESCONTO, LAR.STATUS, LAR.ARREDONDARVALOR,"
        " LAR.VALOR_TOTAL, LAR.ID_ANULACAO FROM CON_LIQUIDACAO_ANUL_REQUISICAO LAR"
        " WHERE LAR.ENT_CODIGO = :LAR_ENT AND LAR.EXE_ANO = :LAR_EXE",
        kConLiquidacaoAnulRequisicaoArrayMember, std::move(scope), {}, true);
}

TConLiquidacaoAnulRequisicao& TConLiquidacaoAnulRequisicaoDAO::AppendEditRecord(
    TConLiquidacaoAnulRequisicao& ALiquidacaoAnulRequisicao, TTipoAcaoGravar) {
    TConLiquidacaoAnulRequisicao& m = ALiquidacaoAnulRequisicao;
    const TEmpRecords::TWrite write =
        TLiquidationDates::Prepare(m, TConLiquidacaoAnulRequisicao::Columns(), true, 0);
    auto stored = TEmpRecords::Run(
        FConnection, "CON_LIQUIDACAO_ANUL_REQUISICAO", write,
        "LANU_CODIGO, LIQ_NUMERO, EMP_N_EMPENHO, ENT_CODIGO, EXE_ANO, CDREQUISICAO", "ID");
    if (!stored->DataSet().IsEmpty()) {
        stored->DataSet().First();
        m.Fid = TEmpRecords::IntOf(stored->DataSet().ValueByName("ID"));
    }
    return m;
}

bool TConLiquidacaoAnulRequisicaoDAO::DeleteRecordById(int Aid) {
    ConLiquidacaoAnulRequisicaoDAODetail::DeleteItemsOf(FConnection, "R.ID = ?", Aid);
    return TEmpRecords::DeleteWhere(FConnection, "CON_LIQUIDACAO_ANUL_REQUISICAO", "ID", Aid);
}

bool TConLiquidacaoAnulRequisicaoDAO::DeleteRecordByIdMaster(int Aid) {
    ConLiquidacaoAnulRequisicaoDAODetail::DeleteItemsOf(FConnection, "R.ID_ANULACAO = ?", Aid);
    return TEmpRecords::DeleteWhere(FConnection, "CON_LIQUIDACAO_ANUL_REQUISICAO", "ID_ANULACAO",
                                    Aid);
}
