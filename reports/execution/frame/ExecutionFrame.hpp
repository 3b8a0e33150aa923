#pragma once
#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "framework/Connection.hpp"
#include "framework/DataSet.hpp"
#include "reports/engine/FastReport.hpp"
#include "reports/engine/ReportPrint.hpp"
#include "reports/engine/ReportValue.hpp"
#include "reports/engine/filterReportClass.hpp"
#include "server/core/ReportParams.hpp"

// What every execution, management, budget and treasury report shares on top of
// TReportPrint::Run: the request values its statements take (the prologue), the refusal of
// values that are not what a statement needs, one statement builder that binds every value,
// the consolidated entity list and the master-detail link.
//
// Refusals, the same words everywhere:
//   "Valor inválido para <campo>: '<texto>'"   a number, code or column list that is not one;
//   "Lista de entidades inválida: <lista>"      an entity list that is not integers between commas;
//   "Data inválida '<texto>'"                    a date that is no date.
namespace TExecFrame {

inline constexpr const char* kMesNaoInformado = "competencia não informado.";
inline constexpr const char* kMesNaoInformada = "competencia não informada.";

// The forms of the prologue: the headers it requires and whether a month 0 or less of the
// filter's `mes2` becomes the "competencia" month. CompetenciaPorUltimo requires the three
// headers in the order "exercicio", "entidade", "competencia" (the treasury bulletins'), a
// month 0 counting as not given and one above 12 refused.
enum class TForm { SemCompetencia, ComCompetencia, ComCompetenciaMes2, CompetenciaPorUltimo };

struct TPrologue {
    int Exercicio = 0;
    int Entidade = 0;
    int Competencia = 0;           // 0 when the form reads no month
    std::vector<int> Entidades;    // the entities to report, in the list's order
    std::string Lista;             // "1,3"
    std::string EntreVirgulas() const { return "," + Lista + ","; }  // ",1,3,"
};

// Reads "exercicio" ("exercicio não informado."), for the forms with it "competencia"
// (AMesMensagem), and "entidade" ("entidade não informada."); a header that is not digits is
// refused as any number. Then `strentidadesselecionadas` := the working entity when it is blank
// or the print is not consolidated, checked as an entity list and written back as "1,3".
TPrologue Prologue(TReportParams& AParams, TForm AForm,
                   const char* AMesMensagem = kMesNaoInformada);
// The two headers alone, for the detail statements.
int Exercicio(const TReportParams& AParams);
int Entidade(const TReportParams& AParams);

// The filter of the print ("Não foi encontrado os parâmetros para a requisição." without one).
TFilterReport& Filter(TReportParams& AParams);

// The dates of the filter as a heading names them ("de 01/01/2024 a 31/01/2024"); "exercício de
// <year>" when the request left both at the filter's open range (1900 to 2500), which is no
// period to print.
std::string PeriodoDasDatas(const TFilterReport& f, int AExercicio);

// A number held as text: digits only (blanks around it allowed), else refused with ACampo.
int64_t Numero(const std::string& AText, const char* ACampo);
// Integers between commas (blanks allowed), else "Lista de entidades inválida: <texto>".
std::vector<int> ListaEntidades(const std::string& AText);
std::string JuntaLista(const std::vector<int>& AEntidades);  // "1,3"
// A date "dd/mm/yyyy", else "Data inválida '<texto>'".
TDateTime Data(const std::string& AText);
// The text left-padded with zeros to AWidth (a longer one as it is).
std::string Zeros(const std::string& AText, size_t AWidth);

// A sort or break text checked against the output columns a statement offers: one column
// (AUma), or columns between commas each with an optional ASC or DESC. Letter case is ignored;
// the result is the upper-case text. Anything else: "Valor inválido para <campo>: '<texto>'".
std::string Colunas(const std::string& AText, const std::vector<std::string>& APermitidas,
                    const char* ACampo, bool AUma);

// A statement made of fixed fragments and bound values. Every value reaches the database as a
// parameter (":P1", ":P2", ...), so the text only ever holds what the code wrote.
class TStatement {
public:
    TStatement() = default;
    explicit TStatement(std::string_view AText) { Add(AText); }

    TStatement& Add(std::string_view AFixed);
    // Appends ":Pn" bound to AValue.
    TStatement& Value(const TFieldValue& AValue);
    // Appends ":Pn, :Pm, ...": each of AValues bound, between commas (a call's arguments).
    TStatement& Values(const std::vector<TFieldValue>& AValues);
    // Appends "CAST(:Pn AS <type>)": for values whose type the database cannot infer.
    TStatement& Typed(const TFieldValue& AValue, std::string_view AType);
    // " AND <expr> BETWEEN :a AND :b".
    TStatement& Between(std::string_view AExpr, const TFieldValue& ALow, const TFieldValue& AHigh);
    // Appends AOther's text and values (its parameters renumbered).
    TStatement& Append(const TStatement& AOther);

    const std::string& Text() const { return FText; }
    const std::vector<TFieldValue>& Values() const { return FValues; }
    // A new query with the statement and its values, not opened (the report opens it).
    std::shared_ptr<IDataSet> Query(IConnection& AConnection) const;
    // The statement and its values set into a detail query.
    void Into(IDataSet& ADataSet) const;
    // The same statement giving no rows.
    TStatement SemLinhas() const;

private:
    std::string FText;
    std::vector<TFieldValue> FValues;
};

// The consolidated entity list, registered as "frxDBDListaEntidadesConsol": the entities of
// AList ("0" for none), checked before the shared data reads them.
void AddListaEntidades(TReportPrint::TContext& AContext, const std::string& AList);
// The list the frame takes for it: "0" when the print is not consolidated, else the filter's
// `strentidadesselecionadas` as it stands (before the prologue: as the body gave it; after:
// the prologue's result).
std::string ListaConsolidada(const TFilterReport& AFilter);

// A detail of AMaster: for each master row it gets the statement ABuild makes of that row.
// With AKey, a row whose AKey column is 0 (or null) gets no detail rows.
using TDetailBuilder = std::function<TStatement(const IDataSetCursor& AMaster)>;
void AddDetail(TReportPrint::TContext& AContext, const std::string& AName,
               const std::string& AMaster, const std::string& AKey, TDetailBuilder ABuild);

// A report row that reads its field as an integer (null: 0).
int64_t Inteiro(const IDataSetCursor& ARow, std::string_view AColumn);

// A code that must be one of AOpcoes (blanks around it allowed, letter case kept), else
// "Valor inválido para <campo>: '<texto>'"; the trimmed code.
std::string Opcao(const std::string& AText, const std::vector<std::string>& AOpcoes,
                  const char* ACampo);
// A date "dd/mm/yyyy" as a bound value, null when blank; else "Data inválida '<texto>'".
TFieldValue DataOuNula(const std::string& AText);

// The print: TReportPrint::Run with APart; any failure reaches the report job as a
// TReportError with its own text.
void Print(TLibFastReport& objReport, TReportParams& AReportParams,
           const TReportPrint::TPart& APart);

// The "competencia" header alone (AMessage when it is missing), for the controllers that read
// the working month themselves.
int Competencia(const TReportParams& AParams, const char* AMessage = kMesNaoInformada);

}  // namespace TExecFrame
