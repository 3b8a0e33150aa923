/*
 * Lists, saves and deletes the certificates of creditors, and tells whether a creditor is covered
 * on a given date. Both list reads share one lookup description. A save converts its dates first,
 * then runs an insert or a matching update built from the same column text, and copies the number
 * and ID that the database returns into the caller's model. The coverage check reads the table
 * directly and does not use the list query.
 */
#include "domain/creditors/ConCertidaoDAO.hpp"

#include "domain/creditors/CreditorValues.hpp"
#include "framework/Numbering.hpp"

namespace ConCertidaoDAODetail {

// These codes must agree with the CASE of the list query, which names type 1 INSS and type 5 FGTS.
constexpr int kInss = 1;
constexpr int kFgts = 5;

const TLookupSpec kLookup{
    .Member = kConCertidaoMember,
    .CountKey = "ID",
    .Build = [](const TLookupContext&) {
        // The CASE has no ELSE, so a type that is null or outside 1 to 12 is listed with a null
        // description.
        return TLookupSql{
            .Source = "SELECT CT.CERT_CODIGO, CT.CERT_NUMERO, CT.CRE_CODIGO, CT.CERT_DATAEMISSAO,"
                      " CT.CERT_DATAVALIDADE, CT.CERT_DESCRICAO, CT.CERT_TIPO_CERTIDAO,"
                      " CAST(CASE CT.CERT_TIPO_CERTIDAO WHEN 1 THEN 'INSS' WHEN 2 THEN 'Fazenda Federal'"
                      " WHEN 3 THEN 'Fazenda Estadual' WHEN 4 THEN 'Fazenda Municipal'"
                      " WHEN 5 THEN 'FGTS' WHEN 6 THEN 'Dívida Ativa Federal'"
                      " WHEN 7 THEN 'Dívida Ativa Estadual' WHEN 8 THEN 'Dívida Ativa Municipal'"
                      " WHEN 9 THEN 'TCE' WHEN 10 THEN 'CREA'"
                      " WHEN 11 THEN 'CNDT - Certidão Negativa de Débitos Trabalhistas'"
                      " WHEN 12 THEN 'Recuperação Judicial e Falência'"
                      " END AS VARCHAR(60)) AS CERT_TIPO_DESCRICAO, CT.ID FROM CON_CERTIDAO CT"};
    }};

// Takes over the columns of the RETURNING clause; when the statement gave no row, the model stays
// as it was.
void ReturnInto(IDataSet& ADataSet, TConCertidao& ACertificate) {
    TClientDataSet& row = ADataSet.DataSet();
    if (row.IsEmpty())
        return;
    row.First();
    TDAOFunctions::FillRecord(ACertificate, row);
}

}  // namespace ConCertidaoDAODetail

TLookupResult<TConCertidao> TConCertidaoDAO::getConCertidao(TRequestRef Req) {
    return ReadLookup<TConCertidao>(ConCertidaoDAODetail::kLookup, Connection(), Req);
}

TLookupResult<TConCertidao> TConCertidaoDAO::getConCertidao(TRequestRef Req,
                                                            const TQueryDict& AFilter) {
    return ReadLookup<TConCertidao>(ConCertidaoDAODetail::kLookup, Connection(), Req, AFilter);
}

