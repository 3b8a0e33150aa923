#include "domain/restos/ConLiquidacaoRestosFaturaDAO.hpp"

#include <string>

#include "domain/liquidation/LiquidationDates.hpp"
#include "server/core/KvDadosCompetencia.hpp"

namespace ConLiquidacaoRestosFaturaDAODetail {

constexpr const char* kTable = "CON_LIQUIDACAO_RESTOS_FATURA";

bool IsDetail(TRequestRef Req) {
    return Req.View() != nullptr && Req.View()->Path().find("/detalhe") != std::string::npos;
}

}  // namespace ConLiquidacaoRestosFaturaDAODetail

std::shared_ptr<TConLiquidacaoRestosFaturaArrayList>
TConLiquidacaoRestosFaturaDAO::getLiquidacaoRestosFatura(TRequestRef Req) {
    using namespace ConLiquidacaoRestosFaturaDAODetail;
    TKvDadosCompetencia dados;
    GetDadosCompetencia(Req, dados);
    TLibFunctionsDatabase::TBoundValues scope;
    scope.Set("LRF_EXE", dados.exercicio);
    scope.Set("LRF_ENT", dados.entidade);
    return TEmpRecords::List<TConLiquidacaoRestosFatura>(
        Req, FConnection,
        "SELECT BENEFICIARIO, CODIGO_BARRAS, DATAMOD, DATA_PAGAMENTO, DATA_VENCIMENTO, EMP_ANO,"
        " EMP_N_EMPENHO, ENT_CODIGO, EXE_ANO, ID, ID_LIQUIDACAO, LIQ_NUMERO, TIPO, USUARIO,"
        " VALOR_ACRESCIMOS, VALOR_DESCONTOS, VALOR_PAGAMENTO, VALOR_TITULO"
        " FROM CON_LIQUIDACAO_RESTOS_FATURA WHERE EXE_ANO = :LRF_EXE AND ENT_CODIGO = :LRF_ENT",
        kConLiquidacaoRestosFaturaArrayMember, std::move(scope), " ORDER BY ID", !IsDetail(Req));
}

TConLiquidacaoRestosFatura& TConLiquidacaoRestosFaturaDAO::AppendEditRecord(
    TConLiquidacaoRestosFatura& AFatura, TTipoAcaoGravar) {
    using namespace ConLiquidacaoRestosFaturaDAODetail;
    TConLiquidacaoRestosFatura& m = AFatura;
    const TEmpRecords::TWrite write =
        TLiquidationDates::Prepare(m, TConLiquidacaoRestosFatura::Columns(), true, 0);
    auto stored = TEmpRecords::Run(FConnection, kTable, write,
                                   "ID_LIQUIDACAO, BENEFICIARIO, CODIGO_BARRAS", "ID");
    if (!stored->DataSet().IsEmpty()) {
        stored->DataSet().First();
        m.Fid = TEmpRecords::IntOf(stored->DataSet().ValueByName("ID"));
    }
    return m;
}

bool TConLiquidacaoRestosFaturaDAO::DeleteRecordById(int Aid) {
    return TEmpRecords::DeleteWhere(FConnection, ConLiquidacaoRestosFaturaDAODetail::kTable, "ID",
                                    Aid);
}

bool TConLiquidacaoRestosFaturaDAO::DeleteRecordByIdMaster(int Aid) {
    return TEmpRecords::DeleteWhere(FConnection, ConLiquidacaoRestosFaturaDAODetail::kTable,
                                    "ID_LIQUIDACAO", Aid);
}
