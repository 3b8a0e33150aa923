/*
 * Builds and runs the SQL that reads, numbers, writes, ticks and deletes rows of
 * CON_CC_LANCAMENTOS. The three AppendEdit methods take a posting: two pass through Write, which
 * checks the bank account and chooses between insert and update, and the third updates only the
 * reconciliation columns. Values, the column list and the two SQL builders share one positional
 * order, so they change together. The list reads wrap a source query as a derived table and put
 * the request's filter around it. The remaining methods are single statements keyed by ID, cheque
 * or ledger entry, and YearRefusal answers whether an exercise still takes postings.
 */
#include "domain/treasury/ConCcLancamentosDAO.hpp"

#include <cstdio>
#include <stdexcept>
#include <vector>

#include "domain/treasury/BankAccountRules.hpp"
#include "framework/Ascii.hpp"
#include "framework/DateTime.hpp"
#include "framework/Filters.hpp"
#include "framework/LibFunctionsDatabase.hpp"
#include "framework/ModelList.hpp"
#include "framework/Numbering.hpp"
#include "framework/OpenedExercise.hpp"
#include "framework/StrictNumber.hpp"
#include "server/core/KvDadosCompetencia.hpp"
#include "server/core/RequestContent.hpp"
#include "server/http/HorseRequest.hpp"

