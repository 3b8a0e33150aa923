/*
 * Reads, stores and deletes the projects and activities of one exercise, which is taken from the
 * request's context and never from the model. A save either stores the row under its given number
 * or inserts it under the next free one; both ways share the same columns and parameters and copy
 * the stored number and ID back into the caller's model. VerificaExclusao is meant to run before
 * DeleteRecordById, which does no counting itself.
 */
#include "domain/budget/TboProjatDAO.hpp"

#include <stdexcept>

#include "domain/creditors/CreditorValues.hpp"
#include "domain/creditors/RegisterListRead.hpp"
#include "framework/Ascii.hpp"
#include "framework/Numbering.hpp"
#include "server/core/KvDadosCompetencia.hpp"

namespace TboProjatDAODetail {

// Shared by both saving statements, so a column added here also needs its parameter in the bind
// lambda of AppendEditRecord. DATAMOD has no parameter, and ID is left out because the database
// supplies it.
const char* const kColumns =
    " (PRJ_CODIGO, PRJ_PROJAT, PRJ_DESCRICAO, PRJ_OBJETIVO, EXE_ANO, PRJ_MES, ANO_CRIACAO,"
    " USUARIO, DATAMOD) VALUES (:PRJ_CODIGO, :PRJ_PROJAT, :PRJ_DESCRICAO, :PRJ_OBJETIVO,"
    " :EXE_ANO, :PRJ_MES, :ANO_CRIACAO, :USUARIO, CURRENT_DATE)";

// Copies the RETURNING row into the model; with no row the model keeps what it had.
void ReturnInto(IDataSet& ADataSet, TTboProjat& AProjat) {
    TClientDataSet& row = ADataSet.DataSet();
    if (row.IsEmpty())
        return;
    row.First();
    TDAOFunctions::FillRecord(AProjat, row);
}

}  // namespace TboProjatDAODetail

std::string TTboProjatDAO::getSQLProjat() {
    return "SELECT PRJ.PRJ_CODIGO, PRJ.PRJ_PROJAT, PRJ.PRJ_DESCRICAO, PRJ.PRJ_OBJETIVO,"
           " PRJ.EXE_ANO, PRJ.PRJ_MES, PRJ.ANO_CRIACAO, PRJ.USUARIO, PRJ.DATAMOD, PRJ.ID"
           " FROM TBO_PROJAT PRJ WHERE PRJ.EXE_ANO = :EXE_ANO";
}

std::shared_ptr<TTboProjatsList> TTboProjatDAO::getTboProjat(TRequestRef Req) {
    TKvDadosCompetencia dados = ContextOf(Req);
    TLibFunctionsDatabase::TBoundValues scope;
    // The year is bound as a value of its own, apart from the filters the request brings.
    scope.Set("EXE_ANO", TFieldValue(dados.exercicio));
    return TRegisterListRead::Read<TTboProjat>(Req, FConnection, getSQLProjat(), kTboProjatsMember,
                                               TRegisterListRead::TListPaging::Paged, scope);
}

TTboProjat& TTboProjatDAO::AppendEditRecord(TTboProjat& ATboProjat, TTipoAcaoGravar ATipoAcaoGravar,
                                            TRequestRef Req) {
    using namespace TCreditorValues;
    TKvDadosCompetencia dados = ContextOf(Req);
    // Also set on the model, so that the answer shows the year the row was really stored under.
    ATboProjat.Fexe_ano = dados.exercicio;
    // Returns the data set so that open() can be chained. The number is an argument because an
    // insert tries candidates that the model does not hold yet.
    const auto bind = [&](IDataSet& ADataSet, int ACode) -> IDataSet& {
        return ADataSet.addParameter("PRJ_CODIGO", ACode)
            .addParameter("PRJ_PROJAT", Text(ATboProjat.Fprj_projat))
            .addParameter("PRJ_DESCRICAO", Text(ATboProjat.Fprj_descricao))
            .addParameter("PRJ_OBJETIVO", Text(ATboProjat.Fprj_objetivo))
            .addParameter("EXE_ANO", dados.exercicio)
            .addParameter("PRJ_MES", Integer(ATboProjat.Fprj_mes))
            .addParameter("ANO_CRIACAO", Integer(ATboProjat.Fano_criacao))
            .addParameter("USUARIO", NoneAtZero(dados.idusuario));
    };
    // The match is on number and year, not on ID: number 12 updates the exercise's row 12 if there
    // is one and inserts it otherwise.
    if (ATipoAcaoGravar != TTipoAcaoGravar::tpPost || ATboProjat.Fprj_codigo > 0) {
        auto dataSet = FConnection.GetDataSet(std::string("UPDATE OR INSERT INTO TBO_PROJAT") +
                                                  TboProjatDAODetail::kColumns +
                                                  " MATCHING (PRJ_CODIGO, EXE_ANO)"
                                                  " RETURNING PRJ_CODIGO, ID",
                                              false);
        bind(*dataSet, ATboProjat.Fprj_codigo).open();
        TboProjatDAODetail::ReturnInto(*dataSet, ATboProjat);
        return ATboProjat;
    }
    // A plain INSERT: the unique (PRJ_CODIGO, EXE_ANO) refuses a number a concurrent insert
    // took meanwhile, and the next one is tried. The scope is the context's integer.
    TNumbering::InsertWithNextNumber(
        FConnection, "TBO_PROJAT", "PRJ_CODIGO",
        [&](int ACode) {
            // Can run more than once, with another ACode each time, so every attempt prepares its
            // own statement.
            auto dataSet = FConnection.GetDataSet(std::string("INSERT INTO TBO_PROJAT") +
                                                      TboProjatDAODetail::kColumns +
                                                      " RETURNING PRJ_CODIGO, ID",
                                                  false);
            bind(*dataSet, ACode).open();
            TboProjatDAODetail::ReturnInto(*dataSet, ATboProjat);
        },
        "EXE_ANO = " + std::to_string(dados.exercicio));
    return ATboProjat;
}

TReturnError TTboProjatDAO::VerificaExclusao(int Aid) {
    TReturnError result;
    // Appropriations point to the project by its text code and year, not by ID. No entity is
    // compared, so those of all entities count, as the project is shared.
    auto used = FConnection.GetDataSet(
        "SELECT P.PRJ_PROJAT, (SELECT COUNT(*) FROM TBO_DESPESA D WHERE D.EXE_ANO = P.EXE_ANO"
        " AND D.DES_PROJAT = P.PRJ_PROJAT) AS N FROM TBO_PROJAT P WHERE P.ID = :ID",
        false);
    used->addParameter("ID", Aid).open();
    TClientDataSet& row = used->DataSet();
    // No row has this ID, so there is nothing to refuse; the delete then reports false.
    if (row.IsEmpty())
        return result;
    row.First();
    const int64_t count = row.ValueByName("N").AsInteger();
    if (count > 0) {
        result.add(nullptr, "id",
                   "O Projeto/Atividade " + TAscii::Trim(row.ValueByName("PRJ_PROJAT").AsString()) +
                       " não pode ser excluído: há " + std::to_string(count) +
                       (count == 1 ? " dotação que o indica." : " dotações que o indicam."));
        result.status = false;
    }
    return result;
}

bool TTboProjatDAO::DeleteRecordById(int Aid) {
    return FConnection.ExecuteSql("DELETE FROM TBO_PROJAT WHERE ID = ?", {Aid}) > 0;
}
