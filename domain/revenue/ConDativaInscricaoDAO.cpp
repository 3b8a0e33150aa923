/*
 * Reads, writes and deletes active-debt inscriptions, each time within the exercise and entity
 * taken from the request's context. The list joins the revenue for its description. An insert
 * takes its number through TNumbering and retries on a collision, while an update finds its row by
 * number, exercise and entity. Both writes read the stored id and number back into the caller's
 * model.
 */
#include "domain/revenue/ConDativaInscricaoDAO.hpp"

#include <stdexcept>
#include <string>

#include "framework/Numbering.hpp"
#include "server/core/KvDadosCompetencia.hpp"

namespace ConDativaInscricaoDAODetail {

constexpr const char* kTable = "CON_DATIVA_INSCRICAO";
// The lambda take looks these two columns up by name, so a change here must be matched there.
constexpr const char* kReturning = "ID, DAT_CODIGO";

}  // namespace ConDativaInscricaoDAODetail

std::shared_ptr<TConDativaInscricaosList> TConDativaInscricaoDAO::getConDativaInscricao(
    TRequestRef Req) {
    using namespace ConDativaInscricaoDAODetail;
    const TKvDadosCompetencia dados = ContextOf(Req);
    // The inner join drops an inscription whose ID_RECEITA is null or matches no revenue.
    const std::string inner =
        "SELECT C.DAT_CODIGO, C.EXE_ANO, C.ENT_CODIGO, C.ANO_INSCRICAO, C.REO_CODREDUZIDO,"
        " C.CG_IDENTIFICACAO, C.DAT_TIPO, C.REO_CODIGO_FORMATADO, C.DAT_VALOR, C.LVR_RAZAO_PATR,"
        " C.PLN_CODIGO_TCE_MT_CREDITO, C.PLN_CODIGO_TCE_MT_DEBITO, C.DAT_SALDO_INICIAL,"
        " C.CRE_CODIGO, C.MES, C.USUARIO, C.DATAMOD, C.DAT_TIPO_INSCRICAO, C.ANO_REFERENCIA,"
        " C.DAT_DESCRICAO, C.DAT_NRPROCESSO, C.CDEVENTOCONTABIL, C.PCASP_CODIGO, C.NCLVR_LCTO,"
        " C.PROTOCOLO, C.ID, C.ID_RECEITA, R.REO_DESCRICAO"
        " FROM CON_DATIVA_INSCRICAO C"
        " JOIN TBO_RECEITA R ON (C.ID_RECEITA = R.ID)"
        " WHERE C.EXE_ANO = :DAT_EXE AND C.ENT_CODIGO = :DAT_ENT";
    // The scope travels as named values, so these names must match the :DAT_EXE and :DAT_ENT
    // markers in the query.
    TLibFunctionsDatabase::TBoundValues scope;
    scope.Set("DAT_EXE", dados.exercicio);
    scope.Set("DAT_ENT", dados.entidade);
    return TEmpRecords::List<TConDativaInscricao>(Req, FConnection, inner,
                                                  kConDativaInscricaosMember, std::move(scope),
                                                  " ORDER BY TMP.DAT_CODIGO", true);
}

TConDativaInscricao& TConDativaInscricaoDAO::AppendEditRecord(
    TConDativaInscricao& AConDativaInscricao, TTipoAcaoGravar ATipoAcaoGravar, TRequestRef Req) {
    using namespace ConDativaInscricaoDAODetail;
    TConDativaInscricao& m = AConDativaInscricao;
    // Checked before the model is touched, so a refused action leaves the caller's record as it
    // was.
    if (ATipoAcaoGravar != TTipoAcaoGravar::tpPost && ATipoAcaoGravar != TTipoAcaoGravar::tpPut)
        throw std::invalid_argument("Informe se a inscrição é incluída ou alterada.");
    const TKvDadosCompetencia dados = ContextOf(Req);
    // An inscription belongs to the request's entity and exercise, whatever the body says.
    m.Fexe_ano = dados.exercicio;
    m.Fent_codigo = dados.entidade;
    // Prepared after the two keys are set, so the write carries the request's exercise and entity
    // and not the body's.
    TEmpRecords::TWrite write =
        TEmpRecords::Prepare(m, TConDativaInscricao::Columns(), true, dados.idusuario);
    // Copies the returned keys into the model. When the statement returns no row, the model keeps
    // the values it had.
    const auto take = [&](const std::shared_ptr<IDataSet>& AStored) {
        TClientDataSet& rows = AStored->DataSet();
        if (rows.IsEmpty())
            return;
        rows.First();
        m.Fid = TEmpRecords::IntOf(rows.ValueByName("ID"));
        m.Fdat_codigo = TEmpRecords::IntOf(rows.ValueByName("DAT_CODIGO"));
    };
    if (ATipoAcaoGravar == TTipoAcaoGravar::tpPost) {
        // A plain INSERT: the unique number key refuses a number another save took meanwhile,
        // and the next one is tried.
        TNumbering::InsertWithNextNumber(
            FConnection, kTable, "DAT_CODIGO",
            [&](int ANumber) {
                // This lambda can run more than once: each try only replaces the number in the
                // same prepared write, so if 7 is refused, 8 goes out with the other columns
                // unchanged.
                write.Set("DAT_CODIGO", TFieldValue(ANumber));
                take(TEmpRecords::Run(FConnection, kTable, write, "", kReturning));
            },
            "EXE_ANO = " + std::to_string(dados.exercicio) +
                " AND ENT_CODIGO = " + std::to_string(dados.entidade));
        return m;
    }
    // The number is the key of an update, so a null or one below 1 is refused before any SQL; the
    // id is not consulted.
    if (m.Fdat_codigo == kNullInt || m.Fdat_codigo < 1)
        throw std::invalid_argument("Informe o número (datCodigo) da inscrição a alterar.");
    // The three names are the columns that identify the row. The id read back replaces whatever id
    // the body sent.
    take(TEmpRecords::Run(FConnection, kTable, write, "DAT_CODIGO, EXE_ANO, ENT_CODIGO",
                          kReturning));
    return m;
}

// True when at least one row went. An id that exists under another exercise or entity matches
// nothing and gives false.
bool TConDativaInscricaoDAO::DeleteRecordById(TRequestRef Req, int Aid) {
    using namespace ConDativaInscricaoDAODetail;
    const TKvDadosCompetencia dados = ContextOf(Req);
    return FConnection.ExecuteSql(
               "DELETE FROM CON_DATIVA_INSCRICAO WHERE ID = ? AND EXE_ANO = ?"
               " AND ENT_CODIGO = ?",
               {TFieldValue(Aid), TFieldValue(dados.exercicio), TFieldValue(dados.entidade)}) >
           0;
}
