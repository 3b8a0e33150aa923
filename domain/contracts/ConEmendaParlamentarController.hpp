#pragma once

class TLibFastReport;
struct TReportParams;

// The parliamentary amendments for the web front-end, under
// "api/v1/torvane/contabil/emendaParlamentar": the list, one amendment with its appropriations
// ("/detalhe"), the net current revenue ("/rcl"), the commitment that uses an appropriation
// ("/dotacao"), the areas of application ("/areaaplicacao"), the save of an amendment with its
// appropriations (POST and PUT alike: the body's id decides) and the delete; and the print of
// report tag 410.
class TConEmendaParlamentarController {
public:
    static void Registry();
    // The amendment report "Rel_EmendaParlamentar.fr3" of the filter's "idemendaparlamentar":
    // datasets "frxDbEmendaParlamentar" (the amendment) and "frxDbEmendaEmpenho" (its
    // commitments). The written file's path is left in AReportParams' response.
    static void doPrint(TLibFastReport& objReport, TReportParams& AReportParams);
    // Registers doPrint as the print of its tag 410.
    static void RegisterReportOperations();
};
