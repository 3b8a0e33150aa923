/*
 * Builds and runs the SQL for transfers between bank accounts: the list, the save, the delete with
 * its check, the removal of the bank postings and the rows of the printed note. A save ties three
 * things by position: the column list, the values vector and the parameters P0, P1 and so on, so a
 * new column must be added to all of them at the same place. Insert and update both end in the
 * same RETURNING clause, and RunReturning copies its row into the caller's record. The journal
 * links that arrive this way are the ones DeleteLancamentos later uses to find the postings. Each
 * statement runs on the connection given to the constructor, and no transaction is opened here.
 */
#include "domain/treasury/ConTransferenciaDAO.hpp"

#include <stdexcept>
#include <vector>

#include "domain/creditors/CreditorValues.hpp"
#include "domain/treasury/TreasuryRequest.hpp"
#include "framework/Ascii.hpp"
#include "framework/Filters.hpp"
#include "framework/Numbering.hpp"
#include "framework/PostingMonths.hpp"
#include "framework/StrictNumber.hpp"
#include "reports/engine/filterReportClass.hpp"
#include "server/core/RequestContent.hpp"

namespace ConTransferenciaDAODetail {

namespace db = TLibFunctionsDatabase;

// The funding source of a posting as the screen shows it: use code, source, "." and, before
// 2023, the breakdown (three digits below 1000), from 2023 on the STN destination code.
std::string FonteFormatada(const char* A) {
    // A is the alias of a postings table, but the text also reads T.EXE_ANO, so it only works in a
    // query whose transfer table is aliased T. Use code 1, source 500 and breakdown 7 show as
    // "1500.007" in 2022; from 2023 the same posting with destination code 12 shows as "1500.12".
    // A null use code, source or destination code adds empty text.
    const std::string a = A;
    return "COALESCE(CAST(" + a + ".FONTE_IDUSO AS VARCHAR(10)), '') || COALESCE(CAST(" + a +
           ".FONTE_RECURSOS AS VARCHAR(10)), '') || '.' || IIF(T.EXE_ANO < 2023,"
           " IIF(" + a + ".DESDOBRAMENTO_FONTE < 1000, LPAD(CAST(" + a +
           ".DESDOBRAMENTO_FONTE AS VARCHAR(10)), 3, '0'), CAST(" + a +
           ".DESDOBRAMENTO_FONTE AS VARCHAR(10))), COALESCE(" + a + ".DESTREC_CODIGO, ''))";
}

// The accounts are those the postings name (an account code is unique in the database; a
// reduced PCASP code may repeat), so a transfer lists once.
std::string ListSource() {
    // The debit account is matched to the CD posting and the credit account to the DB posting, and
    // the selected aliases cross over in the same way: columns of the DB posting end in _CD. A
    // type 0 transfer has both postings under ID_LVRDIARIO in its own entity. A type 1 transfer
    // from entity 1 to entity 2 with links 10 and 11 has its DB posting under link 10 in entity 1
    // and its CD posting under link 11 in entity 2. These are inner joins, so one unmatched side
    // drops the transfer from the list.
    return " SELECT T.CDEVENTOCONTABIL, T.DATAMOD, T.DOC_CODIGO, T.ENT_CODIGO, T.ENT_CODIGO_TRANS,"
           " T.EXE_ANO, T.ID_LVRDIARIO, T.ID_LVRDIARIO2, T.LVR_RAZAO_FIN, T.LVR_RAZAO_FIN2,"
           " T.NCLVR_LCTO, T.NCLVR_LCTO2, T.PNL_CONCEDIDA, T.PNL_RECEBIDA, T.PROTOCOLO,"
           " T.PROTOCOLO2, T.SEPARAR_CONTROLE, T.TRANS_CHEQUE, T.TRANS_CODIGO,"
           " T.TRANS_CONTA_CREDITO, T.TRANS_CONTA_DEBITO, T.TRANS_DATA, T.TRANS_DIA,"
           " T.TRANS_DOCUMENTO, T.TRANS_HISTORICO, T.TRANS_MES, T.TRANS_TIPO,"
           " CAST(T.TRANS_VALOR AS DM_NUM18_2) AS TRANS_VALOR, T.USUARIO, T.ID,"
           " CC.COC_CODIGO AS COC_CODIGO_DEBITO, CC.COC_DESCRICAO AS COC_DESCRICAO_DEBITO,"
           " C.COC_CODIGO AS COC_CODIGO_CREDITO, C.COC_DESCRICAO AS COC_DESCRICAO_CREDITO,"
           " E.ENT_NOME AS ENTIDADE_TRANS,"
           " DB.FONTE_RECURSOS AS FONTE_RECURSOS_CD, DB.FONTE_IDUSO AS FONTE_IDUSO_CD,"
           " DB.DESDOBRAMENTO_FONTE AS DESDOBRAMENTO_FONTE_CD, DB.DRGRP_CODIGO AS DRGRP_CODIGO_CD,"
           " DB.DRESP_CODIGO AS DRESP_CODIGO_CD, DB.DESTREC_CODIGO AS DESTREC_CODIGO_CD,"
           " CD.FONTE_RECURSOS AS FONTE_RECURSOS_DB, CD.FONTE_IDUSO AS FONTE_IDUSO_DB,"
           " CD.DESDOBRAMENTO_FONTE AS DESDOBRAMENTO_FONTE_DB, CD.DRGRP_CODIGO AS DRGRP_CODIGO_DB,"
           " CD.DRESP_CODIGO AS DRESP_CODIGO_DB, CD.DESTREC_CODIGO AS DESTREC_CODIGO_DB, " +
           FonteFormatada("DB") + " AS FONTE_CD, " + FonteFormatada("CD") +
           " AS FONTE_DB"
           " FROM CON_TRANSFERENCIA T"
           " INNER JOIN CON_CC_LANCAMENTOS DB ON DB.ID_LVRDIARIO = T.ID_LVRDIARIO"
           " AND DB.CCL_OPERACAO = 'DB' AND DB.ENT_CODIGO = T.ENT_CODIGO"
           " INNER JOIN CON_CC_LANCAMENTOS CD"
           " ON CD.ID_LVRDIARIO = IIF(T.TRANS_TIPO = 1, T.ID_LVRDIARIO2, T.ID_LVRDIARIO)"
           " AND CD.CCL_OPERACAO = 'CD'"
           " AND CD.ENT_CODIGO = IIF(T.TRANS_TIPO = 1, T.ENT_CODIGO_TRANS, T.ENT_CODIGO)"
           " INNER JOIN CON_CONTA_CORRENTE CC ON T.TRANS_CONTA_DEBITO = CC.PNL_CODREDUZIDO"
           " AND CC.COC_CODIGO = CD.COC_CODIGO"
           " INNER JOIN CON_CONTA_CORRENTE C ON T.TRANS_CONTA_CREDITO = C.PNL_CODREDUZIDO"
           " AND C.COC_CODIGO = DB.COC_CODIGO"
           " INNER JOIN CON_ENTIDADE E ON E.ENT_CODIGO = IIF(T.TRANS_TIPO = 0 OR T.TRANS_TIPO IS"
           " NULL, T.ENT_CODIGO, T.ENT_CODIGO_TRANS)"
           " WHERE T.ENT_CODIGO = :TRF_ENT AND T.EXE_ANO = :TRF_EXE";
}

using TFieldValues::IntOf;

// A header of the stored request as a number; AMessage when it is missing or not one.
int HeaderNumber(const TReportParams& AParams, const char* AName, const char* AMessage) {
    // Parameters without a request give an empty text, so they end in the same message as a header
    // that is missing or blank.
    const std::string text =
        AParams.request ? TAscii::Trim(AParams.request->HeaderValue(AName)) : std::string();
    const auto value = TStrictNumber::ToInt64(text);
    if (text.empty() || !value)
        throw std::runtime_error(AMessage);
    return static_cast<int>(*value);
}

// Element i is bound as parameter Pi and belongs to column i of kColumns. The number comes as its
// own argument so that the numbering can try several numbers without changing the record first.
std::vector<TFieldValue> Values(const TConTransferencia& T, int ANumber) {
    using namespace TCreditorValues;
    return {ANumber,
            T.Ftrans_tipo,
            T.Fent_codigo,
            T.Fexe_ano,
            T.Ftrans_mes,
            T.Ftrans_dia,
            TFieldValue::TextOrNull(T.Ftrans_historico),
            T.Ftrans_conta_debito,
            T.Ftrans_conta_credito,
            T.Ftrans_valor,
            T.Fent_codigo_trans,
            T.Fpnl_concedida,
            T.Fpnl_recebida,
            T.Ftrans_cheque,
            T.Fusuario,
            PtBrDate(T.Ftrans_data),
            TFieldValue::TextOrNull(T.Ftrans_documento),
            T.Fdoc_codigo};
}

// AppendEditRecord splits this text at its commas to build the SET list, so an entry must be a
// plain column name with no comma inside it. TRANS_CODIGO has to stay first, because a renumbered
// update overwrites the first value.
constexpr const char* kColumns =
    "TRANS_CODIGO, TRANS_TIPO, ENT_CODIGO, EXE_ANO, TRANS_MES, TRANS_DIA, TRANS_HISTORICO,"
    " TRANS_CONTA_DEBITO, TRANS_CONTA_CREDITO, TRANS_VALOR, ENT_CODIGO_TRANS, PNL_CONCEDIDA,"
    " PNL_RECEBIDA, TRANS_CHEQUE, USUARIO, TRANS_DATA, TRANS_DOCUMENTO, DOC_CODIGO";
// Appended directly after a closing bracket or a parameter, hence the leading space. RunReturning
// reads each of these columns by name, so removing one here breaks it.
constexpr const char* kReturning =
    " RETURNING ID, ID_LVRDIARIO, ID_LVRDIARIO2, LVR_RAZAO_FIN, LVR_RAZAO_FIN2, TRANS_CODIGO,"
    " SEPARAR_CONTROLE";

// Runs the insert or update and copies what the database gives back; false when no row came.
bool RunReturning(IConnection& AConnection, const std::string& ASql,
                  const std::vector<TFieldValue>& AValues, TConTransferencia& T) {
    // The statement writes, yet it is opened as a data set because its RETURNING clause yields a
    // row to read.
    auto data = AConnection.GetDataSet(ASql, false);
    for (size_t i = 0; i < AValues.size(); ++i)
        data->addParameter("P" + std::to_string(i), AValues[i]);
    data->open();
    TClientDataSet& rows = data->DataSet();
    // No row and a row with a null ID both mean that nothing was written. The record is left
    // untouched in either case.
    if (rows.IsEmpty())
        return false;
    rows.First();
    if (rows.ValueByName("ID").IsNull())
        return false;
    // The database's values replace whatever the request's body carried in these fields. A link
    // that is null stays recognisable as kNullInt, which DeleteLancamentos tests before it
    // deletes; SEPARAR_CONTROLE has no such state and turns null into 0.
    T.Fid = IntOf(rows.ValueByName("ID"));
    T.Fid_lvrdiario = IntOf(rows.ValueByName("ID_LVRDIARIO"));
    T.Fid_lvrdiario2 = IntOf(rows.ValueByName("ID_LVRDIARIO2"));
    T.Flvr_razao_fin = IntOf(rows.ValueByName("LVR_RAZAO_FIN"));
    T.Flvr_razao_fin2 = IntOf(rows.ValueByName("LVR_RAZAO_FIN2"));
    T.Ftrans_codigo = IntOf(rows.ValueByName("TRANS_CODIGO"));
    const int separar = IntOf(rows.ValueByName("SEPARAR_CONTROLE"));
    T.Fseparar_controle = separar == kNullInt ? 0 : separar;
    return true;
}

// Markers(3) gives ":P0, :P1, :P2", the names RunReturning binds; a count of 0 gives an empty
// text.
std::string Markers(size_t ACount) {
    std::string text;
    for (size_t i = 0; i < ACount; ++i) text += (i ? ", :P" : ":P") + std::to_string(i);
    return text;
}

}  // namespace ConTransferenciaDAODetail

