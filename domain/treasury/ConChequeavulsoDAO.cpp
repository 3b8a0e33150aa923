#include "domain/treasury/ConChequeavulsoDAO.hpp"

#include <stdexcept>
#include <vector>

#include "domain/creditors/CreditorValues.hpp"
#include "domain/treasury/TreasuryRequest.hpp"
#include "framework/Ascii.hpp"
#include "framework/Filters.hpp"

namespace ConChequeavulsoDAODetail {

namespace db = TLibFunctionsDatabase;

constexpr const char* kListSource =
    " SELECT CC.CHEQUE, CC.COC_CODIGO, CC.ENT_CODIGO, CC.DATA, CC.CRE_CODIGO, CC.UTILIZACAO,"
    " CC.VALOR, CC.ID, C.CRE_NOME, CD.COC_DESCRICAO, CD.COC_CONTA,"
    " CC.UTILIZACAO AS REFERENCIA"
    " FROM CON_CHEQUEAVULSO CC"
    " INNER JOIN CON_CREDOR C ON CC.CRE_CODIGO = C.CRE_CODIGO"
    " INNER JOIN CON_CONTA_CORRENTE CD ON CC.COC_CODIGO = CD.COC_CODIGO"
    " WHERE CC.ENT_CODIGO = :CHQ_ENT AND EXTRACT(YEAR FROM CC.DATA) = :CHQ_EXE";

bool HasRow(IConnection& AConnection, const std::string& ASql,
            const std::vector<std::pair<std::string, TFieldValue>>& AValues) {
    auto data = AConnection.GetDataSet(ASql, false);
    for (const auto& [name, value] : AValues) data->addParameter(name, value);
    data->open();
    return !data->DataSet().IsEmpty();
}

}  // namespace ConChequeavulsoDAODetail

std::shared_ptr<TConChequeavulsosList> TConChequeavulsoDAO::getConChequeavulso(TRequestRef Req) {
    using namespace ConChequeavulsoDAODetail;
    const TKvDadosCompetencia dados = ContextOf(Req);
    db::TBoundValues values;
    values.Set("CHQ_ENT", dados.entidade);
    values.Set("CHQ_EXE", dados.exercicio);
    return TTreasuryRequest::OpenList<TConChequeavulso>(FConnection, Req, kListSource, values,
                                                       false, kConChequeavulsosMember);
}

TConChequeavulso& TConChequeavulsoDAO::AppendEditRecord(TConChequeavulso& AConChequeavulso,
                                                        TTipoAcaoGravar ATipoAcaoGravar,
                                                        TRequestRef) {
    TConChequeavulso& m = AConChequeavulso;
    const std::vector<std::pair<std::string, TFieldValue>> values = {
        {"CHEQUE", m.Fcheque},
        {"COC", m.Fcoc_codigo},
        {"ENT", m.Fent_codigo},
        {"DATA", TCreditorValues::PtBrDate(m.Fdata)},
        {"CRE", m.Fcre_codigo},
        {"UTIL", TCreditorValues::Text(m.Futilizacao)},
        {"VALOR", m.Fvalor},
        {"ID", m.Fid}};
    const bool update = ATipoAcaoGravar == TTipoAcaoGravar::tpPut;
    auto data = FConnection.GetDataSet(
        update ? "UPDATE CON_CHEQUEAVULSO SET CHEQUE = :CHEQUE, COC_CODIGO = :COC, DATA = :DATA,"
                 " CRE_CODIGO = :CRE, UTILIZACAO = :UTIL, VALOR = :VALOR"
                 " WHERE ID = :ID AND ENT_CODIGO = :ENT RETURNING ID, CHEQUE"
               : "INSERT INTO CON_CHEQUEAVULSO (CHEQUE, COC_CODIGO, ENT_CODIGO, DATA, CRE_CODIGO,"
                 " UTILIZACAO, VALOR) VALUES (:CHEQUE, :COC, :ENT, :DATA, :CRE, :UTIL, :VALOR)"
                 " RETURNING ID, CHEQUE",
        false);
    for (const auto& [name, value] : values) data->addParameter(name, value);
    data->open();
    TClientDataSet& rows = data->DataSet();
    rows.First();
    if (rows.Eof() || rows.ValueByName("ID").IsNull())
        throw std::runtime_error("Cheque Avulso não encontrado.");
    m.Fid = static_cast<int>(rows.ValueByName("ID").AsInteger());
    m.Fcheque = static_cast<int>(rows.ValueByName("CHEQUE").AsInteger());
    return m;
}

bool TConChequeavulsoDAO::DeleteRecordById(int Aid, TRequestRef Req) {
    const TKvDadosCompetencia dados = ContextOf(Req);
    return FConnection.ExecuteSql(
               "DELETE FROM CON_CHEQUEAVULSO WHERE ID = ? AND ENT_CODIGO = ?",
               {Aid, dados.entidade}) > 0;
}

bool TConChequeavulsoDAO::ChequeEmUso(int ACheque, int ACocCodigo, int AId) {
    return ConChequeavulsoDAODetail::HasRow(
        FConnection,
        "SELECT FIRST 1 1 AS USADO FROM CON_CHEQUEAVULSO WHERE CHEQUE = :CHEQUE"
        " AND COC_CODIGO = :COC AND ID IS DISTINCT FROM :ID",
        {{"CHEQUE", ACheque}, {"COC", ACocCodigo}, {"ID", AId}});
}

bool TConChequeavulsoDAO::ContaDaEntidade(int ACocCodigo, int AEntCodigo) {
    return ConChequeavulsoDAODetail::HasRow(
        FConnection,
        "SELECT FIRST 1 1 AS CONTA FROM CON_CONTA_CORRENTE WHERE COC_CODIGO = :COC"
        " AND ENT_CODIGO = :ENT",
        {{"COC", ACocCodigo}, {"ENT", AEntCodigo}});
}

std::optional<int> TConChequeavulsoDAO::StoredYear(int AId, int AEntCodigo) {
    auto data = FConnection.GetDataSet(
        "SELECT EXTRACT(YEAR FROM DATA) AS ANO FROM CON_CHEQUEAVULSO WHERE ID = :ID"
        " AND ENT_CODIGO = :ENT",
        false);
    data->addParameter("ID", AId).addParameter("ENT", AEntCodigo);
    TClientDataSet& rows = data->open().DataSet();
    if (rows.IsEmpty())
        return std::nullopt;
    rows.First();
    if (rows.ValueByName("ANO").IsNull())
        return std::nullopt;
    return static_cast<int>(rows.ValueByName("ANO").AsInteger());
}
