/*
 * Reads and writes the banks with SQL assembled from one column list. Columns() fixes the order,
 * Joined() turns it into names or placeholders, and Values() yields the bound values in the same
 * order without the key, which the save puts in front. The integer fields come from the macro list
 * TORVANE_CON_BANCO_INTEGERS, expanded for the model table, the columns and the values, so an
 * entry added there reaches all three. The remaining queries look for a duplicate Febraban and for
 * records that keep a bank from being deleted.
 */
#include "domain/creditors/ConBancoDAO.hpp"
#include "domain/creditors/CreditorValues.hpp"

#include <stdexcept>
#include <vector>

#include "domain/creditors/RegisterListRead.hpp"
#include "framework/Ascii.hpp"
#include "framework/Numbering.hpp"
#include "framework/ReferenceCheck.hpp"

const TModelTable& TConBanco::ModelTable() {
    using T = TConBanco;
    static const TModelTable table =
        MakeModelTable<T>("TConBanco", std::nullopt, std::nullopt,
                          {JsonField(&T::Fban_codigo, "ban_codigo", "banCodigo"),
                           JsonField(&T::Ffebraban, "febraban", "febraban"),
                           JsonField(&T::Fban_nome, "ban_nome", "banNome"),
#define TORVANE_LINE(name, json) JsonField(&T::F##name, #name, json),
                           TORVANE_CON_BANCO_INTEGERS(TORVANE_LINE)
#undef TORVANE_LINE
                               JsonField(&T::Fdata_criacao, "data_criacao", "dataCriacao"),
                           JsonField(&T::Fdatamod, "datamod", "datamod", pfSuppressZero)});
    return table;
}

namespace ConBancoDAODetail {

// The columns in the order of a save; the list reads the same ones.
const std::vector<std::string>& Columns() {
    static const std::vector<std::string> columns = [] {
        std::vector<std::string> all = {"BAN_CODIGO", "FEBRABAN", "BAN_NOME"};
// The column name is the field's name in capitals, so a field whose column is called otherwise
// cannot go in the macro list.
#define TORVANE_COLUMN(name, json) all.push_back(TAscii::Upper(#name));
        TORVANE_CON_BANCO_INTEGERS(TORVANE_COLUMN)
#undef TORVANE_COLUMN
        all.push_back("DATA_CRIACAO");
        all.push_back("DATAMOD");
        return all;
    }();
    return columns;
}

// With AEach empty the names are joined, as in "BAN_CODIGO, FEBRABAN, BAN_NOME"; with "?" each
// column gives one mark instead, so marks and columns stay equal in number. The separator is left
// out while the text is still empty, that is before the first entry.
std::string Joined(const std::string& ASeparator, const std::string& AEach = "") {
    std::string text;
    for (const std::string& column : Columns())
        text += (text.empty() ? "" : ASeparator) + (AEach.empty() ? column : AEach);
    return text;
}

// The values after the key, in the order of Columns().
std::vector<TFieldValue> Values(const TConBanco& ABanco) {
    std::vector<TFieldValue> values = {TFieldValue::TextOrNull(ABanco.Ffebraban),
                                       TFieldValue::TextOrNull(ABanco.Fban_nome)};
// Expands in the order of the macro list, exactly as in Columns(); the two dates must come after
// it, since DATA_CRIACAO and DATAMOD end the column list.
#define TORVANE_VALUE(name, json) values.push_back(TCreditorValues::NoneAtZero(ABanco.F##name));
    TORVANE_CON_BANCO_INTEGERS(TORVANE_VALUE)
#undef TORVANE_VALUE
    values.push_back(TCreditorValues::PtBrDate(ABanco.Fdata_criacao));
    // The date of change comes from the model, cut to the day, not from the database's clock.
    values.push_back(ABanco.Fdatamod.IsEmpty() ? TFieldValue()
                                               : TFieldValue(ABanco.Fdatamod.DateOnly()));
    return values;
}

}  // namespace ConBancoDAODetail

std::shared_ptr<TConBancosList> TConBancoDAO::getConBanco(TRequestRef Req) {
    return getConBanco(Req, RequestQuery(Req));
}

