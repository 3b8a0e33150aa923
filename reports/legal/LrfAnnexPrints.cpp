/*
 * Prints the LRF annexes and the SIOPE statements: the handler of a tag fills the report with
 * datasets and variables and returns the name of its template. On the LRF side two static tables
 * drive the work: Anexos() holds annexes whose template name is composed from number and suffix,
 * Fixos() those with named datasets and listed templates. The registered handlers pass through
 * Run, which hands the annex function to TReportPrint. The steps communicate through the filter,
 * so their order matters: the entity's type is read, the filter prepared, the annex number and
 * group count written, and then the notes and datasets are requested.
 */
#include "reports/legal/LrfAnnexPrints.hpp"

#include <algorithm>
#include <exception>
#include <functional>
#include <map>
#include <memory>
#include <optional>

#include "framework/Ascii.hpp"
#include "framework/ClientData.hpp"
#include "framework/StrictNumber.hpp"
#include "reports/engine/ReportOperations.hpp"
#include "reports/engine/ReportPrint.hpp"
#include "reports/engine/ReportValue.hpp"
#include "reports/legal/LegalFamily.hpp"
#include "reports/legal/LrfAnnexGroups.hpp"
#include "server/core/RequestContent.hpp"

namespace lrf_annex {

namespace {

// Open ends of the exercise ranges. Exercicio() refuses values outside 0 to 9999, so a row {kDe,
// kAte} matches every exercise that gets through.
constexpr int kDe = 0, kAte = 9999;
// Checked against the count that comes with the request. Counts written in Anexos() are not
// tested, so a new row has to respect the limit by itself; the largest there now is 20.
constexpr int kMaxGrupos = 20;

// A condition of a group count or a variant beside the exercise.
enum class TCond { Sempre, Quadrimestral, Camara, SextoBimestre, MatoGrossoDoSul };

// Both ends of the range are inclusive. Match() is a template that reads De, Ate and Cond by name,
// so this type and TVarianteAno must keep those three members.
struct TGruposAno {
    int De, Ate, Grupos;
    TCond Cond = TCond::Sempre;
};
struct TVarianteAno {
    int De, Ate;
    // Goes between the annex number and ".fr3" exactly as written, so it brings its own
    // underscore, and its letter case ends up in the template name ("_V1" and "_v1" both occur).
    const char* Sufixo;
    TCond Cond = TCond::Sempre;
};

// One tag of the group-driven annexes: type (1 RREO, 2 RGF, 3 annual-accounts XML annex),
// number, groups (the first matching exercise range wins over the base count; none received
// with the request), variants by exercise and the sibling system of group 1.
struct TAnexoTag {
    std::vector<int> Tags;
    int Tipo;
    int Anexo;
    int Grupos;  // 0: as the request gives them
    // An exercise matched by no row keeps the base count Grupos; for variants, no match means a
    // template name without suffix.
    std::vector<TGruposAno> PorAno = {};
    std::vector<TVarianteAno> Variantes = {};
    // When not 0, group 1 is read with this number as the third argument of getDatasetGrupo; the
    // other groups are still read without it.
    int Sistema = 0;
};

// Built once, on the first call, and kept for the life of the program, so pointers to its rows
// stay valid. Ranges may leave gaps: tag 362 has variants up to 2016 and from 2019, so 2017 and
// 2018 print Rel_BG_XML12.fr3. A full case is tag 314 in 2021: 19 groups and Rel_BG_XML30_v3.fr3.
// A new tag also has to be added to the list in
// TReportPadraoLRFController::RegisterReportOperations.
const std::vector<TAnexoTag>& Anexos() {
    // clang-format off
    static const std::vector<TAnexoTag> table = {
        // RREO and RGF.
        {{26}, 1, 6, 12, {}, {{2023, kAte, "_V1"}}},
        {{27}, 1, 9, 3},
        {{31}, 1, 4, 14, {{2021, 2021, 17}, {2022, kAte, 19}}, {{2021, 2021, "_v1"}, {2022, kAte, "_v2"}}},
        {{32}, 1, 8, 16,
         {{2014, 2014, 17}, {2015, 2016, 14}, {2017, 2020, 13}, {2021, 2022, 19}, {2023, 2050, 20}}},
        {{53}, 2, 2, 3, {}, {{kDe, kAte, "_QD", TCond::Quadrimestral}}},
        {{55}, 2, 4, 3, {}, {{kDe, kAte, "_QD", TCond::Quadrimestral}}},
        {{56}, 2, 5, 1, {}, {{kDe, kAte, "_CM", TCond::Camara}}},
        {{148}, 1, 13, 2, {}, {{2022, kAte, "_V1"}}},
        {{241}, 1, 12, 14, {}, {{kDe, kAte, "_6BIM", TCond::SextoBimestre}}},
        {{242}, 1, 8, 19, {{2023, kAte, 20}}, {{2023, 2023, "_v2"}, {2024, kAte, "_v3"}}},
        {{398}, 1, 21, 4},
        // Annual-accounts XML annexes.
        {{262}, 3, 17, 5},
        {{285}, 3, 6, 2},
        {{286}, 3, 27, 1},
        {{287}, 3, 17, 5, {{2019, kAte, 4}}, {{2019, kAte, "_v1"}}},
        {{288}, 3, 35, 0, {}, {{2017, 2019, "_v2"}, {2020, kAte, "_v1"}}},
        {{289}, 3, 19, 1},
        {{290}, 3, 20, 1, {}, {{2017, kAte, "_v2"}}},
        {{291}, 3, 42, 1},
        {{292}, 3, 43, 4},
        {{293}, 3, 21, 1, {}, {{2017, kAte, "_v2"}}},
        {{294}, 3, 22, 1, {}, {{2017, 2021, "_v2"}, {2022, kAte, "_v3"}}},
        {{295}, 3, 23, 1, {}, {{2017, 2020, "_v2"}, {2021, kAte, "_v3"}}},
        {{296}, 3, 24, 1, {}, {{2017, 2020, "_v2"}, {2021, kAte, "_v3"}}},
        {{297}, 3, 26, 3},
        {{298}, 3, 25, 1},
        {{299}, 3, 34, 1, {}, {{2021, kAte, "_v1"}}},
        {{300}, 3, 41, 6},
        {{301}, 3, 33, 1},
        {{302}, 3, 10, 2},
        {{303}, 3, 9, 1, {}, {{2017, kAte, "_v2"}}},
        {{304}, 3, 15, 2},
        {{305}, 3, 45, 2, {{2019, kAte, 3}}, {{2019, kAte, "_v1"}}},
        {{306}, 3, 46, 1, {}, {{2022, kAte, "_v1"}}},
        {{307}, 3, 47, 1, {}, {}, 3},
        {{308}, 3, 44, 1},
        {{309}, 3, 38, 3, {{2017, 2020, 8}, {2021, kAte, 11}},
         {{2017, 2020, "_v2"}, {2021, 2022, "_v3"}, {2023, kAte, "_v4"}}},
        {{310}, 3, 39, 4, {{2021, kAte, 3}}, {{2021, 2022, "_v1"}, {2023, kAte, "_v2"}}},
        {{311}, 3, 40, 4},
        {{312}, 3, 32, 2, {{2018, 2021, 3}, {2022, kAte, 5}}, {{2018, 2021, "_v1"}, {2022, kAte, "_v2"}}},
        {{313}, 3, 31, 11, {{2020, kAte, 14}}, {{2017, 2019, "_v2"}, {2020, kAte, "_v1"}}},
        {{314}, 3, 30, 14, {{2017, 2020, 13}, {2021, 2021, 19}, {2022, 2022, 14}, {2023, kAte, 20}},
         {{2017, 2020, "_v2"}, {2021, 2021, "_v3"}, {2022, 2022, "_v2"}, {2023, 2023, "_v4"},
          {2024, kAte, "_v5"}}},
        {{315}, 3, 16, 1},
        {{316}, 3, 18, 1},
        {{317}, 3, 28, 1},
        {{318}, 3, 11, 4},
        {{319}, 3, 8, 1},
        {{320}, 3, 29, 6, {{2017, 2019, 11}, {2020, 2020, 14}, {2021, 2021, 17}, {2022, kAte, 19}},
         {{2017, 2019, "_v2"}, {2020, 2020, "_v3"}, {2021, 2021, "_v4"}, {2022, kAte, "_v5"}}},
        {{321}, 3, 7, 1},
        {{322}, 3, 49, 2, {{2020, kAte, 4, TCond::MatoGrossoDoSul}},
         {{2020, kAte, "_v2", TCond::MatoGrossoDoSul}}},
        {{323}, 3, 50, 1, {}, {{2020, 2021, "_v1"}, {2022, kAte, "_v2"}}, 3},
        {{324}, 3, 51, 1},
        {{325}, 3, 48, 1, {}, {}, 8},
        {{326}, 3, 52, 1},
        {{327}, 3, 53, 1, {}, {{2019, 2019, "_v2"}, {2020, kAte, "_v3"}}},
        {{328}, 3, 54, 1},
        {{329}, 3, 70, 1},
        {{351}, 3, 189, 1},
        {{352}, 3, 188, 2, {}, {{2019, 2019, "_v1"}, {2020, kAte, "_v2"}}},
        {{362}, 3, 12, 3, {}, {{kDe, 2016, "_2016"}, {2019, kAte, "_v1"}}},
        {{363}, 3, 13, 5, {}, {{kDe, 2015, "_v1"}}},
        {{364}, 3, 14, 1, {{kDe, 2017, 2}}, {{2018, kAte, "_v1"}}},
        {{368}, 3, 247, 1},
        {{388}, 3, 4, 1, {}, {{2020, 2022, "_v1"}, {2023, kAte, "_v2"}}},
        {{391}, 3, 5, 9},
    };
    // clang-format on
    return table;
}

// Evaluates the condition against the filter as it stands at the call, so the filter must already
// hold the entity's type and the final month. AMs comes from the caller because the state is not
// part of the filter.
bool Holds(TCond ACond, const TFilterReport& AFilter, bool AMs) {
    switch (ACond) {
        case TCond::Sempre:
            return true;
        case TCond::Quadrimestral:
            return AFilter.quadrimestral;
        case TCond::Camara:
            // LePoder writes this type from the database; testing it earlier would judge whatever
            // value the request brought.
            return AFilter.tipo_entidade == 2;
        case TCond::SextoBimestre:
            // The final month may have been changed by PrepararFiltro: a request under menu 27
            // meets this condition even if it asked for another month.
            return AFilter.mes2 == 12;
        case TCond::MatoGrossoDoSul:
            return AMs;
    }
    return false;
}

// Returns the first row whose range and condition both hold, or nullptr, which callers take as
// "keep the base value". Example: tag 322 in 2020 finds its row of 4 groups when AMs is true;
// otherwise nothing matches and the base 2 stays. The pointer refers into ARows, so the vector
// must outlive it.
template <class T>
const T* Match(const std::vector<T>& ARows, int AExercicio, const TFilterReport& AFilter,
               bool AMs) {
    for (const T& row : ARows)
        if (AExercicio >= row.De && AExercicio <= row.Ate && Holds(row.Cond, AFilter, AMs))
            return &row;
    return nullptr;
}

// ---------------------------------------------------------------------------------------------
// The annexes of fixed layout.

enum class TFonte { Grupo, Restos, Atuarial, Garantias, Simplificado };
// Selects the block of variables that FixedAnnex sends for the annex; the legal texts follow in
// every case.
enum class TVariaveis { Envio, TipoEnvio, Receita, Atuarial, Pessoal, Simplificado };

// One dataset under the name given to the report. The order of the list counts, because FixedAnnex
// flags the first dataset it adds differently from the rest.
struct TConjunto {
    const char* Nome;
    TFonte Fonte;
    int N;             // the group (or block of the simplified statement)
    // Replaces N in the read alone; whether the dataset is skipped is still decided by N. Tag 52
    // in 2014 has 2 groups: N = 2 passes the test, and then group 3 is read into
    // frxDBRGF_Anexo_I_G2.
    int NAte2014 = 0;  // the group read instead up to 2014
};
// FixedAnnex keeps the last matching row here, not the first as Match() does. The ranges of an
// annex do not overlap and together cover 0 to 9999, so exactly one applies; a gap would leave the
// template name empty.
struct TModeloAno {
    int De, Ate;
    const char* Modelo;
};
struct TFixo {
    std::vector<int> Tags;
    int Tipo;  // 0: the type the request gives (it then names only the explanatory notes)
    int Anexo;
    int Grupos;
    std::vector<TGruposAno> PorAno;
    std::vector<TModeloAno> Modelos;
    std::vector<TConjunto> Conjuntos;
    TVariaveis Variaveis;
    bool EnvioDezembro = false;  // the send flag is 1 when mes2 is 12, else 0
    // Applied after EnvioDezembro, so it would win if both were set. With neither, the flag
    // computed by PrepararFiltro stands, as for tags 29, 30, 34, 52 and 339.
    bool EnvioZero = false;
};

// This table also feeds the registration, so a new row is registered without touching another
// list. Its tags must not overlap those of Anexos(), which are registered with a different
// handler.
const std::vector<TFixo>& Fixos() {
    using F = TFonte;
    // clang-format off
    static const std::vector<TFixo> table = {
        {{24}, 1, 1, 2, {{2015, kAte, 4}},
         {{kDe, 2014, "Rel_RREO_Anexo_I.fr3"}, {2015, kAte, "Rel_RREO_Anexo_I_2015.fr3"}},
         {{"frxDB_SelBalOrc_Rec", F::Grupo, 1}, {"frxDB_SelBalOrc_Desp", F::Grupo, 2},
          {"frx_SelBalOrc_RecG3", F::Grupo, 3}, {"frx_SelBalOrc_DespG4", F::Grupo, 4}},
         TVariaveis::Envio, true},
        {{28}, 0, 7, 1, {},
         {{kDe, kAte, "Rel_RREO_Anexo_IX.fr3"}}, {{"frxDB_SelDem_Restos", F::Restos, 1}},
         TVariaveis::Envio, true},
        {{29}, 1, 11, 3, {},
         {{kDe, kAte, "Rel_RREO_Anexo_XIV.fr3"}},
         {{"frxDB_SelDem_Alien_Bens", F::Grupo, 1}, {"frxDB_SelDem_Alien_Bens2", F::Grupo, 2},
          {"frxDB_SelDem_Alien_Bens3", F::Grupo, 3}},
         TVariaveis::TipoEnvio},
        {{30}, 1, 3, 1, {},
         {{kDe, kAte, "Rel_RREO_Anexo_III.fr3"}}, {{"frxDB_Receita", F::Grupo, 1}},
         TVariaveis::Receita},
        {{34}, 1, 10, 1, {},
         {{kDe, kAte, "Rel_RREO_Anexo_XIII.fr3"}}, {{"frxDB_SelProj_Atuarial", F::Atuarial, 1}},
         TVariaveis::Atuarial},
        {{52}, 2, 1, 2,
         {{2018, 2021, 3}, {2022, kAte, 5}},
         {{kDe, 2014, "REL_RGF_Anexo_I.fr3"}, {2015, 2017, "REL_RGF_Anexo_I_2015.fr3"},
          {2018, 2021, "REL_RGF_Anexo_I_DET.fr3"}, {2022, kAte, "REL_RGF_Anexo_I_DET_2022.fr3"}},
         {{"frxDBRGF_Anexo_I", F::Grupo, 1}, {"frxDBRGF_Anexo_I_G2", F::Grupo, 2, 3},
          {"frxDBRGF_Anexo_I_G3", F::Grupo, 3}, {"frxDBRGF_Anexo_I_G4", F::Grupo, 4},
          {"frxDBRGF_Anexo_I_G5", F::Grupo, 5}},
         TVariaveis::Pessoal},
        {{339}, 2, 8, 2, {},
         {{kDe, kAte, "REL_RGF_Anexo_I_DET.fr3"}},
         {{"frxDBRGF_Anexo_I", F::Grupo, 1}, {"frxDBRGF_Anexo_I_G2", F::Grupo, 2}},
         TVariaveis::Pessoal},
        {{54}, 0, 3, 1, {},
         {{kDe, kAte, "REL_RGF_Anexo_III.fr3"}}, {{"frxDB_Anexo_III", F::Garantias, 1}},
         TVariaveis::Envio, true},
        {{57}, 2, 6, 6, {},
         {{kDe, 2014, "Rel_RGF_Anexo_VI.fr3"}, {2015, kAte, "Rel_RGF_Anexo_VI_2015.fr3"}},
         {{"frxDBAnexo_VI", F::Grupo, 1}, {"frxDBGrupo2", F::Grupo, 2}, {"frxDBGrupo3", F::Grupo, 3},
          {"frxDBGrupo4", F::Grupo, 4}, {"frxDBGrupo5", F::Grupo, 5}, {"frxDBGrupo6", F::Grupo, 6}},
         TVariaveis::Simplificado, false, true},
        {{58}, 2, 6, 6, {},
         {{kDe, kAte, "Rel_RGF_Anexo_VIII.fr3"}},
         {{"frxDBrcl", F::Simplificado, 1}, {"frxDB_SelPessoal", F::Simplificado, 2},
          {"frxDB_SelDivida", F::Simplificado, 3}, {"frxDB_SelGarantia", F::Simplificado, 4},
          {"frxDB_SelOperacao", F::Simplificado, 5}, {"frxDB_SelRestos", F::Simplificado, 6}},
         TVariaveis::Envio, true},
        {{59}, 1, 14, 12, {},
         {{kDe, kAte, "Rel_RREO_Anexo_XIV_BIM_2015.fr3"}},
         {{"CDS_Balr", F::Grupo, 1}, {"CDS_Funcao", F::Grupo, 2}, {"CDS_RCL", F::Grupo, 3},
          {"CDS_PREVIDENCIA", F::Grupo, 4}, {"CDS_Resultado", F::Grupo, 5}, {"cds_resto", F::Grupo, 6},
          {"cds_ensino", F::Grupo, 7}, {"cds_operacao", F::Grupo, 8}, {"CDS_Projecao", F::Grupo, 9},
          {"CDS_Alienacao", F::Grupo, 10}, {"cds_saude", F::Grupo, 11}, {"cds_ppp", F::Grupo, 12}},
         TVariaveis::Envio, true},
    };
    // clang-format on
    return table;
}

// ---------------------------------------------------------------------------------------------
// The print's shared steps.

TFilterReport& FilterOf(TReportParams& AParams) {
    // Checked before the dereference: a request that arrives without a filter ends in a report
    // error instead of reading through an empty pointer.
    if (!AParams.filter)
        throw TReportError("Não foi encontrado os parâmetros para a requisição.");
    return *AParams.filter;
}

// A missing request, a missing header and a header of blanks all count as absent and raise
// AMessage, so a caller that gets a value back can rely on it being non-empty and trimmed.
std::string HeaderText(const TReportParams& AParams, const char* AName, const char* AMessage) {
    const std::string text =
        AParams.request ? TAscii::Trim(AParams.request->header.Value(AName)) : std::string();
    if (text.empty())
        throw TReportError(AMessage);
    return text;
}

// Text that is no number, a negative value and one above 9999 give the same message as a missing
// header. The range check keeps the result within kDe to kAte and makes the cast to int lossless.
int Exercicio(const TReportParams& AParams) {
    const auto value =
        TStrictNumber::ToInt64(HeaderText(AParams, "exercicio", "exercicio não informado."));
    if (!value || *value < 0 || *value > 9999)
        throw TReportError("exercicio não informado.");
    return static_cast<int>(*value);
}

// Months outside 1 to 12 give an empty text instead of indexing past the array; the personnel
// annex depends on this when it asks for the month after the final one.
std::string Mes3(int AMes) {
    static const char* const kMeses[] = {"Jan", "Fev", "Mar", "Abr", "Mai", "Jun",
                                         "Jul", "Ago", "Set", "Out", "Nov", "Dez"};
    return AMes >= 1 && AMes <= 12 ? kMeses[AMes - 1] : "";
}

// The head of month AColuna (1 to 12) of the twelve months ending at month AMes of AExercicio:
// "DEZ/2023" ... "NOV/2024" for November 2024. A month outside 1 to 12 heads nothing.
std::string MesDaJanela(int AMes, int AExercicio, int AColuna) {
    if (AMes < 1 || AMes > 12)
        return "";
    // For November, column 1 gives 11 - 12 + 1 = 0, which becomes month 12 of the year before, and
    // column 12 gives 11 in the same year. The lowest possible value is 1 - 12 + 1 = -10, so
    // adding 12 once is enough.
    int mes = AMes - 12 + AColuna, ano = AExercicio;
    if (mes < 1) {
        mes += 12;
        --ano;
    }
    return TAscii::Upper(Mes3(mes)) + "/" + std::to_string(ano);
}

void Legais(TLibFastReport& AReport, const TLegendas& ALegendas) {
    AReport.addVariable("PCASP_PORTARIA", ALegendas.PcaspPortaria)
        .addVariable("RESOLUCAO", ALegendas.Resolucao)
        .addVariable("LEI_FEDERAL", ALegendas.LeiFederal)
        .addVariable("COM_LEI", ALegendas.ComLei)
        .addVariable("DESCRICAO", ALegendas.Descricao);
}

// The power of the request's entity, as the annexes' statements read it for their limits
// (TORVANE_PODER_ENTIDADE): its type goes into the filter, where the templates and the send flags
// look for the câmara, and its texts into the headings.
struct TPoder {
    // These defaults are what the annex prints when the entity code cannot be used for the query.
    bool Legislativo = false;
    std::string Poder = "Executivo";
    std::string Camara;
};

// Has two results: the returned texts and the entity's type written into the filter. It must run
// before PrepararFiltro, which reads that type for tag 56, and before the variants are chosen. The
// exercise is looked up first without using its value, so that when both headers are missing the
// error names the exercise.
TPoder LePoder(TReportPrint::TContext& AContext) {
    HeaderText(AContext.Params, "exercicio", "exercicio não informado.");
    const auto entidade =
        TStrictNumber::ToInt64(HeaderText(AContext.Params, "entidade", "entidade não informado."));
    TPoder poder;
    // A code that is no number is refused with the entity list, by the filter's preparation.
    if (!entidade || *entidade < INT32_MIN || *entidade > INT32_MAX)
        return poder;
    auto query = AContext.Connection.GetDataSet({}, false);
    query->setSQL(
        "SELECT TIPO_ENTIDADE, LEGISLATIVO, PODER, CAMARA FROM TORVANE_PODER_ENTIDADE(:ENTIDADE)",
        false);
    query->addParameter("ENTIDADE", static_cast<int>(*entidade));
    query->open();
    auto& row = query->DataSet();
    AContext.Filter.tipo_entidade = static_cast<int>(row.ValueByName("TIPO_ENTIDADE").AsInteger());
    poder.Legislativo = row.ValueByName("LEGISLATIVO").AsInteger() == 1;
    poder.Poder = row.ValueByName("PODER").AsString();
    poder.Camara = row.ValueByName("CAMARA").AsString();
    return poder;
}

// The notes of the annex, the consolidated entities and the note band when the template loads.
void Notas(TReportPrint::TContext& AContext) {
    // Number, type and period in the filter select the notes, so callers write these fields before
    // calling; PrepararFiltro leaves the number at 0.
    TFilterReport& f = AContext.Filter;
    auto notas = AContext.Shared.getNotaExplicativa(
        "", f.numero_anexo, f.tipo_anexo, f.periodo_anexo,
        HeaderText(AContext.Params, "exercicio", "exercicio não informado."),
        f.strentidadesselecionadas);
    notas->open();
    legal_family::AddNotaExplicativa(AContext.Report, notas);
}

void Consolidadas(TReportPrint::TContext& AContext) {
    // A print that is not consolidated still gets the dataset, asked for with the list "0" in
    // place of the selected entities, so the name exists in the report either way.
    TFilterReport& f = AContext.Filter;
    AContext.Report.AddDataSet("frxDBDListaEntidadesConsol",
                               AContext.Shared.getListaEntidadesConsol(
                                   f.consolidado != 0 ? f.strentidadesselecionadas : "0"));
}

// Lets a TReportError through untouched and turns any other standard exception into one that
// carries the same text, so callers see a single error type for both. The narrower handler has to
// stay first, or the general one could take report errors as well.
void Run(TLibFastReport& objReport, TReportParams& AReportParams,
         const TReportPrint::TPart& APart) {
    try {
        TReportPrint::Run(objReport, AReportParams, APart);
    } catch (const TReportError&) {
        throw;
    } catch (const std::exception& e) {
        throw TReportError(e.what());
    }
}

// doPrint: the group-driven annexes.
std::string GroupAnnex(TReportPrint::TContext& C) {
    TReportParams& P = C.Params;
    TFilterReport& f = C.Filter;
    const int tag = P.TagRelatorio;
    // The returned texts are not needed here; the call is made for the entity's type it puts into
    // the filter, which decides the send flag of tag 56 and its "_CM" template.
    LePoder(C);
    PrepararFiltro(P, tag);
    const int exercicio = Exercicio(P);
    // Runs after PrepararFiltro, because the "_6BIM" variant tests the final month, and before
    // qtd_grupos_anexo is overwritten below, because tag 288 takes its count from the request
    // through that field.
    const TEscolha escolha =
        EscolheAnexo(tag, exercicio, f, TLibFunctions::getVersaoEstado() == "MS");
    // Set after PrepararFiltro, so it does not set off that function's own rules for menu 27
    // (period 0, month 12); those act when the request itself brings 27.
    if (escolha.Tipo == 3)
        f.grupo_menu = 27;  // the parameter MES2 of tags 294 and 318 follows the annual rule
    f.tipo_anexo = escolha.Tipo;
    f.numero_anexo = escolha.Anexo;
    f.qtd_grupos_anexo = escolha.Grupos;
    f.tag_relatorio = tag;
    Notas(C);
    Consolidadas(C);
    TReportPadraoLRFDAO dao(C.Connection);
    // Groups 2 and up go in first and group 1 last, with a different flag. With 3 groups the order
    // is Cds_grupo2, Cds_grupo3, Cds_grupo1; with a single group the loop does nothing.
    for (int n = 2; n <= escolha.Grupos; ++n)
        C.Report.AddDataSet("Cds_grupo" + std::to_string(n), dao.getDatasetGrupo(P, n), false);
    // Tags 307, 323 and 325 come this way: their group 1 is read with the system number of the
    // table row.
    if (escolha.Sistema != 0)
        C.Report.AddDataSet("Cds_grupo1", dao.getDatasetGrupo(P, 1, escolha.Sistema));
    else if (escolha.Grupos >= 1)
        C.Report.AddDataSet("Cds_grupo1", dao.getDatasetGrupo(P, 1), true);
    C.Report.addVariable("BIMESTRE", f.mes2)
        .addVariable("MES_AUX", f.mes2)
        .addVariable("M1", MesMaiusculo(f.mes1))
        .addVariable("M2", MesMaiusculo(f.mes2))
        .addVariable("TIPO_ENVIO", f.envio_anexo);
    Legais(C.Report, Legendas(exercicio));
    return escolha.Modelo;
}

// Returns a reference into the static table, valid for the whole run. Handlers are registered from
// the same table, so the error appears just when a tag reaches FixedAnnex by another route.
const TFixo& FixoDaTag(int ATag) {
    for (const TFixo& fixo : Fixos())
        for (int tag : fixo.Tags)
            if (tag == ATag)
                return fixo;
    throw TReportError("Relatório não implementado");
}

// The fixed-layout annexes.
std::string FixedAnnex(TReportPrint::TContext& C) {
    TReportParams& P = C.Params;
    TFilterReport& f = C.Filter;
    const int tag = P.TagRelatorio;
    const TFixo& fixo = FixoDaTag(tag);
    const TPoder poder = LePoder(C);
    PrepararFiltro(P, tag);
    const int exercicio = Exercicio(P);
    f.numero_anexo = fixo.Anexo;
    if (fixo.Tipo != 0)
        f.tipo_anexo = fixo.Tipo;
    f.qtd_grupos_anexo = fixo.Grupos;
    // The state is passed as false because no row of Fixos() carries a condition. Tag 52 shows the
    // effect: 2 groups in 2017, 3 in 2020 and 5 from 2022.
    if (const TGruposAno* grupos = Match(fixo.PorAno, exercicio, f, false))
        f.qtd_grupos_anexo = grupos->Grupos;
    std::string modelo;
    for (const TModeloAno& row : fixo.Modelos)
        if (exercicio >= row.De && exercicio <= row.Ate)
            modelo = row.Modelo;
    // Computed again from the final month because PrepararFiltro sets its flag before menu 27
    // moves the month to 12. A request for month 6 under menu 27 leaves there with flag 0 and
    // month 12, and gets 1 here.
    if (fixo.EnvioDezembro)
        f.envio_anexo = f.mes2 == 12 ? 1 : 0;
    if (fixo.EnvioZero)
        f.envio_anexo = 0;
    f.tag_relatorio = tag;
    Notas(C);
    Consolidadas(C);
    TReportPadraoLRFDAO dao(C.Connection);
    // Marks the first dataset really added, which is not necessarily the first of the list: a
    // skipped one does not use up the mark.
    bool first = true;
    for (const TConjunto& conjunto : fixo.Conjuntos) {
        std::shared_ptr<IDataSet> data;
        switch (conjunto.Fonte) {
            case TFonte::Grupo:
                // The continue leaves the switch and moves on to the next dataset, so nothing is
                // added under this name. Tag 24 up to 2014 has 2 groups and therefore goes without
                // frx_SelBalOrc_RecG3 and frx_SelBalOrc_DespG4.
                if (conjunto.N > f.qtd_grupos_anexo)
                    continue;
                data = dao.getDatasetGrupo(P, conjunto.NAte2014 != 0 && exercicio <= 2014
                                                  ? conjunto.NAte2014
                                                  : conjunto.N);
                break;
            case TFonte::Restos:
                data = dao.getDatasetGrupo28(P);
                break;
            case TFonte::Atuarial:
                data = dao.getDatasetGrupo34(P);
                break;
            case TFonte::Garantias:
                data = dao.getDatasetRel_RGF_Anexo_III(P);
                break;
            case TFonte::Simplificado:
                // N is a block of the statement here, not a group, and is not compared with the
                // group count.
                data = dao.getDatasetRel_RGF_Anexo_VIII(P, conjunto.N);
                break;
        }
        C.Report.AddDataSet(conjunto.Nome, data, first);
        first = false;
    }
    TLibFastReport& R = C.Report;
    const TLegendas legendas = Legendas(exercicio);
    // Shared by the cases that print the period. BIMESTRE carries the final month, the same value
    // as MES_AUX; the period's number goes separately, as text, in NBIMESTRE.
    const auto bimestre = [&] {
        R.addVariable("BIMESTRE", f.mes2)
            .addVariable("NBIMESTRE", std::to_string(f.periodo_anexo))
            .addVariable("MES_AUX", f.mes2)
            .addVariable("M1", MesMaiusculo(f.mes1))
            .addVariable("M2", MesMaiusculo(f.mes2));
    };
    switch (fixo.Variaveis) {
        case TVariaveis::Envio:
            bimestre();
            R.addVariable("ENVIO", f.envio_anexo);
            break;
        case TVariaveis::TipoEnvio:
            bimestre();
            R.addVariable("TIPO_ENVIO", f.envio_anexo);
            break;
        // Does not use the shared period block, so BIMESTRE and NBIMESTRE are not sent to this
        // template. EXE_ANO is the header's text as received, while the column heads use the
        // parsed number.
        case TVariaveis::Receita:
            R.addVariable("MES_AUX", f.mes2)
                .addVariable("MES2", f.mes2)
                .addVariable("M1", MesMaiusculo(f.mes1))
                .addVariable("M2", MesMaiusculo(f.mes2))
                .addVariable("EXE_ANO", HeaderText(P, "exercicio", "exercicio não informado."));
            // The heads of the twelve months ending at the period's last month, "JAN/2024",
            // the earliest first (COLUNA_MES1 heads the Manual's MR-11, COLUNA_MES12 its MR).
            for (int i = 1; i <= 12; ++i)
                R.addVariable("COLUNA_MES" + std::to_string(i),
                              MesDaJanela(f.mes2, exercicio, i));
            break;
        case TVariaveis::Atuarial:
            R.addVariable("MES_AUX", f.mes2)
                .addVariable("M1", MesMaiusculo(f.mes1))
                .addVariable("M2", MesMaiusculo(f.mes2));
            break;
        // The case has its own braces because it declares initialized constants, which the jumps
        // to later cases may not cross.
        case TVariaveis::Pessoal: {
            R.addVariable("PODER", poder.Poder).addVariable("CAMARA", poder.Camara);
            const std::string ano = std::to_string(exercicio);
            const std::string anterior = std::to_string(exercicio - 1);
            // The window is the twelve months ending at the final month. December fits in one
            // year: Jan to Dez. Any other month starts in the year before: month 8 of 2024 gives
            // Set 2023 to Ago 2024. M1 and M2 name a semester instead, months 6 and 12 for
            // December and 1 and 6 otherwise.
            if (f.mes2 == 12) {
                R.addVariable("MES_I", "Jan")
                    .addVariable("ANO_I", ano)
                    .addVariable("MES_F", "Dez")
                    .addVariable("ANO_F", ano)
                    .addVariable("M1", MesMaiusculo(6))
                    .addVariable("M2", MesMaiusculo(12));
            } else {
                // A month outside 1 to 12 has no abbreviation: the window's texts are empty.
                R.addVariable("MES_I", Mes3(f.mes2 + 1))
                    .addVariable("ANO_I", anterior)
                    .addVariable("MES_F", Mes3(f.mes2))
                    .addVariable("ANO_F", ano)
                    .addVariable("M1", MesMaiusculo(1))
                    .addVariable("M2", MesMaiusculo(6));
            }
            R.addVariable("ULTIMO", "( Últimos 12 meses )").addVariable("MES_AUX", f.mes2);
            break;
        }
        case TVariaveis::Simplificado: {
            // Rests on the LEGISLATIVO column and not on the entity type 2 that the "_CM" variant
            // tests, so the headings follow the power and not the type.
            const bool camara = poder.Legislativo;
            R.addVariable("PODER", poder.Poder)
                .addVariable("GRUPO_DESCRICAO", camara ? "RESTOS A PAGAR" : "DÍVIDA CONSOLIDADA")
                .addVariable(
                    "CAMPO1_DESCRICAO",
                    camara ? "RESTOS A PAGAR EMPENHADOS E NÃO LIQUIDADOS DO EXERCÍCIO" : "VALOR")
                .addVariable("CAMPO2_DESCRICAO",
                             camara ? "DISPONIBILIDADE DE CAIXA LÍQUIDA (APÓS A INSCRIÇÃO EM RESTO "
                                      "A PAGAR NÃO PROCESSADAS DO EXERCÍCIO)"
                                    : "% SOBRE A RCL");
            bimestre();
            R.addVariable("ENVIO", f.envio_anexo);
            break;
        }
    }
    Legais(R, legendas);
    return modelo;
}

// ---------------------------------------------------------------------------------------------
// SIOPE.

void PrepararSiope(TReportParams& AParams) {
    // The SIOPE counterpart of PrepararFiltro: the final month stays as requested, with no
    // fallback to the competência and no move to December, and the send flag is 0 whatever the
    // month. It leaves the annex number at 0, so a caller that prints a numbered annex sets it
    // afterwards.
    TFilterReport& f = FilterOf(AParams);
    HeaderText(AParams, "exercicio", "exercicio não informado.");
    const std::string entidade = HeaderText(AParams, "entidade", "entidade não informado.");
    f.numero_anexo = 0;
    if (TAscii::Trim(f.strentidadesselecionadas).empty())
        f.strentidadesselecionadas = entidade;
    f.periodo_anexo = legal_family::PeriodoAnexo(f.mes1, f.mes2, f.periodo_anexo);
    f.envio_anexo = 0;
    f.tipo_anexo = 8888;
}

std::string SiopeAnnex(TReportPrint::TContext& C) {
    TReportParams& P = C.Params;
    TFilterReport& f = C.Filter;
    const int tag = P.TagRelatorio;
    PrepararSiope(P);
    // Handles tags 333 and 334, so the second branch means 334. The number also forms the template
    // name at the end: tag 334 prints Rel_SIOPE_ANEXO2.fr3.
    f.numero_anexo = tag == 333 ? 1 : 2;
    f.qtd_grupos_anexo = 1;
    f.tag_relatorio = tag;
    Consolidadas(C);
    TReportPadraoLRFDAO dao(C.Connection, kSiope);
    // Tag 334 reads its group with system 3, passed in the same position as the Sistema of the
    // group-driven annexes, in place of the plain read used for 333.
    if (tag == 334)
        C.Report.AddDataSet("Cds_grupo1", dao.getDatasetGrupo(P, 1, 3));
    else
        C.Report.AddDataSet("Cds_grupo1", dao.getDatasetGrupo(P, 1), true);
    C.Report.addVariable("M1", MesMaiusculo(f.mes1)).addVariable("M2", MesMaiusculo(f.mes2));
    Legais(C.Report, Legendas(Exercicio(P)));  // the annex parent's legal line
    return "Rel_SIOPE_ANEXO" + std::to_string(f.numero_anexo) + ".fr3";
}

// Tag 347: the expense execution by source, function, subfunction, nature and project.
std::string SiopeExpense(TReportPrint::TContext& C) {
    TReportParams& P = C.Params;
    TFilterReport& f = C.Filter;
    // Neither the annex number nor the group count is set for this print: it reads one dataset of
    // its own and returns a fixed template name, without the legal texts.
    PrepararSiope(P);
    Consolidadas(C);
    TReportPadraoLRFDAO dao(C.Connection, kSiope);
    C.Report.AddDataSet("frxCds_Padrao", dao.getExecucaoDespesa(P, true), true);
    C.Report.addVariable("M1", MesMaiusculo(f.mes1)).addVariable("M2", MesMaiusculo(f.mes2));
    return "Rel_SIOPE_EXECUCAO_DESPESA.fr3";
}

}  // namespace

// Two cut-offs apply: the legal references change in 2021, the two flags in 2018. So 2017 gives
// the older texts with "S", 2019 the older texts with "N", and 2021 the newer texts with "N".
TLegendas Legendas(int AExercicio) {
    TLegendas l;
    const bool novo = AExercicio >= 2021;
    l.Resolucao = novo ? " Resolução nº 88, de 03/10/2018." : " TCE-MS - IN nº 35 de 14/12/2011";
    l.PcaspPortaria = novo ? "- PCASP PORT. STN N° 1.131/2021" : "- PCASP PORT.N° 877/2018";
    l.LeiFederal = novo ? "Lei Federal n° 14.113/20, art. 25, § 3"
                        : "Lei Federal nº 11.494/2007, Art. 21 § 2º - TCE/MS";
    l.ComLei = AExercicio >= 2018 ? "N" : "S";
    l.Descricao = AExercicio >= 2018 ? "N" : "S";
    return l;
}

// A month outside 1 to 12 gives an empty text, and legal_family::Mes is not called for it.
std::string MesMaiusculo(int AMes) {
    std::string name = AMes >= 1 && AMes <= 12 ? legal_family::Mes(AMes) : std::string();
    for (char& c : name)
        if (c >= 'a' && c <= 'z')
            c = static_cast<char>(c - 'a' + 'A');
    return name;
}

// Brings the filter to the state the statements expect. The steps build on one another: entity
// list, final month, period, send flag, then the December rule of menu 27. Callers must have
// stored the entity's type before, and set the annex number after, because it is reset here.
void PrepararFiltro(TReportParams& AParams, int ATag) {
    TFilterReport& f = FilterOf(AParams);
    HeaderText(AParams, "exercicio", "exercicio não informado.");
    const std::string entidade = HeaderText(AParams, "entidade", "entidade não informado.");
    f.numero_anexo = 0;
    if (TAscii::Trim(f.strentidadesselecionadas).empty())
        f.strentidadesselecionadas = entidade;
    // The list goes bound; anything but integers separated by commas is refused here.
    f.strentidadesselecionadas =
        legal_family::TLegalDataAccess::Codigos(f.strentidadesselecionadas);
    // A final month of 0 or less is the request's competência, as in the other legal reports:
    // the statements build the month's last day from it.
    if (f.mes2 <= 0)
        f.mes2 = TStrictNumber::ToIntDef(
            HeaderText(AParams, "competencia", "competencia não informada."), 12);
    // Needs the final month already settled, so the fallback to the competência comes before it.
    // Menus 23 and 27 then discard the computed period.
    f.periodo_anexo = legal_family::PeriodoAnexo(f.mes1, f.mes2, f.periodo_anexo);
    if (f.grupo_menu == 23 || f.grupo_menu == 27)
        f.periodo_anexo = 0;
    // The general rule looks at the month as requested, before menu 27 turns it into 12: month 6
    // under menu 27 keeps flag 0. The checks by tag further down override the result.
    f.envio_anexo = 0;
    if (f.mes2 == 12 && ATag != 53)
        f.envio_anexo = 1;
    // Must stay below the period and the general send flag, which are both derived from the
    // requested month.
    if (f.grupo_menu == 27)
        f.mes2 = 12;
    if (ATag == 55 || ATag == 148)
        f.envio_anexo = 0;
    // Replaces the December rule altogether: entity type 1 gets 1 in any month, other types get 0.
    if (ATag == 56)
        f.envio_anexo = f.tipo_entidade == 1 ? 1 : 0;
    // Tag 53 is left out of the December rule above, so its flag is 1 for four-month prints, in
    // any month, and 0 for the others.
    if (ATag == 53 && f.quadrimestral)
        f.envio_anexo = 1;
}

// Turns a tag and an exercise into type, number, group count and template name, reading the filter
// without changing it. An unknown tag returns a TEscolha as default-constructed, not an error.
TEscolha EscolheAnexo(int ATag, int AExercicio, const TFilterReport& AFilter, bool AMs) {
    TEscolha escolha;
    const TAnexoTag* row = nullptr;
    // The search does not stop at a hit, so a tag listed in two rows would take the last one; at
    // present no tag is repeated.
    for (const TAnexoTag& candidate : Anexos())
        for (int tag : candidate.Tags)
            if (tag == ATag)
                row = &candidate;
    if (!row)
        return escolha;
    escolha.Tipo = row->Tipo;
    escolha.Anexo = row->Anexo;
    escolha.Sistema = row->Sistema;
    escolha.Grupos = row->Grupos;
    // Tag 288 is the one row with a base count of 0. A request with 0 groups gets 1, one with 7
    // keeps 7, and one with 21 is refused.
    if (row->Grupos == 0) {
        // The count the request gives: none means one group, more than the twenty slots none.
        escolha.Grupos = AFilter.qtd_grupos_anexo <= 0 ? 1 : AFilter.qtd_grupos_anexo;
        if (escolha.Grupos > kMaxGrupos)
            throw TReportError("Quantidade de grupos do anexo inválida: " +
                               std::to_string(AFilter.qtd_grupos_anexo));
    }
    // Comes after the base count so that a matching exercise overrides it: tag 309 has 3 groups in
    // 2016, 8 in 2018 and 11 from 2021.
    if (const TGruposAno* grupos = Match(row->PorAno, AExercicio, AFilter, AMs))
        escolha.Grupos = grupos->Grupos;
    // The suffix is chosen independently of the group count, each from its own list. Tag 53 prints
    // Rel_LRF_RGF_ANEXO2_QD.fr3 for a four-month request and Rel_LRF_RGF_ANEXO2.fr3 otherwise; tag
    // 303 prints Rel_BG_XML9_v2.fr3 from 2017.
    const TVarianteAno* variante = Match(row->Variantes, AExercicio, AFilter, AMs);
    const std::string sufixo = variante ? variante->Sufixo : "";
    const std::string numero = std::to_string(row->Anexo);
    if (row->Tipo == 3)
        escolha.Modelo = "Rel_BG_XML" + numero + sufixo + ".fr3";
    else
        escolha.Modelo = std::string("Rel_LRF_") + (row->Tipo == 1 ? "RREO" : "RGF") + "_ANEXO" +
                         numero + sufixo + ".fr3";
    return escolha;
}

void TReportPadraoLRFController::RegisterReportOperations() {
    // Written by hand and to be kept in step with Anexos(): a tag listed here without a row there
    // would reach GroupAnnex and get the default choice, while a row without its tag here is not
    // registered by this call.
    TReportOperations::Register(
        TPrintTags{26, 27, 31, 32, 53, 55, 56, 148, 241, 242, TTagRange(285, 329), 351, 352,
                   TTagRange(362, 364), 368, 388, 391, 398}
            .From(2016, {262}),
        [](TLibFastReport& objReport, TReportParams& AReportParams) {
            Run(objReport, AReportParams, GroupAnnex);
        });
    // The handler captures nothing from the row; FixedAnnex finds it again by the tag in the
    // parameters, so one function serves the whole table.
    for (const TFixo& fixo : Fixos())
        TReportOperations::Register(TPrintTags(fixo.Tags),
                                    [](TLibFastReport& objReport, TReportParams& AReportParams) {
                                        Run(objReport, AReportParams, FixedAnnex);
                                    });
}

void TReportPadraoSiopeController::RegisterReportOperations() {
    // Both tags share one handler, which tells them apart by the tag in the parameters; the
    // expense print below has its own because it sets no annex number and reads no group.
    TReportOperations::Register(TPrintTags{333, 334},
                                [](TLibFastReport& objReport, TReportParams& AReportParams) {
                                    Run(objReport, AReportParams, SiopeAnnex);
                                });
    TReportOperations::Register(TPrintTags{347},
                                [](TLibFastReport& objReport, TReportParams& AReportParams) {
                                    Run(objReport, AReportParams, SiopeExpense);
                                });
}

}  // namespace lrf_annex