namespace ConCcLancamentosDAODetail {

namespace db = TLibFunctionsDatabase;

// The written columns, in the order of Values.
constexpr const char* kWriteColumns[] = {
    "CCL_NLANC",        "COC_CODIGO",         "ENT_CODIGO",        "CCL_DIA",
    "MES_MES",          "EXE_ANO",            "DOC_CODIGO",        "CCL_NUMERO_CHEQUE",
    "CCL_VALOR",        "CCL_OPERACAO",       "CCL_HISTORICO",     "LVR_LANC_RAZAO",
    "CCL_TICAGEM_DATA", "CCL_CHEQUE_TICADO",  "CCL_LANC_MANUAL",   "CCL_DT_LANC_MANUAL",
    "CCL_DT_PREVISTA",  "CCL_CHEQUE_IMPR",    "COD_FUNCIONARIO",   "FUNCIONARIO",
    "USUARIO",          "CCL_DATA",           "CC_CREDOR",         "CCL_NUMERO_DOC",
    "FONTE_RECURSOS",   "DESDOBRAMENTO_FONTE", "FONTE_IDUSO",      "DRGRP_CODIGO",
    "DRESP_CODIGO",     "DESTREC_CODIGO",     "ID_LVRDIARIO"};

// The text starts with a space because callers append it straight after "SELECT". Every column is
// prefixed with cc, so a source that uses this list must give CON_CC_LANCAMENTOS that alias.
constexpr const char* kListColumns =
    " cc.ID, cc.CCL_NLANC, cc.COC_CODIGO, cc.ENT_CODIGO, cc.CCL_DIA, cc.MES_MES, cc.EXE_ANO,"
    " cc.DOC_CODIGO, cc.CCL_NUMERO_CHEQUE, cc.CCL_VALOR, cc.CCL_OPERACAO, cc.CCL_HISTORICO,"
    " cc.LVR_LANC_RAZAO, cc.CCL_TICAGEM_DATA, cc.CCL_CHEQUE_TICADO, cc.CCL_LANC_MANUAL,"
    " cc.CCL_DT_LANC_MANUAL, cc.CCL_DT_PREVISTA, cc.CCL_CHEQUE_IMPR, cc.COD_FUNCIONARIO,"
    " cc.FUNCIONARIO, cc.USUARIO, cc.DATAMOD, cc.CCL_DATA, cc.CC_CREDOR, cc.CCL_NUMERO_DOC,"
    " cc.FONTE_RECURSOS, cc.DESDOBRAMENTO_FONTE, cc.FONTE_IDUSO, cc.DRGRP_CODIGO,"
    " cc.DRESP_CODIGO, cc.DESTREC_CODIGO, cc.ID_LVRDIARIO";

// A request without a view gives nullptr, which stands for no query at all rather than an empty
// one.
const TQueryDict* QueryOf(TRequestRef Req) {
    return Req.View() != nullptr ? &Req.View()->QueryValues() : nullptr;
}

// A pt-BR date as a bound value; blank is NULL, anything else that is no date is refused.
TFieldValue DateValue(const std::string& AText) {
    const std::string text = TAscii::Trim(AText);
    // Blank is tested after trimming, so a field holding only spaces clears the date instead of
    // being refused.
    if (text.empty())
        return TFieldValue();
    // The calendar is checked as well as the shape: 31/02/2024 throws here, before the statement
    // that would use the value is run.
    const auto parsed = TryStrToDate(text);
    if (!parsed)
        throw std::invalid_argument("Data inválida '" + text + "'");
    return TFieldValue(*parsed);
}

// Text is trimmed first and handed on as text or NULL, so a field of spaces is not stored as
// spaces.
TFieldValue TextValue(const std::string& AText) {
    return TFieldValue::TextOrNull(TAscii::Trim(AText));
}

// One value for each entry of kWriteColumns, in the same order: a value added, dropped or moved
// here alone would put every later one in the wrong column. The number and the user come as
// arguments because they replace what the posting itself holds in Fccl_nlanc and Fusuario. A date
// that cannot be read throws while the row is being built, so no statement runs with it.
std::vector<TFieldValue> Values(const TConCcLancamentos& P, int ANumber, int AUser) {
    return {ANumber,
            P.Fcoc_codigo,
            P.Fent_codigo,
            P.Fccl_dia,
            P.Fmes_mes,
            P.Fexe_ano,
            P.Fdoc_codigo,
            P.Fccl_numero_cheque,
            P.Fccl_valor,
            TextValue(P.Fccl_operacao),
            TextValue(P.Fccl_historico),
            P.Flvr_lanc_razao,
            DateValue(P.Fccl_ticagem_data),
            P.Fccl_cheque_ticado,
            P.Fccl_lanc_manual,
            DateValue(P.Fccl_dt_lanc_manual),
            DateValue(P.Fccl_dt_prevista),
            P.Fccl_cheque_impr,
            P.Fcod_funcionario,
            TextValue(P.Ffuncionario),
            AUser,
            DateValue(P.Fccl_data),
            P.Fcc_credor,
            TextValue(P.Fccl_numero_doc),
            P.Ffonte_recursos,
            P.Fdesdobramento_fonte,
            P.Ffonte_iduso,
            P.Fdrgrp_codigo,
            P.Fdresp_codigo,
            TFieldValue::TextOrNull(P.Fdestrec_codigo),
            P.Fid_lvrdiario};
}

// From 2023 on the funding source is stored as its STN codes.
void SourceAsStn(TConCcLancamentos& P) {
    // The STN fields are overwritten from the source fields, whatever the posting carried in them
    // before. With iduso 1, source 500 and detail 12 the row gets group 1, DRESP_CODIGO 500 and
    // DESTREC_CODIGO "0000012".
    P.Fdrgrp_codigo = P.Ffonte_iduso;
    P.Fdresp_codigo = P.Ffonte_recursos;
    if (P.Fdesdobramento_fonte == kNullInt) {
        P.Fdestrec_codigo.clear();
    } else {
        // The precision pads with zeros to at least seven digits and never cuts: 12 becomes
        // "0000012", 12345678 stays as it is. The buffer has room for any 32-bit integer with its
        // sign.
        char text[24];
        std::snprintf(text, sizeof text, "%.7d", P.Fdesdobramento_fonte);
        P.Fdestrec_codigo = text;
    }
}

// "COLUMN = n", or "COLUMN IS NULL" for a value that has none: the scope of a number.
std::string Equals(const char* AColumn, int AValue) {
    // In SQL "COLUMN = NULL" matches no row, so a missing value needs IS NULL to find the rows
    // that share its scope. Only integers and fixed column names enter the text, which is why
    // nothing is bound here.
    return AValue == kNullInt ? std::string(AColumn) + " IS NULL"
                              : std::string(AColumn) + " = " + std::to_string(AValue);
}

// Numbers run separately for each combination of exercise, entity and account. Exercise 2024,
// entity 3 and no account give "EXE_ANO = 2024 AND ENT_CODIGO = 3 AND COC_CODIGO IS NULL". Any
// change here changes which rows are counted together for the next number.
std::string NumberScope(const TConCcLancamentos& P) {
    return Equals("EXE_ANO", P.Fexe_ano) + " AND " + Equals("ENT_CODIGO", P.Fent_codigo) +
           " AND " + Equals("COC_CODIGO", P.Fcoc_codigo);
}

// The parameters of a statement are named P0, P1, ... in the order of their values.
std::string Mark(size_t AIndex) { return ":P" + std::to_string(AIndex); }

// With an ID, the ID takes :P0 and CCL_NLANC moves to :P1; without one, CCL_NLANC is :P0. The
// caller must therefore put the ID in front of the row exactly when it passes true. DATAMOD is set
// by the database and has no parameter.
std::string InsertSql(bool AWithId) {
    std::string columns = AWithId ? "ID" : "";
    std::string marks = AWithId ? Mark(0) : "";
    size_t index = AWithId ? 1 : 0;
    for (const char* column : kWriteColumns) {
        columns += (columns.empty() ? "" : ", ") + std::string(column);
        marks += (marks.empty() ? "" : ", ") + Mark(index++);
    }
    return "INSERT INTO CON_CC_LANCAMENTOS (" + columns + ", DATAMOD) VALUES (" + marks +
           ", CURRENT_DATE) RETURNING ID, CCL_NLANC";
}

// The ID of the row is the last value.
std::string UpdateSql() {
    // The 31 written columns take :P0 to :P30 and the ID in the WHERE takes :P31, so callers
    // append the ID after the row, whereas the insert wants it in front.
    std::string sets;
    size_t index = 0;
    for (const char* column : kWriteColumns)
        sets += (sets.empty() ? "" : ", ") + std::string(column) + " = " + Mark(index++);
    return "UPDATE CON_CC_LANCAMENTOS SET " + sets + ", DATAMOD = CURRENT_DATE WHERE ID = " +
           Mark(index) + " RETURNING ID, CCL_NLANC";
}

// Runs a statement with RETURNING ID, CCL_NLANC; the posting takes them when a row came back.
bool RunReturning(IConnection& AConnection, const std::string& ASql,
                  const std::vector<TFieldValue>& AValues, TConCcLancamentos& APosting) {
    // Values are bound by position as P0, P1 and so on, so the statement must name its parameters
    // that way. The returned columns are read by name, and their order in RETURNING does not
    // matter. When no row comes back the posting keeps the ID and number it had.
    auto data = AConnection.GetDataSet(ASql, false);
    for (size_t i = 0; i < AValues.size(); ++i) data->addParameter("P" + std::to_string(i), AValues[i]);
    data->open();
    TClientDataSet& rows = data->DataSet();
    if (rows.IsEmpty())
        return false;
    rows.First();
    const TFieldValue id = rows.ValueByName("ID");
    const TFieldValue number = rows.ValueByName("CCL_NLANC");
    // An update that met no row hands back nulls.
    if (id.IsNull())
        return false;
    APosting.Fid = id.IsNull() ? kNullInt : static_cast<int>(id.AsInteger());
    APosting.Fccl_nlanc = number.IsNull() ? kNullInt : static_cast<int>(number.AsInteger());
    return true;
}

// The exercise, entity, account and number of the stored row AId.
struct TStored {
    int Exercicio = kNullInt;
    int Entidade = kNullInt;
    int Conta = kNullInt;
    int Numero = kNullInt;
};

using TFieldValues::IntOf;

// Read again from the table on each call, so the answer reflects the row as stored and not what a
// posting claims. A missing row gives nullopt, which callers use to tell "not there" from a row
// with empty columns.
std::optional<TStored> StoredRow(IConnection& AConnection, int AId) {
    auto data = AConnection.GetDataSet(
        "SELECT EXE_ANO, ENT_CODIGO, COC_CODIGO, CCL_NLANC FROM CON_CC_LANCAMENTOS WHERE ID = :ID",
        false);
    data->addParameter("ID", TFieldValue(AId));
    data->open();
    TClientDataSet& rows = data->DataSet();
    if (rows.IsEmpty())
        return std::nullopt;
    rows.First();
    return TStored{IntOf(rows.ValueByName("EXE_ANO")), IntOf(rows.ValueByName("ENT_CODIGO")),
                   IntOf(rows.ValueByName("COC_CODIGO")), IntOf(rows.ValueByName("CCL_NLANC"))};
}

// ASource as a derived table with the query's filter and order, every row, not paged.
std::shared_ptr<TConCcLancamentossList> OpenUnpaged(IConnection& AConnection,
                                                    const TQueryDict& AFilter,
                                                    const std::string& ASource,
                                                    db::TBoundValues& AValues) {
    // The filter and the order refer to columns of TMP, so ASource must select every column a
    // caller may filter or sort by. AValues arrives with the parameters of ASource, getFilter adds
    // those of the condition, and both sets are bound together once the text is complete.
    const TModelTable& table = TConCcLancamentos::ModelTable();
    const TQueryDict* query = &AFilter;
    // Runs before the filter is built, so a value unfit for a numeric column is stopped here and
    // not left to the database.
    TLibFunctionsDatabase::RequireNumberValues(table, query);
    const std::string condition = db::getFilter(table, query, false, AValues);
    const std::string order = db::QueryOrder(table, query);
    auto data = AConnection.GetDataSet(" SELECT TMP.* FROM (" + ASource + ") AS TMP " +
                                           (condition.empty() ? "" : " WHERE " + condition) +
                                           order,
                                       false);
    AValues.BindTo(*data);
    data->open();
    TClientDataSet& rows = data->DataSet();
    if (rows.IsEmpty())
        return nullptr;
    rows.First();
    auto list = std::make_shared<TConCcLancamentossList>(kConCcLancamentossMember);
    FillRecordArray(rows, list->Items);
    return list;
}

// Matches "/detalhe" anywhere in the path, not only at its end. Without a view the answer is false
// and the list takes the paged route.
bool Detail(TRequestRef Req) {
    return Req.View() != nullptr && Req.View()->Path().find("/detalhe") != std::string::npos;
}

}  // namespace ConCcLancamentosDAODetail

