/*
 * Turns the request's filter into calls of the decree stored procedures and opens the results.
 * Each dataset getter passes its parameters to the matching SQL builder and hands the finished
 * text to Open; the two after-scroll methods stop at the text, built from the master's current
 * row. Every builder starts at Values, which checks the request and may write into the shared
 * filter, so the filter must outlive the call. The helpers in the detail namespace turn the
 * filter's flags into the arguments that tell the supplement and reduction statements apart.
 */
#include "domain/budget/ConDecretosReportDAO.hpp"

#include <stdexcept>
#include <string>
#include <vector>

#include "framework/Ascii.hpp"
#include "framework/FirebirdLiterals.hpp"
#include "framework/StrictNumber.hpp"
#include "reports/engine/filterReportClass.hpp"

namespace ConDecretosReportDetail {

// Takes int64_t so the int fields and the codes parsed from lists share one conversion.
std::string N(int64_t AValue) { return std::to_string(AValue); }

// Returns a mutable reference into the request's own filter, which is what lets Values change it
// for later readers.
TFilterReport& Filter(TReportParams& AParams) {
    if (!AParams.filter)
        throw std::runtime_error("Não foi encontrado os parâmetros para a requisição.");
    return *AParams.filter;
}

// Flags are trimmed and uppercased before any comparison, so " s" counts as "S".
std::string Upper(const std::string& AText) { return TAscii::Upper(TAscii::Trim(AText)); }

// "T", "S" or "R"; blank is "T".
std::string Tela(const TFilterReport& AFilter) {
    const std::string tela = Upper(AFilter.TipoDecretoTela);
    return tela.empty() ? "T" : tela;
}
bool SomenteSuplRed(const TFilterReport& AFilter) { return Upper(AFilter.SomenteSuplRedTela) == "S"; }
bool SepararFontes(const TFilterReport& AFilter) { return Upper(AFilter.separarfonterecursos) == "S"; }

using TValues = TConDecretosReportDAO::TValues;

// The codes of a comma-separated list, each a whole number; anything else is refused.
std::vector<int64_t> Codes(const std::string& AList) {
    std::vector<int64_t> codes;
    std::string item;
    // Ends the current piece. The piece is cleared before the blank test, so spaces between two
    // commas do not leak into the next code. "1, 2,,3" gives 1, 2 and 3, in that order.
    const auto flush = [&] {
        const std::string trimmed = TAscii::Trim(item);
        item.clear();
        if (trimmed.empty())
            return;
        const auto code = TStrictNumber::ToInt64(trimmed);
        if (!code)
            throw std::invalid_argument("Entidade selecionada inválida: '" + trimmed + "'");
        codes.push_back(*code);
    };
    for (const char c : AList) {
        if (c == ',')
            flush();
        else
            item += c;
    }
    // The last code has no comma after it, so it needs this extra flush.
    flush();
    return codes;
}

// The entity list L as a quoted literal: ",1,2," from the selected entities (when
// AFromSelected and the filter consolidates) or the entity alone, plus the reducing entity
// when the lines are not all shown.
std::string EntityList(const TValues& AValues, bool AFromSelected) {
    // With entity 1, a consolidated selection "2,3", screen "S" and reducing entity 5, the list is
    // ",2,3,5," when AFromSelected is true and ",1,5," when it is false.
    const TFilterReport& f = *AValues.F;
    std::vector<int64_t> codes;
    if (AFromSelected && f.consolidado != 0 && !TAscii::Trim(f.strentidadesselecionadas).empty())
        codes = Codes(f.strentidadesselecionadas);
    // Also covers a selection made only of commas, which is not blank but yields no code, so the
    // list always holds at least one entity.
    if (codes.empty())
        codes.push_back(AValues.E);
    if (Tela(f) != "T")
        codes.push_back(f.entcodigo2);
    // Commas on both ends put every code between two of them, so ",1," can be told from ",11,".
    std::string list = ",";
    for (const int64_t code : codes) list += N(code) + ",";
    return TLibFunctions::QuotedStr(list);
}

// The decree of the lines: "decNdecreto" when the lines are restricted, else 0.
int LineDecree(const TFilterReport& AFilter) {
    // The conditional covers the whole "or": either restriction alone selects dec_ndecreto. Any
    // screen value other than "T" counts as restricted, not just "S" and "R".
    return SomenteSuplRed(AFilter) || Tela(AFilter) != "T" ? AFilter.dec_ndecreto : 0;
}

}  // namespace ConDecretosReportDetail

