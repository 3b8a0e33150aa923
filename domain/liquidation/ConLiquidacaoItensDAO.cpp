#include "domain/liquidation/ConLiquidacaoItensDAO.hpp"

#include <string>

#include "framework/Numbering.hpp"
#include "server/core/KvDadosCompetencia.hpp"

namespace ConLiquidacaoItensDAODetail {

TKvDadosCompetencia Context(TRequestRef Req) {
    TKvDadosCompetencia dados;
    GetDadosCompetencia(Req, dados);
    return dados;
}

bool IsDetail(TRequestRef Req) {
    return Req.View() != nullptr && Req.View()->Path().find("/detalhe") != std::string::npos;
}

}  // namespace ConLiquidacaoItensDAODetail

std::shared_ptr<TConLiquidacaoItenssList> TConLiquidacaoItensDAO::getConLiquidacaoItens(
    TRequestRef Req) {
    using namespace ConLiquidacaoItensDAODetail;
    const TKvDadosCompetencia dados = Context(Req);
    TLibFunctionsDatabase::TBoundValues scope;
    scope.Set("LI_EXE", dados.exercicio);
    scope.Set("LI_ENT", dados.entidade);
    return TEmpRecords::List<TConLiquidacaoItens>(
        Req, FConnection,
        "SELECT L.ILIQ_CODIGO, L.LIQ_NUMERO, L.EMP_N_EMPENHO, L.ENT_CODIGO, L.EXE_ANO,"
        " L.DESD_ELEMENTO, L.DESD_SUBELEMENTO, L.DESD_DESDOBRAMENTO, L.ILIQ_UNI_MEDIDA,"
        " L.ILIQ_QUANTIDADE, L.ILIQ_VALOR, L.LVR_RAZAO_FINANCEIRO, L.USUARIO, L.DATAMOD,"
        " L.ID_LIQUIDACAO, L.ID, T.DESD_DESCRICAO, M.UNMED_DESCRICAO"
        " FROM CON_LIQUIDACAO_ITENS L"
        " JOIN TI_DESDOBRAMENTO T ON (L.DESD_ELEMENTO = T.DESD_ELEMENTO"
        " AND L.DESD_SUBELEMENTO = T.DESD_SUBELEMENTO"
        " AND L.DESD_DESDOBRAMENTO = T.DESD_DESDOBRAMENTO)"
        " JOIN TI_UNIDADE_MEDIDA M ON (L.ILIQ_UNI_MEDIDA = M.UNMED_CODIGO)"
        " WHERE L.EXE_ANO = :LI_EXE AND L.ENT_CODIGO = :LI_ENT",
        kConLiquidacaoItenssMember, std::move(scope), {}, !IsDetail(Req));
}

TConLiquidacaoItens& TConLiquidacaoItensDAO::AppendEditRecord(
    TConLiquidacaoItens& AConLiquidacaoItens, TTipoAcaoGravar ATipoAcaoGravar, TRequestRef Req) {
    using namespace ConLiquidacaoItensDAODetail;
    TConLiquidacaoItens& m = AConLiquidacaoItens;
    TEmpRecords::TWrite write =
        TEmpRecords::Prepare(m, TConLiquidacaoItens::Columns(), true, Context(Req).idusuario);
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
        TNumbering::HoldNumbering(FConnection, "CON_LIQUIDACAO_ITENS");
        TNumbering::InsertWithNextNumber(
            FConnection, "CON_LIQUIDACAO_ITENS", "ILIQ_CODIGO",
            [&](int ANumber) {
                write.Set("ILIQ_CODIGO", TFieldValue(ANumber));
                take(TEmpRecords::Run(FConnection, "CON_LIQUIDACAO_ITENS", write, "",
                                      "ID, ILIQ_CODIGO"));
            },
            scope);
        return m;
    }
    take(TEmpRecords::Run(FConnection, "CON_LIQUIDACAO_ITENS", write,
                          "ILIQ_CODIGO, LIQ_NUMERO, EMP_N_EMPENHO, ENT_CODIGO, EXE_ANO",
                          "ID, ILIQ_CODIGO"));
    return m;
}

bool TConLiquidacaoItensDAO::DeleteRecordById(int Aid) {
    return TEmpRecords::DeleteWhere(FConnection, "CON_LIQUIDACAO_ITENS", "ID_LIQUIDACAO", Aid);
}
