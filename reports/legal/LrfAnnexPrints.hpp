#pragma once
#include <string>
#include <vector>

#include "reports/engine/FastReport.hpp"
#include "reports/engine/filterReportClass.hpp"
#include "server/core/ReportParams.hpp"

// The prints of the fiscal-responsibility annexes (RREO, RGF, the annual-accounts XML annexes)
// and of SIOPE, on the annex groups of reports/legal/LrfAnnexGroups.hpp. Which annex a tag
// prints, how many groups it has and which template fits the exercise are rows of one table;
// the ten annexes of fixed layout are rows of another (datasets, groups, templates by exercise,
// variables). Every print goes through TReportPrint::Run.
namespace lrf_annex {

// The legal captions of an exercise.
struct TLegendas {
    std::string Resolucao, PcaspPortaria, LeiFederal, ComLei, Descricao;
};
TLegendas Legendas(int AExercicio);

// The shared filter preparation: the entity list (blank: the header entity), the period index
// of the month pair (menus 23 and 27: 0), the send flag, and for menu 27 the month 12.
// "exercicio não informado." and "entidade não informado." for missing headers.
void PrepararFiltro(TReportParams& AParams, int ATag);

// What a tag of the group-driven annexes prints for the exercise and the filter: annex type,
// number, group count and template. "Quantidade de grupos do anexo inválida: <n>" for a count
// above 20 (tag 288); an empty template for a tag of neither family.
struct TEscolha {
    int Tipo = 0;
    int Anexo = 0;
    int Grupos = 0;
    int Sistema = 0;  // the sibling system of group 1 (0: this database)
    std::string Modelo;
};
TEscolha EscolheAnexo(int ATag, int AExercicio, const TFilterReport& AFilter,
                      bool AMatoGrossoDoSul);

// The month name upper-cased in the letters a to z only ("MARçO"); empty outside 1 to 12.
std::string MesMaiusculo(int AMes);

class TReportPadraoLRFController {
public:
    static void RegisterReportOperations();
};

class TReportPadraoSiopeController {
public:
    static void RegisterReportOperations();
};

}  // namespace lrf_annex
