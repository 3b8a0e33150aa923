#include "domain/liquidation/ConLiquidacaoMedicaoDAO.hpp"

#include <string>

#include "server/core/KvDadosCompetencia.hpp"

std::shared_ptr<TConLiquidacaoMedicaosList> TConLiquidacaoMedicaoDAO::getLiquidacaoMedicao(
    TRequestRef Req) {
    TKvDadosCompetencia dados;
    GetDadosCompetencia(Req, dados);
    TLibFunctionsDatabase::TBoundValues scope;
    scope.Set("LM_EXE", dados.exercicio);
    scope.Set("LM_ENT", dados.entidade);
    const bool detail =
        Req.View() != nullptr && Req.View()->Path().find("/detalhe") != std::string::npos;
    return TEmpRecords::List<TConLiquidacaoMedicao>(
        Req, FConnection,
        "SELECT L.ENT_CODIGO, L.EXE_ANO, L.EMP_N_EMPENHO, L.LIQ_NUMERO, L.OBRA_NUMERO, L.OBRA_ANO,"
        " L.OBRA_MEDICAO_NUMERO, L.OBRA_MEDICAO_ANO, L.OBRA_MEDICAO_TIPO, L.STATUS, L.ID_OBRA,"
        " L.ID, L.ID_MEDICAO, L.ID_LIQUIDACAO FROM CON_LIQUIDACAO_MEDICAO L"
        " WHERE L.EXE_ANO = :LM_EXE AND L.ENT_CODIGO = :LM_ENT",
        kConLiquidacaoMedicaosMember, std::move(scope), {}, !detail);
}

TConLiquidacaoMedicao& TConLiquidacaoMedicaoDAO::AppendEditRecord(
    TConLiquidacaoMedicao& AConLiquidacaoMedicao, TTipoAcaoGravar) {
    TConLiquidacaoMedicao& m = AConLiquidacaoMedicao;
    const TEmpRecords::TWrite write =
        TEmpRecords::Prepare(m, TConLiquidacaoMedicao::Columns(), true, 0);
    auto stored = TEmpRecords::Run(FConnection, "CON_LIQUIDACAO_MEDICAO", write,
                                   "ENT_CODIGO, EXE_ANO, EMP_N_EMPENHO, LIQ_NUMERO, OBRA_NUMERO,"
                                   " OBRA_ANO, OBRA_MEDICAO_NUMERO, OBRA_MEDICAO_ANO,"
                                   " OBRA_MEDICAO_TIPO",
                                   "ID");
    if (!stored->DataSet().IsEmpty()) {
        stored->DataSet().First();
        m.Fid = TEmpRecords::IntOf(stored->DataSet().ValueByName("ID"));
    }
    return m;
}

bool TConLiquidacaoMedicaoDAO::DeleteRecordById(int Aid) {
    return TEmpRecords::DeleteWhere(FConnection, "CON_LIQUIDACAO_MEDICAO", "ID_LIQUIDACAO", Aid);
}
