#pragma once
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "reports/engine/ReportValue.hpp"

// The expression language of report templates. No scripting: expressions read fields and
// variables and compute a value, nothing more.
//
//   fields        Dataset.FIELD            (frxDBSel_Entidade.ENT_NOME; letter case of the
//                                           field is ignored, of the dataset kept)
//   variables     Name                     (Str_Titulo_Relatorio, Ano; Page and TotalPages are
//                                           variables the layout provides, as is Line, the row
//                                           number inside the current data band)
//   constants     12, 12.5 (exact), 'text' ('' is a quote), True, False, Null, and the mask
//                 names M_TELEFONE ... M_SIGTAP, M_PCASP (0 to 11)
//   operators     unary - and not; * / div mod; + -; = <> < > <= >=; and; or  (usual
//                 precedence, left to right; "and"/"or"/"not"/"div"/"mod" in any letter case)
//   functions     names in any letter case:
//                 IIF(cond, a, b)         only the chosen branch is evaluated
//                 FormatFloat(pattern, v) FormatDateTime(pattern, v)   (TReportFormat patterns)
//                 Trim(s) UpperCase(s) LowerCase(s) Length(s) Copy(s, start1, count) Pos(sub, s)
//                 IntToStr(v) StrToInt(s) StrToFloat(s) FloatToStr(v) Round(v) Trunc(v) Abs(v)
//                 Date() Now() IsNull(v)
//                 the template functions: Set_Mascara(AValue, AMask) EXTENSO(valor)
//                 MES_STRING(valor) MES_STRING3(valor) FORMATA_CPFCNPJ(cpfcnpj)
//                 STRINGREPLACE(S, OldPattern, NewPattern) DataExtenso(Data) PriMaiuscula(S)
//   aggregates    SUM(expr[, Band]) AVG(expr[, Band]) MIN(expr[, Band]) MAX(expr[, Band])
//                 COUNT(Band)  -- over the rows of the data band named (or of the data band
//                 the layout gives when none is named), since the band's group or the report
//                 started; the scope (IReportScope::Aggregate) keeps the running values.
//
// Errors: TReportError with the pt-BR text and the position, e.g.
// "Expressão inválida em 7: ')' esperado: SUM(x". An unknown function fails at parse time;
// an unknown variable or field fails when evaluated ("Variável desconhecida: X",
// "Campo desconhecido: D.F").

// One aggregate call inside an expression. Ids are unique inside one parsed expression.
struct TAggregateCall {
    std::string Function;  // "SUM", "AVG", "MIN", "MAX", "COUNT"
    std::string Band;      // empty: the default band of the place where the expression is
    const class TReportExpression* Argument = nullptr;  // null for COUNT
    int Id = 0;
};

// What an expression reads while it is evaluated.
class IReportScope {
public:
    virtual ~IReportScope() = default;
    virtual TReportValue Field(const std::string& ADataSet, const std::string& AField) = 0;
    virtual TReportValue Variable(const std::string& AName) = 0;
    // The current value of an aggregate of this expression (null before any row: SUM gives 0,
    // COUNT 0, the others null).
    virtual TReportValue Aggregate(const TAggregateCall& ACall) = 0;
};

class TReportExpression {
public:
    // Throws TReportError for a text that is no expression.
    static std::shared_ptr<const TReportExpression> Parse(std::string_view AText);

    TReportValue Evaluate(IReportScope& AScope) const;
    // Every aggregate call of the expression, nested ones included, in source order.
    const std::vector<TAggregateCall>& Aggregates() const;
    // The datasets that the expression reads fields of (for lazy opening of details).
    const std::vector<std::string>& DataSets() const;
    const std::string& Source() const;

    ~TReportExpression();
    struct TNode;

private:
    TReportExpression();
    std::string FSource;
    std::unique_ptr<TNode> FRoot;
    std::vector<TAggregateCall> FAggregates;
    std::vector<std::string> FDataSets;
    std::vector<std::unique_ptr<TReportExpression>> FOwned;  // aggregate arguments
};

// A text of a text object: plain text with [expression] parts ("Página [Page] de
// [TotalPages]"). "[[" is a literal "[". A part's value is formatted with the object's format.
class TReportTextTemplate {
public:
    // Throws TReportError for a part that is no expression or a "[" without its "]".
    static TReportTextTemplate Parse(std::string_view AText);

    std::string Render(IReportScope& AScope, const TReportFormat& AFormat) const;
    // A text made of exactly one part, "[expr]": its value, for typed spreadsheet cells.
    bool IsSingleExpression() const;
    TReportValue EvaluateSingle(IReportScope& AScope) const;
    // The parts' aggregates and datasets, as TReportExpression gives them.
    std::vector<const TAggregateCall*> Aggregates() const;
    std::vector<std::string> DataSets() const;
    // True when a part reads TotalPages (the layout needs its second pass).
    bool ReadsTotalPages() const;

private:
    struct TPart {
        std::string Literal;
        std::shared_ptr<const TReportExpression> Expression;
    };
    std::vector<TPart> FParts;
};

// The month names of the template functions and the report variables, 1 to 12; empty text
// for any other value. MonthName (AMonth) is framework/DateTime.hpp's, "Janeiro" ... "Dezembro";
// the abbreviations are "Jan" ... "Dez".
std::string MonthAbbreviation(int AMonth);
