/*
 * Reads, writes, numbers and deletes the account lines of journal entries, kept in three tables of
 * the same shape for the letters C, O and P. One column list, ColumnsOf, drives the select, the
 * save and the check of column names, so they stay in step. The templated DAO handles line objects
 * and reads and deletes within the request's entity and exercise, while the other DAO gets letter,
 * keys and values from its caller. Both save with an update-or-insert matched on line number,
 * entry, entity and exercise. No method here opens a transaction itself, so grouping several
 * writes is up to the caller.
 */
#include "domain/accounting/ConNclivrosDiarioCtasDAO.hpp"

#include <algorithm>
#include <stdexcept>
#include <string>
#include <vector>

#include "domain/creditors/CreditorValues.hpp"
#include "framework/ModelList.hpp"
#include "framework/Numbering.hpp"
#include "server/core/KvDadosCompetencia.hpp"

namespace ConNclivrosDiarioCtasDetail {

// How a line's member is written: as it is (the no-value integer binds as null), a text
// (trimmed, null when empty), a date without time, an amount (never null), null below 0, null
// at 0 and below, null outside -5 to 5; the line number, the request's user and today have
// rules of their own.
enum TRule { rNumber, rInt, rText, rDate, rAmount, rNullBelow0, rNullBelow1, rFive, rUser, rToday };

// Ties one column to the member that feeds it. Just one of the three pointers is set, and Rule has
// to suit it: the text and date rules read Str and the amount rule reads Dbl, so a text rule on an
// integer member would go through a null pointer.
template <char Letter>
struct TColumn {
    using TLine = TConNclivrosDiarioCtasSaldo<Letter>;
    const char* Name;
    TRule Rule;
    int TLine::*Int = nullptr;
    std::string TLine::*Str = nullptr;
    double TLine::*Dbl = nullptr;
};

// The order of this list is the order of the columns in the select and in the save, and it also
// decides the parameter numbers.
template <char Letter>
const std::vector<TColumn<Letter>>& ColumnsOf() {
    using T = TConNclivrosDiarioCtasSaldo<Letter>;
    using C = TColumn<Letter>;
    // These helpers set the one pointer that fits the member's type. D takes no rule because all
    // double members are amounts.
    auto I = [](const char* n, TRule r, int T::*m) { return C{n, r, m, nullptr, nullptr}; };
    auto S = [](const char* n, TRule r, std::string T::*m) { return C{n, r, nullptr, m, nullptr}; };
    auto D = [](const char* n, double T::*m) { return C{n, rAmount, nullptr, nullptr, m}; };
    // The list needs its rNumber column: AppendEditRecord finds the slot for a new line number
    // through that rule.
    static const std::vector<C> columns = {
        I("ID_NCLIVROCONTA", rNumber, &T::Fid_nclivroconta),
        I("ID_NCLIVRO", rInt, &T::Fid_nclivro),
        I("ENT_CODIGO", rInt, &T::Fent_codigo),
        I("EXE_ANO", rInt, &T::Fexe_ano),
        I("ID_TABELA", rInt, &T::Fid_tabela),
        S("ECTCE_CODIGO", rText, &T::Fectce_codigo),
        S("DESCRICAO_TABELA", rText, &T::Fdescricao_tabela),
        I("CONTA_DO_APLIC", rInt, &T::Fconta_do_aplic),
        S("TIPO_LIVRO", rText, &T::Ftipo_livro),
        S("TIPO_SALDO", rText, &T::Ftipo_saldo),
        I("MES", rInt, &T::Fmes),
        S("MCC_DATA", rDate, &T::Fmcc_data),
        S("TMC_CODIGO", rText, &T::Ftmc_codigo),
        D("DEBITO", &T::Fdebito),
        D("CREDITO", &T::Fcredito),
        S("LANCAMENTO_SALDO_ANTERIOR", rText, &T::Flancamento_saldo_anterior),
        D("SALDOANTERIOR_DEBITO", &T::Fsaldoanterior_debito),
        D("SALDOANTERIOR_CREDITO", &T::Fsaldoanterior_credito),
        S("CONTANATUREZA", rText, &T::Fcontanatureza),
        I("CDEVENTOCONTABIL", rNullBelow0, &T::Fcdeventocontabil),
        S("CPF_CNPJ_CREDOR", rText, &T::Fcpf_cnpj_credor),
        S("FONTERECURSOS", rText, &T::Ffonterecursos),
        S("CONTACORRENTE", rText, &T::Fcontacorrente),
        S("DESTINACAO", rText, &T::Fdestinacao),
        S("DOTACAO_ORCAMENTARIO", rText, &T::Fdotacao_orcamentario),
        S("PROGRAMATRABALHO", rText, &T::Fprogramatrabalho),
        S("ESPRC_CODIGO", rText, &T::Fesprc_codigo),
        S("ORG_ORGAO", rText, &T::Forg_orgao),
        S("NRCONTRATO", rText, &T::Fnrcontrato),
        S("NRCONVENIO", rText, &T::Fnrconvenio),
        I("EMP_N_EMPENHO", rNullBelow1, &T::Femp_n_empenho),
        I("EMP_ANO", rNullBelow1, &T::Femp_ano),
        S("OBRA", rText, &T::Fobra),
        S("PAGAMENTO_DOC", rText, &T::Fpagamento_doc),
        S("DES_SUBELEMENTO", rText, &T::Fdes_subelemento),
        S("DESDOBRAMENTO", rText, &T::Fdesdobramento),
        I("AJUS_VP", rNullBelow1, &T::Fajus_vp),
        I("AJUS_TIPO_VP", rNullBelow1, &T::Fajus_tipo_vp),
        I("ENT_INTERFINAN", rNullBelow1, &T::Fent_interfinan),
        S("HISTORICO", rText, &T::Fhistorico),
        S("DES_FUNCAO", rText, &T::Fdes_funcao),
        S("CDTCE_CONTACORRENTE", rText, &T::Fcdtce_contacorrente),
        I("TIPO_COD_CONTACORRENTE", rNullBelow1, &T::Ftipo_cod_contacorrente),
        S("TIPO_CALCULO_FINANC", rText, &T::Ftipo_calculo_financ),
        I("ENCERRA", rNullBelow0, &T::Fencerra),
        I("USUARIO", rUser, &T::Fusuario),
        S("DATAMOD", rToday, &T::Fdatamod),
        I("TRANS_TIPO", rNullBelow0, &T::Ftrans_tipo),
        I("COC_CODIGO", rNullBelow0, &T::Fcoc_codigo),
        S("BANCO", rText, &T::Fbanco),
        S("AGENCIA", rText, &T::Fagencia),
        I("COC_TIPO_CONTA", rNullBelow0, &T::Fcoc_tipo_conta),
        S("CONTACOR", rText, &T::Fcontacor),
        S("TIPO_ARQUIVO", rText, &T::Ftipo_arquivo),
        S("NOME_ARQUIVO", rText, &T::Fnome_arquivo),
        S("CHAVE_SICOM", rText, &T::Fchave_sicom),
        I("TCE_CODIGO", rNullBelow1, &T::Ftce_codigo),
        I("SUBLIVRO", rNullBelow1, &T::Fsublivro),
        S("TOPR_CODIGO", rText, &T::Ftopr_codigo),
        I("TMOVF_CODIGO", rNullBelow1, &T::Ftmovf_codigo),
        S("CODIGO_UG", rText, &T::Fcodigo_ug),
        S("ESPRC_CODIGO_ORIGINAL", rText, &T::Fesprc_codigo_original),
        S("CONTANATUREZA_ORIGINAL", rText, &T::Fcontanatureza_original),
        I("INVAR_PERDA", rNullBelow0, &T::Finvar_perda),
        I("INVAR_TIPOOPERACAO", rFive, &T::Finvar_tipooperacao),
        I("INVAR_CORTE", rNullBelow0, &T::Finvar_corte),
        I("INVAR_INICIAL", rNullBelow0, &T::Finvar_inicial),
        I("DESPESA_MDE_ASP", rNullBelow0, &T::Fdespesa_mde_asp),
        I("COMPOE_DC", rNullBelow0, &T::Fcompoe_dc),
        I("EM_LIQUIDACAO", rNullBelow1, &T::Fem_liquidacao),
        S("TMC_CODIGO_ENC", rText, &T::Ftmc_codigo_enc),
        I("RESTO_SEM_DISP_CAIXA", rNullBelow1, &T::Fresto_sem_disp_caixa),
        I("PARC_CODIGO", rNullBelow1, &T::Fparc_codigo),
        I("PARCMOV_NUMPARCELA", rNullBelow1, &T::Fparcmov_numparcela),
        I("PARC_ANO", rNullBelow1, &T::Fparc_ano),
        S("MDIV_TIPO", rText, &T::Fmdiv_tipo),
        S("MDIV_TIPO_ATUALIZACAO", rText, &T::Fmdiv_tipo_atualizacao),
        S("CONT_NUMERO", rText, &T::Fcont_numero),
        I("CONT_ANO", rNullBelow1, &T::Fcont_ano),
        I("DRGRP_CODIGO", rNullBelow0, &T::Fdrgrp_codigo),
        I("DRESP_CODIGO", rNullBelow1, &T::Fdresp_codigo),
        S("DESTREC_CODIGO", rText, &T::Fdestrec_codigo),
        I("ID_CONTRATO", rNullBelow1, &T::Fid_contrato)};
    return columns;
}

// Joined({"MES", "DEBITO"}, "C.") gives "C.MES, C.DEBITO", and an empty list gives an empty text.
// Items enter the SQL as they stand, so callers pass known column names or parameter marks.
std::string Joined(const std::vector<std::string>& AItems, const std::string& APrefix = "") {
    std::string out;
    for (const auto& item : AItems) out += (out.empty() ? "" : ", ") + APrefix + item;
    return out;
}

// The statement's scope of one journal entry: integers only, written by us.
std::string EntryScope(const std::string& AAlias, int AIdNclivro, int AEntCodigo, int AExeAno) {
    // With no alias, entry 7, entity 1 and exercise 2024 this gives "EXE_ANO = 2024 AND ENT_CODIGO
    // = 1 AND ID_NCLIVRO = 7". An alias has to bring its own dot.
    return AAlias + "EXE_ANO = " + std::to_string(AExeAno) + " AND " + AAlias +
           "ENT_CODIGO = " + std::to_string(AEntCodigo) + " AND " + AAlias +
           "ID_NCLIVRO = " + std::to_string(AIdNclivro);
}

// kNullInt is an ordinary int, so without this test an unset key would be written into the scope
// as digits.
bool HasValue(int AValue) { return AValue != kNullInt; }

}  // namespace ConNclivrosDiarioCtasDetail