std::shared_ptr<TConCcLancamentossList> TConCcLancamentosDAO::getConCcLancamentos(
    TRequestRef Req, int AentCodigo) {
    // Both overloads share one body; this one only supplies the request's own query as the filter.
    return getConCcLancamentos(Req, RequestQuery(Req), AentCodigo);
}

std::shared_ptr<TConCcLancamentossList> TConCcLancamentosDAO::getConCcLancamentos(
    TRequestRef Req, const TQueryDict& AFilter, int AentCodigo) {
    using namespace ConCcLancamentosDAODetail;
    const TKvDadosCompetencia dados = ContextOf(Req);
    db::TBoundValues values;
    values.Set("CCL_EXE", dados.exercicio);
    // Zero or a negative entity falls back to the request's: with request entity 2, passing 0
    // lists entity 2 and passing 5 lists entity 5. The exercise has no such override and is taken
    // from the request.
    values.Set("CCL_ENT", AentCodigo < 1 ? dados.entidade : AentCodigo);
    // Left joins: a posting whose account or document type is missing still lists.
    const std::string source = std::string(" SELECT") + kListColumns +
                               ", CA.COC_DESCRICAO, CD.DOC_DOCUMENTO"
                               " FROM CON_CC_LANCAMENTOS cc"
                               " LEFT JOIN CON_CONTA_CORRENTE CA ON CA.COC_CODIGO = cc.COC_CODIGO"
                               " LEFT JOIN CON_DOCUMENTO CD ON CD.DOC_CODIGO = cc.DOC_CODIGO"
                               " WHERE cc.EXE_ANO = :CCL_EXE AND cc.ENT_CODIGO = :CCL_ENT";
    // The detail route needs every matching row at once, so it leaves paging out; filter and
    // source are the same on both routes.
    if (Detail(Req))
        return OpenUnpaged(FConnection, AFilter, source, values);
    return db::OpenModelList<TConCcLancamentos>(Req, FConnection, source, kConCcLancamentossMember,
                                                &AFilter, std::move(values));
}

