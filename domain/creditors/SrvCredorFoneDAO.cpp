#include "domain/creditors/SrvCredorFoneDAO.hpp"

#include "domain/creditors/CreditorValues.hpp"

namespace SrvCredorFoneDAODetail {

const TLookupSpec kLookup{
    .Member = kSrvCredorFoneMember,
    .CountKey = "ID",
    .Build = [](const TLookupContext&) {
        return TLookupSql{.Source = "SELECT ID, CREDOR, TIPO, NUMERO_FONE, RAMAL, CONTATO"
                                    " FROM SRV_CREDOR_FONE"};
    }};

}  // namespace SrvCredorFoneDAODetail

TLookupResult<TSrvCredorFone> TSrvCredorFoneDAO::getSrvCredorFone(TRequestRef Req) {
    return ReadLookup<TSrvCredorFone>(SrvCredorFoneDAODetail::kLookup, Connection(), Req);
}

TLookupResult<TSrvCredorFone> TSrvCredorFoneDAO::getSrvCredorFone(TRequestRef Req,
                                                                  const TQueryDict& AFilter) {
    return ReadLookup<TSrvCredorFone>(SrvCredorFoneDAODetail::kLookup, Connection(), Req, AFilter);
}

TSrvCredorFone& TSrvCredorFoneDAO::AppendEditRecord(TSrvCredorFone& ASrvCredorFone,
                                                    TTipoAcaoGravar) {
    using namespace TCreditorValues;
    TSrvCredorFone& phone = ASrvCredorFone;
    const std::string ramal = phone.Framal == "-987654321" ? std::string() : phone.Framal;
    auto dataSet = Connection().GetDataSet(
        "UPDATE OR INSERT INTO SRV_CREDOR_FONE (CREDOR, TIPO, NUMERO_FONE, RAMAL, CONTATO)"
        " VALUES (:CREDOR, :TIPO, :NUMERO_FONE, :RAMAL, :CONTATO)"
        " MATCHING (CREDOR, NUMERO_FONE, RAMAL) RETURNING ID, CREDOR, NUMERO_FONE, RAMAL",
        false);
    dataSet->addParameter("CREDOR", Positive(phone.Fcredor))
        .addParameter("TIPO", Text(phone.Ftipo))
        .addParameter("NUMERO_FONE", Text(phone.Fnumero_fone))
        .addParameter("RAMAL", TFieldValue(ramal))
        .addParameter("CONTATO", Text(phone.Fcontato))
        .open();
    TClientDataSet& row = dataSet->DataSet();
    if (!row.IsEmpty()) {
        row.First();
        TDAOFunctions::FillRecord(phone, row);
    }
    return phone;
}

bool TSrvCredorFoneDAO::DeleteRecordById(int Aid) {
    return Connection().ExecuteSql("DELETE FROM SRV_CREDOR_FONE WHERE ID = ?", {Aid}) > 0;
}

bool TSrvCredorFoneDAO::DeleteRecordByCredor(int ACredor) {
    Connection().ExecuteSql("DELETE FROM SRV_CREDOR_FONE WHERE CREDOR = ?", {ACredor});
    return true;
}
