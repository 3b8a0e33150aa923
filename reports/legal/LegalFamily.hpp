#pragma once
#include <functional>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "domain/entities/ConConfiguracoes.hpp"
#include "framework/Connection.hpp"
#include "framework/DataSet.hpp"
#include "reports/engine/ReportOperations.hpp"
#include "reports/engine/ReportPrint.hpp"
#include "reports/engine/filterReportClass.hpp"
#include "server/core/ReportParams.hpp"

// The frame of the legal report families (the budget-law annexes and balance sheets, the
// statements of the audit court and the federal systems): a member is a row of data, not a
// class. A row names its tags and operation key, the wording of its header checks, its datasets
// (a procedure or view with its arguments from a closed vocabulary, or a named builder for a
// statement that really differs), the template rule and the variables. One data-access base
// (TLegalDataAccess) keeps the rules every statement of a family follows:
//   1. the headers "exercicio", "competencia" and "entidade", checked in the member's order and
//      wording ("competencia não informada." or "competencia não informado.");
//   2. a `mes2` of 0 or less becomes the header "competencia";
//   3. the entity rule: a blank `strentidadesselecionadas`, or `consolidado` 0, becomes the
//      header entity, written back into the filter;
//   4. the list is rebuilt from its integer codes (",1,2," from "1, 2"); anything else fails
//      with "Lista de entidades inválida: " + the list before any statement runs;
//   5. every value enters its statement as a bound parameter.
// A dataset with a master is re-queried for the master's current row (the after-scroll chain
// of the annexes), the row's keys bound; a row whose key is empty gives no rows.
namespace legal_family {

struct TPrint;

// Order and wording of the header checks of a member's statements.
struct THeaders {
    bool CompetenciaPrimeiro = false;  // exercise, competência, entity
    bool Competencia = true;           // the competência is required
    const char* CompetenciaMensagem = "competencia não informada.";
    const char* EntidadeMensagem = "entidade não informada.";
};
// Exercise, entity, competência: "competencia não informada.".
inline constexpr THeaders kInformada{};
// Exercise, competência, entity: "competencia não informado.".
inline constexpr THeaders kInformado{true, true, "competencia não informado.",
                                     "entidade não informada."};
// Exercise, competência, entity: "competencia não informada.".
inline constexpr THeaders kCompetenciaPrimeiro{true, true, "competencia não informada.",
                                               "entidade não informada."};
// Exercise, entity, competência: "competencia não informado.".
inline constexpr THeaders kEntidadeInformado{false, true, "competencia não informado.",
                                             "entidade não informada."};
// Exercise and entity only ("entidade não informada.", or "entidade não informado.").
inline constexpr THeaders kSemCompetencia{false, false, "competencia não informada.",
                                          "entidade não informada."};
inline constexpr THeaders kSemCompetenciaInformado{false, false, "competencia não informada.",
                                                   "entidade não informado."};

// One argument of a statement.
struct TArg {
    enum class TKind {
        Exercicio,    // the header exercise (integer)
        Entidade,     // the header entity (integer)
        Mes2,         // mes2 after rule 2 (integer)
        Consolidado,  // the filter's consolidado (integer)
        Lista,        // ",1,2,"
        ListaEspaco,  // ", 1,2, " (one procedure of the balance sheets takes this framing)
        Constante,    // a fixed value
        Campo,        // a text member of the filter, left-padded with "0" to Largura when given
        Data,         // a "dd/mm/yyyy" member of the filter, passed as a date
        Linha,        // a column of the current row of the dataset named, padded; Vazio for empty
        Valor,        // computed by the member (settings, options)
    };
    TKind Kind = TKind::Constante;
    TFieldValue Constante;
    std::string TFilterReport::*Membro = nullptr;
    int Largura = 0;
    std::string DataSet, Coluna, Vazio;
    bool Chave = false;  // a row key: an empty one gives the dataset no rows
    std::function<TFieldValue(TPrint&)> Calculo;
};

TArg Exercicio();
TArg Entidade();
TArg Mes2();
TArg Consolidado();
TArg Lista();
TArg ListaEspaco();
TArg Numero(int AValue);
TArg Texto(const std::string& AValue);
TArg Campo(std::string TFilterReport::*AMembro, int ALargura = 0);
TArg Data(std::string TFilterReport::*AMembro);
// A key column of the master row; an empty value gives no rows, unless AVazio stands in.
TArg Linha(const std::string& ADataSet, const std::string& AColuna, int ALargura = 0,
           const std::string& AVazio = "");
TArg Valor(std::function<TFieldValue(TPrint&)> ACalculo);

// One dataset of a member.
struct TDataSetRow {
    std::string Name;
    std::string Source;           // procedure or view
    std::vector<TArg> Args;       // none: the source is read as a view or table
    std::string Master;           // a detail of that dataset, re-queried for its current row
    std::string Columns = "*";    // a fixed column list
    std::string Where;            // a fixed condition, its values :W0, :W1 ... from WhereArgs
    std::vector<TArg> WhereArgs;
    std::string GroupBy;          // a fixed grouping
    std::string OrderBy;          // a fixed order
    std::function<bool(TPrint&)> When;  // the dataset only when (rows of one name exclude)
    // Fixed fragments chosen by the options, their values bound by name into ABinds.
    using TBinds = std::vector<std::pair<std::string, TFieldValue>>;
    std::function<std::string(TPrint&, TBinds& ABinds)> Condition;
    // A statement that really differs (aggregations, the MT form of the decrees): the builder
    // gives the open query; the row's other members are not read.
    std::function<std::shared_ptr<IDataSet>(TPrint&)> Builder;
};

// One report pair of a family.
struct TMember {
    TPrintTags Tags;  // the tags the member prints, registered as its print's
    THeaders Headers = kInformada;
    std::vector<TDataSetRow> DataSets;  // opened in this order
    std::vector<std::string> RegisterOrder;  // when it differs from the opening order
    bool Consolidadas = false;               // registers "frxDBDListaEntidadesConsol"
    bool AnoExercicio = false;               // a blank anoExercicio becomes the exercise
    std::function<void(TPrint&)> Prepare;    // runs before the statements (option maps)
    std::function<std::string(TPrint&)> Template;
    std::function<void(TPrint&)> Variables;  // set before the template is loaded
};

// The rules of the family's statements (see the top of this file).
class TLegalDataAccess : public TReportDataAccess {
public:
    using TReportDataAccess::TReportDataAccess;