namespace TConNclivrosDiarioCtas {

// The match is exact: a lower-case 'c' throws like any other unknown letter, before a statement is
// run.
const char* TableOf(char ALetter) {
    switch (ALetter) {
        case 'C': return "CON_NCLIVROS_DIARIO_CTAS_SALDOC";
        case 'O': return "CON_NCLIVROS_DIARIO_CTAS_SALDOO";
        case 'P': return "CON_NCLIVROS_DIARIO_CTAS_SALDOP";
        default:
            throw std::invalid_argument(std::string("Tipo de livro inválido: '") + ALetter + "'");
    }
}

// Reading the names from 'C' is enough, because ColumnsOf lists the same columns whatever the
// letter. The list is built once, on the first call.
const std::vector<std::string>& Columns() {
    static const std::vector<std::string> names = [] {
        std::vector<std::string> out;
        for (const auto& c : ConNclivrosDiarioCtasDetail::ColumnsOf<'C'>()) out.push_back(c.Name);
        return out;
    }();
    return names;
}

}  // namespace TConNclivrosDiarioCtas

template <char Letter>
std::shared_ptr<typename TConNclivrosDiarioCtasSaldoDAO<Letter>::TLinesList>
TConNclivrosDiarioCtasSaldoDAO<Letter>::getConNclivrosDiarioCtasSaldo(TRequestRef Req) {
    // Without a request view there are no query values to filter by, and a null filter is passed
    // on.
    return ReadLines(Req, Req.View() != nullptr ? &Req.View()->QueryValues() : nullptr);
}

