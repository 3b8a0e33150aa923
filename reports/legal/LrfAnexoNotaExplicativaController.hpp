#pragma once

class TLibFastReport;
struct TReportParams;

// The routes of the annexes' explanatory notes ("lrfnotaexplicativa/") and their print (tag 365).
class TLrfAnexoNotaExplicativaController {
public:
    static void Registry();
    static void doPrint(TLibFastReport& objReport, TReportParams& AReportParams);
    static void RegisterReportOperations();
};