    struct TValues {
        int Exercicio = 0;
        int Entidade = 0;
        std::string Codigos;  // "1,2"
    };
    // Checks the headers, applies rules 2 and 3 to the filter and rebuilds the list.
    static TValues Apply(TReportParams& AParams, THeaders AHeaders);
    // "1,2" from " 1, 2"; "Lista de entidades inválida: <list>" for anything else.
    static std::string Codigos(const std::string& ALista);
    // The header "competencia" as an integer, in the member's wording.
    static int CompetenciaDoCabecalho(const TReportParams& AParams, THeaders AHeaders);
};

// One print of a member.
struct TPrint {
    TPrint(TReportPrint::TContext& AContext, const TMember& AMember)
        : Context(AContext), Member(AMember) {}

    TReportPrint::TContext& Context;
    const TMember& Member;
    TLegalDataAccess::TValues Values;
    std::map<std::string, std::shared_ptr<IDataSet>> Queries;

    TFilterReport& Filter() { return Context.Filter; }
    TReportParams& Params() { return Context.Params; }
    IConnection& Connection() { return Context.Connection; }
    std::string Lista() const { return "," + Values.Codigos + ","; }
    // The entity's first settings row: "Configurações da entidade não encontradas." without one.
    const TConConfiguracoes& Settings();
    // The abbreviation of the entity's unit type ("RPPS", "PREF"); empty without one.
    const std::string& Abrev();
    void Var(const std::string& AName, const TFieldValue& AValue);

