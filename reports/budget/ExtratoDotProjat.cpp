// The appropriation statement by project and activity (tags 50, 127 and 235): the synthetic
// statement over CON_EXTRATO_DOTACAO, or, for tag 50 with `sintetico` 1, the analytic one over
// CON_EXTRATO_DOTACAO_GERAL with the commitments under each appropriation.
#include "reports/budget/BudgetPairs.hpp"

#include <string>

#include "domain/accounting/AccountingValidation.hpp"
#include "framework/Ascii.hpp"
#include "reports/engine/LibFunctionsContabil.hpp"

namespace TExtratoDotProjat {

// Splits a typed mask into the position where comparison starts and the text to compare. rfind
// counts from 0 and SUBSTRING from 1, hence the + 2 to reach the character after the last X:
// "XX01" has its last X at 1, giving Start 3 and Text "01". Without an X, the caller's default
// start holds. The X marks are expected to lead, since characters before one stay in Text while
// Start moves past them.
TPattern Pattern(const std::string& ATyped, int ADefaultStart) {
    TPattern pattern;
    pattern.Start = ADefaultStart;
    const size_t lastX = ATyped.rfind('X');
    if (lastX != std::string::npos)
        pattern.Start = static_cast<int>(lastX) + 2;
    for (char c : ATyped)
        if (c != 'X')
            pattern.Text.push_back(c);
    return pattern;
}

// Used only for a source typed without X. In 2022 "500" is compared from the second character, so
// it matches '1500', while from 2023 on the comparison begins at the first and needs "1500".
int SourceStart(int AExercicio) {
    return AExercicio > 2022 ? 1 : 2;
}

// Goes together with the limits 1000000 and 1000 in getDatasetMaster and with the 7 written into
// its unfolding filter, so a change to one needs the others.
int UnfoldingWidth(int AExercicio) {
    return AExercicio > 2022 ? 7 : 3;
}

namespace {

struct TTemplateRow {
    // A row may serve several tags, as 127 and 235 share theirs.
    std::vector<int> Tags;
    int Sintetico;
    int Quebra;
    const char* Template;
};

// The templates by tag, `sintetico` and `quebra`; any other combination prints the synthetic
// one.
const std::vector<TTemplateRow>& Templates() {
    // Built on the first call and kept for the life of the program, which is why a reference to it
    // can be returned.
    static const std::vector<TTemplateRow> rows = {
        {{50}, 0, 0, "Extrato_dotacao_projat_sintetico.fr3"},
        {{50}, 0, 1, "Extrato_dotacao_projat_sintetico_orgao.fr3"},
        {{50}, 1, 0, "Extrato_dotacao_projat_analitico.fr3"},
        {{50}, 1, 1, "Extrato_dotacao_projat_analitico_ORGAO.fr3"},
        {{127, 235}, 0, 0, "Extrato_dotacao_projat_sintetico_bloqueio.fr3"},
        {{127, 235}, 0, 1, "Extrato_dotacao_projat_sintetico_orgao_bloqueio.fr3"},
    };
    return rows;
}

}  // namespace

// All three values must match a row exactly. Tag 50 with 1 and 1 gives the analytic template by
// ORGAO, while tag 127 with `sintetico` 1 has no row and falls back to the synthetic one.
std::string Template(int ATag, int ASintetico, int AQuebra) {
    for (const TTemplateRow& row : Templates())
        for (int tag : row.Tags)
            if (tag == ATag && row.Sintetico == ASintetico && row.Quebra == AQuebra)
                return row.Template;
    return "Extrato_dotacao_projat_sintetico.fr3";
}

// The value 1 of `sintetico` selects the analytic statement, contrary to what the name suggests.
// This test and the rows of Templates() must agree, because the two statements return different
// columns.
bool Analytic(int ATag, int ASintetico) {
    return ATag == 50 && ASintetico == 1;
}

}  // namespace TExtratoDotProjat

namespace {

using namespace TExtratoDotProjat;

// The code of a condition tail " = ('01')" that splitFuncionalDotacao gives; empty for none.
std::string TailCode(const std::string& ATail) {
    // Takes what lies between the first and the last quote: in " = ('01')" these are at 4 and 7,
    // so two characters from 5 give "01". With no quote, or only one, the result is empty.
    const size_t first = ATail.find('\'');
    const size_t last = ATail.rfind('\'');
    if (first == std::string::npos || last <= first)
        return {};
    return ATail.substr(first + 1, last - first - 1);
}

// "<start> FOR <length>) = <text>" of a pattern's comparison, its values bound and typed (a
// marker alone has no type inside SUBSTRING).
std::string Typed(TBudgetStatement& AStatement, const TPattern& APattern) {
    // The caller opens "SUBSTRING(... FROM " and this text closes that parenthesis. Start 3 with
    // "01" reads as FROM 3 FOR 2) = '01'. The length is that of the typed text, so a partial code
    // matches whatever follows it in the column.
    return "CAST(" + AStatement.Bind(APattern.Start) + " AS INTEGER) FOR CAST(" +
           AStatement.Bind(static_cast<int>(APattern.Text.size())) + " AS INTEGER)) = CAST(" +
           AStatement.Bind(APattern.Text) + " AS VARCHAR(20))";
}

}  // namespace