TConDecretosReportDAO::TValues TConDecretosReportDAO::Values(TReportParams& AParams) {
    using namespace ConDecretosReportDetail;
    TValues v;
    v.X = Exercicio(AParams);
    v.E = Entidade(AParams);
    // F points into AParams and owns nothing; the values are usable only while the request
    // parameters keep their filter.
    v.F = &Filter(AParams);
    if (TAscii::Trim(v.F->strentidadesselecionadas).empty() || v.F->consolidado == 0)
        v.F->strentidadesselecionadas = N(v.E);
    return v;
}

std::string TConDecretosReportDAO::DecretoSql(TReportParams& AParams) {
    using namespace ConDecretosReportDetail;
    // The list is taken from the selection before the side effect replaces it (which happens
    // only when the list would not read the selection anyway).
    const TValues v = Values(AParams);
    const TFilterReport& f = *v.F;
    // This is the one statement whose entity list may come from the selection; the other builders
    // pass false and start from the request's entity.
    const std::string list = EntityList(v, true);
    // The decree number fills two arguments in a row. The last argument is 0 when the filter
    // limits movements to the entity and 1 for anything else, blank included.
    return " SELECT * FROM CON_SEL_DECRETO(" + N(v.E) + ", " + N(v.X) + ", " + N(f.ndecreto) +
           ", " + N(f.ndecreto) + ", " + TLibFunctions::DateToFBDate(f.data_inicial) + ", " +
           TLibFunctions::DateToFBDate(f.data_final) + ", " + N(f.decTipo) + ", " +
           N(f.consolidado) + ", 45, " + list + ", " +
           (Upper(f.DecretoMovSomenteEntidade) == "S" ? "0" : "1") + ")";
}

namespace ConDecretosReportDetail {

// Used for both the SELECT and the GROUP BY, so every column that is not summed stays grouped. A
// column added here reaches both clauses of the supplement and reduction statements.
const char* const kLineColumns =
    "DES_CODREDUZIDO, DES_ORGAO, DES_UNIDADE, DESCRICAO_UNIDADE, FUNCIONAL, FUN_DESCRICAO, NAT,"
    " NAT_DESCRICAO, FONTE_IDUSO, FONTE_RECURSOS, FONTE_DESCRICAO";

}  // namespace ConDecretosReportDetail

// On screen "R" the decree number gives way to -1, while the last argument still carries
// dec_ndecreto. With ndecreto 10 and dec_ndecreto 7, screen "R" sends -1 and 7, and an
// unrestricted "T" sends 10 and 0.
std::string TConDecretosReportDAO::DecretoSupSql(TReportParams& AParams) {
    using namespace ConDecretosReportDetail;
    const TValues v = Values(AParams);
    const TFilterReport& f = *v.F;
    return std::string("SELECT ") + kLineColumns + ", SUM(VALOR) VALOR" +
           " FROM CON_REL_DECRETO_SUP (" + N(v.E) + ", " + N(v.X) + ", " +
           N(Tela(f) == "R" ? -1 : f.ndecreto) + ", 1, '', '', " + N(f.consolidado) + ", " +
           EntityList(v, false) + ", " + N(LineDecree(f)) + ")" + " GROUP BY " + kLineColumns;
}

