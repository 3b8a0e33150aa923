#include "domain/commitments/ConEmpenhoPrint.hpp"

#include <exception>
#include <memory>
#include <stdexcept>
#include <string>
#include <vector>

#include "domain/budget/IntegrationCalls.hpp"
#include "domain/commitments/CommitmentColumns.hpp"
#include "domain/commitments/ConEmpenhoDAO.hpp"
#include "domain/commitments/ConEmpenhoFonteDAO.hpp"
#include "domain/commitments/ConPrevPagDAO.hpp"
#include "domain/commitments/ConRequisicaoDAO.hpp"
#include "domain/entities/ConConfiguracoesDAO.hpp"
#include "framework/Base64.hpp"
#include "framework/HttpClient.hpp"
#include "framework/LibRtti.hpp"
#include "framework/Logs.hpp"
#include "reports/engine/FastReport.hpp"
#include "reports/engine/ReportOperations.hpp"
#include "reports/engine/ReportPrint.hpp"
#include "reports/engine/ReportValue.hpp"
#include "reports/engine/filterReportClass.hpp"
#include "server/core/RequestContent.hpp"

namespace ConEmpenhoPrintDetail {

bool Printed(int ATag) { return ATag == 15 || ATag == 195 || ATag == 376; }

// The master's current row as a dataset of one row, the form the detail statements read.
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

std::string Text(const IDataSetCursor& ARow, const char* AField) {
    const int field = ARow.FieldIndex(AField);
    if (field < 0 || ARow.Eof())
        return {};
    const TFieldValue value = ARow.Value(field);
    return value.IsNull() ? std::string() : value.AsString();
}

int64_t Number(const TFieldValue& AValue) {
    try {
        return AValue.IsNull() ? 0 : AValue.AsInteger();
    } catch (const std::exception&) {
        return 0;
    }
}

// The licitations procurement keeps, with their process and minute numbers.
void CarregarLicitacoes(TReportPrint::TContext& AContext, int ATag, TClientDataSet& ARows) {
    const std::string body = "{\"command\":\"" +
                             TLibFunctions::EncodeBase64(TConEmpenhoPrint::LicitacaoQuery(ATag)) +
                             "\", \"exportFieldsTypes\":true}";
    TRecSendRequest call = TIntegrationCalls::MakeParamsStored(
        TTipoRequisicao::trPost, TConEmpenhoPrint::kExecuteRoute, body, AContext.Connection,
        AContext.Filter.entidade_selecionada, TConEmpenhoPrint::kIntegrationSystem,
        *AContext.Params.request);
    call.TerminarComBarra = false;
    if (!call.FHeader)
        call.FHeader = TNameValueLines{};
    call.FHeader->push_back("type=edtOpen");
    TLibFunctions::get(call, ARows);
    if (ARows.FieldCount() == 0)
        throw std::runtime_error("Erro ao pesquisar no Sistema Controle Interno.");
}

// What a print keeps while its notes scroll.
struct TState {
    int Tag = 0;
    TClientDataSet Licitacoes;
    std::string NrProcesso;
    std::string NrAta;
};

// The process and minute numbers of the note's licitation; a failure is logged and the note
// prints without them.
void BuscarNumeros(TState& AState, const IDataSetCursor& ANote) {
    AState.NrProcesso.clear();
    AState.NrAta.clear();
    if (AState.Tag != 15 && AState.Tag != 376)
        return;
    try {
        const int codeField = ANote.FieldIndex("EMP_CDLICITACAO");
        const int64_t code = codeField < 0 || ANote.Eof() ? 0 : Number(ANote.Value(codeField));
        if (code == 0)
            return;
        TClientDataSet& rows = AState.Licitacoes;
        const int field = rows.FieldIndex("CDLICITACAO");
        if (field < 0)
            return;
        for (rows.First(); !rows.Eof(); rows.Next()) {
            if (Number(rows.Value(field)) != code)
                continue;
            AState.NrAta = Text(rows, "NRATAREGISTRO");
            AState.NrProcesso = Text(rows, "NRPROCESSO");
            return;
        }
    } catch (const std::exception& e) {
        TLibFunctions::PrintLogs(Tlogs{"TConEmpenhoController.doPrintAfterScroll", e.what()}, true);
    }
}

// Each time a note becomes current: its organ and unit (for its signatories) and the numbers
// of its licitation, cleared first so that no note shows the previous one's.
void doPrintAfterScroll(TReportPrint::TContext& AContext, TState& AState,
                        const IDataSetCursor& ANote) {
    if (ANote.FieldIndex("DES_ORG") >= 0 && ANote.FieldIndex("DES_UNID") >= 0) {
        AContext.Params.org_orgao = Text(ANote, "DES_ORG");
        AContext.Params.org_uni = Text(ANote, "DES_UNID");
    }
    BuscarNumeros(AState, ANote);
    AContext.Report.addVariable("NRPROCESSO", AState.NrProcesso)
        .addVariable("NRATA", AState.NrAta)
        .doublePass(true);
}

using TDetailQuery = TEmpRecords::TQuery (*)(IConnection&, const TReportParams&, TClientDataSet&);

// A detail of the notes, given the statement of the note's row each time it moves.
void AddDetail(TReportPrint::TContext& AContext, const char* AName, TDetailQuery AQuery) {
    IConnection& connection = AContext.Connection;
    TReportParams& params = AContext.Params;
    AContext.Report.AddDetailDataSet(
        AName, connection.GetDataSet({}, false), "frxDBD_Nota",
        [&connection, &params, AQuery](IDataSet& ADetail, const IDataSetCursor& ANote) {
            TClientDataSet row = CurrentRow(ANote);
            const TEmpRecords::TQuery query = AQuery(connection, params, row);
            ADetail.clearParameters();
            ADetail.setSQL(query.Sql, false);
            query.Values.BindTo(ADetail);
        });
}

TEmpRecords::TQuery Fontes(IConnection& AConnection, const TReportParams& AParams,
                           TClientDataSet& ARow) {
    return TConEmpenhoFonteDAO(AConnection).getFonteNotaEmpenhoReport(AParams, ARow);
}
TEmpRecords::TQuery Reservas(IConnection& AConnection, const TReportParams& AParams,
                             TClientDataSet& ARow) {
    return TConEmpenhoReservaDAO(AConnection).getReservaNotaEmpenhoReport(AParams, ARow);
}
TEmpRecords::TQuery Requisicoes(IConnection& AConnection, const TReportParams& AParams,
                                TClientDataSet& ARow) {
    return TConRequisicaoDAO(AConnection).getRequisicaoNotaEmpenhoReport(AParams, ARow);
}
TEmpRecords::TQuery RequisicoesItens(IConnection& AConnection, const TReportParams& AParams,
                                     TClientDataSet& ARow) {
    return TConRequisicaoDAO(AConnection).getRequisicaoNotaEmpenhoReqReport(AParams, ARow);
}
TEmpRecords::TQuery PrevisoesPagamento(IConnection& AConnection, const TReportParams& AParams,
                                       TClientDataSet& ARow) {
    return TConPrevPagDAO(AConnection).getPrevPagNotaEmpenhoReport(AParams, ARow);
}

std::string Nota(TReportPrint::TContext& AContext) {
    TFilterReport& filter = AContext.Filter;
    const int tag = filter.tag_relatorio;
    if (tag == 376) {
        filter.tipo_credor1 = 1;
        filter.t_emp_relatorio = 0;
    }
    TReportParams& params = AContext.Params;
    TLibFastReport& report = AContext.Report;
    auto notes = TConEmpenhoDAO(AContext.Connection).getNotaEmpenhoReport(params);

    auto settings = TConConfiguracoesDAO(AContext.Connection).getconfiguracao(params.request.get());
    const int capaCabecalho = settings ? settings->Fcapa_emp_cabecalho : 0;
    const bool cabecalhoRel = settings && settings->Fnota_emp_cabecalho == 0;

    auto state = std::make_shared<TState>();
    state->Tag = tag;
    try {
        CarregarLicitacoes(AContext, tag, state->Licitacoes);
    } catch (const TIntegrationCalls::TSiblingNotConfigured& e) {
        // No procurement server in this installation: the notes print without the numbers of
        // their licitations.
        TLibFunctions::PrintLogs(
            Tlogs{"TConEmpenhoController.doPrint",
                  std::string("Nota impressa sem o processo e a ata da licitação: ") + e.what()},
            true);
    }

    report.AddDataSet("frxDBD_Nota", notes, true);
    if (tag == 376) {
        AddDetail(AContext, "frxDBRequisicao", RequisicoesItens);
    } else {
        AddDetail(AContext, "cds_fonte_rec", Fontes);
        AddDetail(AContext, "frxDBReq", Requisicoes);
        AddDetail(AContext, "frxDBreservaDotacao", Reservas);
        if (tag == 195)
            AddDetail(AContext, "cdsPrevPag", PrevisoesPagamento);
    }
    TConEmpenhoPrint::AddAssinaturasNota(AContext, "frxDBD_Nota");
    report.addVariable("NRPROCESSO", std::string()).addVariable("NRATA", std::string()).doublePass(true);
    if (tag == 15) {
        report.addVariable("CABECALHO_REL", cabecalhoRel);
    } else {
        report.addVariable("Str_Titulo_Relatorio", std::string(tag == 195 ? "Capa do Processo da Despesa"
                                                                           : "Nota de Empenho - Requisição"))
            .addVariable("CAPA_EMP_CABECALHO", capaCabecalho);
    }
    report.AfterScroll("frxDBD_Nota", [&AContext, state](const IDataSetCursor& ANote) {
        doPrintAfterScroll(AContext, *state, ANote);
    });
    return tag == 15 ? "nota_empenho.fr3" : tag == 195 ? "CapaProcessoDespesa.fr3" : "nota_empenho_contrato.fr3";
}

}  // namespace ConEmpenhoPrintDetail