    // The bound value of an argument, for the current rows of the masters.
    TFieldValue Value(const TArg& AArg, const IDataSetCursor* ARow);

private:
    std::shared_ptr<TConConfiguracoes> FSettings;
    std::unique_ptr<std::string> FAbrev;
};

// The statement of a dataset row: "SELECT <columns> FROM <source>(:P0, ...)" with its
// conditions; AEmpty when a key of the master row is empty.
std::string Statement(const TDataSetRow& ARow, bool AEmpty);

// Prints a member through TReportPrint::Run; any failure reaches the job with its text.
void Print(const TMember& AMember, TLibFastReport& objReport, TReportParams& AReportParams);
// Registers every member's operation under its key.
void Register(const std::vector<TMember>& AMembers);

// The month name of the report variables; empty outside 1 to 12.
std::string Mes(int AMonth);
// The annex period of a month pair: (1, 2) → 1 ... (11, 12) → 6 (bimesters), (1, 4) → 7,
// (5, 8) → 8, (9, 12) → 9 (four-month periods), (1, 6) → 10, (7, 12) → 11 (semesters); any other
// pair keeps ACurrent.
int PeriodoAnexo(int AMes1, int AMes2, int ACurrent);
// Adds the explanatory notes of ANotes (column NOTA_EXPLICATIVA) under the report's rows when
// its template is loaded: a header "Nota Explicativa" reprinted on each page and one stretched
// row per note, as dataset "frxDBDNotaExplicativa". Nothing when there is no note or the
// template has no band "PageFooter1".
void AddNotaExplicativa(TLibFastReport& AReport, std::shared_ptr<IDataSet> ANotes);
// The part of an appropriation's FONTE_RECURSOS that a masked source or breakdown compares:
// the mask's digits without its "X"s, from the position just after the last "X" (the
// breakdown: the last "X" counted from 0 plus 7); a mask without "X" from position 1 (breakdown
// 6) from 2023, 2 (5) before. An empty Valor imposes nothing.
struct TParteFonte {
    int Posicao = 0;
    std::string Valor;
};
TParteFonte ParteDaFonte(const std::string& AMascara, bool ADesdobramento, int AExercicio);
// The last day of the month in the exercise, "dd/mm/yyyy"; "Mês inválido: <n>." outside 1 to 12.
std::string UltimoDia(int AExercicio, int AMes);
// Left-pads with "0" to the width, never shortening.
std::string Pad(const std::string& AValue, int AWidth);

// The open query of a named builder's statement, every value bound by name.
std::shared_ptr<IDataSet> OpenStatement(TPrint& APrint, const std::string& ASql,
                                        const TDataSetRow::TBinds& AValues);
// The row applies to these tags only (the filter's tagRelatorio, as the dispatch gave it).
std::function<bool(TPrint&)> ForTags(std::vector<int> ATags);
// A dataset AName of the tags ATags: the procedure (or view) ASource read with AArgs, with a
// fixed column list and order.
TDataSetRow TagRow(const char* AName, std::vector<int> ATags, const std::string& ASource,
                   std::vector<TArg> AArgs, const std::string& AColumns = "*",
                   const std::string& AOrder = "");
// A dataset AName of the tags ATags that ABuilder opens.
TDataSetRow TagBuilder(const char* AName, std::vector<int> ATags,
                       std::function<std::shared_ptr<IDataSet>(TPrint&)> ABuilder);
// An integer member of the filter, as the rules left it.
TArg Inteiro(int TFilterReport::*AMembro);
// A text member of the filter, trimmed; ADefault when blank.
TArg TextoOu(std::string TFilterReport::*AMembro, const char* ADefault);
// A text member of the filter as a whole number: "Valor inválido para <AField>: '<text>'".
TArg NumeroDe(std::string TFilterReport::*AMembro, const char* AField);

}  // namespace legal_family
