#include "domain/reinf/ReinfR1070SuspDAO.hpp"

#include <stdexcept>
#include <string>

#include "domain/reinf/ReinfBoundValues.hpp"
#include "framework/ModelList.hpp"

namespace ReinfR1070SuspDAODetail {

namespace values = TReinfBoundValues;

constexpr const char* kRows =
    "SELECT EVT.ID, EVT.REINF_R1070_ID, EVT.INF_CODSUSP, EVT.INF_INDSUSP, EVT.INF_DTDECISAO,"
    " EVT.INF_INDDEPOSITO, EVT.PIS, EVT.COFINS, EVT.CSLL, EVT.IRPJ, EVT.INSS, EVT.CPRB,"
    " EVT.GILRAT, EVT.SENAR,"
    // Each text as VARCHAR: literals of different lengths would otherwise come back as CHAR
    // padded to the longest.
    " CASE EVT.INF_INDSUSP"
    " WHEN '01' THEN CAST('01 - Liminar em Mandado de Segurança' AS VARCHAR(100))"
    " WHEN '02' THEN CAST('02 - Depósito Judicial do Montante Integral ' AS VARCHAR(100))"
    " WHEN '03' THEN CAST('03 - Depósito Administrativo do Montante Integral' AS VARCHAR(100))"
    " WHEN '04' THEN CAST('04 - Antecipação de Tutela' AS VARCHAR(100))"
    " WHEN '05' THEN CAST('05 - Liminar em Medida Cautelar' AS VARCHAR(100))"
    " WHEN '08' THEN CAST('08 - Sentença em Mandado de Segurança Favorável ao Contribuinte' AS "
    "VARCHAR(100))"
    " WHEN '09' THEN CAST('09 - Sentença em Ação Ordinária Favorável ao Contribuinte e Confirmada"
    " pelo TRF' AS VARCHAR(100))"
    " WHEN '10' THEN CAST('10 - Acórdão do TRF Favorável ao Contribuinte' AS VARCHAR(100))"
    " WHEN '11' THEN CAST('11 - Acórdão do STJ em Recurso Especial Favorável ao Contribuinte' AS "
    "VARCHAR(100))"
    " WHEN '12' THEN CAST('12 - Acórdão do STF em Recurso Extraordinário Favorável ao "
    "Contribuinte' AS VARCHAR(100))"
    " WHEN '13' THEN CAST('13 - Sentença 1ª instância não transitada em julgado com efeito"
    " suspensivo' AS VARCHAR(100))"
    " WHEN '14' THEN CAST('14 - Contestação Administrativa FAP' AS VARCHAR(100))"
    " WHEN '90' THEN CAST('90 - Decisão Definitiva a favor do contribuinte' AS VARCHAR(100))"
    " WHEN '92' THEN CAST('92 - Sem suspensão da exigibilidade' AS VARCHAR(100))"
    " END AS INF_INDSUSP_DESCRICAO"
    " FROM REINF_R1070_SUSP EVT";

bool Deleted(IConnection& AConnection, const std::string& ASql, int AValue) {
    return AConnection.ExecuteSql(ASql, {TFieldValue(AValue)}) > 0;
}

}  // namespace ReinfR1070SuspDAODetail

std::shared_ptr<TReinfR1070SuspArrayList> TReinfR1070SuspDAO::getReinfR1070Susp(TRequestRef Req) {
    using namespace ReinfR1070SuspDAODetail;
    const TQueryDict* query = Req.View() != nullptr ? &Req.View()->QueryValues() : nullptr;
    // A detail carries every entry of its process: its read goes without the request, whose
    // paging headers would page it.
    const bool paged =
        Req.View() != nullptr && Req.View()->Path().find("/detalhe") == std::string::npos;
    return TLibFunctionsDatabase::OpenModelList<TReinfR1070Susp>(
        paged ? Req : TRequestRef(), FConnection, kRows, kReinfR1070SuspArrayMember, query, {},
        " ORDER BY ID");
}

TReinfR1070Susp& TReinfR1070SuspDAO::AppendEditRecord(TReinfR1070Susp& AReinfR1070Susp,
                                                      TTipoAcaoGravar) {
    using namespace ReinfR1070SuspDAODetail;
    TReinfR1070Susp& m = AReinfR1070Susp;
    const TFieldValue decisao = values::Date(m.Finf_dtdecisao);
    auto stored = FConnection.GetDataSet(
        "INSERT INTO REINF_R1070_SUSP (REINF_R1070_ID, INF_CODSUSP, INF_INDSUSP, INF_DTDECISAO,"
        " INF_INDDEPOSITO, PIS, COFINS, CSLL, IRPJ, INSS, CPRB, GILRAT, SENAR)"
        " VALUES (:REINF_R1070_ID, :INF_CODSUSP, :INF_INDSUSP, :INF_DTDECISAO, :INF_INDDEPOSITO,"
        " :PIS, :COFINS, :CSLL, :IRPJ, :INSS, :CPRB, :GILRAT, :SENAR) RETURNING ID",
        false);
    stored->addParameter("REINF_R1070_ID", values::Positive(m.Freinf_r1070_id))
        .addParameter("INF_CODSUSP", values::Text(m.Finf_codsusp))
        .addParameter("INF_INDSUSP", values::Text(m.Finf_indsusp))
        .addParameter("INF_DTDECISAO", decisao)
        .addParameter("INF_INDDEPOSITO", values::Text(m.Finf_inddeposito))
        .addParameter("PIS", values::Integer(m.Fpis))
        .addParameter("COFINS", values::Integer(m.Fcofins))
        .addParameter("CSLL", values::Integer(m.Fcsll))
        .addParameter("IRPJ", values::Integer(m.Firpj))
        .addParameter("INSS", values::Integer(m.Finss))
        .addParameter("CPRB", values::Integer(m.Fcprb))
        .addParameter("GILRAT", values::Integer(m.Fgilrat))
        .addParameter("SENAR", values::Integer(m.Fsenar))
        .open();
    TClientDataSet& rows = stored->DataSet();
    if (!rows.IsEmpty()) {
        rows.First();
        m.Fid = values::IntOf(rows.ValueByName("ID"));
    }
    return m;
}

bool TReinfR1070SuspDAO::DeleteRecordById(int Aid) {
    using namespace ReinfR1070SuspDAODetail;
    return Deleted(FConnection, "DELETE FROM REINF_R1070_SUSP WHERE ID = ?", Aid);
}

bool TReinfR1070SuspDAO::DeleteRecordByIdMaster(int Aid) {
    using namespace ReinfR1070SuspDAODetail;
    return Deleted(FConnection, "DELETE FROM REINF_R1070_SUSP WHERE REINF_R1070_ID = ?", Aid);
}