// The cheque's keys are fixed inside the source, and the request's query then filters the result
// further, so a query parameter can narrow the list but not widen it. A cheque whose printed flag
// is NULL counts as not printed, which a plain comparison with 0 would miss.
std::shared_ptr<TConCcLancamentossList> TConCcLancamentosDAO::getLancCheques(
    TRequestRef Req, int AcocCodigo, int AentCodigo, int AexeAno, int Ames, int Aimpresso,
    int AcclNumeroCheque) {
    using namespace ConCcLancamentosDAODetail;
    db::TBoundValues values;
    values.Set("CCL_EXE", AexeAno);
    values.Set("CCL_COC", AcocCodigo);
    values.Set("CCL_CHEQUE", AcclNumeroCheque);
    values.Set("CCL_MES", Ames);
    values.Set("CCL_ENT", AentCodigo);
    const std::string source =
        std::string(" SELECT") + kListColumns +
        " FROM CON_CC_LANCAMENTOS cc WHERE cc.EXE_ANO = :CCL_EXE AND cc.COC_CODIGO = :CCL_COC"
        " AND cc.CCL_NUMERO_CHEQUE = :CCL_CHEQUE AND cc.MES_MES = :CCL_MES AND " +
        std::string(Aimpresso == 1 ? "cc.CCL_CHEQUE_IMPR = 1"
                                   : "(cc.CCL_CHEQUE_IMPR IS NULL OR cc.CCL_CHEQUE_IMPR = 0)") +
        " AND cc.ENT_CODIGO = :CCL_ENT";
    return OpenUnpaged(FConnection, RequestQuery(Req), source, values);
}