template <char Letter>
std::shared_ptr<typename TConNclivrosDiarioCtasSaldoDAO<Letter>::TLinesList>
TConNclivrosDiarioCtasSaldoDAO<Letter>::getConNclivrosDiarioCtasSaldo(TRequestRef Req,
                                                                      const TQueryDict& AFilter) {
    // AFilter is passed in place of the request's query values, which is how ListDetalhe holds the
    // read to one entry.
    return ReadLines(Req, &AFilter);
}

template <char Letter>
std::shared_ptr<typename TConNclivrosDiarioCtasSaldoDAO<Letter>::TLinesList>
TConNclivrosDiarioCtasSaldoDAO<Letter>::ReadLines(TRequestRef Req, const TQueryDict* AQuery) {
    using namespace ConNclivrosDiarioCtasDetail;
    // Entity and exercise come from the request's context and are written into the inner select
    // itself, apart from the filter that is handed on beside it.
    TKvDadosCompetencia dados = ContextOf(Req);
    const std::string inner = " SELECT " + Joined(TConNclivrosDiarioCtas::Columns(), "C.") +
                              " FROM " + Table() + " C WHERE C.ENT_CODIGO = " +
                              std::to_string(dados.entidade) +
                              " and C.EXE_ANO = " + std::to_string(dados.exercicio);
    const TQueryDict* query = AQuery;
    // The detail of a journal entry reads its lines whole, whatever the paging headers say.
    const bool detail = Req.View() != nullptr && Req.View()->Path().find("/detalhe") != std::string::npos;
    // For 'P' this gives "conNclivrosDiarioCtasSaldoPs", the same text as the constant in the
    // model's header.
    const std::string member = std::string("conNclivrosDiarioCtasSaldo") + Letter + "s";
    // For a detail an empty TRequestRef goes in, so the list reader sees no paging headers. The
    // scope is not lost, since the context was already read above.
    return TLibFunctionsDatabase::OpenModelList<TLine>(
        detail ? TRequestRef() : Req, Fconnection, inner, member, query, {},
        " ORDER BY TMP.ID_NCLIVRO, TMP.ID_NCLIVROCONTA ");
}

