#include "domain/contracts/ConEmendaParlamentarDAO.hpp"

#include <stdexcept>
#include <string>

#include "domain/creditors/CreditorValues.hpp"
#include "framework/Ascii.hpp"
#include "framework/Filters.hpp"
#include "framework/ModelList.hpp"
#include "framework/Paginate.hpp"
#include "framework/StrictNumber.hpp"
#include "reports/engine/filterReportClass.hpp"
#include "server/core/KvDadosCompetencia.hpp"
#include "server/core/ReportParams.hpp"

namespace ConEmendaParlamentarDAODetail {

namespace db = TLibFunctionsDatabase;

constexpr const char* kBase =
    " SELECT EP.ID, EP.NR_PROCESSO, EP.AUTOR_EMENDA, EP.DATA_EMENDA, EP.VALOR_EMENDA,"
    " EP.JUSTIFICATIVA, EP.NR_PROTOCOLO, EP.NR_PROJETO, EP.DESCRICAO, EP.ARTIGO_LEI_AUTORIZA,"
    " EP.QTD_VEREADORES, EP.VALOR_PREV_VEREADORES, EP.VALOR_RCL"
    " FROM CON_EMENDA_PARLAMENTAR EP";

// The filter's amendment of a report.
int ReportAmendment(const TReportParams& AParams) {
    if (!AParams.filter)
        throw std::runtime_error("Não foi encontrado os parâmetros para a requisição.");
    return AParams.filter->idEmendaParlamentar;
}

}  // namespace ConEmendaParlamentarDAODetail

std::shared_ptr<TConEmendaParlamentarArrayList> TConEmendaParlamentarDAO::getConEmendaParlamentar(
    TRequestRef Req) {
    using namespace ConEmendaParlamentarDAODetail;
    db::TBoundValues values;
    std::string source = kBase;
    const TQueryDict* query = Req.View() != nullptr ? &Req.View()->QueryValues() : nullptr;
    if (query != nullptr) {
        const auto it = query->find("desCodreduzido");
        const std::string code = it == query->end() ? "" : TAscii::Trim(it->second);
        if (!code.empty()) {
            const auto number = TStrictNumber::ToInt64(code);
            if (!number || *number < -2147483648LL || *number > 2147483647LL)
                throw std::invalid_argument("Parâmetros inválidos");
            const TKvDadosCompetencia dados = ContextOf(Req);
            values.Set("EP_DES", static_cast<int>(*number));
            values.Set("EP_EXE", dados.exercicio);
            values.Set("EP_ENT", dados.entidade);
            source +=
                " WHERE EXISTS(SELECT 1 FROM CON_EMENDA_DOTACAO ED WHERE ED.ID_EMENDA = EP.ID"
                " AND ED.DES_CODREDUZIDO = :EP_DES AND ED.EXE_ANO = :EP_EXE"
                " AND ED.ENT_CODIGO = :EP_ENT)";
        }
    }
    return db::OpenModelList<TConEmendaParlamentar>(Req, FConnection, source,
                                                    kConEmendaParlamentarArrayMember, query,
                                                    std::move(values));
}

double TConEmendaParlamentarDAO::getRCL(TRequestRef Req) {
    using namespace ConEmendaParlamentarDAODetail;
    const int exercicio = ContextOf(Req).exercicio;
    const bool realised = exercicio >= 2024;
    auto rows = FConnection.GetDataSet(
        realised ? "SELECT CAST(COALESCE(SUM(R.REALIZADO), 0) AS NUMERIC(18, 2)) AS REO_VALOR_PREV"
                   " FROM CON_NCRECEITAS R WHERE R.ANO = :ANO"
                   " AND R.REO_CATECONOMICA IN ('1', '9')"
                 : "SELECT CAST(COALESCE(SUM(R.REO_VALOR_PREV), 0) AS NUMERIC(18, 2))"
                   " AS REO_VALOR_PREV FROM TBO_RECEITA R WHERE R.EXE_ANO = :ANO"
                   " AND R.REO_CATECONOMICA IN ('1', '9')",
        false);
    rows->addParameter("ANO", realised ? exercicio - 2 : exercicio).open();
    TClientDataSet& data = rows->DataSet();
    if (data.IsEmpty())
        return 0;
    data.First();
    const TFieldValue value = data.ValueByName("REO_VALOR_PREV");
    return value.IsNull() ? 0 : value.AsFloat();
}