TConCcLancamentos& TConCcLancamentosDAO::Write(TConCcLancamentos& APosting,
                                               TTipoAcaoGravar AAction, int AUser) {
    using namespace ConCcLancamentosDAODetail;
    // The account is checked before any row is read or written, and the first refusal ends the
    // save with an exception. A posting without an account skips both checks.
    TConCcLancamentos& P = APosting;
    // Money moves only on a bank account the entity has, whose PCASP account the journal can
    // post to.
    if (P.Fcoc_codigo != kNullInt) {
        // Without an entity there is nothing to compare the account with, so only the PCASP check
        // runs in that case.
        std::string refusal = P.Fent_codigo == kNullInt
                                  ? std::string()
                                  : TBankAccountRules::NotOfEntity(FConnection, P.Fcoc_codigo,
                                                                   P.Fent_codigo);
        if (refusal.empty())
            refusal = TBankAccountRules::WithoutPcasp(FConnection, P.Fcoc_codigo,
                                                      P.Fent_codigo, P.Fexe_ano);
        if (!refusal.empty())
            throw std::invalid_argument(refusal);
    }
    // The row is built inside the callback because its number is known only there; a row built
    // beforehand would carry an old one. RunReturning then copies the stored ID and number into
    // the posting.
    const auto insertNext = [&](bool AWithId) {
        TNumbering::InsertWithNextNumber(
            FConnection, "CON_CC_LANCAMENTOS", "CCL_NLANC",
            [&](int ANumber) {
                std::vector<TFieldValue> row = Values(P, ANumber, AUser);
                if (AWithId)
                    row.insert(row.begin(), TFieldValue(P.Fid));
                RunReturning(FConnection, InsertSql(AWithId), row, P);
            },
            NumberScope(P));
    };
    if (AAction == TTipoAcaoGravar::tpPost) {
        insertNext(false);
        return P;
    }
    // Only insert and rewrite are accepted; any other action throws before the stored row is
    // looked up.
    if (AAction != TTipoAcaoGravar::tpPut)
        throw std::invalid_argument("Ação de gravação inválida para o lançamento bancário.");
    // The stored row decides the path of a rewrite: absent, it is inserted again; present under
    // the same account, it is updated in place; present under another account, it is updated with
    // a new number.
    const auto stored = StoredRow(FConnection, P.Fid);
    if (!stored) {
        // Rewritten after its origin removed it: the row comes back under its ID, with its own
        // number when that is still free in its account.
        if (P.Fccl_nlanc != kNullInt && P.Fccl_nlanc > 0) {
            // For ID 50 with number 12, the row returns as 50 and 12 if 12 is free in its account.
            // If 12 has been taken, the unique violation is swallowed and insertNext gives ID 50
            // the next number. Any other database error goes up to the caller. A posting without a
            // positive number goes directly to insertNext.
            try {
                std::vector<TFieldValue> row = Values(P, P.Fccl_nlanc, AUser);
                row.insert(row.begin(), TFieldValue(P.Fid));
                RunReturning(FConnection, InsertSql(true), row, P);
                return P;
            } catch (const TDatabaseError& e) {
                if (!e.IsUniqueViolation())
                    throw;
            }
        }
        insertNext(true);
        return P;
    }
    // A posting stays in its entity and exercise; only its account may change.
    if (stored->Exercicio != P.Fexe_ano || stored->Entidade != P.Fent_codigo)
        throw std::invalid_argument(
            "O lançamento bancário não pode ser movido para outra entidade ou exercício.");
    // Only the account needs comparing here, since the exercise and entity were found equal just
    // above.
    const bool sameScope = stored->Conta == P.Fcoc_codigo;
    // The number comes from the stored row, not from the posting: if the table has 7 and the
    // posting says 9, the row keeps 7 and the posting comes back with 7. A stored row without a
    // number falls through to the loop below and receives one, even when its account is unchanged.
    if (sameScope && stored->Numero != kNullInt) {
        std::vector<TFieldValue> row = Values(P, stored->Numero, AUser);
        row.emplace_back(P.Fid);
        RunReturning(FConnection, UpdateSql(), row, P);
        return P;
    }
    // Moved to another account: the next number there.
    for (int attempt = 1;; ++attempt) {
        // The number is computed again on each pass, because another transaction may have taken
        // the previous one between this read and the update. A unique violation on attempts 1 to 9
        // leads to another pass; on the tenth it is thrown, so the loop always ends. Other errors
        // are thrown at once.
        const int number =
            TNumbering::NextNumber(FConnection, "CON_CC_LANCAMENTOS", "CCL_NLANC", NumberScope(P));
        try {
            std::vector<TFieldValue> row = Values(P, number, AUser);
            row.emplace_back(P.Fid);
            RunReturning(FConnection, UpdateSql(), row, P);
            return P;
        } catch (const TDatabaseError& e) {
            if (!e.IsUniqueViolation() || attempt >= 10)
                throw;
        }
    }
}

