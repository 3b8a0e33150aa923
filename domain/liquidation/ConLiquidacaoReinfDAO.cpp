#include "domain/liquidation/ConLiquidacaoReinfDAO.hpp"

#include <string>

#include "server/core/KvDadosCompetencia.hpp"

namespace ConLiquidacaoReinfDAODetail {

int StoredInt(const std::shared_ptr<IDataSet>& AStored, const char* AColumn) {
    if (AStored->DataSet().IsEmpty())
        return kNullInt;
    AStored->DataSet().First();
    return TEmpRecords::IntOf(AStored->DataSet().ValueByName(AColumn));
}

bool Stored(IConnection& AConnection, int AId) {
    if (AId == kNullInt || AId < 1)
        return false;
    auto row =
        AConnection.GetDataSet("SELECT FIRST 1 ID FROM CON_LIQUIDACAO_REINF WHERE ID = :ID", false);
    row->addParameter("ID", TFieldValue(AId)).open();
    return !row->DataSet().IsEmpty();
}

}  // namespace ConLiquidacaoReinfDAODetail

std::shared_ptr<TConLiquidacaoReinfsList> TConLiquidacaoReinfDAO::getConLiquidacaoReinf(
    TRequestRef Req) {
    TKvDadosCompetencia dados;
    GetDadosCompetencia(Req, dados);
    TLibFunctionsDatabase::TBoundValues scope;
    scope.Set("RF_EXE", dados.exercicio);
    scope.Set("RF_ENT", dados.entidade);
    return TEmpRecords::List<TConLiquidacaoReinf>(
        Req, FConnection,
        "SELECT F.ID, F.ID_NATUREZA, F.OBSERVACAO, F.JUDICIAL, F.VLRBASEIR, F.VLRIR,"
        " F.ID_LIQUIDACAO, F.EXE_ANO, F.ENT_CODIGO, F.EMP_N_EMPENHO, F.LIQ_NUMERO, F.CRE_CODIGO,"
        " F.ID_REINF4000, F.STATUS, F.EVE_NRRECIBO, N.NATUREZA, N.DESCRICAO AS NATUREZA_DESCRICAO"
        " FROM CON_LIQUIDACAO_REINF F INNER JOIN REINF_TI_NATUREZA N ON F.ID_NATUREZA = N.ID"
        " WHERE F.EXE_ANO = :RF_EXE AND F.ENT_CODIGO = :RF_ENT",
        kConLiquidacaoReinfsMember, std::move(scope), {}, true);
}

TConLiquidacaoReinf& TConLiquidacaoReinfDAO::AppendEditRecord(
    TConLiquidacaoReinf& aconliquidacaoreinf, TTipoAcaoGravar ATipoAcaoGravar) {
    using namespace ConLiquidacaoReinfDAODetail;
    TConLiquidacaoReinf& m = aconliquidacaoreinf;
    TEmpRecords::TWrite write = TEmpRecords::Prepare(m, TConLiquidacaoReinf::Columns(), true, 0);
    std::string matching =
        "ID_NATUREZA, EXE_ANO, ENT_CODIGO, EMP_N_EMPENHO, LIQ_NUMERO, CRE_CODIGO";
    if (ATipoAcaoGravar == TTipoAcaoGravar::tpPut) {
        write.Names.insert(write.Names.begin(), "ID");
        write.Marks.insert(write.Marks.begin(), ":ID");
        write.Set("ID", TFieldValue::IntegerOrNull(m.Fid));
        // A stored row changed (its nature or creditor too) is found by its ID: on the natural
        // key it would be missed and inserted again under the ID it holds.
        if (Stored(FConnection, m.Fid))
            matching = "ID";
    }
    const int id = StoredInt(
        TEmpRecords::Run(FConnection, "CON_LIQUIDACAO_REINF", write, matching, "ID"), "ID");
    if (id != kNullInt)
        m.Fid = id;
    return m;
}

bool TConLiquidacaoReinfDAO::DeleteRecord(int Aidliq) {
    return TEmpRecords::DeleteWhere(FConnection, "CON_LIQUIDACAO_REINF", "ID_LIQUIDACAO", Aidliq);
}
