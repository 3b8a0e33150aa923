/*
 * Reads, writes and deletes the items of bank remittances with parameterised SQL on a connection
 * it borrows. Reads and the delete by ID reach the entity and exercise through the parent
 * remittance, whose row holds the owning pair. A save turns the item into a list of values that
 * the UPDATE and the INSERT share, so the column order is a contract between three places. A
 * caller that replaces a remittance's items saves each one first and then passes the resulting IDs
 * to DeleteOthers, which removes the rest.
 */
#include "domain/treasury/ConRemessaBancoItensDAO.hpp"

#include <set>
#include <string>

#include "domain/creditors/CreditorValues.hpp"
#include "domain/treasury/TreasuryRequest.hpp"
#include "framework/Ascii.hpp"
#include "framework/Filters.hpp"
#include "framework/Numbering.hpp"

namespace ConRemessaBancoItensDAODetail {

namespace db = TLibFunctionsDatabase;

// The inner join is what limits the rows: the filter tests the parent's ENT_CODIGO and EXE_ANO,
// not the item's own copies. The money columns are cast to DOUBLE PRECISION to match the model's
// double members.
constexpr const char* kSource =
    " SELECT RBI.ID, RBI.ID_REMESSA, RBI.EMP_N_EMPENHO, RBI.EXE_ANO, RBI.ENT_CODIGO,"
    " RBI.LIQ_NUMERO, RBI.EMP_ANO, RBI.LIQ_DATA_VENCIMENTO, RBI.CRE_CODIGO, RBI.ID_CONTA_CREDOR,"
    " RBI.BAN_CODIGO, RBI.CRE_AGENCIA, RBI.CRE_CONTA, RBI.OPERACAO, RBI.TIPO_BOLETO,"
    " RBI.CODIGO_BARRAS, RBI.DATA_PAGAMENTO, CAST(RBI.LIQ_VALOR AS DOUBLE PRECISION) AS LIQ_VALOR,"
    " CAST(RBI.LIQ_DISPONIVEL AS DOUBLE PRECISION) AS LIQ_DISPONIVEL,"
    " CAST(RBI.VALOR_PAGO AS DOUBLE PRECISION) AS VALOR_PAGO"
    " FROM CON_REMESSA_BANCO_ITENS RBI"
    " INNER JOIN CON_REMESSA_BANCO RB ON RB.ID = RBI.ID_REMESSA"
    " WHERE RB.ENT_CODIGO = :RBI_ENT AND RB.EXE_ANO = :RBI_EXE";

// These 23 assignments, the list in Values and the INSERT's column list must keep the same order.
// The parameters are positional, so a swap between two columns of the same kind would store wrong
// data without an error.
constexpr const char* kColumns =
    "ID_REMESSA = ?, EMP_N_EMPENHO = ?, EXE_ANO = ?, ENT_CODIGO = ?, LIQ_NUMERO = ?, EMP_ANO = ?,"
    " LIQ_DATA = ?, LIQ_DATA_VENCIMENTO = ?, CRE_CODIGO = ?, ID_CONTA_CREDOR = ?, BAN_CODIGO = ?,"
    " CRE_AGENCIA = ?, CRE_CONTA = ?, OPERACAO = ?, TIPO_BOLETO = ?, CODIGO_BARRAS = ?,"
    " DATA_PAGAMENTO = ?, LIQ_VALOR = ?, LIQ_DISPONIVEL = ?, ACRESCIMOS = ?, DESCONTOS = ?,"
    " VALOR_PAGO = ?, PROTOCOLO_WEB = ?";

// The values of kColumns, in its order: integers that mean none are null (the liquidation
// number is 0 then: an unprocessed restos commitment), texts trimmed, blank dates null.
std::vector<TFieldValue> Values(const TConRemessaBancoItens& I) {
    using namespace TCreditorValues;
    // The liquidation number goes through PositiveOrZero because 0 is a real value there, while
    // the other keys go through Positive. The amounts are passed as they are, so an amount of 0 is
    // stored as 0 and not as null.
    return {Positive(I.Fid_remessa),
            Positive(I.Femp_n_empenho),
            Positive(I.Fexe_ano),
            Positive(I.Fent_codigo),
            PositiveOrZero(I.Fliq_numero),
            Positive(I.Femp_ano),
            PtBrDate(I.Fliq_data),
            PtBrDate(I.Fliq_data_vencimento),
            Positive(I.Fcre_codigo),
            Positive(I.Fid_conta_credor),
            Positive(I.Fban_codigo),
            Text(I.Fcre_agencia),
            Text(I.Fcre_conta),
            Text(I.Foperacao),
            Integer(I.Ftipo_boleto),
            Text(I.Fcodigo_barras),
            PtBrDate(I.Fdata_pagamento),
            I.Fliq_valor,
            I.Fliq_disponivel,
            I.Facrescimos,
            I.Fdescontos,
            I.Fvalor_pago,
            Text(I.Fprotocolo_web)};
}

}  // namespace ConRemessaBancoItensDAODetail

std::shared_ptr<TConRemessaBancoItensArrayList> TConRemessaBancoItensDAO::getRemessaBanco(
    TRequestRef Req) {
    return getRemessaBanco(Req, RequestQuery(Req));
}