TConCcLancamentos& TConCcLancamentosDAO::AppendEditRecord(TConCcLancamentos& APosting,
                                                          TTipoAcaoGravar AAction,
                                                          TRequestRef Req) {
    using namespace ConCcLancamentosDAODetail;
    // Postings of 2022 and earlier, and those without a positive source, keep the STN fields they
    // came with. The conversion changes the caller's object, not a copy, so the caller sees the
    // new codes after the save.
    if (APosting.Fexe_ano != kNullInt && APosting.Fexe_ano > 2022 &&
        APosting.Ffonte_recursos != kNullInt && APosting.Ffonte_recursos > 0)
        SourceAsStn(APosting);
    return Write(APosting, AAction, ContextOf(Req).idusuario);
}

TConCcLancamentos& TConCcLancamentosDAO::AppendEditRecordLote(TConCcLancamentos& APosting,
                                                              TTipoAcaoGravar AAction,
                                                              TRequestContent& Req) {
    using namespace ConCcLancamentosDAODetail;
    // Unlike AppendEditRecord, this does not look at the source first: for 2023 and later the STN
    // fields are always replaced, and a posting without a detail leaves with an empty
    // DESTREC_CODIGO.
    if (APosting.Fexe_ano != kNullInt && APosting.Fexe_ano > 2022)
        SourceAsStn(APosting);
    return Write(APosting, AAction, ContextOf(TRequestRef(Req)).idusuario);
}

// The action is ignored: this is an UPDATE in every case and never creates a row. It bypasses
// Write, so no account check runs and no column beyond the mark, the date, the user and DATAMOD
// changes. An ID that matches no row leaves the posting as it was, with no exception.
TConCcLancamentos& TConCcLancamentosDAO::AppendEditConciliacao(TConCcLancamentos& APosting,
                                                               TTipoAcaoGravar) {
    using namespace ConCcLancamentosDAODetail;
    // Both conditions are needed for a date. Ticked with a blank date stores the mark and a NULL
    // date; unticked with a date left in the field also stores NULL, and that leftover text is not
    // even parsed.
    const bool dated =
        APosting.Fccl_cheque_ticado != 0 && !TAscii::Trim(APosting.Fccl_ticagem_data).empty();
    RunReturning(FConnection,
                 "UPDATE CON_CC_LANCAMENTOS SET CCL_TICAGEM_DATA = :P0, CCL_CHEQUE_TICADO = :P1,"
                 " USUARIO = :P2, DATAMOD = CURRENT_DATE WHERE ID = :P3 RETURNING CCL_NLANC, ID",
                 {dated ? DateValue(APosting.Fccl_ticagem_data) : TFieldValue(),
                  APosting.Fccl_cheque_ticado, APosting.Fusuario, APosting.Fid},
                 APosting);
    return APosting;
}

