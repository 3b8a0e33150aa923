#include "domain/restos/ConLiquidacaoRestosItensDAO.hpp"

#include <string>

#include "framework/Numbering.hpp"
#include "server/core/KvDadosCompetencia.hpp"

namespace ConLiquidacaoRestosItensDAODetail {

constexpr const char* kTable = "CON_LIQUIDACAO_RESTOS_ITENS";

TKvDadosCompetencia Context(TRequestRef Req) {
    TKvDadosCompetencia dados;
    GetDadosCompetencia(Req, dados);
    return dados;
}

bool IsDetail(TRequestRef Req) {
    return Req.View() != nullptr && Req.View()->Path().find("/detalhe") != std::string::npos;
}

}  // namespace ConLiquidacaoRestosItensDAODetail

std::shared_ptr<TConLiquidacaoRestosItenssList>
TConLiquidacaoRestosItensDAO::getConLiquidacaoRestosItens(TRequestRef Req) {
    using namespace ConLiquidacaoRestosItensDAODetail;
    const TKvDadosCompetencia dados = Context(Req);
    TLibFunctionsDatabase::TBoundValues scope;
    scope.Set("LRI_EXE", dados.exercicio);
    scope.Set("LRI_ENT", dados.entidade);
    return TEmpRecords::List<TConLiquidacaoRestosItens>(
        Req, FConnection,
        "SELECT ILIQ_CODIGO, LIQ_NUMERO, EMP_N_EMPENHO, ENT_CODIGO, EXE_ANO, EMP_ANO,"
        " DESD_ELEMENTO, DESD_SUBELEMENTO, DESD_DESDOBRAMENTO, ILIQ_UNI_MEDIDA, ILIQ_QUANTIDADE,"
        " ILIQ_VALOR, LVR_RAZAO_FINANCEIRO, USUARIO, DATAMOD, ID_LIQUIDACAO, ID"
        " FROM CON_LIQUIDACAO_RESTOS_ITENS WHERE EXE_ANO = :LRI_EXE AND ENT_CODIGO = :LRI_ENT",
        kConLiquidacaoRestosItenssMember, std::move(scope), " ORDER BY ID", !IsDetail(Req));
}

TConLiquidacaoRestosItens& TConLiquidacaoRestosItensDAO::AppendEditRecord(
    TConLiquidacaoRestosItens& AItem, TTipoAcaoGravar ATipoAcaoGravar, TRequestRef Req) {
    using namespace ConLiquidacaoRestosItensDAODetail;
    TConLiquidacaoRestosItens& m = AItem;
    TEmpRecords::TWrite write =
        TEmpRecords::Prepare(m, TConLiquidacaoRestosItens::Columns(), true, Context(Req).idusuario);
    const auto take = [&](const std::shared_ptr<IDataSet>& AStored) {
        if (AStored->DataSet().IsEmpty())
            return;
        AStored->DataSet().First();
        m.Fid = TEmpRecords::IntOf(AStored->DataSet().ValueByName("ID"));
        m.Filiq_codigo = TEmpRecords::IntOf(AStored->DataSet().ValueByName("ILIQ_CODIGO"));
    };
    if (ATipoAcaoGravar == TTipoAcaoGravar::tpPost &&
        (m.Filiq_codigo == kNullInt || m.Filiq_codigo < 1)) {
        // The numbers run over the entity and exercise, not over the liquidation, so no key
        // refuses a number another liquidation's item took meanwhile: the sequence is held.
        const std::string scope =
            "EXE_ANO = " + std::to_string(TEmpRecords::IntOf(m.Fexe_ano)) +
            " AND ENT_CODIGO = " + std::to_string(TEmpRecords::IntOf(m.Fent_codigo));
        TNumbering::HoldNumbering(FConnection, kTable);
        TNumbering::InsertWithNextNumber(
            FConnection, kTable, "ILIQ_CODIGO",
            [&](int ANumber) {
                write.Set("ILIQ_CODIGO", TFieldValue(ANumber));
                take(TEmpRecords::Run(FConnection, kTable, write, "", "ID, ILIQ_CODIGO"));
            },
            scope);
        return m;
    }
    take(TEmpRecords::Run(FConnection, kTable, write,
                          "ILIQ_CODIGO, LIQ_NUMERO, EMP_N_EMPENHO, ENT_CODIGO, EXE_ANO, EMP_ANO",
                          "ID, ILIQ_CODIGO"));
    return m;
}

bool TConLiquidacaoRestosItensDAO::DeleteRecordById(int Aid) {
    return TEmpRecords::DeleteWhere(FConnection, ConLiquidacaoRestosItensDAODetail::kTable,
                                    "ID_LIQUIDACAO", Aid);
}
