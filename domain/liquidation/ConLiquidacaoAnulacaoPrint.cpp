#include "domain/liquidation/ConLiquidacaoAnulacaoPrint.hpp"

#include <exception>
#include <stdexcept>
#include <string>
#include <utility>
#include <vector>

#include "domain/commitments/ConEmpenhoPrint.hpp"
#include "domain/commitments/NoteHeaders.hpp"
#include "domain/liquidation/ConLiquidacaoAnulacaoDAO.hpp"
#include "framework/Ascii.hpp"
#include "framework/ClientData.hpp"
#include "reports/engine/FastReport.hpp"
#include "reports/engine/ReportOperations.hpp"
#include "reports/engine/ReportPrint.hpp"
#include "reports/engine/ReportValue.hpp"
#include "reports/engine/filterReportClass.hpp"

namespace ConLiquidacaoAnulacaoPrintDetail {

TFilterReport& Filter(TReportParams& Aparams) {
    if (!Aparams.filter)
        throw std::runtime_error("Não foi encontrado os parâmetros para a requisição.");
    return *Aparams.filter;
}

// The master's current row as a dataset of one row, the form the source statement reads.
TClientDataSet CurrentRow(const IDataSetCursor& ANote) {
    TClientDataSet row;
    row.SetFieldDefs(ANote.FieldDefs());
    if (ANote.Eof())
        return row;
    std::vector<TFieldValue> values;
    for (int i = 0; i < ANote.FieldCount(); ++i) values.push_back(ANote.Value(i));
    row.Append(std::move(values));
    return row;
}

std::string NotaAnulacao(TReportPrint::TContext& AContext) {
    IConnection& connection = AContext.Connection;
    TReportParams& params = AContext.Params;
    auto notes = TConLiquidacaoAnulacaoDAO(connection).getNotaLiquidacaoAnulacaoReport(params);
    AContext.Filter.emp_ano = TConLiquidacaoAnulacaoPrint::EmpAno(AContext.Filter.emp_ano);
    // The sources are given the statement of the annulment's row each time it moves.
    const auto fontes = [&params](IDataSet& ADetail, const IDataSetCursor& ANote) {
        TClientDataSet row = CurrentRow(ANote);
        const TEmpRecords::TQuery query =
            TConLiquidacaoAnulacaoPrintDAO().getFonteNotaLiquidacaoAnulacaoReport(params, row);
        ADetail.clearParameters();
        ADetail.setSQL(query.Sql, false);
        query.Values.BindTo(ADetail);
    };
    AContext.Report.AddDataSet("CDS_Nota_Empenho", notes, true)
        .AddDetailDataSet("cds_fonte_rec", connection.GetDataSet({}, false), "CDS_Nota_Empenho",
                          fontes);
    TConEmpenhoPrint::AddAssinaturasNota(AContext, "CDS_Nota_Empenho");
    // Each annulment is signed by the signatories of its organ and unit ("02.001": organ 02,
    // unit 001); a row without DES_ORGUNID keeps those of the parameters.
    AContext.Report.AfterScroll("CDS_Nota_Empenho", [&params](const IDataSetCursor& ANote) {
        const int field = ANote.FieldIndex("DES_ORGUNID");
        if (field < 0)
            return;
        const TFieldValue value = ANote.Value(field);
        const std::string orgUnid = value.IsNull() ? std::string() : value.AsString();
        params.org_orgao = orgUnid.substr(0, 2);
        params.org_uni = orgUnid.size() > 3 ? orgUnid.substr(3, 3) : std::string();
    });
    return TConLiquidacaoAnulacaoPrint::TemplateName(AContext.Filter.emp_ano);
}

}  // namespace ConLiquidacaoAnulacaoPrintDetail

TEmpRecords::TQuery TConLiquidacaoAnulacaoPrintDAO::getFonteNotaLiquidacaoAnulacaoReport(
    TReportParams& Aparams, TClientDataSet& ARow) {
    const TEmpNote::THeaders headers = TEmpNote::Required(Aparams);
    TFilterReport& f = ConLiquidacaoAnulacaoPrintDetail::Filter(Aparams);
    if (TAscii::Trim(f.strentidadesselecionadas).empty() || f.consolidado == 0)
        f.strentidadesselecionadas = std::to_string(headers.Entidade);
    const int empAno = TConLiquidacaoAnulacaoPrint::EmpAno(f.emp_ano);
    TEmpRecords::TQuery query;
    query.Sql =
        " SELECT F.EMP_N_EMPENHO, F.EXE_ANO, F.ENT_CODIGO, F.IDUSO||F.FONTE AS FONTE,"
        " F.DESDOBRAMENTO, D.DESCRICAO, SUM(F.VALOR_ANULACAO) VALOR FROM ";
    query.Sql +=
        empAno == 0 ? "CON_LIQUIDACAO_ANULACAO_FONTE F" : "CON_LIQUIDACAO_RES_ANUL_FONTE F";
    query.Sql +=
        " JOIN TBO_DESDOBRAMENTO_FONTE D ON (F.DESDOBRAMENTO = D.CODIGO AND F.EXE_ANO = D.EXE_ANO"
        " AND D.VERSAO_ESTADO = :VERSAO)"
        " WHERE F.EMP_N_EMPENHO = :EMP AND F.EXE_ANO = :EXE AND F.ENT_CODIGO = :ENT";
    if (empAno > 0) {
        query.Sql += " AND F.EMP_ANO = :ANO";
        query.Values.Set("ANO", empAno);
    }
    query.Sql += " AND F.LANU_CODIGO = :LANU GROUP BY 1, 2, 3, 4, 5, 6";
    query.Values.Set("VERSAO", TLibFunctions::getVersaoEstado());
    query.Values.Set("EMP", TEmpNote::RowInt(ARow, "EMP_NUMERO"));
    query.Values.Set("EXE", headers.Exercicio);
    query.Values.Set("ENT", headers.Entidade);
    query.Values.Set("LANU", TEmpNote::RowInt(ARow, "ANU_NUMERO"));
    return query;
}

int TConLiquidacaoAnulacaoPrint::EmpAno(int AEmpAno) {
    return AEmpAno == 1950 ? 0 : AEmpAno;
}

std::string TConLiquidacaoAnulacaoPrint::TemplateName(int AEmpAno) {
    return EmpAno(AEmpAno) != 0 ? "liquidacao_restos_anulacao.fr3" : "liquidacao_anulacao.fr3";
}

void TConLiquidacaoAnulacaoPrint::doPrint(TLibFastReport& objReport, TReportParams& AReportParams) {
    try {
        TReportPrint::Run(objReport, AReportParams, ConLiquidacaoAnulacaoPrintDetail::NotaAnulacao);
    } catch (const TReportError&) {
        throw;
    } catch (const std::exception& e) {
        throw TReportError(e.what());
    }
}

void TConLiquidacaoAnulacaoPrint::RegisterReportOperations() {
    TReportOperations::Register("TConLiquidacaoAnulacaoController.doPrint", doPrint);
}