// Supplies the request's own query as the filter and leaves the rest to the overload below.
std::shared_ptr<TConTransferenciasList> TConTransferenciaDAO::getConTransferencia(TRequestRef Req) {
    return getConTransferencia(Req, RequestQuery(Req));
}

std::shared_ptr<TConTransferenciasList> TConTransferenciaDAO::getConTransferencia(
    TRequestRef Req, const TQueryDict& AFilter) {
    using namespace ConTransferenciaDAODetail;
    // Entity and exercise come from the request's context and are bound to the fixed WHERE of
    // ListSource; AFilter is handed to OpenList separately.
    const TKvDadosCompetencia dados = ContextOf(Req);
    db::TBoundValues values;
    values.Set("TRF_ENT", dados.entidade);
    values.Set("TRF_EXE", dados.exercicio);
    const bool detail = TTreasuryRequest::PathHas(TTreasuryRequest::PathOf(Req), "/detalhe");
    return TTreasuryRequest::OpenList<TConTransferencia>(FConnection, Req, AFilter, ListSource(),
                                                         values, detail, kConTransferenciasMember);
}

// A post inserts, either under the given number or under the next one. A put first settles which
// row it means, then updates it, and falls back to an insert when no ID was given and no row has
// that number. On success each path ends in RunReturning, so the caller's record then holds the
// stored ID, links and number.
TConTransferencia& TConTransferenciaDAO::AppendEditRecord(TConTransferencia& AConTransferencia,
                                                          TTipoAcaoGravar ATipoAcaoGravar,
                                                          TRequestRef) {
    using namespace ConTransferenciaDAODetail;
    TConTransferencia& T = AConTransferencia;
    // Built before the action is looked at because a put that finds no row uses it too. The 18
    // must equal the number of columns in kColumns and of elements from Values; DATAMOD is extra
    // and is filled by the database.
    const std::string insert = std::string("INSERT INTO CON_TRANSFERENCIA (") + kColumns +
                               ", DATAMOD) VALUES (" + Markers(18) + ", CURRENT_DATE)" +
                               kReturning;
    if (ATipoAcaoGravar == TTipoAcaoGravar::tpPost) {
        // A number already in the record is used as it stands, without going through TNumbering.
        if (T.Ftrans_codigo != kNullInt && T.Ftrans_codigo > 0) {
            RunReturning(FConnection, insert, Values(T, T.Ftrans_codigo), T);
            return T;
        }
        // Numbers run per exercise, entity and type; the unique index refuses one taken by a
        // concurrent save, which then takes the next.
        const std::string scope = "EXE_ANO = " + std::to_string(T.Fexe_ano) +
                                  " AND ENT_CODIGO = " + std::to_string(T.Fent_codigo) +
                                  " AND TRANS_TIPO = " + std::to_string(T.Ftrans_tipo);
        // The callback may run more than once, each time with another candidate number. The record
        // takes its number from the RETURNING row, not from the candidate.
        TNumbering::InsertWithNextNumber(
            FConnection, "CON_TRANSFERENCIA", "TRANS_CODIGO",
            [&](int ANumber) { RunReturning(FConnection, insert, Values(T, ANumber), T); }, scope);
        return T;
    }
    if (ATipoAcaoGravar != TTipoAcaoGravar::tpPut)
        throw std::invalid_argument("Ação de gravação inválida para a transferência.");
    // The row of its ID, whatever the body says of number or type: a change never writes a
    // second transfer. Without an ID, the row of its number, type, entity and exercise; none
    // such is stored under that number.
    if (T.Fid == kNullInt || T.Fid < 1) {
        // These four columns identify a transfer when the body brings no ID; the number alone
        // would not do, since each type counts from its own sequence.
        auto found = FConnection.GetDataSet(
            "SELECT ID FROM CON_TRANSFERENCIA WHERE EXE_ANO = :EXE AND ENT_CODIGO = :ENT"
            " AND TRANS_TIPO = :TIPO AND TRANS_CODIGO = :COD",
            false);
        found->addParameter("EXE", T.Fexe_ano)
            .addParameter("ENT", T.Fent_codigo)
            .addParameter("TIPO", T.Ftrans_tipo)
            .addParameter("COD", T.Ftrans_codigo);
        found->open();
        TClientDataSet& rows = found->DataSet();
        rows.First();
        if (rows.Eof() || rows.ValueByName("ID").IsNull()) {
            RunReturning(FConnection, insert, Values(T, T.Ftrans_codigo), T);
            return T;
        }
        T.Fid = IntOf(rows.ValueByName("ID"));
    }
    // P0 to P17 are the new column values; the three pushed after them become P18 (ID), P19
    // (entity) and P20 (exercise) for the WHERE clause.
    std::vector<TFieldValue> values = Values(T, T.Ftrans_codigo);
    values.push_back(T.Fid);
    values.push_back(T.Fent_codigo);
    values.push_back(T.Fexe_ano);
    std::string sets;
    const std::string columns = kColumns;
    size_t start = 0;
    int index = 0;
    // Turns "TRANS_CODIGO, TRANS_TIPO, ..." into "TRANS_CODIGO = :P0, TRANS_TIPO = :P1, ...". The
    // last name has no comma after it, so the end of the text stands in for one, and start then
    // passes the end and stops the loop. index finishes at 18, the first free parameter.
    while (start < columns.size()) {
        size_t comma = columns.find(',', start);
        if (comma == std::string::npos)
            comma = columns.size();
        sets += (index ? ", " : "") + TAscii::Trim(columns.substr(start, comma - start)) + " = :P" +
                std::to_string(index);
        ++index;
        start = comma + 1;
    }
    // Entity and exercise stand in the WHERE next to the ID, so an ID that belongs to another
    // entity or exercise matches no row.
    const std::string update = "UPDATE CON_TRANSFERENCIA SET " + sets +
                               ", DATAMOD = CURRENT_DATE WHERE ID = :P" + std::to_string(index) +
                               " AND ENT_CODIGO = :P" + std::to_string(index + 1) +
                               " AND EXE_ANO = :P" + std::to_string(index + 2) + kReturning;
    // A transfer moved to the other type takes that type's next number: types share numbers.
    auto stored = FConnection.GetDataSet(
        "SELECT TRANS_TIPO FROM CON_TRANSFERENCIA WHERE ID = :ID AND ENT_CODIGO = :ENT"
        " AND EXE_ANO = :EXE",
        false);
    stored->addParameter("ID", T.Fid).addParameter("ENT", T.Fent_codigo).addParameter("EXE", T.Fexe_ano);
    stored->open();
    stored->DataSet().First();
    // Raised before the type is compared, so a missing row never asks TNumbering for a number.
    if (stored->DataSet().Eof())
        throw std::runtime_error("Transferência não encontrada.");
    if (IntOf(stored->DataSet().ValueByName("TRANS_TIPO")) != T.Ftrans_tipo) {
        const std::string scope = "EXE_ANO = " + std::to_string(T.Fexe_ano) +
                                  " AND ENT_CODIGO = " + std::to_string(T.Fent_codigo) +
                                  " AND TRANS_TIPO = " + std::to_string(T.Ftrans_tipo);
        TNumbering::InsertWithNextNumber(
            FConnection, "CON_TRANSFERENCIA", "TRANS_CODIGO",
            [&](int ANumber) {
                // The first value is TRANS_CODIGO, so each attempt changes the number alone and
                // keeps the other values and the row's keys.
                values.front() = ANumber;
                RunReturning(FConnection, update, values, T);
            },
            scope);
        return T;
    }
    // An update that gives no row back raises, so the caller does not take it for a stored change.
    if (!RunReturning(FConnection, update, values, T))
        throw std::runtime_error("Transferência não encontrada.");
    return T;
}