// Mirrors DecretoSupSql: here "S" is the screen that sends -1. Screen "R" also puts the reducing
// entity in the first argument, while the list from EntityList still begins with the request's
// entity.
std::string TConDecretosReportDAO::DecretoRedSql(TReportParams& AParams) {
    using namespace ConDecretosReportDetail;
    const TValues v = Values(AParams);
    const TFilterReport& f = *v.F;
    return std::string("SELECT ") + kLineColumns + ", SUM(VALOR) VALOR" +
           " FROM CON_REL_DECRETO_RED (" + N(Tela(f) == "R" ? f.entcodigo2 : v.E) + ", " + N(v.X) +
           ", " + N(Tela(f) == "S" ? -1 : f.ndecreto) + ", 1, 1, 1, " + N(f.consolidado) + ", " +
           EntityList(v, false) + ", " + N(LineDecree(f)) + ")" + " GROUP BY " + kLineColumns;
}

// Unless the sources are to be separated, -1 replaces the exercise. GROUP BY 1,2 refers to
// positions, the joined source key and its description, so the order of the selected columns
// matters.
std::string TConDecretosReportDAO::FonteSupSql(TReportParams& AParams) {
    using namespace ConDecretosReportDetail;
    const TValues v = Values(AParams);
    const TFilterReport& f = *v.F;
    return std::string("SELECT FONTE_IDUSO|| FONTE_RECURSOS FONTE_RECURSOS, ") +
           " FONTE_DESCRICAO,SUM(VALOR) VALOR" + " FROM CON_REL_DECRETO_SUP (" + N(v.E) + ", " +
           N(SepararFontes(f) ? v.X : -1) + ", " + N(Tela(f) == "R" ? -1 : f.ndecreto) +
           ", 1, '', '', " + N(f.consolidado) + ", " + EntityList(v, false) + ", " +
           N(LineDecree(f)) + ")" + " GROUP BY 1,2 ";
}

// Combines the source grouping of FonteSupSql with the entity and decree choices of DecretoRedSql;
// a change to either rule has to be repeated here.
std::string TConDecretosReportDAO::FonteRedSql(TReportParams& AParams) {
    using namespace ConDecretosReportDetail;
    const TValues v = Values(AParams);
    const TFilterReport& f = *v.F;
    return std::string("SELECT FONTE_IDUSO|| FONTE_RECURSOS FONTE_RECURSOS, ") +
           " FONTE_DESCRICAO,SUM(VALOR) VALOR" + " FROM CON_REL_DECRETO_RED (" +
           N(Tela(f) == "R" ? f.entcodigo2 : v.E) + ", " + N(SepararFontes(f) ? v.X : -1) + ", " +
           N(Tela(f) == "S" ? -1 : f.ndecreto) + ", 1, 1, 1, " + N(f.consolidado) + ", " +
           EntityList(v, false) + ", " + N(LineDecree(f)) + ")" + " GROUP BY 1,2 ";
}

// The alias D is needed because Firebird does not accept a bare asterisk beside another column.
// The screen does not alter the decree number here; only the "S" restriction filters the rows,
// through the WHERE.
std::string TConDecretosReportDAO::DecretoEspSupSql(TReportParams& AParams) {
    using namespace ConDecretosReportDetail;
    const TValues v = Values(AParams);
    const TFilterReport& f = *v.F;
    return "SELECT D.*, " + N(v.X) + " EXE_ANO " + " FROM CON_SEL_DECRETO_SUP (" + N(v.E) + ", " +
           N(v.X) + ", " + N(f.ndecreto) + ", 1, '', '', " + N(f.consolidado) + ", " +
           EntityList(v, false) + ") D " +
           (SomenteSuplRed(f) ? " WHERE DEC_NDECRETO=" + N(f.dec_ndecreto) : std::string());
}

// Unlike DecretoRedSql, the first argument stays the request's entity on every screen; the
// reducing entity enters only through the list.
std::string TConDecretosReportDAO::DecretoEspRedSql(TReportParams& AParams) {
    using namespace ConDecretosReportDetail;
    const TValues v = Values(AParams);
    const TFilterReport& f = *v.F;
    return " SELECT R.*, " + N(v.X) + " EXE_ANO " + " FROM CON_SEL_DECRETO_RED (" + N(v.E) + ", " +
           N(v.X) + ", " + N(f.ndecreto) + ", 1, 1, 1, " + N(f.consolidado) + ", " +
           EntityList(v, false) + ") R " +
           (SomenteSuplRed(f) ? " WHERE DEC_NDECRETO = " + N(f.dec_ndecreto) : std::string());
}

