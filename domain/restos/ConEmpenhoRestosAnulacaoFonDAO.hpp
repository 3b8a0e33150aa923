#pragma once
#include <memory>
#include <string>
#include <vector>

#include "domain/commitments/CommitmentColumns.hpp"
#include "domain/commitments/CommitmentShared.hpp"
#include "framework/Connection.hpp"
#include "framework/DataSet.hpp"
#include "framework/ModelList.hpp"
#include "framework/RequestRef.hpp"
#include "server/core/AccessTypes.hpp"

struct TReportParams;

// The value a restos commitment annulment takes from one funding source and breakdown
// (CON_EMPENHO_RESTOS_ANULACAO_FON), split into its unprocessed (valor_anulnproc) and processed
// (valor_anulproc) part. The descriptions come only from the list query.
struct TConEmpenhoRestosAnulacaoFon : TEmpenhoAnulacaoFonteComum<TConEmpenhoRestosAnulacaoFon> {
    int Femp_ano = kNullInt;
    int Fid_empenhoanul = kNullInt;
    double Fvalor_anulproc = 0;
    double Fvalor_anulnproc = 0;

    static const TModelTable& ModelTable() {
        return EmpTableOf<TConEmpenhoRestosAnulacaoFon>("TConEmpenhoRestosAnulacaoFon");
    }
    // The columns and how the write stores them.
    static const std::vector<TEmpColumn>& Columns();
};

using TConEmpenhoRestosAnulacaoFons = std::vector<std::shared_ptr<TConEmpenhoRestosAnulacaoFon>>;
using TConEmpenhoRestosAnulacaoFonArrayList = TModelListOf<TConEmpenhoRestosAnulacaoFon>;
inline constexpr const char* kConEmpenhoRestosAnulacaoFonArrayMember =
    "conEmpenhoRestosAnulacaoFonArray";

// The funding-source rows of the restos commitment annulments (CON_EMPENHO_RESTOS_ANULACAO_FON)
// on the caller's connection and transaction; nothing is validated or logged here.
class TConEmpenhoRestosAnulacaoFonDAO {
public:
    explicit TConEmpenhoRestosAnulacaoFonDAO(IConnection& Aconnection)
        : FConnection(Aconnection) {}

    // The rows of the request's entity and exercise with the names of their source; filtered by
    // the query's keys (such as "idEmpenhoanul"), paged unless the path holds "/detalhe".
    // nullptr when none.
    std::shared_ptr<TConEmpenhoRestosAnulacaoFonArrayList> getConEmpenhoRestosAnulacaoFon(
        TRequestRef Req);
    // Writes the row with its unprocessed and processed parts, matched by annulment, entity,
    // exercise, year, use, source and breakdown. Sets id and anu_codigo.
    TConEmpenhoRestosAnulacaoFon& AppendEditRecord(TConEmpenhoRestosAnulacaoFon& ARow,
                                                   TTipoAcaoGravar ATipoAcaoGravar);
    // Deletes the rows of the annulment with that ID; true when one went.
    bool DeleteRecordByEmpenhoAnul(int Aid);
    // The statement of the note's "cds_fonte_rec" for the master's current row ARow
    // (EMP_N_EMPENHO, EMP_ANO): what every annulment of that commitment in the exercise took per
    // source and breakdown. Needs the headers "exercicio" and "entidade".
    TEmpRecords::TQuery getFonteNotaEmpenhoAnulReport(TReportParams& Aparams,
                                                      TClientDataSet& ARow);

private:
    IConnection& FConnection;
};
