/*
 * Reads, saves and deletes contract supervisors through helpers shared with other contract
 * children. Both reads end in one SELECT filtered by query names, and a save is one statement that
 * updates or inserts and hands back the row's ID. No method commits.
 */
#include "domain/contracts/ConContratoFiscalDAO.hpp"

#include "domain/contracts/ConContratoChildRead.hpp"
#include "domain/contracts/ConObraChildren.hpp"
#include "domain/creditors/CreditorValues.hpp"

std::shared_ptr<TConContratoFiscalArrayList> TConContratoFiscalDAO::getConContratoFiscal(
    TRequestRef Req) {
    return getConContratoFiscal(Req, RequestQuery(Req));
}

std::shared_ptr<TConContratoFiscalArrayList> TConContratoFiscalDAO::getConContratoFiscal(
    TRequestRef Req, const TQueryDict& AFilter) {
    return ConContratoChildRead::Read<TConContratoFiscal>(
        FConnection, Req, AFilter,
        "SELECT ID, ID_CONTRATO, NOME_FISCAL, CREA, ART, DT_INICIO, DT_FIM, TIPO"
        " FROM CON_CONTRATO_FISCAL",
        kTConContratoFiscalArrayListMember, true);
}

TConContratoFiscal& TConContratoFiscalDAO::AppendEditRecord(TConContratoFiscal& AConContratoFiscal,
                                                            TTipoAcaoGravar) {
    using TCreditorValues::Integer;
    using TCreditorValues::PtBrDate;
    using TCreditorValues::Text;
    TConContratoFiscal& m = AConContratoFiscal;
    // The ID is not part of the match: saving a loaded supervisor under a new name inserts a
    // second row, leaves the old one and puts the new ID in the record.
    auto stored = FConnection.GetDataSet(
        "UPDATE OR INSERT INTO CON_CONTRATO_FISCAL (ID_CONTRATO, NOME_FISCAL, CREA, ART, TIPO,"
        " DT_INICIO, DT_FIM) VALUES (:ID_CONTRATO, :NOME_FISCAL, :CREA, :ART, :TIPO,"
        " :DT_INICIO, :DT_FIM) MATCHING (ID_CONTRATO, NOME_FISCAL) RETURNING ID",
        false);
    stored->addParameter("ID_CONTRATO", Integer(m.Fid_contrato))
        .addParameter("NOME_FISCAL", Text(m.Fnome_fiscal))
        .addParameter("CREA", Text(m.Fcrea))
        .addParameter("ART", Text(m.Fart))
        .addParameter("TIPO", Text(m.Ftipo))
        .addParameter("DT_INICIO", PtBrDate(m.Fdt_inicio))
        .addParameter("DT_FIM", PtBrDate(m.Fdt_fim))
        .open();
    // Read after open(), because the ID exists only in the row that RETURNING yields.
    m.Fid = ConObraChildren::IntegerOf(*stored, "ID");
    return m;
}

bool TConContratoFiscalDAO::DeleteRecordById(int Aid) {
    return ConObraChildren::DeleteWhere(FConnection, "CON_CONTRATO_FISCAL", "ID", Aid);
}

// Matches on ID_CONTRATO, so one call can remove several rows.
bool TConContratoFiscalDAO::DeleteRecordByContrato(int Aid) {
    return ConObraChildren::DeleteWhere(FConnection, "CON_CONTRATO_FISCAL", "ID_CONTRATO", Aid);
}