namespace ConDecretosReportDetail {

// The detail statement of the master row's unit: ",2," then organ, unit and decree.
std::string UnitLines(const char* AProcedure, int AEntidade, int AExercicio, int ANdecreto,
                      const IDataSetCursor& ADataSet) {
    // A null decree is sent as 0. Organ "02", unit "001" and no decree end the call with ",
    // 2,'02','001',0)".
    const TFieldValue decree = ADataSet.ValueByName("DEC_NDECRETO");
    return std::string("SELECT * ") + " FROM " + AProcedure + "(" + N(AEntidade) + ", " +
           N(AExercicio) + "," + N(ANdecreto) + ", 2," +
           TLibFunctions::QuotedStr(ADataSet.ValueByName("DES_ORGAO").AsString()) + "," +
           TLibFunctions::QuotedStr(ADataSet.ValueByName("DES_UNIDADE").AsString()) + "," +
           (decree.IsNull() ? std::string("0") : N(decree.AsInteger())) + ")";
}

}  // namespace ConDecretosReportDetail

// Has to be called with the master on the wanted row, and again after each move, since the text
// holds that row's values. Repeating Values is harmless: its write to the filter gives the same
// result the second time.
std::string TConDecretosReportDAO::getDecretoEspSuplementacaoAfterScrollReport(
    TReportParams& AParams, const IDataSetCursor& ADataSet) {
    using namespace ConDecretosReportDetail;
    const TValues v = Values(AParams);
    const TFilterReport& f = *v.F;
    return UnitLines("CON_SEL_DECRETO_SUP2", v.E, v.X, f.ndecreto, ADataSet);
}

std::string TConDecretosReportDAO::getDecretoEspReducaoAfterScrollReport(
    TReportParams& AParams, const IDataSetCursor& ADataSet) {
    using namespace ConDecretosReportDetail;
    const TValues v = Values(AParams);
    const TFilterReport& f = *v.F;
    return UnitLines("CON_SEL_DECRETO_RED2", v.E, v.X, f.ndecreto, ADataSet);
}

// The texts carry their values as literals, so there is nothing to bind and the dataset can be
// opened at once.
std::shared_ptr<IDataSet> TConDecretosReportDAO::Open(const std::string& ASql) {
    return FConnection.GetDataSet(ASql, true);
}

// As in the getters below, the text is built first, so a missing header or filter raises before
// any query is sent.
std::shared_ptr<IDataSet> TConDecretosReportDAO::getDecretoReport(TReportParams& AParams) {
    return Open(DecretoSql(AParams));
}
std::shared_ptr<IDataSet> TConDecretosReportDAO::getDecretoSupReport(TReportParams& AParams) {
    return Open(DecretoSupSql(AParams));
}
std::shared_ptr<IDataSet> TConDecretosReportDAO::getDecretoRedReport(TReportParams& AParams) {
    return Open(DecretoRedSql(AParams));
}
std::shared_ptr<IDataSet> TConDecretosReportDAO::getFonteSupReport(TReportParams& AParams) {
    return Open(FonteSupSql(AParams));
}
std::shared_ptr<IDataSet> TConDecretosReportDAO::getFonteRedReport(TReportParams& AParams) {
    return Open(FonteRedSql(AParams));
}
std::shared_ptr<IDataSet> TConDecretosReportDAO::getDecretoEspSupReport(TReportParams& AParams) {
    return Open(DecretoEspSupSql(AParams));
}
std::shared_ptr<IDataSet> TConDecretosReportDAO::getDecretoEspRedReport(TReportParams& AParams) {
    return Open(DecretoEspRedSql(AParams));
}
