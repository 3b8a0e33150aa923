/*
 * Supplies the commitment-specific parts of a shared export: how to read the commitment, how to
 * mark it as sent, and the route, tags and messages to use. Shape gathers these in one object and
 * Send passes it to TEsfingeExport::Send together with the request and the optional DTO. Read and
 * Stamp are therefore not called from here but handed over as functions, and the
 * TEsfingeExportRecord that Read fills is what Stamp later takes its keys from.
 */
#include "esfinge/EsfingeExecucaoEmpenhoDTOController.hpp"

#include <stdexcept>

#include "domain/commitments/ConEmpenhoDAO.hpp"
#include "framework/Logs.hpp"
#include "framework/ReturnDefault.hpp"
#include "framework/SystemConfig.hpp"
#include "server/core/RequestContent.hpp"
#include "server/core/StatusProtocol.hpp"
#include "server/http/Horse.hpp"
#include "server/http/HorseRequest.hpp"
#include "server/http/HorseResponse.hpp"

namespace EsfingeExecucaoEmpenhoDTOControllerDetail {

using namespace EsfingeExportValues;

// Builds the record from the first row of the query and ignores later ones. A missing or empty
// result raises, so no body of blanks is produced for an unknown commitment.
TEsfingeExportRecord Read(IConnection& AConnection, TRequestContent& ARequest) {
    auto rows = TConEmpenhoDAO(AConnection).getEmpenhoDTO(ARequest);
    if (!rows || rows->DataSet().IsEmpty())
        throw std::runtime_error("Execução de empenho não encontrada");
    TClientDataSet& r = rows->DataSet();
    r.First();
    TEsfingeExportRecord record;
    // The keys are the service's member names and the second names are the query's columns, so a
    // column renamed in getEmpenhoDTO must be changed here too. The two contract and agreement
    // "Superior" numbers go through TextOrNull, unlike the other texts.
    record.Body = TJson{{"categoriaEconomica", Integer(r, "DES_C1")},
                        {"codigoAcao", Integer(r, "AC_CODIGO")},
                        {"codigoAcompanhamentoExecucaoOrcamentaria", Integer(r, "DESTREC_CODIGO")},
                        {"codigoCicCredor", Text(r, "CPF_CNPJ")},
                        {"dataEmpenho", Date(r, "EMP_DATA", true)},
                        {"descricaoHistorico", Text(r, "EMP_HISTORICO")},
                        {"detalhamentoElemento", Integer(r, "DES_SUBELEMENTO")},
                        {"elemento", Integer(r, "DES_C4")},
                        {"especificacaoDestinacaoRecurso", Integer(r, "DRESP_CODIGO")},
                        {"grupoDestinacaoRecurso", Integer(r, "DRGRP_CODIGO")},
                        {"grupoNatureza", Integer(r, "DES_C2")},
                        {"indicativoPrestacaoContas", Text(r, "INDICATIVO")},
                        {"modalidadeAplicacao", Integer(r, "DES_C3")},
                        {"nomeCredor", Text(r, "CRE_NOME")},
                        {"numeroContratoOuAditivo", Text(r, "NUMERO_CONTRATO_ADT")},
                        {"numeroContratoSuperior", TextOrNull(r, "NUMERO_CONTRATO_SUP")},
                        {"numeroConvenioOuAditivo", Text(r, "NUMERO_CONVENIO_ADT")},
                        {"numeroConvenioSuperior", TextOrNull(r, "NUMERO_CONVENIO_SUP")},
                        {"numeroEdital", Text(r, "NUMERO_EDITAL")},
                        {"numeroEmpenho", Integer(r, "EMP_N_EMPENHO")},
                        {"tipoEmpenho", Integer(r, "EMP_TIPO_EMPENHO")},
                        {"tipoPessoaCredor", Integer(r, "CRE_PESSOA")},
                        {"unidadeOrcamentaria", Digits(r, "ORGAO_UNIDADE")},
                        {"valorEmpenho", Money(r, "EMP_VALOR")}};
    // Kept beside the body because the body carries neither the row's ID nor EMP_ANO, and Stamp
    // needs both to find the commitment again.
    record.Id = static_cast<int>(r.ValueByName("ID").AsInteger());
    record.EmpAno = static_cast<int>(r.ValueByName("EMP_ANO").AsInteger());
    record.NumeroEmpenho = static_cast<int>(r.ValueByName("EMP_N_EMPENHO").AsInteger());
    return record;
}

// Passes the year of the export and the commitment's own year as separate arguments, since the two
// can differ. The order changes on the way: AEntidade comes before AExercicio here and after it in
// setIdRemessa.
void Stamp(IConnection& AConnection, int ARemessa, const TEsfingeExportRecord& ARecord,
           int AEntidade, int AExercicio) {
    TConEmpenhoDAO(AConnection)
        .setIdRemessa(ARemessa, ARecord.Id, AExercicio, AEntidade, ARecord.EmpAno);
}

}  // namespace EsfingeExecucaoEmpenhoDTOControllerDetail

// Built once, on the first call, and shared by reference afterwards. The values are given by
// position, so they must stay in the order TEsfingeExportShape expects; swapping two of the
// strings would still compile.
const TEsfingeExportShape& TEsfingeExecucaoEmpenhoDTOController::Shape() {
    static const TEsfingeExportShape shape{
        "/execucaoorcamentaria/empenho/:codigoUG",
        "EMP",
        "Não foi possível enviar a execução do empenho",
        "[TEsfingeExecucaoEmpenhoDTOController.doSend]",
        "[TEmpenhoDTOController.Send]",
        "/execucaoorcamentaria/empenho/enviar",
        "EMPENHO",
        [](const std::string& k) {
            // The two message functions get the commitment's key as text and place it in the
            // sentence: "15" gives "Execução do empenho 15 enviada para o e-Sfinge".
            return std::string("Execução do empenho " + k + " enviada para o e-Sfinge");
        },
        [](const std::string& k) {
            return std::string("Não foi possível enviar a execução do empenho " + k +
                               " para o sistema e-Sfinge");
        },
        EsfingeExecucaoEmpenhoDTOControllerDetail::Read,
        EsfingeExecucaoEmpenhoDTOControllerDetail::Stamp};
    return shape;
}

// Adds no steps of its own: ADTO is a pointer and is passed on unchecked, null included, and the
// returned list is the shared export's.
TEsfingeRetornoList TEmpenhoDTOController::Send(TRequestRef ARequest, const TJson* ADTO) {
    return TEsfingeExport::Send(ARequest, ADTO, TEsfingeExecucaoEmpenhoDTOController::Shape());
}
