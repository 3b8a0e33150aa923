#include "domain/creditors/ConCredorContaCorrenteDAO.hpp"

#include "domain/creditors/CreditorValues.hpp"

namespace ConCredorContaCorrenteDAODetail {

// An account lists with its bank and agency: one whose bank or agency row is missing is not
// listed.
const TLookupSpec kLookup{
    .Member = kConCredorContaCorrenteMember,
    .CountKey = "ID",
    .Build = [](const TLookupContext& AContext) {
        TLookupSql sql{.Source = "SELECT CCC.ID, CCC.CRE_CODIGO, CCC.BAN_CODIGO, CB.FEBRABAN,"
                                 " CB.BAN_NOME, CCC.AGE_CODIGO, CA.AGE_AGENCIA, CA.AGE_NOME,"
                                 " CCC.COC_CONTA, CCC.OPERACAO, CCC.PADRAO"
                                 " FROM CON_CREDOR_CONTA_CORRENTE CCC"
                                 " JOIN CON_BANCO CB ON CB.BAN_CODIGO = CCC.BAN_CODIGO"
                                 " JOIN CON_AGENCIA CA ON CA.AGE_CODIGO = CCC.AGE_CODIGO"};
        if (!AContext.HasQuery("orderBy"))
            sql.Tail = " ORDER BY PADRAO DESC, ID";
        return sql;
    }};

}  // namespace ConCredorContaCorrenteDAODetail

TLookupResult<TConCredorContaCorrente> TConCredorContaCorrenteDAO::getConCredorContaCorrente(
    TRequestRef Req) {
    return ReadLookup<TConCredorContaCorrente>(ConCredorContaCorrenteDAODetail::kLookup,
                                               Connection(), Req);
}

TLookupResult<TConCredorContaCorrente> TConCredorContaCorrenteDAO::getConCredorContaCorrente(
    TRequestRef Req, const TQueryDict& AFilter) {
    return ReadLookup<TConCredorContaCorrente>(ConCredorContaCorrenteDAODetail::kLookup,
                                               Connection(), Req, AFilter);
}

TConCredorContaCorrente& TConCredorContaCorrenteDAO::AppendEditRecord(
    TConCredorContaCorrente& AConCredorContaCorrente, TTipoAcaoGravar) {
    using namespace TCreditorValues;
    TConCredorContaCorrente& account = AConCredorContaCorrente;
    auto dataSet = Connection().GetDataSet(
        "UPDATE OR INSERT INTO CON_CREDOR_CONTA_CORRENTE (CRE_CODIGO, BAN_CODIGO, AGE_CODIGO,"
        " COC_CONTA, OPERACAO, PADRAO) VALUES (:CRE_CODIGO, :BAN_CODIGO, :AGE_CODIGO,"
        " :COC_CONTA, :OPERACAO, :PADRAO)"
        " MATCHING (CRE_CODIGO, BAN_CODIGO, AGE_CODIGO, COC_CONTA, OPERACAO) RETURNING ID",
        false);
    dataSet->addParameter("CRE_CODIGO", Integer(account.Fcre_codigo))
        .addParameter("BAN_CODIGO", Integer(account.Fban_codigo))
        .addParameter("AGE_CODIGO", Integer(account.Fage_codigo))
        .addParameter("COC_CONTA", Text(account.Fcoc_conta))
        .addParameter("OPERACAO", Text(account.Foperacao))
        .addParameter("PADRAO", Integer(account.Fpadrao))
        .open();
    TClientDataSet& row = dataSet->DataSet();
    if (!row.IsEmpty()) {
        row.First();
        account.Fid = static_cast<int>(row.ValueByName("ID").AsInteger());
    }
    return account;
}

bool TConCredorContaCorrenteDAO::DeleteRecordById(int Aid) {
    return Connection().ExecuteSql("DELETE FROM CON_CREDOR_CONTA_CORRENTE WHERE ID = ?", {Aid}) >
           0;
}

bool TConCredorContaCorrenteDAO::DeleteRecordByIdMaster(int Aid) {
    return Connection().ExecuteSql("DELETE FROM CON_CREDOR_CONTA_CORRENTE WHERE CRE_CODIGO = ?",
                                   {Aid}) > 0;
}