TConEmendaParlamentar& TConEmendaParlamentarDAO::AppendEditRecord(
    TConEmendaParlamentar& AConEmendaParlamentar, TTipoAcaoGravar ATipoAcaoGravar,
    TRequestRef Req) {
    using namespace ConEmendaParlamentarDAODetail;
    using TCreditorValues::Integer;
    using TCreditorValues::Text;
    TConEmendaParlamentar& m = AConEmendaParlamentar;
    const bool update = ATipoAcaoGravar == TTipoAcaoGravar::tpPut;
    auto stored = FConnection.GetDataSet(
        std::string("UPDATE OR INSERT INTO CON_EMENDA_PARLAMENTAR (") + (update ? "ID, " : "") +
            "DATA_EMENDA, AUTOR_EMENDA, NR_PROCESSO, NR_PROTOCOLO, NR_PROJETO, DESCRICAO,"
            " JUSTIFICATIVA, ARTIGO_LEI_AUTORIZA, QTD_VEREADORES, VALOR_PREV_VEREADORES,"
            " VALOR_RCL, VALOR_EMENDA, USUARIO, DATAMOD) VALUES (" +
            (update ? ":ID, " : "") +
            ":DATA_EMENDA, :AUTOR_EMENDA, :NR_PROCESSO, :NR_PROTOCOLO, :NR_PROJETO, :DESCRICAO,"
            " :JUSTIFICATIVA, :ARTIGO_LEI_AUTORIZA, :QTD_VEREADORES, :VALOR_PREV_VEREADORES,"
            " :VALOR_RCL, :VALOR_EMENDA, :USUARIO, CURRENT_DATE) MATCHING (" +
            (update ? "ID"
                    : "AUTOR_EMENDA, NR_PROCESSO, NR_PROTOCOLO, NR_PROJETO, DATA_EMENDA") +
            ") RETURNING ID",
        false);
    if (update)
        stored->addParameter("ID", m.Fid);
    stored->addParameter("DATA_EMENDA", TCreditorValues::PtBrDate(m.Fdata_emenda))
        .addParameter("AUTOR_EMENDA", Text(m.Fautor_emenda))
        .addParameter("NR_PROCESSO", Text(m.Fnr_processo))
        .addParameter("NR_PROTOCOLO", Text(m.Fnr_protocolo))
        .addParameter("NR_PROJETO", Text(m.Fnr_projeto))
        .addParameter("DESCRICAO", Text(m.Fdescricao))
        .addParameter("JUSTIFICATIVA", Text(m.Fjustificativa))
        .addParameter("ARTIGO_LEI_AUTORIZA", Text(m.Fartigo_lei_autoriza))
        .addParameter("QTD_VEREADORES", Integer(m.Fqtd_vereadores))
        .addParameter("VALOR_PREV_VEREADORES", m.Fvalor_prev_vereadores)
        .addParameter("VALOR_RCL", m.Fvalor_rcl)
        .addParameter("VALOR_EMENDA", m.Fvalor_emenda)
        .addParameter("USUARIO", Integer(ContextOf(Req).idusuario))
        .open();
    TClientDataSet& rows = stored->DataSet();
    if (!rows.IsEmpty()) {
        rows.First();
        m.Fid = static_cast<int>(rows.ValueByName("ID").AsInteger());
    }
    return m;
}

bool TConEmendaParlamentarDAO::DeleteRecordById(int Aid) {
    FConnection.ExecuteSql("DELETE FROM CON_EMENDA_DOTACAO WHERE ID_EMENDA = ?", {Aid});
    return FConnection.ExecuteSql("DELETE FROM CON_EMENDA_PARLAMENTAR WHERE ID = ?", {Aid}) > 0;
}

std::shared_ptr<IDataSet> TConEmendaParlamentarDAO::getDatasetMaster(const TReportParams& Aparams) {
    const int id = ConEmendaParlamentarDAODetail::ReportAmendment(Aparams);
    auto rows = FConnection.GetDataSet("SELECT * FROM SP_REL_EMENDA_PARLAMENTAR(:ID)", false);
    rows->addParameter("ID", id).open();
    return rows;
}

std::shared_ptr<IDataSet> TConEmendaParlamentarDAO::getConEmendaParlamentarEmpenhoReport(
    const TReportParams& Aparams) {
    const int id = ConEmendaParlamentarDAODetail::ReportAmendment(Aparams);
    auto rows = FConnection.GetDataSet("SELECT * FROM SP_REL_EMENDA_EMPENHO(:ID)", false);
    rows->addParameter("ID", id).open();
    return rows;
}

TReturnError TConEmendaParlamentarDAO::VerificaExclusao(int Aid) {
    TReturnError errors = TReturnError::New();
    errors.Clear();
    try {
        auto rows = FConnection.GetDataSet(
            "SELECT FIRST 1 E.EMP_N_EMPENHO FROM CON_EMENDA_DOTACAO D"
            " JOIN CON_EMPENHO E ON E.ID_EMENDA = D.ID_EMENDA AND E.EXE_ANO = D.EXE_ANO"
            " AND E.DES_CODREDUZIDO = D.DES_CODREDUZIDO AND E.ENT_CODIGO = D.ENT_CODIGO"
            " WHERE E.ID_EMENDA = :ID",
            false);
        rows->addParameter("ID", Aid).open();
        TClientDataSet& data = rows->DataSet();
        if (!data.IsEmpty()) {
            data.First();
            const TFieldValue number = data.ValueByName("EMP_N_EMPENHO");
            if (!number.IsNull() && !TAscii::Trim(number.AsString()).empty())
                errors.add(nullptr, "DELETE", kVinculadaEmpenho);
        }
        errors.status = errors.errorCount() == 0;
    } catch (const std::exception& e) {
        errors.status = false;
        errors.add(nullptr, "undefined", e.what());
    }
    return errors;
}

int TConEmendaParlamentarDAO::EmpenhoDaDotacao(int AidDotacao) {
    auto rows = FConnection.GetDataSet(
        "SELECT FIRST 1 E.EMP_N_EMPENHO FROM CON_EMENDA_DOTACAO D"
        " JOIN CON_EMPENHO E ON E.ID_EMENDA = D.ID_EMENDA AND E.EXE_ANO = D.EXE_ANO"
        " AND E.DES_CODREDUZIDO = D.DES_CODREDUZIDO AND E.ENT_CODIGO = D.ENT_CODIGO"
        " WHERE D.ID = :ID",
        false);
    rows->addParameter("ID", AidDotacao).open();
    TClientDataSet& data = rows->DataSet();
    if (data.IsEmpty())
        return 0;
    data.First();
    const TFieldValue number = data.ValueByName("EMP_N_EMPENHO");
    return number.IsNull() ? 0 : static_cast<int>(number.AsInteger());
}