TRelExtratoDotProjatDAO::TRelExtratoDotProjatDAO(const TBudgetRequest& ARequest)
    : FRequest(ARequest) {}

// Builds the positional argument list of both procedures. Order is everything here: twenty-seven
// values come first, so the entity list is the 28th argument of the synthetic procedure and the
// 29th of the analytic one.
std::vector<TFieldValue> TRelExtratoDotProjatDAO::Arguments(bool AGeral) const {
    const TFilterReport& f = FRequest.Filter();
    const int entidade = FRequest.Entidade;
    const bool consolidado = f.consolidado == 1;
    const auto entities =
        TBudgetValues::ReportEntities(f.strentidadesselecionadas, f.consolidado, entidade);
    // The literal pairs from "0" and "9" to "00" and "99" are fixed ranges that no filter field
    // feeds. The nature is narrowed later, by the NATUREZA_DESPESA condition that getDatasetMaster
    // puts on the procedure's rows.
    std::vector<TFieldValue> args = {
        FRequest.Exercicio,
        consolidado ? 0 : entidade,
        consolidado ? 99999 : entidade,
        TBudgetValues::Date(f.data_inicial),
        TBudgetValues::Date(f.data_final),
        f.desp1,
        f.desp2,
        TBudgetValues::Code("orgao1", f.orgao1, 2),
        TBudgetValues::Code("orgao2", f.orgao2, 2),
        TBudgetValues::Code("unidade1", f.unidade1, 3),
        TBudgetValues::Code("unidade2", f.unidade2, 3),
        "0",
        "9",
        "0",
        "9",
        "00",
        "99",
        "00",
        "99",
        TBudgetValues::Code("funcao1", f.funcao1, 2),
        TBudgetValues::Code("funcao2", f.funcao2, 2),
        TBudgetValues::Code("subfuncao1", f.subfuncao1, 3),
        TBudgetValues::Code("subfuncao2", f.subfuncao2, 3),
        TBudgetValues::Code("prog1", f.prog1, 4),
        TBudgetValues::Code("prog2", f.prog2, 4),
        TBudgetValues::Code("projat1", f.projat1, 4),
        TBudgetValues::Code("projat2", f.projat2, 4),
    };
    // The analytic statement's list is the synthetic one's with a 0 before the entity list.
    if (AGeral)
        args.emplace_back(0);
    // Must stay last, after the optional 0.
    args.emplace_back(TBudgetValues::Delimited(entities));
    return args;
}

