#pragma once
#include <memory>
#include <string>

#include "framework/Connection.hpp"
#include "framework/DataSet.hpp"
#include "reports/engine/ReportPrint.hpp"


// The data of the printed decree of additional credit: the procedures of the decrees
// (CON_SEL_DECRETO, CON_REL_DECRETO_SUP/_RED, CON_SEL_DECRETO_SUP/_RED and their per-unit
// variants ..._SUP2/_RED2) called with the report filter and the request's exercise and entity.
//
// From the filter: "ndecreto" (the decree printed), "decNdecreto" (the decree of the lines when
// they are restricted), "TipoDecretoTela" ("T" all lines, "S" supplements only, "R" reductions
// only; blank is "T"), "SomenteSuplRedTela" ("S" restricts the lines to "decNdecreto"),
// "entCodigo2" (the reducing entity), "separarfonterecursos" ("S" sums by funding source),
// "decretoMovSomenteEntidade", "consolidado", "strentidadesselecionadas", "dataInicial",
// "dataFinal" and "decTipo". Every value enters the text as a rebuilt literal (numbers as
// numbers, texts quoted with their apostrophes doubled, dates by DateToFBDate).
//
// Each operation first needs the headers "exercicio" and "entidade" ("exercicio não
// informado.", "entidade não informada.", in this order), and writes the entity into the
// filter's "strentidadesselecionadas" when that is blank or "consolidado" is 0, so later readers
// of the filter see it. The datasets are open queries on the DAO's connection.
class TConDecretosReportDAO : public TReportDataAccess {
public:
    using TReportDataAccess::TReportDataAccess;

    // The decree "ndecreto" (CON_SEL_DECRETO, all columns).
    std::shared_ptr<IDataSet> getDecretoReport(TReportParams& AParams);
    // Supplement and reduction lines summed per appropriation.
    std::shared_ptr<IDataSet> getDecretoSupReport(TReportParams& AParams);
    std::shared_ptr<IDataSet> getDecretoRedReport(TReportParams& AParams);
    // Supplement and reduction lines summed per funding source (use and code).
    std::shared_ptr<IDataSet> getFonteSupReport(TReportParams& AParams);
    std::shared_ptr<IDataSet> getFonteRedReport(TReportParams& AParams);
    // The special-credit masters: lines per organ and unit, with EXE_ANO.
    std::shared_ptr<IDataSet> getDecretoEspSupReport(TReportParams& AParams);
    std::shared_ptr<IDataSet> getDecretoEspRedReport(TReportParams& AParams);
    // The statement of the lines of the master's current unit (its DES_ORGAO, DES_UNIDADE and
    // DEC_NDECRETO).
    std::string getDecretoEspSuplementacaoAfterScrollReport(TReportParams& AParams,
                                                            const IDataSetCursor& ADataSet);
    std::string getDecretoEspReducaoAfterScrollReport(TReportParams& AParams,
                                                      const IDataSetCursor& ADataSet);

    // The SQL texts the datasets above open (the same checks and side effect).
    std::string DecretoSql(TReportParams& AParams);
    std::string DecretoSupSql(TReportParams& AParams);
    std::string DecretoRedSql(TReportParams& AParams);
    std::string FonteSupSql(TReportParams& AParams);
    std::string FonteRedSql(TReportParams& AParams);
    std::string DecretoEspSupSql(TReportParams& AParams);
    std::string DecretoEspRedSql(TReportParams& AParams);

    // What every operation starts from: the checked headers and the filter, after the side
    // effect on its selected entities.
    struct TValues {
        int E = 0;
        int X = 0;
        TFilterReport* F = nullptr;
    };

private:
    TValues Values(TReportParams& AParams);
    std::shared_ptr<IDataSet> Open(const std::string& ASql);
};
