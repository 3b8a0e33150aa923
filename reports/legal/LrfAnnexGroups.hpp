#pragma once
#include <memory>
#include <string>
#include <vector>

#include "framework/Connection.hpp"
#include "framework/DataSet.hpp"
#include "reports/engine/ReportPrint.hpp"
#include "server/core/ReportParams.hpp"

// The annex groups of the fiscal-responsibility reports (RREO, RGF, the annual-accounts XML
// annexes) and of SIOPE: an annex is divided into numbered groups, and the customer's database
// keeps the statement of each group (NCSP_ATUALIZA_ANEXO_TCE, its layouts by exercise in
// LRF_GRUPO). TReportPadraoLRFDAO finds that statement for the filter's annex, period and group,
// cleans and rewrites it, binds its named parameters and opens it, on the entity's database or
// on a sibling server of the installation. It also holds the fixed statements of the annexes
// whose query is not stored.
namespace lrf_annex {

// How a family reads its groups. The LRF annexes and SIOPE differ only in these.
struct TGroupOptions {
    bool EnvioNoLayout = true;  // the layout year matches the send flag too
    bool MesZero = false;       // the month argument is always 0 (else 12 for type 3, or MES2)
    bool Reescritas = true;     // the tag rewrites and fixed texts of group 1
    bool MesesRemotos = false;  // ":MES1" and ":MES2" replaced in a remote text
    bool EntidadeSelecionada = false;  // a remote call's entity falls back to entidadeSelecionada
};
inline constexpr TGroupOptions kLrf{};
inline constexpr TGroupOptions kSiope{false, true, false, true, true};

// The period key of an annex period index: 0 "ANUAL", 1–6 the bimesters ("4_BISMESTRE" for 4),
// 7–9 the four-month periods, 10 "1_SEMESTRE", 11 and 12 "2_SEMESTRE", any other "MENSAL".
std::string ChavePeriodo(int APeriodo);
// A stored text made runnable: CR LF and CR become blanks, " AND 1=2" (that case only) goes, a
// leading "[label]" goes, blanks and control characters around are trimmed.
std::string Limpa(const std::string& ASql);
// The rewrite of group 1 by tag (298, 303, 352 by exercise); other tags keep the text.
std::string Reescreve(const std::string& ASql, int ATag, int AExercicio);
// The named parameters of a statement (":NAME", outside quotes and comments), in order, once each.
std::vector<std::string> Parametros(const std::string& ASql);
// The value a named parameter takes (the name in any case): the table of the annex groups;
// "Parâmetro : \"NAME\" não encontrado" for any other name.
TFieldValue ValorParametro(const TReportParams& AParams, const std::string& AName);
// ",1,3," of the filter's list, or of the header entity when it is blank; "Lista de entidades
// inválida: <list>" for a list that is not integers separated by commas.
std::string ListaDelimitada(const TReportParams& AParams);

class TReportPadraoLRFDAO : public TReportDataAccess {
public:
    explicit TReportPadraoLRFDAO(IConnection& AConnection, TGroupOptions AOptions = kLrf)
        : TReportDataAccess(AConnection), FOptions(AOptions) {}

    // The open query of group AGrupo of the filter's annex, run here.
    std::shared_ptr<IDataSet> getDatasetGrupo(const TReportParams& AParams, int AGrupo);
    // The same group run on the sibling server of system ASistema.
    std::shared_ptr<TClientDataSet> getDatasetGrupo(const TReportParams& AParams, int AGrupo,
                                                    int ASistema);
    // The found, cleaned and rewritten text of a group; empty when the database has none.
    std::string getSQLGrupo(const TReportParams& AParams, int AGrupo);

    // The fixed statements: RREO restos (annex IX), actuarial projection (annex XIII), RGF
    // guarantees (annex III) and one block of the RGF simplified statement (annex VIII).
    std::shared_ptr<IDataSet> getDatasetGrupo28(const TReportParams& AParams);
    std::shared_ptr<IDataSet> getDatasetGrupo34(const TReportParams& AParams);
    std::shared_ptr<IDataSet> getDatasetRel_RGF_Anexo_III(const TReportParams& AParams);
    std::shared_ptr<IDataSet> getDatasetRel_RGF_Anexo_VIII(const TReportParams& AParams,
                                                           int AGrupo);

    // The expense execution by source, function, subfunction, nature and (with AProjeto) project
    // or activity of the closing's monthly balances (CON_NCDESPESAS): budgeted, updated,
    // committed, liquidated and paid, within the filter's months and ranges and the entity
    // list. SIOPE's statement takes the projects; a statement by nature alone leaves them out.
    std::shared_ptr<IDataSet> getExecucaoDespesa(const TReportParams& AParams, bool AProjeto);

private:
    std::shared_ptr<IDataSet> Open(const std::string& ASql,
                                   const std::vector<std::pair<std::string, TFieldValue>>& AValues);
    TGroupOptions FOptions;
};

}  // namespace lrf_annex