// Selects from one of the two procedures and narrows its rows with conditions on the returned
// columns, so a column used in a filter or in the ordering has to be one that both procedures
// return, unless it sits in a branch for one of them.
std::shared_ptr<IDataSet> TRelExtratoDotProjatDAO::getDatasetMaster() {
    TFilterReport& f = FRequest.Filter();
    const int exercicio = FRequest.Exercicio;
    // Checked before anything is built, and doPrint looks up the template only after this method
    // has returned.
    const int sintetico = TBudgetValues::OneOf("sintetico", f.sintetico, {0, 1});
    const bool analytic = Analytic(FRequest.Params().TagRelatorio, sintetico);
    const bool withBlocked = TAscii::Trim(f.bloqueio_com_saldo) == "S";

    std::string nat1, nat2;
    TLibValidaChecks::FiltroNaturezaDespesa(FRequest.Connection(), f.natdesp1, f.natdesp2, nat1,
                                            nat2);
    const int width = UnfoldingWidth(exercicio);
    const std::string limit = exercicio > 2022 ? "1000000" : "1000";
    // Appends the unfolding to the source, padded to the width of the exercise: 45 becomes
    // '.0000045' in 2023 and '.045' in 2022. LPAD cuts a text longer than its width, so numbers
    // from the limit upwards are left as they are. A null unfolding adds nothing, where a plain
    // concatenation would turn the whole source null.
    const std::string unfolded = "IIF(DESDOBRAMENTO IS NOT NULL,'.'||IIF(DESDOBRAMENTO <" + limit +
                                 ",LPAD(DESDOBRAMENTO," + std::to_string(width) +
                                 ",'0'), DESDOBRAMENTO),'')";

    TBudgetStatement statement;
    const std::string common =
        "ENTIDADE, COD_RED, DES_ORGAO, ORG_DESCRICAO, ORGAO_UNIDADE, DES_UNIDADE, UNI_DESCRICAO, "
        "DES_FUNCAO, FUN_DESCRICAO, DES_SUBFUNCAO, SUB_DESCRICAO, DES_PROGRAMA, DES_PROJAT, "
        "PROJ_DESCRICAO, DES_C1, DES_C2, DES_C3, DES_C4, DES_C5, DES_C6, DOTACAO, FUNCIONAL, "
        "NATUREZA_DESPESA, DESCRICAO, PREV, SUPL, ";
    // With blocked amounts included, 900 current and 100 blocked show as 1000. The alias keeps the
    // name ATUAL, so the templates read the same column either way.
    const std::string atual = withBlocked ? "(ATUAL + BLOQUEIO) ATUAL" : "ATUAL";
    if (!analytic) {
        statement << "SELECT " + common + "CRED_ESP, CRED_EXT, RED, " + atual +
                         ", EMP, ANUL, LIQ, PAGO, A_PAGAR, A_EMP, BLOQUEIO, DESBLOQUEIO, "
                         "FONTE_IDUSO|| FONTE_RECURSOS||" +
                         unfolded + " FONTE_RECURSOS, FONTE_IDUSO FROM "
                  << statement.Call("CON_EXTRATO_DOTACAO", Arguments(false));
    } else {
        // Returns a row per commitment, with the appropriation's own columns repeated on each. The
        // source and its unfolding also come as separate columns here, and FONTE is the same
        // four-character expression that the source filter below uses.
        statement << "SELECT " + common +
                         "TIPO_SUPL, TIPO_BLOQ, SUPL_RED, BLOQ_DESBLOQ, CRED_ESP, CRED_EXT, RED, " +
                         atual +
                         ", EMP, ANUL, LIQ, PAGO, A_PAGAR, A_EMP, BLOQUEIO, DESBLOQUEIO, "
                         "EMP_N_EMPENHO, NEMP, EMP_DATA, CREDOR, HISTORICO, VEMP, VANUL, VLIQ, "
                         "VPAGO, VAPAGAR, TOT_PREV, TOT_SUPL, TOT_BLOQUEIO, TOT_EMP, TOT_LIQ, "
                         "TOT_PAGO, TOT_A_PAGAR, TOT_A_EMP, FONTE_RECURSOS, " +
                         std::string(withBlocked ? "(TOT_ATUAL + TOT_BLOQUEIO) TOT_ATUAL"
                                                 : "TOT_ATUAL") +
                         ", FONTE_IDUSO, DESDOBRAMENTO, DESC_DESDOBRAMENTO, "
                         "LPAD(COALESCE(FONTE_IDUSO||FONTE_RECURSOS,'0'),4,'0') FONTE, "
                         "FONTE_IDUSO || FONTE_RECURSOS || '.' || DESDOBRAMENTO FONTERECUROS FROM "
                  << statement.Call("CON_EXTRATO_DOTACAO_GERAL", Arguments(true));
    }
    statement << " WHERE NATUREZA_DESPESA BETWEEN " + statement.Bind(nat1) + " AND " +
                     statement.Bind(nat2);
    // Leaves out seven natures by their first six digits. The dots are removed first, so
    // '3.1.90.11.00.00' is reduced to '319011' and excluded.
    if (TAscii::Trim(f.SepararPessoalRelDecreto) == "S")
        statement << " and substring(replace(NATUREZA_DESPESA,'.','')  from 1 for  6 ) not in "
                     "('319004','319094','319011','319013','319113','339197','339008') ";
    // Both sides are texts of four characters, so the comparison follows the numeric order. A row
    // without a source counts as '0000' and stays only if the range starts there.
    statement << " AND LPAD(COALESCE(FONTE_IDUSO||FONTE_RECURSOS,'0'),4,'0') BETWEEN " +
                     statement.Bind(TBudgetValues::Code("fonte1", f.fonte1, 4)) + " AND " +
                     statement.Bind(TBudgetValues::Code("fonte2", f.fonte2, 4));
    // A row without an unfolding counts as 0, so a range that starts at 1 leaves it out.
    statement << " AND coalescE(DESDOBRAMENTO,0) BETWEEN " +
                     statement.Bind(TBudgetValues::Integer("desdobramento1", f.desdobramento1)) +
                     " AND " +
                     statement.Bind(TBudgetValues::Integer("desdobramento2", f.desdobramento2));

    // The classification typed as a pattern: each part given is compared with its code.
    const TFuncionalRecord parts =
        TlibfunctionsContabil::splitFuncionalDotacao(f.funcional, exercicio);
    // The pointers refer to strings inside `parts`, which therefore has to live until the loop
    // below is done.
    const std::pair<const char*, const std::string*> columns[] = {
        {"DES_ORGAO", &parts.str_orgao},
        {"DES_UNIDADE", &parts.str_unidade},
        {"DES_PROJAT", &parts.str_projat},
        {"DES_FUNCAO", &parts.str_funcao},
        {"DES_SUBFUNCAO", &parts.str_subfuncao},
        {"DES_PROGRAMA", &parts.str_programa},
        {"DES_C1", &parts.str_desc1},
        {"DES_C2", &parts.str_desc2},
        {"DES_C3", &parts.str_desc3},
        {"DES_C4", &parts.str_desc4},
        {"DES_C5", &parts.str_desc5},
        {"DES_C6", &parts.str_desc6}};
    // A part left out of the typed classification has an empty tail and adds no condition. Column
    // names come from the fixed table above and can be joined into the text, while the typed code
    // is bound as a value.
    for (const auto& [column, part] : columns) {
        const std::string code = TailCode(*part);
        if (!part->empty())
            statement << " and " + std::string(column) + " = " + statement.Bind(code);
    }
    // The source arrives as a mask and not as a condition tail, so it goes through Pattern instead
    // of TailCode. In 2023 "XX01" keeps the rows whose third and fourth characters are '01'.
    if (!parts.str_fonte.empty()) {
        const TPattern source = Pattern(parts.str_fonte, SourceStart(exercicio));
        statement << " AND SUBSTRING(FONTE_IDUSO||FONTE_RECURSOS FROM " + Typed(statement, source);
    }
    if (!parts.str_Dedobramento.empty()) {
        const TPattern unfolding = Pattern(parts.str_Dedobramento, 1);
        // A mask counts positions, so from 2023 on the number is padded to seven digits before the
        // comparison: 45 is read as '0000045' and "XXXXX45" finds it at position 6. For earlier
        // exercises the number is compared without padding.
        const std::string shown = exercicio > 2022
                                      ? "IIF(DESDOBRAMENTO < 1000000, LPAD(DESDOBRAMENTO,7,'0'), "
                                        "DESDOBRAMENTO)"
                                      : "DESDOBRAMENTO";
        statement << " AND SUBSTRING(" + shown + " FROM " + Typed(statement, unfolding);
    }
    // With the break on, ORGAO_UNIDADE has to lead the ordering so that the rows of one unit come
    // together. In the analytic statement DES_PROJAT and COD_RED precede the commitment columns,
    // which keeps the commitments of an appropriation side by side, in date order within equal
    // PREV.
    const bool quebra = f.quebra != 0;
    if (!analytic)
        statement << (quebra ? " order by ORGAO_UNIDADE, DES_PROJAT,COD_RED"
                             : " order by DES_PROJAT,COD_RED ");
    else
        statement << std::string(" order by ") + (quebra ? "ORGAO_UNIDADE, " : "") +
                         "DES_PROJAT, COD_RED, PREV DESC,EMP_DATA,ENTIDADE,EMP_N_EMPENHO";
    return statement.Query(FRequest.Connection());
}