bool TConCcLancamentosDAO::setChequeImpresso(int Anumero, int AentCodigo, int Aexe_ano,
                                             int AcocCodigo) {
    // The values follow the order of the question marks (cheque, account, entity, exercise), which
    // differs from the order of the method's parameters. All four are integers, so a swap would
    // compile and mark other cheques.
    return FConnection.ExecuteSql(
               "UPDATE CON_CC_LANCAMENTOS SET CCL_CHEQUE_IMPR = 1 WHERE CCL_NUMERO_CHEQUE = ?"
               " AND COC_CODIGO = ? AND ENT_CODIGO = ? AND EXE_ANO = ?",
               {Anumero, AcocCodigo, AentCodigo, Aexe_ano}) > 0;
}

bool TConCcLancamentosDAO::DeleteRecordById(int Aid) {
    // The ID is the only condition. The rules on exercise and entity are answered by
    // VerificaExclusaolancamento and IsOfEntity, which this method does not call, so a caller that
    // needs them asks first.
    return FConnection.ExecuteSql("DELETE FROM CON_CC_LANCAMENTOS WHERE ID = ?", {Aid}) > 0;
}

bool TConCcLancamentosDAO::DeleteRecordBylvr(int ALvr, TRequestRef Req) {
    using namespace ConCcLancamentosDAODetail;
    const TKvDadosCompetencia dados = ContextOf(Req);
    // One ledger entry may have several bank postings and all of them go. The exercise and entity
    // limit the match: deleting entry 40 for entity 2 in 2024 leaves an entry 40 of entity 3 or of
    // 2023 alone. False means that nothing matched.
    return FConnection.ExecuteSql(
               "DELETE FROM CON_CC_LANCAMENTOS WHERE LVR_LANC_RAZAO = ? AND EXE_ANO = ?"
               " AND ENT_CODIGO = ?",
               {ALvr, dados.exercicio, dados.entidade}) > 0;
}

bool TConCcLancamentosDAO::setConciliacao(int Aid, int Aidusuario, int ccl_ticado,
                                          const std::string& ccl_ticagem_data) {
    using namespace ConCcLancamentosDAODetail;
    // Only the value 1 keeps a date; any other value is stored as the mark with a NULL date, and
    // the date text is then not parsed. With 1, a blank date stores NULL and an unreadable one
    // throws before the update runs.
    return FConnection.ExecuteSql(
               "UPDATE CON_CC_LANCAMENTOS SET CCL_CHEQUE_TICADO = ?, USUARIO = ?,"
               " DATAMOD = CURRENT_DATE, CCL_TICAGEM_DATA = ? WHERE ID = ?",
               {ccl_ticado, Aidusuario,
                ccl_ticado == 1 ? DateValue(ccl_ticagem_data) : TFieldValue(), Aid}) > 0;
}

bool TConCcLancamentosDAO::setPrevisaoCheque(int Aid, int Aidusuario,
                                             const std::string& CCL_DT_PREVISTA) {
    using namespace ConCcLancamentosDAODetail;
    // An unreadable date throws from DateValue and the row stays untouched, so false is left to
    // mean that the ID matched nothing.
    return FConnection.ExecuteSql(
               "UPDATE CON_CC_LANCAMENTOS SET CCL_DT_PREVISTA = ?, USUARIO = ?,"
               " DATAMOD = CURRENT_DATE WHERE ID = ?",
               {DateValue(CCL_DT_PREVISTA), Aidusuario, Aid}) > 0;
}

bool TConCcLancamentosDAO::VerificaExisteLancamento(int Aid) {
    return ConCcLancamentosDAODetail::StoredRow(FConnection, Aid).has_value();
}