// Turns the line into names, marks and values by each column's rule, gives it a number if it has
// none, saves it and copies the returned keys back into ALine. Entry, entity and exercise are
// taken from the line, not from the context, so the caller sets them first, as WriteLines does;
// the context supplies only the user.
template <char Letter>
typename TConNclivrosDiarioCtasSaldoDAO<Letter>::TLine&
TConNclivrosDiarioCtasSaldoDAO<Letter>::AppendEditRecord(TLine& ALine,
                                                         TTipoAcaoGravar ATipoAcaoGravar,
                                                         TRequestRef Req) {
    using namespace ConNclivrosDiarioCtasDetail;
    using namespace TCreditorValues;
    TKvDadosCompetencia dados = ContextOf(Req);
    // Values first: a bad date fails before anything is numbered or written.
    std::vector<std::string> names, marks;
    std::vector<TFieldValue> values;
    // Remembers where the line number sits among the values, because it may be replaced after the
    // loop.
    int numberAt = -1;
    for (const auto& column : ColumnsOf<Letter>()) {
        names.push_back(column.Name);
        // The database fills in its own current date, so this column has a name and a mark but no
        // value. From here on the values are one shorter than the names.
        if (column.Rule == rToday) {
            marks.push_back("CURRENT_DATE");
            continue;
        }
        // The mark is numbered by the values so far, not by the column's position, which leaves no
        // gap after DATAMOD: USUARIO, the 46th column, is :V46, and TRANS_TIPO, the 48th, is :V47.
        marks.push_back(":V" + std::to_string(values.size() + 1));
        // Text and amount columns have no integer member and get 0 here, which their rules don't
        // read.
        const int i = column.Int != nullptr ? ALine.*column.Int : 0;
        switch (column.Rule) {
            case rNumber: numberAt = static_cast<int>(values.size()); values.push_back(i); break;
            case rInt: values.push_back(TFieldValue::IntegerOrNull(i)); break;
            case rText: values.push_back(Text(ALine.*column.Str)); break;
            case rDate: values.push_back(Date(ALine.*column.Str)); break;
            case rAmount: values.push_back(ALine.*column.Dbl); break;
            // A 0 is stored as 0 under this rule and -1 becomes null; under the next rule 0
            // becomes null too and 1 is the lowest value kept.
            case rNullBelow0: values.push_back(i < 0 ? TFieldValue() : TFieldValue(i)); break;
            case rNullBelow1: values.push_back(i < 1 ? TFieldValue() : TFieldValue(i)); break;
            // Both ends count as inside: -5 and 5 are stored, -6 and 6 become null.
            case rFive:
                values.push_back(i < -5 || i > 5 ? TFieldValue() : TFieldValue(i));
                break;
            case rUser: values.push_back(dados.idusuario); break;
            case rToday: break;
        }
    }
    // An edit keeps the number it brings, and so does a post with a positive one, which is how a
    // save updates lines that already exist. A post with no number, or with 0 or less, gets a new
    // one.
    const bool ownNumber = ATipoAcaoGravar == TTipoAcaoGravar::tpPut ||
                           (ALine.Fid_nclivroconta != kNullInt && ALine.Fid_nclivroconta > 0);
    if (!ownNumber) {
        // The next number of the entry in this book, held until the caller's transaction ends,
        // so two saves adding to one entry never take the same number.
        values[static_cast<size_t>(numberAt)] = TNumbering::NextHeldNumber(
            Fconnection, Table(), Table(), "ID_NCLIVROCONTA",
            EntryScope("", HasValue(ALine.Fid_nclivro) ? ALine.Fid_nclivro : 0,
                       HasValue(ALine.Fent_codigo) ? ALine.Fent_codigo : 0,
                       HasValue(ALine.Fexe_ano) ? ALine.Fexe_ano : 0));
    }
    // MATCHING makes this an update when a line with the same four keys exists and an insert
    // otherwise. A positive number that matches no line is therefore inserted under that number.
    const std::string sql = std::string(" UPDATE OR INSERT INTO ") + Table() + " ( " +
                            Joined(names) + " ) VALUES ( " + Joined(marks) +
                            " ) MATCHING ( ID_NCLIVROCONTA, ID_NCLIVRO, ENT_CODIGO, EXE_ANO )"
                            " RETURNING ID_NCLIVROCONTA, ID_NCLIVRO";
    auto dataSet = Fconnection.GetDataSet(sql, false);
    // Parameter names start at V1 and the vector at 0, so the shift by one has to agree with the
    // marks built in the loop.
    for (size_t i = 0; i < values.size(); ++i) dataSet->addParameter("V" + std::to_string(i + 1), values[i]);
    dataSet->open();
    auto& rows = dataSet->DataSet();
    rows.First();
    // If no row comes back, the line keeps the keys it had.
    if (!rows.Eof()) {
        // Writing the keys into the caller's object is what makes a new line's number visible
        // after the save.
        ALine.Fid_nclivroconta = static_cast<int>(rows.ValueByName("ID_NCLIVROCONTA").AsInteger());
        ALine.Fid_nclivro = static_cast<int>(rows.ValueByName("ID_NCLIVRO").AsInteger());
    }
    return ALine;
}