TConCertidao& TConCertidaoDAO::AppendEditRecord(TConCertidao& AConCertidao,
                                                TTipoAcaoGravar ATipoAcaoGravar) {
    using namespace TCreditorValues;
    TConCertidao& certificate = AConCertidao;
    // Converted before any statement runs, so a text that is no date stops the save with nothing
    // written.
    const TFieldValue issued = Date(certificate.Fcert_dataemissao);
    const TFieldValue valid = Date(certificate.Fcert_datavalidade);
    const TFieldValue creditor = Integer(certificate.Fcre_codigo);
    // Binds what both statements share. CERT_CODIGO is left to the caller, because an insert takes
    // it from the numbering and an update from the model.
    const auto bind = [&](IDataSet& ADataSet) -> IDataSet& {
        return ADataSet.addParameter("CERT_NUMERO", Text(certificate.Fcert_numero))
            .addParameter("CRE_CODIGO", creditor)
            .addParameter("CERT_DATAEMISSAO", issued)
            .addParameter("CERT_DATAVALIDADE", valid)
            .addParameter("CERT_DESCRICAO", Text(certificate.Fcert_descricao))
            .addParameter("CERT_TIPO_CERTIDAO", Integer(certificate.Fcert_tipo_certidao));
    };
    const std::string columns =
        " (CERT_CODIGO, CERT_NUMERO, CRE_CODIGO, CERT_DATAEMISSAO, CERT_DATAVALIDADE,"
        " CERT_DESCRICAO, CERT_TIPO_CERTIDAO) VALUES (:CERT_CODIGO, :CERT_NUMERO, :CRE_CODIGO,"
        " :CERT_DATAEMISSAO, :CERT_DATAVALIDADE, :CERT_DESCRICAO, :CERT_TIPO_CERTIDAO)";

    if (ATipoAcaoGravar != TTipoAcaoGravar::tpPost) {
        auto dataSet = Connection().GetDataSet(
            "UPDATE OR INSERT INTO CON_CERTIDAO" + columns +
                " MATCHING (CERT_CODIGO, CERT_NUMERO, CRE_CODIGO) RETURNING CERT_CODIGO, ID",
            false);
        // Opened like a query because RETURNING gives back a row that has to be read.
        bind(*dataSet).addParameter("CERT_CODIGO", Integer(certificate.Fcert_codigo)).open();
        ConCertidaoDAODetail::ReturnInto(*dataSet, certificate);
        return certificate;
    }
    // The scope is the creditor's own code, an integer of the model.
    const std::string scope = creditor.IsNull()
                                  ? std::string("CRE_CODIGO IS NULL")
                                  : "CRE_CODIGO = " + std::to_string(certificate.Fcre_codigo);
    // The scope makes the numbers count within one creditor: creditors 10 and 11 may both own a
    // certificate number 1.
    TNumbering::InsertWithNextNumber(
        Connection(), "CON_CERTIDAO", "CERT_CODIGO",
        [&](int ANumber) {
            auto dataSet = Connection().GetDataSet(
                "INSERT INTO CON_CERTIDAO" + columns + " RETURNING CERT_CODIGO, ID", false);
            // The number on offer is bound here, so a "certCodigo" sent with a new certificate has
            // no effect.
            bind(*dataSet).addParameter("CERT_CODIGO", ANumber).open();
            ConCertidaoDAODetail::ReturnInto(*dataSet, certificate);
        },
        scope);
    return certificate;
}

bool TConCertidaoDAO::DeleteRecordById(int Aid) {
    return Connection().ExecuteSql("DELETE FROM CON_CERTIDAO WHERE ID = ?", {Aid}) > 0;
}

bool TConCertidaoDAO::DeleteRecordByIdMaster(int Aid) {
    // Aid is the creditor's code here, not the ID of a certificate.
    return Connection().ExecuteSql("DELETE FROM CON_CERTIDAO WHERE CRE_CODIGO = ?", {Aid}) > 0;
}

bool TConCertidaoDAO::ValidaCertidaoCredor(int ACreCodigo, const std::string& ADataLanc) {
    const TFieldValue date = TCreditorValues::Date(ADataLanc);
    if (date.IsNull())
        return false;
    // Both limits count: a certificate issued on 10/03 and valid until 10/04 covers both of those
    // days but not 11/04. A null date in the row fails its comparison, so that row does not count.
    const auto holds = [&](int AType) {
        auto dataSet = Connection().GetDataSet(
            "SELECT FIRST 1 ID FROM CON_CERTIDAO WHERE CERT_TIPO_CERTIDAO = :TIPO"
            " AND CRE_CODIGO = :CRE_CODIGO AND CERT_DATAEMISSAO <= :DATA"
            " AND CERT_DATAVALIDADE >= :DATA",
            false);
        dataSet->addParameter("TIPO", AType)
            .addParameter("CRE_CODIGO", ACreCodigo)
            .addParameter("DATA", date)
            .open();
        return !dataSet->DataSet().IsEmpty();
    };
    using namespace ConCertidaoDAODetail;
    // Without an INSS certificate the second query is not run.
    return holds(kInss) && holds(kFgts);
}
