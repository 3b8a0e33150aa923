/*
 * Reads, saves and deletes the adjustments of contracts on the caller's connection. A save is
 * keyed by contract and exercise and not by ID, and writes the resulting ID back into the record
 * it was given.
 */
#include "domain/contracts/ConContratoAjustesDAO.hpp"

#include <stdexcept>

#include "domain/contracts/ConContratoChildRead.hpp"
#include "domain/contracts/ConObraChildren.hpp"
#include "domain/creditors/CreditorValues.hpp"
#include "framework/Ascii.hpp"

// Passes the request's own query as the filter; the other overload lets a caller select by
// different values with the same SELECT.
std::shared_ptr<TConContratoAjustessList> TConContratoAjustesDAO::getConContratoAjustes(
    TRequestRef Req) {
    return getConContratoAjustes(Req, RequestQuery(Req));
}

std::shared_ptr<TConContratoAjustessList> TConContratoAjustesDAO::getConContratoAjustes(
    TRequestRef Req, const TQueryDict& AFilter) {
    return ConContratoChildRead::Read<TConContratoAjustes>(
        FConnection, Req, AFilter,
        "SELECT CONT_NUMERO, CONT_ANO, CONT_TIPO, EXE_ANO, PCASP_CODIGO, ID, ID_CONTRATO"
        " FROM CON_CONTRATO_AJUSTES",
        kTConContratoAjustessListMember, false);
}

// Saving contract 7 in exercise 2024 twice with different accounts leaves one row with the second
// account. The action is ignored, since the statement itself decides between insert and update.
TConContratoAjustes& TConContratoAjustesDAO::AppendEditRecord(
    TConContratoAjustes& AConContratoAjustes, TTipoAcaoGravar) {
    using TCreditorValues::Integer;
    using TCreditorValues::Text;
    TConContratoAjustes& m = AConContratoAjustes;
    // The contract's key is part of the match: the contracts of one number in two entities
    // keep their own adjustments.
    auto stored = FConnection.GetDataSet(
        "UPDATE OR INSERT INTO CON_CONTRATO_AJUSTES (CONT_NUMERO, CONT_ANO, CONT_TIPO, EXE_ANO,"
        " PCASP_CODIGO, ID_CONTRATO) VALUES (:CONT_NUMERO, :CONT_ANO, :CONT_TIPO, :EXE_ANO,"
        " :PCASP_CODIGO, :ID_CONTRATO) MATCHING (ID_CONTRATO, EXE_ANO) RETURNING ID",
        false);
    stored->addParameter("CONT_NUMERO", TFieldValue(TAscii::Trim(m.Fcont_numero)))
        .addParameter("CONT_ANO", Integer(m.Fcont_ano))
        .addParameter("CONT_TIPO", Integer(m.Fcont_tipo))
        .addParameter("EXE_ANO", Integer(m.Fexe_ano))
        .addParameter("PCASP_CODIGO", Text(m.Fpcasp_codigo))
        .addParameter("ID_CONTRATO", Integer(m.Fid_contrato))
        .open();
    m.Fid = ConObraChildren::IntegerOf(*stored, "ID");
    return m;
}

// Both values are bound by position, contract first; swapping them would still run but select
// other rows.
bool TConContratoAjustesDAO::DeleteRecordByContrato(int Aid, int AExeAno) {
    return FConnection.ExecuteSql(
               "DELETE FROM CON_CONTRATO_AJUSTES WHERE ID_CONTRATO = ? AND EXE_ANO = ?",
               {Aid, AExeAno}) > 0;
}

// Unlike the delete above, this one spans every exercise, so it does not suit a save that replaces
// a single year.
bool TConContratoAjustesDAO::DeleteAllByContrato(int Aid) {
    return ConObraChildren::DeleteWhere(FConnection, "CON_CONTRATO_AJUSTES", "ID_CONTRATO", Aid);
}