bool TConTransferenciaDAO::DeleteRecordById(int Aid) {
    // COALESCE and TRIM make a null protocol and one of spaces count alike as not protocolled. The
    // condition sits in the DELETE itself, so false can mean either that the ID does not exist or
    // that one of its sides is protocolled.
    return FConnection.ExecuteSql(
               "DELETE FROM CON_TRANSFERENCIA WHERE ID = ?"
               " AND COALESCE(TRIM(PROTOCOLO), '') = '' AND COALESCE(TRIM(PROTOCOLO2), '') = ''",
               {Aid}) > 0;
}

// Starts from an accepted result and hands the transfer's ID to TPostingMonths, which puts its
// refusals on the field trans_data. An exception becomes an entry with status false, so the caller
// reads one kind of result whether the check refused or failed.
TReturnError TConTransferenciaDAO::ValidaExclusao(int Aid) {
    TReturnError errors;
    try {
        errors.Clear();
        errors.status = true;
        TPostingMonths(FConnection)
            .Stored(TPostedDocuments::Transfer, {Aid})
            .AddTo(errors, "trans_data");
    } catch (const std::exception& e) {
        errors.status = false;
        errors.add(nullptr, "undefined", e.what());
    }
    return errors;
}

// Works from the links, entities, type and exercise held in the record, so pass a transfer as it
// is stored. With type 1, entity 1, receiving entity 2 and links 10 and 11, it removes link 10 in
// entity 1 and link 11 in entity 2, and returns the sum of both counts.
int TConTransferenciaDAO::DeleteLancamentos(const TConTransferencia& ATransferencia) {
    const TConTransferencia& T = ATransferencia;
    int removed = 0;
    if (T.Fid_lvrdiario != kNullInt && T.Fid_lvrdiario > 0)
        removed += FConnection.ExecuteSql(
            "DELETE FROM CON_CC_LANCAMENTOS WHERE ID_LVRDIARIO = ? AND ENT_CODIGO = ?"
            " AND EXE_ANO = ?",
            {T.Fid_lvrdiario, T.Fent_codigo, T.Fexe_ano});
    // A type 0 transfer keeps both postings under the first link, so the delete above has already
    // taken them. The second link is paired with the receiving entity, because that is where its
    // posting is stored.
    if (T.Ftrans_tipo == 1 && T.Fid_lvrdiario2 != kNullInt && T.Fid_lvrdiario2 > 0)
        removed += FConnection.ExecuteSql(
            "DELETE FROM CON_CC_LANCAMENTOS WHERE ID_LVRDIARIO = ? AND ENT_CODIGO = ?"
            " AND EXE_ANO = ?",
            {T.Fid_lvrdiario2, T.Fent_codigo_trans, T.Fexe_ano});
    return removed;
}