std::string TConEmpenhoPrint::LicitacaoQuery(int ATag) {
    std::string sql =
        " SELECT DISTINCT \n"
        "       CDLICITACAO \n"
        "     , NRPROCESSO \n"
        "     , NRATAREGISTRO \n"
        "   FROM SP_CONTABIL_LICMETODO ";
    if (ATag == 15)
        sql += "\n where COALESCE(TIPO_CONTRATO,'Ata') CONTAINING ('Ata') ";
    return sql;
}

void TConEmpenhoPrint::AddAssinaturasNota(TReportPrint::TContext& AContext,
                                          const std::string& AMaster) {
    TFastReportPrintDAO& shared = AContext.Shared;
    TReportParams& params = AContext.Params;
    auto signatories = AContext.Connection.GetDataSet({}, false);
    AContext.Report.AddDetailDataSet(
        "frxDBAssinaturasNota", signatories, AMaster,
        [&shared, &params, signatories](IDataSet&, const IDataSetCursor&) {
            shared.getAssinaturas(signatories, std::to_string(params.EntidadeSelecionada),
                                  std::to_string(params.TagRelatorio), *params.request,
                                  params.DataAssinatura, params.org_orgao, params.org_uni);
        });
}

void TConEmpenhoPrint::doPrint(TLibFastReport& objReport, TReportParams& AReportParams) {
    try {
        if (AReportParams.request) {
            auto filter = JsonStringToModel<TFilterReport>(AReportParams.request->body);
            if (filter && !ConEmpenhoPrintDetail::Printed(filter->tag_relatorio)) {
                AReportParams.filter = filter;
                return;
            }
        }
        TReportPrint::Run(objReport, AReportParams, ConEmpenhoPrintDetail::Nota);
    } catch (const TReportError&) {
        throw;
    } catch (const std::exception& e) {
        throw TReportError(e.what());
    }
}

void TConEmpenhoPrint::RegisterReportOperations() {
    TReportOperations::Register(TPrintTags{15, 195, 376}, doPrint);
}