bool TConCcLancamentosDAO::IsOfEntity(int Aid, int AEntity) {
    // A missing row and a row of another entity both give false; a caller that must tell them
    // apart also needs VerificaExisteLancamento.
    const auto stored = ConCcLancamentosDAODetail::StoredRow(FConnection, Aid);
    return stored && stored->Entidade == AEntity;
}

TReturnError TConCcLancamentosDAO::VerificaExclusaolancamento(int Aid) {
    TReturnError errors = TReturnError::New();
    // Year 0 skips the check of a new exercise and leaves only that of the stored row. An ID that
    // is not there yields no refusal, so this result does not prove that the row exists.
    if (const std::string refusal = YearRefusal(Aid, 0); !refusal.empty()) {
        errors.add(nullptr, "ccl_data", refusal);
        errors.status = false;
    }
    return errors;
}

std::string TConCcLancamentosDAO::YearRefusal(int Aid, int AYear) {
    using namespace ConCcLancamentosDAODetail;
    // The given year is tested first, so its refusal is the one reported when both exercises
    // refuse. For AYear 2024 and a row stored in 2023, 2024 is asked first and 2023 only if 2024
    // takes postings.
    if (AYear > 0)
        if (std::string refusal = TOpenedExercise::PostingRefusal(FConnection, AYear);
            !refusal.empty())
            return refusal;
    // A posting not yet saved has no usable ID, so the lookup is skipped and the answer rests on
    // AYear alone.
    if (Aid <= 0 || Aid == kNullInt)
        return {};
    const std::optional<TStored> stored = StoredRow(FConnection, Aid);
    // When the stored exercise equals AYear it has already passed above, and asking again would
    // only repeat the query.
    if (!stored || stored->Exercicio == kNullInt || stored->Exercicio == AYear)
        return {};
    return TOpenedExercise::PostingRefusal(FConnection, stored->Exercicio);
}

bool TConCcLancamentosDAO::verificaContaLancamento(TRequestRef Req) {
    using namespace ConCcLancamentosDAODetail;
    const TKvDadosCompetencia dados = ContextOf(Req);
    db::TBoundValues values;
    values.Set("CCL_EXE", dados.exercicio);
    values.Set("CCL_ENT", dados.entidade);
    // The same order as in OpenUnpaged: numeric values are checked, then the condition is built
    // and adds its parameters to the two set above. Without a query the condition can be empty,
    // and any posting of the entity and exercise then counts.
    TLibFunctionsDatabase::RequireNumberValues(TConCcLancamentos::ModelTable(), QueryOf(Req));
    const std::string condition =
        db::getFilter(TConCcLancamentos::ModelTable(), QueryOf(Req), false, values);
    // One row is enough to answer, so the search stops at the first. The selected number is not
    // read; only the presence of a row matters.
    auto data = FConnection.GetDataSet(
        std::string(" SELECT FIRST 1 COALESCE(TMP.CCL_NLANC, 0) CCL_NLANC FROM (SELECT") +
            kListColumns +
            " FROM CON_CC_LANCAMENTOS cc WHERE cc.ENT_CODIGO = :CCL_ENT"
            " AND cc.EXE_ANO = :CCL_EXE) AS TMP" +
            (condition.empty() ? "" : " WHERE " + condition),
        false);
    values.BindTo(*data);
    data->open();
    return !data->DataSet().IsEmpty();
}

std::optional<std::string> DescricaoContaBancaria(THorseRequest& Req, const TQueryDict& AKeys,
                                                  IConnection& Aconnection) {
    const auto found = AKeys.find("cocCodigo");
    // A missing key is treated as empty text. Text that does not convert to an integer returns
    // nullopt without touching the database, so a malformed code and an unknown account look the
    // same to the caller.
    const auto code =
        TStrictNumber::ToInt64(TAscii::Trim(found == AKeys.end() ? "" : found->second));
    if (!code)
        return std::nullopt;
    auto data = Aconnection.GetDataSet(
        "SELECT FIRST 1 COC_DESCRICAO FROM CON_CONTA_CORRENTE WHERE COC_CODIGO = :COC", false);
    data->addParameter("COC", TFieldValue(*code));
    data->open();
    if (data->DataSet().IsEmpty())
        return std::nullopt;
    return data->DataSet().ValueByName("COC_DESCRICAO").AsString();
}