std::shared_ptr<IDataSet> TConTransferenciaDAO::getTransferenciaNotaReport(TReportParams& Aparams) {
    using namespace ConTransferenciaDAODetail;
    // Both headers are read before the filter is looked at, so a missing header is reported first.
    const int exercicio = HeaderNumber(Aparams, "exercicio", "exercicio não informado.");
    const int entidade = HeaderNumber(Aparams, "entidade", "entidade não informada.");
    if (!Aparams.filter)
        throw std::runtime_error("Não foi encontrado os parâmetros para a requisição.");
    TFilterReport& filter = *Aparams.filter;
    // With consolidado 0 a list of entities that was sent is replaced as well, not only an empty
    // one. filter refers to the object inside Aparams, so the caller sees the completed list.
    if (TAscii::Trim(filter.strentidadesselecionadas).empty() || filter.consolidado == 0)
        filter.strentidadesselecionadas = std::to_string(entidade);
    // A row is kept when either of its accounts lies in the account range and either of its
    // sources lies in the source range. A missing source is compared as '0100', so it appears in
    // the range '0100' to '0199' but not in '0200' to '0299'.
    auto data = FConnection.GetDataSet(
        "SELECT * FROM CON_SEL_TRANSF_FINANCEIRA(:ENT, :EXE, :NLANC, :TIPO, :DATA1, :DATA2)"
        " WHERE (CONTA_CREDITO BETWEEN :COC1 AND :COC2 OR CONTA_DEBITO BETWEEN :COC3 AND :COC4)"
        " AND (COALESCE(FONTE_C, '0100') BETWEEN :FONTE1 AND :FONTE2"
        " OR COALESCE(FONTE_D, '0100') BETWEEN :FONTE3 AND :FONTE4)"
        " ORDER BY TRANS_DATA, NLANCAMENTO",
        false);
    // Account bounds arrive as text. A text that is no integer raises with the field's name and
    // the value as sent, before the query is opened.
    const auto number = [](const std::string& AText, const char* AName) {
        const auto value = TStrictNumber::ToInt64(TAscii::Trim(AText));
        if (!value)
            throw std::invalid_argument(std::string("Valor inválido para ") + AName + ": '" +
                                        AText + "'");
        return TFieldValue(*value);
    };
    // Each bound is bound twice under different names, COC1 and COC3 from coc1 for example,
    // because the query tests the credit side and the debit side separately.
    data->addParameter("ENT", entidade)
        .addParameter("EXE", exercicio)
        .addParameter("NLANC", filter.nlanc1)
        .addParameter("TIPO", filter.tipolancamento)
        .addParameter("DATA1", TCreditorValues::PtBrDate(filter.data_inicial))
        .addParameter("DATA2", TCreditorValues::PtBrDate(filter.data_final))
        .addParameter("COC1", number(filter.coc1, "coc1"))
        .addParameter("COC2", number(filter.coc2, "coc2"))
        .addParameter("COC3", number(filter.coc1, "coc1"))
        .addParameter("COC4", number(filter.coc2, "coc2"))
        .addParameter("FONTE1", TAscii::Trim(filter.fonte1))
        .addParameter("FONTE2", TAscii::Trim(filter.fonte2))
        .addParameter("FONTE3", TAscii::Trim(filter.fonte1))
        .addParameter("FONTE4", TAscii::Trim(filter.fonte2));
    data->open();
    return data;
}

// The number is unique only within exercise, entity and type, so the fixed TRANS_TIPO = 0 keeps a
// type 1 transfer with the same number from being changed too.
bool TConTransferenciaDAO::setSeparaNotas(TRequestRef Req, int Atrans_codigo,
                                          int Aseparar_controle) {
    const TKvDadosCompetencia dados = ContextOf(Req);
    return FConnection.ExecuteSql(
               "UPDATE CON_TRANSFERENCIA SET SEPARAR_CONTROLE = ? WHERE EXE_ANO = ?"
               " AND ENT_CODIGO = ? AND TRANS_TIPO = 0 AND TRANS_CODIGO = ?",
               {Aseparar_controle, dados.exercicio, dados.entidade, Atrans_codigo}) > 0;
}
