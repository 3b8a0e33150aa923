#include "domain/restos/ConLiquidacaoRestosMedicaoDAO.hpp"

#include <string>

#include "server/core/KvDadosCompetencia.hpp"

namespace ConLiquidacaoRestosMedicaoDAODetail {

constexpr const char* kTable = "CON_LIQUIDACAO_RESTOS_MEDICAO";

bool IsDetail(TRequestRef Req) {
    return Req.View() != nullptr && Req.View()->Path().find("/detalhe") != std::string::npos;
}

}  // namespace ConLiquidacaoRestosMedicaoDAODetail

std::shared_ptr<TConLiquidacaoRestosMedicaosList>
TConLiquidacaoRestosMedicaoDAO::getLiquidacaoRestosMedicao(TRequestRef Req) {
    using namespace ConLiquidacaoRestosMedicaoDAODetail;
    TKvDadosCompetencia dados;
    GetDadosCompetencia(Req, dados);
    TLibFunctionsDatabase::TBoundValues scope;
    scope.Set("LRM_EXE", dados.exercicio);
    scope.Set("LRM_ENT", dados.entidade);
    return TEmpRecords::List<TConLiquidacaoRestosMedicao>(
        Req, FConnection,
        "SELECT ENT_CODIGO, EXE_ANO, EMP_ANO, EMP_N_EMPENHO, LIQ_NUMERO, OBRA_NUMERO, OBRA_ANO,"
        " OBRA_MEDICAO_NUMERO, OBRA_MEDICAO_ANO, OBRA_MEDICAO_TIPO, ID_OBRA, ID, ID_MEDICAO,"
        " ID_LIQUIDACAO FROM CON_LIQUIDACAO_RESTOS_MEDICAO"
        " WHERE EXE_ANO = :LRM_EXE AND ENT_CODIGO = :LRM_ENT",
        kConLiquidacaoRestosMedicaosMember, std::move(scope), " ORDER BY ID", !IsDetail(Req));
}

TConLiquidacaoRestosMedicao& TConLiquidacaoRestosMedicaoDAO::AppendEditRecord(
    TConLiquidacaoRestosMedicao& AMedicao, TTipoAcaoGravar) {
    using namespace ConLiquidacaoRestosMedicaoDAODetail;
    TConLiquidacaoRestosMedicao& m = AMedicao;
    const TEmpRecords::TWrite write =
        TEmpRecords::Prepare(m, TConLiquidacaoRestosMedicao::Columns(), true, 0);
    auto stored = TEmpRecords::Run(
        FConnection, kTable, write,
        "ENT_CODIGO, EXE_ANO, EMP_ANO, EMP_N_EMPENHO, LIQ_NUMERO, OBRA_NUMERO, OBRA_ANO,"
        " OBRA_MEDICAO_NUMERO, OBRA_MEDICAO_ANO, OBRA_MEDICAO_TIPO",
        "ID");
    if (!stored->DataSet().IsEmpty()) {
        stored->DataSet().First();
        m.Fid = TEmpRecords::IntOf(stored->DataSet().ValueByName("ID"));
    }
    return m;
}

bool TConLiquidacaoRestosMedicaoDAO::DeleteRecordById(int Aid) {
    return TEmpRecords::DeleteWhere(FConnection, ConLiquidacaoRestosMedicaoDAODetail::kTable,
                                    "ID_LIQUIDACAO", Aid);
}