// Aid is the entry's number, and true means at least one line went. False is normal for an entry
// with no lines in this book, and DeleteRecord does not look at it.
template <char Letter>
bool TConNclivrosDiarioCtasSaldoDAO<Letter>::DeleteRecordById(TRequestRef Req, int Aid) {
    TKvDadosCompetencia dados = ContextOf(Req);
    return Fconnection.ExecuteSql(std::string(" DELETE FROM ") + Table() +
                                      " WHERE ID_NCLIVRO = ? AND ENT_CODIGO = ? and EXE_ANO = ?",
                                  {Aid, dados.entidade, dados.exercicio}) > 0;
}

// The member bodies are defined in this file, so other files link against the code made here.
// These lines must stay below those bodies.
template class TConNclivrosDiarioCtasSaldoDAO<'C'>;
template class TConNclivrosDiarioCtasSaldoDAO<'O'>;
template class TConNclivrosDiarioCtasSaldoDAO<'P'>;

// Stores the values as given, without the column rules, the user, the date or any numbering, so
// the caller brings a line number, for instance from NextLineNumber. A column that is not named
// stays out of the statement, and an update leaves it unchanged.
void TConNclivrosDiarioCtasDAO::WriteLine(char ALetter, const TColumnValues& AValues) {
    using namespace ConNclivrosDiarioCtasDetail;
    const std::string table = TConNclivrosDiarioCtas::TableOf(ALetter);
    const auto& known = TConNclivrosDiarioCtas::Columns();
    std::vector<std::string> names, marks;
    std::vector<TFieldValue> values;
    // Names, marks and values grow together, so the nth "?" takes the nth value.
    for (const auto& [name, value] : AValues) {
        // A column name can't be bound as a parameter and becomes part of the SQL text, so it has
        // to equal a listed name exactly: "mes" is refused where "MES" passes.
        if (std::find(known.begin(), known.end(), name) == known.end())
            throw std::invalid_argument("Coluna inválida na linha do livro: '" + name + "'");
        names.push_back(name);
        marks.push_back("?");
        values.push_back(value);
    }
    // MATCHING compares these four columns, so each has to be among the names. Checking first
    // gives an error that tells which one is missing; only its presence is tested, not its value.
    for (const char* key : {"ID_NCLIVROCONTA", "ID_NCLIVRO", "ENT_CODIGO", "EXE_ANO"})
        if (std::find(names.begin(), names.end(), key) == names.end())
            throw std::invalid_argument(
                std::string("Coluna obrigatória ausente na linha do livro: '") + key + "'");
    Fconnection.ExecuteSql(" UPDATE OR INSERT INTO " + table + " ( " + Joined(names) +
                               " ) VALUES ( " + Joined(marks) +
                               " ) MATCHING ( ID_NCLIVROCONTA, ID_NCLIVRO, ENT_CODIGO, EXE_ANO )",
                           values);
}

