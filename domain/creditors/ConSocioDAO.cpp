/*
 * Reads, saves and deletes the partners of creditors. Both reads run the same lookup, and the save
 * takes name, CPF and creditor together as the identity of a partner. An insert first tries to
 * update the row that already has these three values and asks for a new number only when there is
 * none; an edit updates or inserts in one statement with the number sent. Either way the stored
 * ID, number and creditor come back into the model through ReturnInto.
 */
#include "domain/creditors/ConSocioDAO.hpp"

#include "domain/creditors/CreditorValues.hpp"
#include "framework/Numbering.hpp"

namespace ConSocioDAODetail {

const TLookupSpec kLookup{
    .Member = kConSocioMember,
    .CountKey = "ID",
    .Build = [](const TLookupContext&) {
        return TLookupSql{.Source = "SELECT ID, SOC_CODIGO, SOC_NOME, SOC_CPF, SOC_RG, CRE_CODIGO"
                                    " FROM CON_SOCIO"};
    }};

// Runs a statement that returns the partner's ID, number and creditor into the model.
void ReturnInto(IDataSet& ADataSet, TConSocio& APartner) {
    TClientDataSet& row = ADataSet.DataSet();
    // Without a row the model stays as the caller passed it.
    if (row.IsEmpty())
        return;
    row.First();
    TDAOFunctions::FillRecord(APartner, row);
}

}  // namespace ConSocioDAODetail

TLookupResult<TConSocio> TConSocioDAO::getConSocio(TRequestRef Req) {
    return ReadLookup<TConSocio>(ConSocioDAODetail::kLookup, Connection(), Req);
}

TLookupResult<TConSocio> TConSocioDAO::getConSocio(TRequestRef Req, const TQueryDict& AFilter) {
    return ReadLookup<TConSocio>(ConSocioDAODetail::kLookup, Connection(), Req, AFilter);
}

TConSocio& TConSocioDAO::AppendEditRecord(TConSocio& AConSocio, TTipoAcaoGravar ATipoAcaoGravar) {
    using namespace TCreditorValues;
    TConSocio& partner = AConSocio;
    const TFieldValue name = Text(partner.Fsoc_nome);
    const TFieldValue cpf = Text(partner.Fsoc_cpf);
    const TFieldValue rg = Text(partner.Fsoc_rg);
    const TFieldValue creditor = Positive(partner.Fcre_codigo);
    // SOC_CODIGO is left to the callers, since the UPDATE that looks for a match has no such
    // parameter.
    const auto bind = [&](IDataSet& ADataSet) -> IDataSet& {
        return ADataSet.addParameter("SOC_NOME", name)
            .addParameter("SOC_CPF", cpf)
            .addParameter("SOC_RG", rg)
            .addParameter("CRE_CODIGO", creditor);
    };

    if (ATipoAcaoGravar != TTipoAcaoGravar::tpPost) {
        auto dataSet = Connection().GetDataSet(
            "UPDATE OR INSERT INTO CON_SOCIO (SOC_CODIGO, SOC_NOME, SOC_CPF, SOC_RG, CRE_CODIGO)"
            " VALUES (:SOC_CODIGO, :SOC_NOME, :SOC_CPF, :SOC_RG, :CRE_CODIGO)"
            " MATCHING (SOC_NOME, SOC_CPF, CRE_CODIGO) RETURNING ID, SOC_CODIGO, CRE_CODIGO",
            false);
        // Unlike on the insert path, a matching row takes the number sent in the model.
        bind(*dataSet).addParameter("SOC_CODIGO", Integer(partner.Fsoc_codigo)).open();
        ConSocioDAODetail::ReturnInto(*dataSet, partner);
        return partner;
    }

    // The same partner of the same creditor keeps its row and its number.
    auto matched = Connection().GetDataSet(
        "UPDATE CON_SOCIO SET SOC_RG = :SOC_RG WHERE SOC_NOME IS NOT DISTINCT FROM :SOC_NOME"
        " AND SOC_CPF IS NOT DISTINCT FROM :SOC_CPF AND CRE_CODIGO IS NOT DISTINCT FROM"
        " :CRE_CODIGO RETURNING ID, SOC_CODIGO, CRE_CODIGO",
        false);
    // IS NOT DISTINCT FROM treats two nulls as equal, so a partner stored with a null CPF is found
    // again; a plain = would miss it and lead to a second row.
    bind(*matched).open();
    // An UPDATE ... RETURNING that touched no row gives one row of nulls.
    TClientDataSet& match = matched->DataSet();
    // First() must come before ID is read; a null ID means no match and leads on to the insert.
    if (!match.IsEmpty() && (match.First(), !match.ValueByName("ID").IsNull())) {
        ConSocioDAODetail::ReturnInto(*matched, partner);
        return partner;
    }
    // The number it returns is not needed, as RETURNING already puts SOC_CODIGO into the model.
    TNumbering::InsertWithNextNumber(Connection(), "CON_SOCIO", "SOC_CODIGO", [&](int ANumber) {
        auto inserted = Connection().GetDataSet(
            "INSERT INTO CON_SOCIO (SOC_CODIGO, SOC_NOME, SOC_CPF, SOC_RG, CRE_CODIGO)"
            " VALUES (:SOC_CODIGO, :SOC_NOME, :SOC_CPF, :SOC_RG, :CRE_CODIGO)"
            " RETURNING ID, SOC_CODIGO, CRE_CODIGO",
            false);
        bind(*inserted).addParameter("SOC_CODIGO", ANumber).open();
        ConSocioDAODetail::ReturnInto(*inserted, partner);
    });
    return partner;
}

bool TConSocioDAO::DeleteRecordById(int Aid) {
    // Takes the row's ID, not the partner number SOC_CODIGO.
    return Connection().ExecuteSql("DELETE FROM CON_SOCIO WHERE ID = ?", {Aid}) > 0;
}

bool TConSocioDAO::DeleteRecordByCredor(int ACredor) {
    // Removes all partners of the creditor at once; false means it had none.
    return Connection().ExecuteSql("DELETE FROM CON_SOCIO WHERE CRE_CODIGO = ?", {ACredor}) > 0;
}