std::shared_ptr<TConRemessaBancoItensArrayList> TConRemessaBancoItensDAO::getRemessaBanco(
    TRequestRef Req, const TQueryDict& AFilter) {
    using namespace ConRemessaBancoItensDAODetail;
    // Entity and exercise come from the request's context and are bound apart from AFilter, so the
    // filter can narrow the result but cannot widen it to another entity.
    const TKvDadosCompetencia dados = ContextOf(Req);
    db::TBoundValues values;
    values.Set("RBI_ENT", dados.entidade);
    values.Set("RBI_EXE", dados.exercicio);
    return TTreasuryRequest::OpenList<TConRemessaBancoItens>(
        FConnection, Req, AFilter, kSource, values, false, kConRemessaBancoItensArrayMember,
        " ORDER BY ID");
}

TConRemessaBancoItens& TConRemessaBancoItensDAO::AppendEditRecord(
    TConRemessaBancoItens& AConRemessaBancoItens, TTipoAcaoGravar ATipoAcaoGravar) {
    using namespace ConRemessaBancoItensDAODetail;
    TConRemessaBancoItens& I = AConRemessaBancoItens;
    // The values are taken once, before the branch, since the UPDATE and the INSERT both start
    // from this same list.
    std::vector<TFieldValue> values = Values(I);
    // The two keys are appended last because the WHERE clause follows the 23 assignments, which
    // makes 25 parameters. Testing ID_REMESSA too stops an id from rewriting an item of another
    // remittance; in that case no row changes and the code goes on to the insert.
    if (ATipoAcaoGravar == TTipoAcaoGravar::tpPut && I.Fid != kNullInt && I.Fid > 0) {
        values.push_back(I.Fid);
        values.push_back(I.Fid_remessa);
        if (FConnection.ExecuteSql(std::string("UPDATE CON_REMESSA_BANCO_ITENS SET ") + kColumns +
                                       " WHERE ID = ? AND ID_REMESSA = ?",
                                   values) > 0)
            return I;
        // Drops the two WHERE keys again, from 25 values back to 23. Otherwise the INSERT would
        // receive more values than it has placeholders.
        values.resize(values.size() - 2);
    }
    I.Fid = TNumbering::InsertWithNextNumber(
        FConnection, "CON_REMESSA_BANCO_ITENS", "ID", [&](int AId) {
            // Each call works on its own copy and puts the candidate ID in front, giving the 24
            // values of the INSERT. The shared list stays unchanged, so the function can be called
            // again with another ID.
            std::vector<TFieldValue> row = values;
            row.insert(row.begin(), AId);
            FConnection.ExecuteSql(
                "INSERT INTO CON_REMESSA_BANCO_ITENS (ID, ID_REMESSA, EMP_N_EMPENHO, EXE_ANO,"
                " ENT_CODIGO, LIQ_NUMERO, EMP_ANO, LIQ_DATA, LIQ_DATA_VENCIMENTO, CRE_CODIGO,"
                " ID_CONTA_CREDOR, BAN_CODIGO, CRE_AGENCIA, CRE_CONTA, OPERACAO, TIPO_BOLETO,"
                " CODIGO_BARRAS, DATA_PAGAMENTO, LIQ_VALOR, LIQ_DISPONIVEL, ACRESCIMOS,"
                " DESCONTOS, VALOR_PAGO, PROTOCOLO_WEB) VALUES (?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?,"
                " ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?)",
                row);
        });
    return I;
}

bool TConRemessaBancoItensDAO::DeleteRecordById(int Aid, TRequestRef Req) {
    const TKvDadosCompetencia dados = ContextOf(Req);
    // The EXISTS test makes ownership part of the DELETE itself, so no separate lookup is needed.
    // An item of another entity or exercise matches no row and gives false.
    return FConnection.ExecuteSql(
               "DELETE FROM CON_REMESSA_BANCO_ITENS I WHERE I.ID = ? AND EXISTS (SELECT 1 FROM"
               " CON_REMESSA_BANCO RB WHERE RB.ID = I.ID_REMESSA AND RB.ENT_CODIGO = ?"
               " AND RB.EXE_ANO = ?)",
               {Aid, dados.entidade, dados.exercicio}) > 0;
}

int TConRemessaBancoItensDAO::DeleteOthers(int AIdRemessa, const std::vector<int>& AKeep) {
    // One statement per stored item: a long item list never meets the limit of an IN list.
    auto stored = FConnection.GetDataSet(
        "SELECT ID FROM CON_REMESSA_BANCO_ITENS WHERE ID_REMESSA = :ID_REMESSA", false);
    stored->addParameter("ID_REMESSA", AIdRemessa);
    stored->open();
    // The set removes duplicates and makes each lookup cheap. With stored items 1, 2 and 3 and
    // AKeep holding 2 and 2, items 1 and 3 are deleted and the result is 2. An empty AKeep deletes
    // all items of the remittance.
    const std::set<int> keep(AKeep.begin(), AKeep.end());
    int removed = 0;
    TClientDataSet& rows = stored->DataSet();
    for (rows.First(); !rows.Eof(); rows.Next()) {
        const int id = static_cast<int>(rows.ValueByName("ID").AsInteger());
        if (keep.count(id) == 0)
            removed += FConnection.ExecuteSql(
                "DELETE FROM CON_REMESSA_BANCO_ITENS WHERE ID = ? AND ID_REMESSA = ?",
                {id, AIdRemessa});
    }
    return removed;
}