std::shared_ptr<TConBancosList> TConBancoDAO::getConBanco(TRequestRef Req,
                                                          const TQueryDict& AFilter) {
    using namespace ConBancoDAODetail;
    return TRegisterListRead::Read<TConBanco>(
        Req, AFilter, FConnection, "SELECT " + Joined(", ") + " FROM CON_BANCO", "conBancos",
        TRegisterListRead::TListPaging::UnpagedOnDetail);
}

TConBanco& TConBancoDAO::AppendEditRecord(TConBanco& AConBanco, TTipoAcaoGravar ATipoAcaoGravar) {
    using namespace ConBancoDAODetail;
    // Built once, before an insert is tried: a repeated try changes just the code in front.
    const std::vector<TFieldValue> values = Values(AConBanco);
    const std::string columns = Joined(", ");
    const std::string marks = Joined(", ", "?");
    const auto store = [&](const std::string& ASql, int ACode) {
        std::vector<TFieldValue> all = {ACode};
        // The key comes first because BAN_CODIGO is the first column; with it the values match the
        // marks one for one.
        all.insert(all.end(), values.begin(), values.end());
        FConnection.ExecuteSql(ASql, all);
    };
    if (ATipoAcaoGravar == TTipoAcaoGravar::tpPost) {
        // A plain INSERT: the key refuses a code that a concurrent insert took meanwhile, and
        // the next one is tried, so a new bank never overwrites another.
        AConBanco.Fban_codigo = TNumbering::InsertWithNextNumber(
            FConnection, "CON_BANCO", "BAN_CODIGO", [&](int ACode) {
                store("INSERT INTO CON_BANCO (" + columns + ") VALUES (" + marks + ")", ACode);
            });
    } else {
        // The code decides between update and insert. Every column is written from the model, so a
        // field the caller left unset replaces what the row held.
        store("UPDATE OR INSERT INTO CON_BANCO (" + columns + ") VALUES (" + marks +
                  ") MATCHING (BAN_CODIGO)",
              AConBanco.Fban_codigo);
    }
    return AConBanco;
}

bool TConBancoDAO::DeleteRecordById(int Aid) {
    return FConnection.ExecuteSql("DELETE FROM CON_BANCO WHERE BAN_CODIGO = ?", {Aid}) > 0;
}

bool TConBancoDAO::VerificaExisteBanco(int Aid, const std::string& AFebraban) {
    auto found = FConnection.GetDataSet(
        "SELECT FIRST 1 BAN_CODIGO FROM CON_BANCO WHERE FEBRABAN = :FEBRABAN"
        " AND BAN_CODIGO <> :CODIGO",
        false);
    // A bank not yet saved has the sentinel as its code; 0 is compared in its place, so the banks
    // with any other code are searched.
    found->addParameter("FEBRABAN", TAscii::Trim(AFebraban))
        .addParameter("CODIGO", Aid == kNullInt ? 0 : Aid)
        .open();
    return !found->DataSet().IsEmpty();
}

TReturnError TConBancoDAO::VerificaExclusaoBanco(int Aid) {
    // Each query yields at most one constant row, since only the existence of a reference matters;
    // all of them take the bank's code as :ID.
    return TReferenceCheck::Check(
        FConnection,
        {{"SELECT FIRST 1 1 FROM CON_CREDOR WHERE CRE_BANCO = :ID",
          "O sistema não pode permitir a exclusão do registro porque está associado a um Credor."},
         {"SELECT FIRST 1 1 FROM CON_AGENCIA WHERE BAN_CODIGO = :ID",
          "O Sistema não pode permitir a exclusão do Registro porque contém Agências."},
         {"SELECT FIRST 1 1 FROM CON_CONTA_CORRENTE WHERE BAN_CODIGO = :ID",
          "O Sistema não pode permitir a exclusão do Registro porque contém conta corrente."},
         // A creditor's bank account names its bank: deleting the bank would hide the account
         // from the creditor's detail, and the creditor's next save would drop it.
         {"SELECT FIRST 1 1 FROM CON_CREDOR_CONTA_CORRENTE WHERE BAN_CODIGO = :ID",
          "O Sistema não pode permitir a exclusão do Registro porque está vinculado na conta "
          "corrente de um Credor."}},
        Aid, "DELETE");
}