// The keys come from the caller and not from a request. The result is the number of lines removed,
// 0 when the entry has none in that book.
int TConNclivrosDiarioCtasDAO::DeleteEntryLines(char ALetter, int AIdNclivro, int AEntCodigo,
                                                int AExeAno) {
    return Fconnection.ExecuteSql(std::string(" DELETE FROM ") +
                                      TConNclivrosDiarioCtas::TableOf(ALetter) +
                                      " WHERE ID_NCLIVRO = ? AND ENT_CODIGO = ? AND EXE_ANO = ?",
                                  {AIdNclivro, AEntCodigo, AExeAno});
}

// Adds up the separate deletes, so 2, 0 and 3 lines give 5. If a later delete fails, the earlier
// ones are taken back only by a transaction of the caller.
int TConNclivrosDiarioCtasDAO::DeleteEntryLines(int AIdNclivro, int AEntCodigo, int AExeAno) {
    int deleted = 0;
    for (char letter : TConNclivrosDiarioCtas::kLetters)
        deleted += DeleteEntryLines(letter, AIdNclivro, AEntCodigo, AExeAno);
    return deleted;
}

// Uses the same column and the same scope text as AppendEditRecord, so both ways of numbering an
// entry's lines agree. Each book is numbered by itself: the same number may occur in C and in P
// for one entry.
int TConNclivrosDiarioCtasDAO::NextLineNumber(char ALetter, int AIdNclivro, int AEntCodigo,
                                              int AExeAno) {
    const char* table = TConNclivrosDiarioCtas::TableOf(ALetter);
    return TNumbering::NextHeldNumber(
        Fconnection, table, table, "ID_NCLIVROCONTA",
        ConNclivrosDiarioCtasDetail::EntryScope("", AIdNclivro, AEntCodigo, AExeAno));
}