TBudgetPrint TReportRelExtratoDotProjatController::doPrint(const TBudgetRequest& ARequest) {
    const TFilterReport& f = ARequest.Filter();
    const int tag = ARequest.Params().TagRelatorio;
    TRelExtratoDotProjatDAO dao(ARequest);
    TBudgetPrint print;
    // Both statements are registered under this one name, so the analytic templates read it too.
    print.Query("CDS_Extrato_Dot_Sint", dao.getDatasetMaster());
    print.Template = Template(tag, f.sintetico, f.quebra);
    // Tag 235 separates by source whatever the filter says; the other tags do so only when the
    // field holds "S".
    const std::string fonte = tag == 235 || TAscii::Trim(f.separarfonterecursos) == "S" ? "S" : "N";
    const std::string titulo =
        f.descricaobalanco
            ? "Relatório com informações acerca do montante dos recursos aplicados na \n"
              "execução de cada um dos programas incluídos no orçamento anual."
            : "Extrato Dotação por Projeto Atividade.";
    // The template receives every option as text: `comHistorico` is reduced to "1" or "0", while
    // `quebra` passes with its own number. CONSOLIDADO is the words to print and stays empty for a
    // single entity.
    print.Variable("historico2", f.comHistorico ? "1" : "0")
        .Variable("quebra", std::to_string(f.quebra))
        .Variable("TITULO", titulo)
        .Variable("FONTE", fonte)
        .Variable("CONSOLIDADO", f.consolidado == 1 ? "- Consolidado" : "");
    return print;
}
