#include "domain/contracts/ConEmendaDotacaoDAO.hpp"

#include <stdexcept>
#include <string>

#include "domain/creditors/CreditorValues.hpp"
#include "framework/Filters.hpp"
#include "framework/ModelList.hpp"

namespace ConEmendaDotacaoDAODetail {

namespace db = TLibFunctionsDatabase;

// The areas of application by code.
constexpr const char* kAreas[] = {"Saúde",  "Educação",      "Assistência Social", "Esporte",
                                  "Lazer",  "Meio Ambiente", "Pavimentação",       "Cultura",
                                  "Infraestrutura", "Outras Destinações"};

// The name of an area; empty (null in JSON terms: no name) for any other code.
std::string AreaName(int ACode) {
    return ACode >= 0 && ACode < 10 ? kAreas[ACode] : "";
}

std::string Base() {
    return " SELECT ED.ID, ED.ID_EMENDA, ED.DES_CODREDUZIDO, ED.EXE_ANO, ED.ENT_CODIGO,"
           " ED.ID_DESPESA, ED.VALOR_DOTACAO, ED.AREA_APLICACAO, ED.JUSTIFICATIVA,"
           " DV.CODIGO_FORMATADO || '-' || COALESCE(CAST(DV.DRGRP_CODIGO AS VARCHAR(10)), '') ||"
           " COALESCE(CAST(DV.DRESP_CODIGO AS VARCHAR(10)), '') || '.' ||"
           " COALESCE(DV.DESTREC_CODIGO, '') AS DOTACAO, DV.DES_CARACTERIZACAO"
           " FROM CON_EMENDA_DOTACAO ED"
           " JOIN TBO_DESPESA_VIEW DV ON DV.DES_CODREDUZIDO = ED.DES_CODREDUZIDO"
           " AND DV.EXE_ANO = ED.EXE_ANO AND DV.ENT_CODIGO = ED.ENT_CODIGO";
}

}  // namespace ConEmendaDotacaoDAODetail

std::shared_ptr<TConEmendaDotacaoArrayList> TConEmendaDotacaoDAO::getConEmendaDotacao(
    TRequestRef Req) {
    return getConEmendaDotacao(Req, RequestQuery(Req));
}

std::shared_ptr<TConEmendaDotacaoArrayList> TConEmendaDotacaoDAO::getConEmendaDotacao(
    TRequestRef Req, const TQueryDict& AFilter) {
    using namespace ConEmendaDotacaoDAODetail;
    const TQueryDict* query = &AFilter;
    auto list = db::OpenModelList<TConEmendaDotacao>(Req, FConnection, Base(),
                                                     kConEmendaDotacaoArrayMember, query, {},
                                                     " ORDER BY ID");
    if (list)
        for (const auto& item : list->Items)
            item->Farea_aplicacao_desc = AreaName(item->Farea_aplicacao);
    return list;
}

TConEmendaDotacao& TConEmendaDotacaoDAO::AppendEditRecord(TConEmendaDotacao& AConEmendaDotacao,
                                                          TTipoAcaoGravar ATipoAcaoGravar) {
    using TCreditorValues::Integer;
    using TCreditorValues::Text;
    TConEmendaDotacao& m = AConEmendaDotacao;
    // A new appropriation goes in with a plain insert and takes its ID from the table's
    // generator; one with an id writes that row.
    const bool isNew = ATipoAcaoGravar != TTipoAcaoGravar::tpPut && m.Fid < 1;
    auto stored = FConnection.GetDataSet(
        std::string(isNew ? "INSERT INTO CON_EMENDA_DOTACAO (" :
                            "UPDATE OR INSERT INTO CON_EMENDA_DOTACAO (ID, ") +
            "ID_EMENDA, DES_CODREDUZIDO, EXE_ANO, ENT_CODIGO, ID_DESPESA, VALOR_DOTACAO,"
            " AREA_APLICACAO, JUSTIFICATIVA) VALUES (" +
            (isNew ? "" : ":ID, ") +
            ":ID_EMENDA, :DES_CODREDUZIDO, :EXE_ANO, :ENT_CODIGO, :ID_DESPESA, :VALOR_DOTACAO,"
            " :AREA_APLICACAO, :JUSTIFICATIVA)" +
            (isNew ? "" : " MATCHING (ID)") + " RETURNING ID",
        false);
    if (!isNew)
        stored->addParameter("ID", m.Fid);
    stored->addParameter("ID_EMENDA", Integer(m.Fid_emenda))
        .addParameter("DES_CODREDUZIDO", Integer(m.Fdes_codreduzido))
        .addParameter("EXE_ANO", Integer(m.Fexe_ano))
        .addParameter("ENT_CODIGO", Integer(m.Fent_codigo))
        .addParameter("ID_DESPESA", Integer(m.Fid_despesa))
        .addParameter("VALOR_DOTACAO", m.Fvalor_dotacao)
        .addParameter("AREA_APLICACAO", Integer(m.Farea_aplicacao))
        .addParameter("JUSTIFICATIVA", Text(m.Fjustificativa))
        .open();
    TClientDataSet& rows = stored->DataSet();
    if (!rows.IsEmpty()) {
        rows.First();
        m.Fid = static_cast<int>(rows.ValueByName("ID").AsInteger());
    }
    return m;
}

bool TConEmendaDotacaoDAO::DeleteRecordById(int Aid) {
    return FConnection.ExecuteSql("DELETE FROM CON_EMENDA_DOTACAO WHERE ID = ?", {Aid}) > 0;
}

TJson TConEmendaDotacaoDAO::getTipoAplicacao() {
    TJson areas = TJson::array();
    for (int code = 0; code < 10; ++code)
        areas.push_back(TJson{{"areaAplicacao", code},
                              {"areaAplicacaoDesc", ConEmendaDotacaoDAODetail::kAreas[code]}});
    return areas;
}

int TConEmendaDotacaoDAO::VerificaExclusao(TRequestRef, int Adescodreduzido, int AidEmenda) {
    auto rows = FConnection.GetDataSet(
        "SELECT FIRST 1 E.EMP_N_EMPENHO FROM CON_EMENDA_DOTACAO D"
        " JOIN CON_EMPENHO E ON E.ID_EMENDA = D.ID_EMENDA AND E.EXE_ANO = D.EXE_ANO"
        " AND E.DES_CODREDUZIDO = D.DES_CODREDUZIDO AND E.ENT_CODIGO = D.ENT_CODIGO"
        " JOIN CON_CREDOR C ON E.CRE_CODIGO = C.CRE_CODIGO"
        " WHERE D.ID_EMENDA = :EMENDA AND D.DES_CODREDUZIDO = :DES",
        false);
    rows->addParameter("EMENDA", AidEmenda).addParameter("DES", Adescodreduzido).open();
    TClientDataSet& data = rows->DataSet();
    if (data.IsEmpty())
        return 0;
    data.First();
    const TFieldValue number = data.ValueByName("EMP_N_EMPENHO");
    return number.IsNull() ? 0 : static_cast<int>(number.AsInteger());
}
