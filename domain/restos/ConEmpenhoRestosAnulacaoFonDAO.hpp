#pragma once
#include <memory>
#include <vector>

#include "domain/commitments/CommitmentShared.hpp"
#include "domain/document_flow/ChildRows.hpp"
#include "framework/DataSet.hpp"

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
inline constexpr const char* kConEmpenhoRestosAnulacaoFonArrayMember =
    "conEmpenhoRestosAnulacaoFonArray";

// The funding-source rows of the restos commitment annulments (CON_EMPENHO_RESTOS_ANULACAO_FON)
// on the caller's connection and transaction; nothing is validated or logged here. The list
// gives the rows of the request's entity and exercise with the names of their source, filtered
// by the query's keys (such as "idEmpenhoanul"), paged unless the path holds "/detalhe". A
// write matches annulment, entity, exercise, year, use, source and breakdown.
// DeleteRecordByIdMaster deletes the rows of the annulment with that ID.
extern const TChildRows::TTable kConEmpenhoRestosAnulacaoFonRows;

class TConEmpenhoRestosAnulacaoFonDAO : public TChildRows::TDAO<TConEmpenhoRestosAnulacaoFon> {
public:
    explicit TConEmpenhoRestosAnulacaoFonDAO(IConnection& Aconnection)
        : TDAO(Aconnection, kConEmpenhoRestosAnulacaoFonRows) {}

    // Writes the row with its unprocessed and processed parts. Sets id and anu_codigo.
    TConEmpenhoRestosAnulacaoFon& AppendEditRecord(TConEmpenhoRestosAnulacaoFon& ARow,
                                                   TTipoAcaoGravar) {
        const auto stored = Run(Prepare(ARow, 0), FTable.Matching, "ID, ANU_CODIGO");
        ARow.Fid = TChildRows::Returned(stored, "ID", ARow.Fid);
        ARow.Fanu_codigo = TChildRows::Returned(stored, "ANU_CODIGO", ARow.Fanu_codigo);
        return ARow;
    }
    // The statement of the note's "cds_fonte_rec" for the master's current row ARow
    // (EMP_N_EMPENHO, EMP_ANO): what every annulment of that commitment in the exercise took per
    // source and breakdown. Needs the headers "exercicio" and "entidade".
    TEmpRecords::TQuery getFonteNotaEmpenhoAnulReport(TReportParams& Aparams, TClientDataSet& ARow);
};
