/*
 * Lists, inserts and deletes the laws altered by authorising laws. Reading goes through the shared
 * register list with the request's exercise as a fixed scope, and the request's filter is applied
 * on top. Saving always inserts, keeping the caller's code when it is free and drawing a new
 * number otherwise. The deletes work by law, not by row code.
 */
#include "domain/budget/ConLeisAlteradasDAO.hpp"

#include <stdexcept>

#include "domain/creditors/CreditorValues.hpp"
#include "domain/creditors/RegisterListRead.hpp"
#include "framework/Numbering.hpp"
#include "server/core/KvDadosCompetencia.hpp"

namespace ConLeisAlteradasDAODetail {

// :EXE_ANO is compared with the year of the authorising law, not with LEI_ANO_ALTERADA, so an
// older altered law is still listed.
const char* const kInnerSelect =
    "SELECT A.CODIGO, A.LEI_NLEI, A.LEI_ANO, A.LEI_TIPO_DECRETO, A.LEI_ALTERADA,"
    " A.LEI_ANO_ALTERADA FROM CON_LEIS_ALTERADAS A WHERE A.LEI_ANO = :EXE_ANO";

}  // namespace ConLeisAlteradasDAODetail

std::shared_ptr<TConLeisAlteradassList> TConLeisAlteradasDAO::getConLeisAlteradas(TRequestRef Req) {
    return getConLeisAlteradas(Req, RequestQuery(Req));
}

std::shared_ptr<TConLeisAlteradassList> TConLeisAlteradasDAO::getConLeisAlteradas(
    TRequestRef Req, const TQueryDict& AFilter) {
    TKvDadosCompetencia dados = ContextOf(Req);
    TLibFunctionsDatabase::TBoundValues scope;
    scope.Set("EXE_ANO", dados.exercicio);
    return TRegisterListRead::Read<TConLeisAlteradas>(
        Req, AFilter, FConnection, ConLeisAlteradasDAODetail::kInnerSelect,
        kConLeisAlteradassMember, TRegisterListRead::TListPaging::UnpagedOnDetail, std::move(scope),
        " ORDER BY CODIGO");
}

// The save action is ignored and there is no update path: a tpPut with a code already stored adds
// another row.
TConLeisAlteradas& TConLeisAlteradasDAO::AppendEditRecord(TConLeisAlteradas& ALeis,
                                                          TTipoAcaoGravar) {
    using TCreditorValues::Integer;
    // Shared by both ways of choosing a code. The model receives the code only after the statement
    // succeeds, so a failed insert leaves ALeis as it was.
    const auto insert = [&](int ACodigo) {
        FConnection.ExecuteSql(
            "INSERT INTO CON_LEIS_ALTERADAS (CODIGO, LEI_NLEI, LEI_ANO, LEI_TIPO_DECRETO,"
            " LEI_ALTERADA, LEI_ANO_ALTERADA) VALUES (?, ?, ?, ?, ?, ?)",
            {ACodigo, Integer(ALeis.Flei_nlei), Integer(ALeis.Flei_ano),
             Integer(ALeis.Flei_tipo_decreto), Integer(ALeis.Flei_alterada),
             Integer(ALeis.Flei_ano_alterada)});
        ALeis.Fcodigo = ACodigo;
    };
    // A code of the body that another law's row holds is never overwritten: the row then
    // takes a new code, as a row without one does.
    if (ALeis.Fcodigo > 0) {
        auto stored = FConnection.GetDataSet(
            "SELECT FIRST 1 CODIGO FROM CON_LEIS_ALTERADAS WHERE CODIGO = :CODIGO", false);
        stored->addParameter("CODIGO", ALeis.Fcodigo).open();
        if (stored->DataSet().IsEmpty()) {
            insert(ALeis.Fcodigo);
            return ALeis;
        }
    }
    // The numbering calls the lambda with the code it picked, which is how the final code reaches
    // ALeis.
    TNumbering::InsertWithNextNumber(FConnection, "CON_LEIS_ALTERADAS", "CODIGO", insert);
    return ALeis;
}

// One law can have altered several others, so a single call may remove several rows.
bool TConLeisAlteradasDAO::DeleteRecordById(int Alei_nlei, int Aexe_Ano) {
    return FConnection.ExecuteSql(
               "DELETE FROM CON_LEIS_ALTERADAS WHERE LEI_NLEI = ? AND LEI_ANO = ?",
               {Alei_nlei, Aexe_Ano}) > 0;
}

// The law's number and year are looked up through the clause row, so this must run before that row
// is deleted; afterwards EXISTS matches nothing and the altered laws stay.
bool TConLeisAlteradasDAO::DeleteRecordByIdLei(int Aid) {
    return FConnection.ExecuteSql(
               "DELETE FROM CON_LEIS_ALTERADAS A WHERE EXISTS (SELECT 1 FROM"
               " CON_LEIS_AUTORIZATIVAS L WHERE L.ID = ? AND L.LEI_NLEI = A.LEI_NLEI"
               " AND L.LEI_ANO = A.LEI_ANO)",
               {Aid}) > 0;
}
