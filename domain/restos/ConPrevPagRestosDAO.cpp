#include "domain/restos/ConPrevPagRestosDAO.hpp"

#include <stdexcept>
#include <utility>

#include "domain/commitments/CommitmentColumns.hpp"
#include "server/core/KvDadosCompetencia.hpp"

namespace ConPrevPagRestosDAODetail {

TKvDadosCompetencia Context(TRequestRef Req) {
    TKvDadosCompetencia dados;
    GetDadosCompetencia(Req, dados);
    return dados;
}

constexpr const char* kBaseQuery =
    "SELECT R.PREV_CODIGO, R.PREV_ANO, R.PREV_ENT, R.PREV_EMP, R.PREV_EMPANO, R.PREV_DATA,"
    " R.PREV_VALOR, R.USUARIO, R.DATAMOD, R.ID_EMPENHO, R.ID FROM CON_PREVPAG_RESTOS R"
    " WHERE R.PREV_ENT = :PF_ENT AND R.PREV_ANO = :PF_EXE";

}  // namespace ConPrevPagRestosDAODetail

std::shared_ptr<TConPrevpagRestossList> TConPrevPagRestosDAO::getConPrevPagRestos(
    TRequestRef Req) {
    using namespace ConPrevPagRestosDAODetail;
    const TKvDadosCompetencia dados = Context(Req);
    TLibFunctionsDatabase::TBoundValues scope;
    scope.Set("PF_EXE", dados.exercicio);
    scope.Set("PF_ENT", dados.entidade);
    return TEmpRecords::List<TConPrevpagRestos>(Req, FConnection, kBaseQuery,
                                                kConPrevpagRestossMember, std::move(scope),
                                                " ORDER BY ID", false);
}

TConPrevpagRestos& TConPrevPagRestosDAO::AppendEditRecord(TConPrevpagRestos& AConPrevpag,
                                                          TTipoAcaoGravar ATipoAcaoGravar,
                                                          TRequestRef Req) {
    using namespace ConPrevPagRestosDAODetail;
    TConPrevpagRestos& m = AConPrevpag;
    if (ATipoAcaoGravar == TTipoAcaoGravar::tpNone)
        throw std::invalid_argument("Informe se a previsão de pagamento é incluída ou alterada.");
    const TKvDadosCompetencia dados = Context(Req);
    TEmpRecords::TWrite write =
        TEmpRecords::Prepare(m, TConPrevpagRestos::Columns(), true, dados.idusuario);
    write.Names.insert(write.Names.begin(), "PREV_CODIGO");
    if (ATipoAcaoGravar == TTipoAcaoGravar::tpPost && !(m.Fprev_codigo > 0)) {
        // The next number of the commitment, taken in the writing statement itself.
        write.Marks.insert(write.Marks.begin(),
                           "(SELECT COALESCE(MAX(X.PREV_CODIGO), 0) + 1 FROM CON_PREVPAG_RESTOS X"
                           " WHERE X.PREV_ANO = :PREV_ANO AND X.PREV_ENT = :PREV_ENT"
                           " AND X.PREV_EMP = :PREV_EMP AND X.PREV_EMPANO = :PREV_EMPANO)");
    } else {
        write.Marks.insert(write.Marks.begin(), ":PREV_CODIGO");
        write.Set("PREV_CODIGO", TFieldValue::IntegerOrNull(m.Fprev_codigo));
    }
    auto stored = TEmpRecords::Run(FConnection, "CON_PREVPAG_RESTOS", write,
                                   "PREV_EMP, PREV_EMPANO, PREV_ANO, PREV_ENT", "ID, PREV_CODIGO");
    TClientDataSet& rows = stored->DataSet();
    if (!rows.IsEmpty()) {
        rows.First();
        m.Fid = TEmpRecords::IntOf(rows.ValueByName("ID"));
        m.Fprev_codigo = TEmpRecords::IntOf(rows.ValueByName("PREV_CODIGO"));
    }
    return m;
}

bool TConPrevPagRestosDAO::DeleteRecordById(int Aid) {
    return TEmpRecords::DeleteWhere(FConnection, "CON_PREVPAG_RESTOS", "ID", Aid);
}

bool TConPrevPagRestosDAO::DeleteRecordByEmpenho(int Aid) {
    return TEmpRecords::DeleteWhere(FConnection, "CON_PREVPAG_RESTOS", "ID_EMPENHO", Aid);
}

std::shared_ptr<IDataSet>& TConPrevPagRestosDAO::getPrevPagNotaEmpenhoReport(
    TRequestRef Req, std::shared_ptr<IDataSet>& AdataSet, int AEmpNEmpenho, int AEmpAno,
    bool AOpen) {
    using namespace ConPrevPagRestosDAODetail;
    const TKvDadosCompetencia dados = Context(Req);
    if (!AdataSet)
        AdataSet = FConnection.GetDataSet({}, false);
    AdataSet->clearParameters();
    AdataSet->setSQL(
        "SELECT R.* FROM CON_PREVPAG_RESTOS R WHERE R.PREV_EMP = :EMP AND R.PREV_EMPANO = :ANO"
        " AND R.PREV_ENT = :ENT AND R.PREV_ANO = :EXE",
        false);
    AdataSet->addParameter("EMP", AEmpNEmpenho)
        .addParameter("ANO", AEmpAno)
        .addParameter("ENT", dados.entidade)
        .addParameter("EXE", dados.exercicio);
    if (AOpen)
        AdataSet->open();
    return AdataSet;
}
