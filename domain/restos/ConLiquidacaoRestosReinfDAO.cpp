#include "domain/restos/ConLiquidacaoRestosReinfDAO.hpp"

#include <string>

#include "server/core/KvDadosCompetencia.hpp"

namespace ConLiquidacaoRestosReinfDAODetail {

constexpr const char* kTable = "CON_LIQUIDACAO_RESTOS_REINF";

bool IsDetail(TRequestRef Req) {
    return Req.View() != nullptr && Req.View()->Path().find("/detalhe") != std::string::npos;
}

// Whether row AId hangs from liquidation ALiquidacao: only then may an update reach it by id.
bool StoredUnder(IConnection& AConnection, int AId, int ALiquidacao) {
    if (AId == kNullInt || AId < 1 || ALiquidacao == kNullInt)
        return false;
    auto rows = AConnection.GetDataSet(
        "SELECT ID FROM CON_LIQUIDACAO_RESTOS_REINF WHERE ID = :ID AND ID_LIQUIDACAO = :LIQ",
        false);
    rows->addParameter("ID", TFieldValue(AId)).addParameter("LIQ", TFieldValue(ALiquidacao));
    rows->open();
    return !rows->DataSet().IsEmpty();
}

}  // namespace ConLiquidacaoRestosReinfDAODetail

std::shared_ptr<TConLiquidacaoRestosReinfsList>
TConLiquidacaoRestosReinfDAO::getConLiquidacaoRestosReinf(TRequestRef Req) {
    using namespace ConLiquidacaoRestosReinfDAODetail;
    TKvDadosCompetencia dados;
    GetDadosCompetencia(Req, dados);
    TLibFunctionsDatabase::TBoundValues scope;
    scope.Set("LRR_EXE", dados.exercicio);
    scope.Set("LRR_ENT", dados.entidade);
    return TEmpRecords::List<TConLiquidacaoRestosReinf>(
        Req, FConnection,
        "SELECT ID, ID_NATUREZA, OBSERVACAO, JUDICIAL, VLRBASEIR, VLRIR, ID_LIQUIDACAO, EXE_ANO,"
        " EMP_ANO, ENT_CODIGO, EMP_N_EMPENHO, LIQ_NUMERO, CRE_CODIGO, ID_REINF4000, STATUS,"
        " EVE_NRRECIBO FROM CON_LIQUIDACAO_RESTOS_REINF"
        " WHERE EXE_ANO = :LRR_EXE AND ENT_CODIGO = :LRR_ENT",
        kConLiquidacaoRestosReinfsMember, std::move(scope), " ORDER BY ID", !IsDetail(Req));
}

TConLiquidacaoRestosReinf& TConLiquidacaoRestosReinfDAO::AppendEditRecord(
    TConLiquidacaoRestosReinf& AReinf, TTipoAcaoGravar ATipoAcaoGravar) {
    using namespace ConLiquidacaoRestosReinfDAODetail;
    TConLiquidacaoRestosReinf& m = AReinf;
    TEmpRecords::TWrite write =
        TEmpRecords::Prepare(m, TConLiquidacaoRestosReinf::Columns(), true, 0);
    std::string matching =
        "ID_NATUREZA, EXE_ANO, EMP_ANO, ENT_CODIGO, EMP_N_EMPENHO, LIQ_NUMERO, CRE_CODIGO";
    if (ATipoAcaoGravar == TTipoAcaoGravar::tpPut &&
        StoredUnder(FConnection, m.Fid, m.Fid_liquidacao)) {
        write.Names.insert(write.Names.begin(), "ID");
        write.Marks.insert(write.Marks.begin(), ":ID");
        write.Set("ID", TFieldValue(m.Fid));
        matching = "ID";
    }
    auto stored = TEmpRecords::Run(FConnection, kTable, write, matching, "ID");
    if (!stored->DataSet().IsEmpty()) {
        stored->DataSet().First();
        const int id = TEmpRecords::IntOf(stored->DataSet().ValueByName("ID"));
        if (id != kNullInt)
            m.Fid = id;
    }
    return m;
}

bool TConLiquidacaoRestosReinfDAO::DeleteRecord(int Aidliq) {
    return TEmpRecords::DeleteWhere(FConnection, ConLiquidacaoRestosReinfDAODetail::kTable,
                                    "ID_LIQUIDACAO", Aidliq);
}
