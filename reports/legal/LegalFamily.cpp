/*
 * Turns tables of report members into printed legal statements. The small TArg builders only
 * describe where a value comes from, and TPrint::Value resolves that description while a report is
 * being printed. Register ties the members to their report tags; a request then goes through Print
 * to Part, which applies the header rules to the filter, builds and opens the queries, registers
 * them with the report and picks the template. The filter and the TPrint object are shared by
 * these steps, so their order matters: a query sees what the rules and the member's own
 * preparation left there. Detail queries are prepared later, from a callback that receives the
 * current master row.
 */
#include "reports/legal/LegalFamily.hpp"

#include <cstdint>
#include <cstdio>
#include <exception>
#include <stdexcept>

#include "domain/entities/ConConfiguracoesDAO.hpp"
#include "domain/entities/ConEntidadeDAO.hpp"
#include <nlohmann/json.hpp>

#include "framework/Ascii.hpp"
#include "framework/DateTime.hpp"
#include "framework/StrictNumber.hpp"
#include "framework/TextHelpers.hpp"
#include "reports/engine/FastReport.hpp"
#include "reports/engine/ReportOperations.hpp"
#include "reports/engine/ReportValue.hpp"
#include "server/core/RequestContent.hpp"

namespace legal_family {

namespace {

// The filter is optional in the parameters, so a request without one ends here as a report error
// instead of a null dereference.
TFilterReport& FilterOf(TReportParams& AParams) {
    if (!AParams.filter)
        throw TReportError("Não foi encontrado os parâmetros para a requisição.");
    return *AParams.filter;
}

TArg Of(TArg::TKind AKind) {
    TArg arg;
    arg.Kind = AKind;
    return arg;
}

// Text that does not parse raises a report error quoting the trimmed text, so a bad date stops the
// print before its value is bound to a statement.
TDateTime DateOf(const std::string& AText) {
    const std::string text = TAscii::Trim(AText);
    const auto date = TryStrToDate(text);
    if (!date)
        throw TReportError("Data inválida '" + text + "'");
    return *date;
}

}  // namespace

TArg Exercicio() { return Of(TArg::TKind::Exercicio); }
TArg Entidade() { return Of(TArg::TKind::Entidade); }
TArg Mes2() { return Of(TArg::TKind::Mes2); }
TArg Consolidado() { return Of(TArg::TKind::Consolidado); }
TArg Lista() { return Of(TArg::TKind::Lista); }
TArg ListaEspaco() { return Of(TArg::TKind::ListaEspaco); }
// The constant is fixed when the member is built and does not depend on the request.
TArg Numero(int AValue) {
    TArg arg = Of(TArg::TKind::Constante);
    arg.Constante = AValue;
    return arg;
}
TArg Texto(const std::string& AValue) {
    TArg arg = Of(TArg::TKind::Constante);
    arg.Constante = AValue;
    return arg;
}
// Keeps a pointer to the filter member, not its text, so the value is read at print time, after
// the rules and the member's preparation have run. ALargura pads with zeros on the left: width 2
// turns "7" into "07", and width 0 leaves the text alone.
TArg Campo(std::string TFilterReport::*AMembro, int ALargura) {
    TArg arg = Of(TArg::TKind::Campo);
    arg.Membro = AMembro;
    arg.Largura = ALargura;
    return arg;
}
// The filter text is parsed when the argument is evaluated, so an invalid date fails the print and
// not the registration.
TArg Data(std::string TFilterReport::*AMembro) {
    TArg arg = Of(TArg::TKind::Data);
    arg.Membro = AMembro;
    return arg;
}
// Takes a column of another data set's current row. AVazio is the fallback for a missing row or
// blank column.
TArg Linha(const std::string& ADataSet, const std::string& AColuna, int ALargura,
           const std::string& AVazio) {
    TArg arg = Of(TArg::TKind::Linha);
    arg.DataSet = ADataSet;
    arg.Coluna = AColuna;
    arg.Largura = ALargura;
    arg.Vazio = AVazio;
    // Without a fallback the argument counts as a key: when it comes out null, Prepare makes the
    // statement select nothing. With a fallback such as "0" the statement runs with that value
    // instead.
    arg.Chave = AVazio.empty();
    return arg;
}
// The function runs at each evaluation of the argument, so in a detail statement it is called
// again for each preparation.
TArg Valor(std::function<TFieldValue(TPrint&)> ACalculo) {
    TArg arg = Of(TArg::TKind::Valor);
    arg.Calculo = std::move(ACalculo);
    return arg;
}

std::string Mes(int AMonth) { return MonthName(AMonth); }

// Splits a mask into its fixed characters and the position where they are compared. "XX15" gives
// Valor "15"; the last X is at index 1, so Posicao is 3, or 8 with ADesdobramento.
TParteFonte ParteDaFonte(const std::string& AMascara, bool ADesdobramento, int AExercicio) {
    TParteFonte parte;
    for (char c : AMascara)
        if (c != 'X')
            parte.Valor.push_back(c);
    // A mask that is empty or made only of X has nothing to compare, so Posicao keeps its default
    // and callers should look at Valor first.
    if (parte.Valor.empty())
        return parte;
    const size_t lastX = AMascara.rfind('X');
    const bool novo = AExercicio >= 2023;
    // With no X in the mask the position depends on the year: from 2023 on it is 1, or 6 with
    // ADesdobramento; before that it is 2, or 5.
    if (lastX == std::string::npos)
        parte.Posicao = ADesdobramento ? (novo ? 6 : 5) : (novo ? 1 : 2);
    else
        parte.Posicao = static_cast<int>(lastX) + (ADesdobramento ? 7 : 2);
    return parte;
}

// Returns the last day of the month as dd/mm/yyyy text: month 2 of 2024 gives "29/02/2024" and of
// 2023 "28/02/2023".
std::string UltimoDia(int AExercicio, int AMes) {
    // The month indexes kDias below, so anything outside 1 to 12 has to be refused first.
    if (AMes < 1 || AMes > 12)
        throw TReportError("Mês inválido: " + std::to_string(AMes) + ".");
    static const int kDias[] = {31, 28, 31, 30, 31, 30, 31, 31, 30, 31, 30, 31};
    // Gregorian rule: 2000 is a leap year because it divides by 400, while 1900 is not.
    const bool bissexto = (AExercicio % 4 == 0 && AExercicio % 100 != 0) || AExercicio % 400 == 0;
    const int dia = AMes == 2 && bissexto ? 29 : kDias[AMes - 1];
    char text[16];
    std::snprintf(text, sizeof text, "%02d/%02d/%04d", dia, AMes, AExercicio);
    return text;
}

// Maps a first and last month to a period code: 3 and 4 give 2, 1 and 4 give 7, 7 and 12 give 11.
// A pair outside the table, such as 2 and 5, leaves ACurrent unchanged.
int PeriodoAnexo(int AMes1, int AMes2, int ACurrent) {
    static const int kPares[][3] = {{1, 2, 1},  {3, 4, 2},  {5, 6, 3},  {7, 8, 4},
                                    {9, 10, 5}, {11, 12, 6}, {1, 4, 7}, {5, 8, 8},
                                    {9, 12, 9}, {1, 6, 10},  {7, 12, 11}};
    for (const auto& par : kPares)
        if (par[0] == AMes1 && par[1] == AMes2)
            return par[2];
    return ACurrent;
}

// Appends the explanatory-note bands to the template when it is loaded. The callback holds its own
// share of ANotes, so the data set lives as long as the callback does, while AReport is held by
// reference.
void AddNotaExplicativa(TLibFastReport& AReport, std::shared_ptr<IDataSet> ANotes) {
    AReport.OnLoadReport([&AReport, ANotes](nlohmann::ordered_json& ATemplate) {
        // The test runs at load time, so the notes must already be open by then. With no notes the
        // template stays as it was and no data set is registered.
        if (!ANotes || ANotes->DataSet().Eof() || !ATemplate.contains("bands"))
            return;
        // Only templates that have a band named PageFooter1 receive the notes; the others are left
        // untouched.
        bool footer = false;
        for (const auto& band : ATemplate["bands"])
            footer = footer || band.value("name", "") == "PageFooter1";
        if (!footer)
            return;
        // A template with no page block or no orientation takes the narrower width of 190.
        const bool paisagem =
            ATemplate.contains("page") && ATemplate["page"].value("orientation", "") == "landscape";
        const double width = paisagem ? 277 : 190;
        // The name must stay equal to the one used by the data band and its text expression below,
        // or the band would have no rows to print.
        AReport.AddDataSet("frxDBDNotaExplicativa", ANotes, false);
        using TJson = nlohmann::ordered_json;
        TJson header = {{"name", "HeaderNotaPadrao"}, {"type", "masterHeader"},
                        {"for", "MasterDataNotaPadrao"}, {"height", 5}, {"reprint", true},
                        {"stretch", true},
                        {"objects", TJson::array({TJson{{"name", "MemoViewNotaHeaderPadrao"},
                                                        {"type", "text"}, {"left", 0}, {"top", 0},
                                                        {"width", width}, {"height", 5},
                                                        {"text", "Nota Explicativa"},
                                                        {"frame", true}, {"stretch", true},
                                                        {"align", "center"},
                                                        {"font", {{"size", 8}, {"bold", true}}}}})}};
        TJson data = {{"name", "MasterDataNotaPadrao"}, {"type", "masterData"},
                      {"dataset", "frxDBDNotaExplicativa"}, {"height", 4.5}, {"stretch", true},
                      {"split", true},
                      {"objects", TJson::array({TJson{{"name", "MemoViewNotaPadrao"},
                                                      {"type", "text"}, {"left", 0}, {"top", 0},
                                                      {"width", width}, {"height", 4.5},
                                                      {"text", "[frxDBDNotaExplicativa.\"NOTA_EXPLICATIVA\"]"},
                                                      {"stretch", true}, {"wrap", true},
                                                      {"frame", true},
                                                      {"font", {{"size", 8}}}}})}};
        // The header names the data band in its "for" entry, so the two are added together and
        // their names must change together.
        ATemplate["bands"].push_back(header);
        ATemplate["bands"].push_back(data);
    });
}

std::string Pad(const std::string& AValue, int AWidth) {
    return AWidth > 0 ? TLibFunctions::LPad(AValue, AWidth, '0') : AValue;
}

// The returned query is already open. The names in AValues must match the placeholders in ASql,
// written there with a leading colon.
std::shared_ptr<IDataSet> OpenStatement(TPrint& APrint, const std::string& ASql,
                                        const TDataSetRow::TBinds& AValues) {
    auto query = APrint.Connection().GetDataSet({}, false);
    query->setSQL(ASql, false);
    for (const auto& [name, value] : AValues) query->addParameter(name, value);
    query->open();
    return query;
}

// The result matches when the tag being printed is in the list. An empty list never matches,
// unlike a row with no When at all, which Part takes as active.
std::function<bool(TPrint&)> ForTags(std::vector<int> ATags) {
    return [ATags = std::move(ATags)](TPrint& APrint) {
        for (int tag : ATags)
            if (tag == APrint.Params().TagRelatorio)
                return true;
        return false;
    };
}

// Lets one member serve several tags: rows may share a name with different tags, and the row whose
// tags match supplies that data set.
TDataSetRow TagRow(const char* AName, std::vector<int> ATags, const std::string& ASource,
                   std::vector<TArg> AArgs, const std::string& AColumns,
                   const std::string& AOrder) {
    TDataSetRow row{AName, ASource, std::move(AArgs)};
    row.Columns = AColumns;
    row.OrderBy = AOrder;
    row.When = ForTags(std::move(ATags));
    return row;
}

// The builder supplies the whole query, so no source, arguments or columns are given. Part does
// not open the result itself.
TDataSetRow TagBuilder(const char* AName, std::vector<int> ATags,
                       std::function<std::shared_ptr<IDataSet>(TPrint&)> ABuilder) {
    TDataSetRow row{AName};
    row.When = ForTags(std::move(ATags));
    row.Builder = std::move(ABuilder);
    return row;
}

// Read at evaluation, so it sees changes the rules made to the filter. A zero is passed as 0, not
// as null.
TArg Inteiro(int TFilterReport::*AMembro) {
    return Valor([AMembro](TPrint& APrint) { return TFieldValue(APrint.Filter().*AMembro); });
}

// Text made only of blanks also takes the default. The lambda keeps the ADefault pointer and not a
// copy, so pass a literal or other text that outlives the member.
TArg TextoOu(std::string TFilterReport::*AMembro, const char* ADefault) {
    return Valor([AMembro, ADefault](TPrint& APrint) {
        const std::string text = TAscii::Trim(APrint.Filter().*AMembro);
        return TFieldValue(text.empty() ? std::string(ADefault) : text);
    });
}

// Text that is not an integer stops the print with a message naming AField. That pointer is kept
// too, so it needs the same lifetime as a literal.
TArg NumeroDe(std::string TFilterReport::*AMembro, const char* AField) {
    return Valor([AMembro, AField](TPrint& APrint) {
        const std::string text = TAscii::Trim(APrint.Filter().*AMembro);
        const auto value = TStrictNumber::ToInt64(text);
        if (!value)
            throw TReportError(std::string("Valor inválido para ") + AField + ": '" + text + "'");
        return TFieldValue(*value);
    });
}

// ---------------------------------------------------------------------------------------------
// The rules of the statements.

std::string TLegalDataAccess::Codigos(const std::string& ALista) {
    // Rebuilds the list from parsed numbers instead of passing the text on: " 12, 7" becomes
    // "12,7". One invalid item rejects the whole list.
    std::string out;
    size_t start = 0;
    while (true) {
        const size_t comma = ALista.find(',', start);
        const std::string item = TAscii::Trim(ALista.substr(
            start, comma == std::string::npos ? std::string::npos : comma - start));
        const auto value = TStrictNumber::ToInt64(item);
        // The parser works in 64 bits, so codes beyond the 32-bit range are refused here.
        if (!value || *value < INT32_MIN || *value > INT32_MAX)
            throw TReportError("Lista de entidades inválida: " + ALista);
        out += (out.empty() ? "" : ",") + std::to_string(*value);
        // The check comes after the item is added, so the last item, which has no comma behind it,
        // is still included.
        if (comma == std::string::npos)
            break;
        start = comma + 1;
    }
    return out;
}

int TLegalDataAccess::CompetenciaDoCabecalho(const TReportParams& AParams, THeaders AHeaders) {
    // Same value as Competencia, but a failure carries the message this member's headers define.
    try {
        return Competencia(AParams);
    } catch (const TReportError&) {
        throw TReportError(AHeaders.CompetenciaMensagem);
    }
}

// Validates the request headers and normalises the filter in place; the later steps of the print
// read both results. The order of the checks decides which message appears when several headers
// are missing.
TLegalDataAccess::TValues TLegalDataAccess::Apply(TReportParams& AParams, THeaders AHeaders) {
    TValues values;
    TFilterReport& f = FilterOf(AParams);
    values.Exercicio = Exercicio(AParams);
    // Here the month is only validated and its value dropped; CompetenciaPrimeiro merely decides
    // whether a missing month is reported before or after a missing entity.
    if (AHeaders.Competencia && AHeaders.CompetenciaPrimeiro)
        CompetenciaDoCabecalho(AParams, AHeaders);
    try {
        values.Entidade = Entidade(AParams);
    } catch (const TReportError&) {
        throw TReportError(AHeaders.EntidadeMensagem);
    }
    if (AHeaders.Competencia && !AHeaders.CompetenciaPrimeiro)
        CompetenciaDoCabecalho(AParams, AHeaders);
    // A month set in the filter wins. Otherwise the header supplies it, so the header becomes
    // mandatory here even for members that do not ask for it.
    if (f.mes2 <= 0)
        f.mes2 = CompetenciaDoCabecalho(AParams, AHeaders);
    // A print that is not consolidated covers just the request's entity, whatever was selected:
    // with consolidado 0, list "1,2" and entity 3 the list becomes "3".
    if (TAscii::Trim(f.strentidadesselecionadas).empty() || f.consolidado == 0)
        f.strentidadesselecionadas = std::to_string(values.Entidade);
    values.Codigos = Codigos(f.strentidadesselecionadas);
    // Written back so that code reading the filter directly gets the same list as code reading
    // Values.Codigos.
    f.strentidadesselecionadas = values.Codigos;
    return values;
}

// ---------------------------------------------------------------------------------------------
// One print.

const TConConfiguracoes& TPrint::Settings() {
    // Loaded on first use and kept for the rest of the print, so members that never ask for the
    // settings do not pay for the query or fail on missing ones.
    if (!FSettings) {
        FSettings = TConConfiguracoesDAO(Connection()).getconfiguracao(Params().request.get());
        if (!FSettings)
            throw TReportError("Configurações da entidade não encontradas.");
    }
    return *FSettings;
}

const std::string& TPrint::Abrev() {
    // Held through a pointer so that an empty abbreviation still counts as loaded and is not
    // queried again.
    if (!FAbrev)
        FAbrev = std::make_unique<std::string>(
            TAscii::Trim(TConEntidadeDAO(Connection()).getEntAbrev(*Params().request)));
    return *FAbrev;
}

void TPrint::Var(const std::string& AName, const TFieldValue& AValue) {
    Context.Report.addVariable(AName, AValue);
}

// Resolves one argument against the current state of the print. ARow is the master row for a
// detail statement and null for an independent one.
TFieldValue TPrint::Value(const TArg& AArg, const IDataSetCursor* ARow) {
    TFilterReport& f = Filter();
    switch (AArg.Kind) {
        case TArg::TKind::Exercicio:
            return Values.Exercicio;
        case TArg::TKind::Entidade:
            return Values.Entidade;
        case TArg::TKind::Mes2:
            return f.mes2;
        case TArg::TKind::Consolidado:
            return f.consolidado;
        case TArg::TKind::Lista:
            return Lista();
        case TArg::TKind::ListaEspaco:
            return ", " + Values.Codigos + ", ";
        case TArg::TKind::Constante:
            return AArg.Constante;
        case TArg::TKind::Campo:
            // An empty text goes as null (an empty anuTipo is no kind of annulment).
            return TFieldValue::TextOrNull(Pad(f.*AArg.Membro, AArg.Largura));
        case TArg::TKind::Data:
            return DateOf(f.*AArg.Membro);
        case TArg::TKind::Valor:
            return AArg.Calculo(*this);
        case TArg::TKind::Linha: {
            const IDataSetCursor* row = ARow;
            // A data set already stored in Queries is found by name and takes precedence; ARow is
            // used only for a name not stored there. An independent row can therefore read from a
            // data set listed before it, not after.
            if (const auto it = Queries.find(AArg.DataSet); it != Queries.end())
                row = &it->second->DataSet();
            if (!row || row->Eof())
                return AArg.Vazio.empty() ? TFieldValue() : TFieldValue(AArg.Vazio);
            const std::string text = TAscii::Trim(row->ValueByName(AArg.Coluna).AsString());
            // A blank column is treated like a missing row. This must come before the padding,
            // which could otherwise turn blank text into zeros and hide the missing key.
            if (text.empty())
                return AArg.Vazio.empty() ? TFieldValue() : TFieldValue(AArg.Vazio);
            return Pad(text, AArg.Largura);
        }
    }
    return {};
}

// Builds the SQL text only; values are bound afterwards. Columns "A", source "F" and two arguments
// give "SELECT A FROM F(:P0, :P1)". Without arguments the parentheses are left out, so the source
// can be a table or view.
std::string Statement(const TDataSetRow& ARow, bool AEmpty) {
    std::string sql = "SELECT " + ARow.Columns + " FROM " + ARow.Source;
    if (!ARow.Args.empty()) {
        sql += "(";
        for (size_t i = 0; i < ARow.Args.size(); ++i)
            sql += (i ? ", :P" : ":P") + std::to_string(i);
        sql += ")";
    }
    std::string where = ARow.Where;
    // The false condition filters out the rows but keeps the selected columns, so the query can
    // still be opened and its fields found. The parentheses keep an OR in the original condition
    // from bypassing it.
    if (AEmpty)
        where = where.empty() ? "1 = 0" : "(" + where + ") AND 1 = 0";
    if (!where.empty())
        sql += " WHERE " + where;
    if (!ARow.GroupBy.empty())
        sql += " GROUP BY " + ARow.GroupBy;
    if (!ARow.OrderBy.empty())
        sql += " ORDER BY " + ARow.OrderBy;
    return sql;
}

namespace {

// Sets the statement and its bound values for the current rows of the masters.
void Prepare(TPrint& APrint, const TDataSetRow& ARow, IDataSet& AQuery,
             const IDataSetCursor* AMaster) {
    // The position in this list becomes the number in the :P placeholder that Statement writes, so
    // both must walk Args in the same order.
    std::vector<TFieldValue> values;
    bool empty = false;
    for (const TArg& arg : ARow.Args) {
        values.push_back(APrint.Value(arg, AMaster));
        // One null key is enough to empty the statement; a null from an ordinary argument is
        // simply bound as null.
        empty = empty || (arg.Chave && values.back().IsNull());
    }
    // Works on a copy because the row belongs to the member and is used again for later master
    // rows and prints; adding to the original would pile up conditions.
    TDataSetRow row = ARow;
    TDataSetRow::TBinds binds;
    // Bound as W0, W1 and so on, the names the row's Where text has to use.
    for (size_t i = 0; i < ARow.WhereArgs.size(); ++i)
        binds.push_back({"W" + std::to_string(i), APrint.Value(ARow.WhereArgs[i], AMaster)});
    if (ARow.Condition) {
        // The condition may add its own binds as well as return SQL, so it runs before the
        // parameters are set. Its text is appended without parentheses, so one with an OR at its
        // top level must bring its own.
        const std::string extra = ARow.Condition(APrint, binds);
        if (!extra.empty())
            row.Where = row.Where.empty() ? extra : "(" + row.Where + ") AND " + extra;
    }
    AQuery.setSQL(Statement(row, empty), false);
    // A detail query is reused from one master row to the next, so the previous row's values are
    // cleared before the new ones are added.
    AQuery.clearParameters();
    for (size_t i = 0; i < values.size(); ++i)
        AQuery.addParameter("P" + std::to_string(i), values[i]);
    for (const auto& [name, value] : binds) AQuery.addParameter(name, value);
}

void Part(const TMember& AMember, TReportPrint::TContext& AContext, std::string& ATemplate) {
    // The details read the print's state while the report is laid out, after this part.
    auto shared = std::make_shared<TPrint>(AContext, AMember);
    TPrint& print = *shared;
    // Has to come first: the hooks, captions and arguments below rely on the validated values and
    // the normalised filter.
    print.Values = TLegalDataAccess::Apply(AContext.Params, AMember.Headers);
    TFilterReport& f = AContext.Filter;
    if (AMember.AnoExercicio && TAscii::Trim(f.anoexercicio).empty())
        f.anoexercicio = std::to_string(print.Values.Exercicio);
    // The member's hook may still change the filter, so it runs before the captions, the row
    // selection and the queries that read it.
    if (AMember.Prepare)
        AMember.Prepare(print);
    // The shared month and period captions, as the rules left the filter.
    print.Var("Mes2", Mes(f.mes2));
    print.Var("MES_FINAL", f.mes2);
    print.Var("data_inicial", HeadingStartDate(f, print.Values.Exercicio));
    print.Var("data_final", HeadingEndDate(f, print.Values.Exercicio));
    // Points into the member's own rows and not at copies, so the pointers captured by the detail
    // callbacks stay valid after this function returns, as long as the member exists.
    std::vector<const TDataSetRow*> rows;
    for (const TDataSetRow& row : AMember.DataSets)
        if (!row.When || row.When(print))
            rows.push_back(&row);
    for (const TDataSetRow* active : rows) {
        const TDataSetRow& row = *active;
        std::shared_ptr<IDataSet> query;
        if (row.Builder) {
            query = row.Builder(print);
        } else {
            query = AContext.Connection.GetDataSet({}, false);
            // A row with a master is left unprepared here, since its arguments may depend on a
            // master row that is not known yet.
            if (row.Master.empty()) {
                Prepare(print, row, *query, nullptr);
                query->open();
            }
        }
        // Stored straight away so that the following rows can take their arguments from this one.
        print.Queries[row.Name] = query;
    }
    // Registration order can differ from query order: queries follow their dependencies, while the
    // report may need another sequence. Without an explicit order, the active rows are registered
    // as listed.
    std::vector<std::string> order = AMember.RegisterOrder;
    if (order.empty())
        for (const TDataSetRow* row : rows) order.push_back(row->Name);
    bool first = true;
    for (const std::string& name : order) {
        const TDataSetRow* row = nullptr;
        for (const TDataSetRow* candidate : rows)
            if (candidate->Name == name)
                row = candidate;
        // An ordered name whose row is not active for this tag is skipped. In the other direction,
        // an active row left out of the order is queried but not registered, which suits data used
        // only by arguments or hooks.
        if (!row)
            continue;
        // A built query is registered as independent even if its row names a master, because there
        // is no statement to prepare again.
        if (row->Master.empty() || row->Builder) {
            AContext.Report.AddDataSet(name, print.Queries[name], first);
            first = false;
            continue;
        }
        // The callback shares ownership of the print state, and resolves the arguments again with
        // the master row it is given.
        AContext.Report.AddDetailDataSet(
            name, print.Queries[name], row->Master,
            [shared, row](IDataSet& ADetail, const IDataSetCursor& AMaster) {
                Prepare(*shared, *row, ADetail, &AMaster);
            });
    }
    if (AMember.Consolidadas)
        AContext.Report.AddDataSet(
            "frxDBDListaEntidadesConsol",
            AContext.Shared.getListaEntidadesConsol(f.consolidado != 0 ? f.strentidadesselecionadas
                                                                       : "0"));
    // Chosen after the queries exist, so the choice of template can depend on their results; the
    // same holds for the variables set last.
    ATemplate = AMember.Template(print);
    if (AMember.Variables)
        AMember.Variables(print);
}

}  // namespace

// Callers get one error type for standard exceptions: a TReportError passes through unchanged, and
// others are converted with their text kept.
void Print(const TMember& AMember, TLibFastReport& objReport, TReportParams& AReportParams) {
    try {
        TReportPrint::Run(objReport, AReportParams, [&AMember](TReportPrint::TContext& AContext) {
            std::string name;
            Part(AMember, AContext, name);
            return name;
        });
    } catch (const TReportError&) {
        throw;
    } catch (const std::exception& e) {
        throw TReportError(e.what());
    }
}

// The handlers hold references to the elements of AMembers, so the vector must outlive the
// registrations and must not be resized afterwards; a static list meets this, a temporary does
// not.
void Register(const std::vector<TMember>& AMembers) {
    for (const TMember& member : AMembers)
        TReportOperations::Register(
            member.Tags, [&member](TLibFastReport& objReport, TReportParams& AReportParams) {
                Print(member, objReport, AReportParams);
            });
}

}  // namespace legal_family
