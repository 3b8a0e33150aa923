/*
 * Reads, saves and deletes the items of contracts, with the filtering and deleting left to helpers
 * shared with other contract children. A save binds every column but the ID, lets the database
 * choose between update and insert, and then copies the stored ID into the caller's record.
 */
#include "domain/contracts/ConContratoItensDAO.hpp"

#include "domain/contracts/ConContratoChildRead.hpp"
#include "domain/contracts/ConObraChildren.hpp"
#include "domain/creditors/CreditorValues.hpp"

std::shared_ptr<TConContratoItenssList> TConContratoItensDAO::getConContratoItens(
    TRequestRef Req) {
    return getConContratoItens(Req, RequestQuery(Req));
}

std::shared_ptr<TConContratoItenssList> TConContratoItensDAO::getConContratoItens(
    TRequestRef Req, const TQueryDict& AFilter) {
    // The final false keeps this list unpaged, where the supervisors' read passes true.
    return ConContratoChildRead::Read<TConContratoItens>(
        FConnection, Req, AFilter,
        "SELECT ID, ID_CONTRATO, CONT_NUMERO, EXE_ANO, CONT_TIPO, CDMEMORANDO, CDLICITACAO,"
        " CDPRODUTO, NMPRODUTO, CDUNIDADE, NMUNIDADE, QTD_LICITADA, VL_UNITARIO, VL_TOTAL"
        " FROM CON_CONTRATO_ITENS",
        kTConContratoItenssListMember, false);
}

TConContratoItens& TConContratoItensDAO::AppendEditRecord(TConContratoItens& AConContratoItens,
                                                          TTipoAcaoGravar) {
    using TCreditorValues::Integer;
    using TCreditorValues::Text;
    TConContratoItens& m = AConContratoItens;
    // The four MATCHING columns decide between update and insert, so the record's own ID plays no
    // part. Firebird treats nulls as equal here: an item without a memorandum still finds its
    // earlier row instead of adding another.
    auto stored = FConnection.GetDataSet(
        "UPDATE OR INSERT INTO CON_CONTRATO_ITENS (ID_CONTRATO, CONT_NUMERO, EXE_ANO, CONT_TIPO,"
        " CDMEMORANDO, CDLICITACAO, CDPRODUTO, NMPRODUTO, CDUNIDADE, NMUNIDADE, QTD_LICITADA,"
        " VL_UNITARIO, VL_TOTAL) VALUES (:ID_CONTRATO, :CONT_NUMERO, :EXE_ANO, :CONT_TIPO,"
        " :CDMEMORANDO, :CDLICITACAO, :CDPRODUTO, :NMPRODUTO, :CDUNIDADE, :NMUNIDADE,"
        " :QTD_LICITADA, :VL_UNITARIO, :VL_TOTAL)"
        " MATCHING (ID_CONTRATO, CDMEMORANDO, CDLICITACAO, CDPRODUTO) RETURNING ID",
        false);
    stored->addParameter("ID_CONTRATO", Integer(m.Fid_contrato))
        .addParameter("CONT_NUMERO", TFieldValue(m.Fcont_numero))
        .addParameter("EXE_ANO", Integer(m.Fexe_ano))
        .addParameter("CONT_TIPO", Integer(m.Fcont_tipo))
        .addParameter("CDMEMORANDO", Integer(m.Fcdmemorando))
        .addParameter("CDLICITACAO", Integer(m.Fcdlicitacao))
        .addParameter("CDPRODUTO", Integer(m.Fcdproduto))
        .addParameter("NMPRODUTO", Text(m.Fnmproduto))
        .addParameter("CDUNIDADE", Integer(m.Fcdunidade))
        .addParameter("NMUNIDADE", Text(m.Fnmunidade))
        .addParameter("QTD_LICITADA", TFieldValue(m.Fqtd_licitada))
        .addParameter("VL_UNITARIO", TFieldValue(m.Fvl_unitario))
        .addParameter("VL_TOTAL", TFieldValue(m.Fvl_total))
        .open();
    // The same record object is changed and returned, so the caller sees the ID either way.
    m.Fid = ConObraChildren::IntegerOf(*stored, "ID");
    return m;
}

bool TConContratoItensDAO::DeleteRecordById(int Aid) {
    return ConObraChildren::DeleteWhere(FConnection, "CON_CONTRATO_ITENS", "ID", Aid);
}

bool TConContratoItensDAO::DeleteRecordByContrato(int Aid) {
    return ConObraChildren::DeleteWhere(FConnection, "CON_CONTRATO_ITENS", "ID_CONTRATO", Aid);
}
