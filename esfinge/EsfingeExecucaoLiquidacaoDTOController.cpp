/*
 * Exports a liquidation and its supporting documents to e-Sfinge under the type code LIQ. Read
 * runs two queries with one DAO, the first for the liquidation itself and the second for its
 * documents, and merges them into one JSON body. TEsfingeExport::Job posts the body and then has
 * Stamp mark the liquidation with the remittance received. Send posts a ready body through the
 * same shape without touching the database rows.
 */
#include "esfinge/EsfingeExecucaoLiquidacaoDTOController.hpp"

#include <stdexcept>

#include "domain/liquidation/ConLiquidacaoDAO.hpp"
#include "framework/Logs.hpp"
#include "framework/ReturnDefault.hpp"
#include "framework/SystemConfig.hpp"
#include "server/core/RequestContent.hpp"
#include "server/core/StatusProtocol.hpp"
#include "server/http/Horse.hpp"
#include "server/http/HorseRequest.hpp"
#include "server/http/HorseResponse.hpp"

namespace EsfingeExecucaoLiquidacaoDTOControllerDetail {

using namespace EsfingeExportValues;

TEsfingeExportRecord Read(IConnection& AConnection, TRequestContent& ARequest) {
    TConLiquidacaoDAO dao(AConnection);
    auto rows = dao.getLiquidacaoDTO(ARequest);
    // The main row is checked before the documents are queried, because without a liquidation
    // there is nothing to attach them to.
    if (!rows || rows->DataSet().IsEmpty())
        throw std::runtime_error("Liquidação de empenho não encontrada");
    TClientDataSet& r = rows->DataSet();
    r.First();
    // Starting from an explicit array keeps the field a list in the JSON: with no documents the
    // body carries [] and not null.
    TJson items = TJson::array();
    if (auto documents = dao.getDocumentosComprobatoriosDTO(ARequest)) {
        TClientDataSet& d = documents->DataSet();
        for (d.First(); !d.Eof(); d.Next())
            items.push_back({{"chaveAcesso", Text(d, "NF_E")},
                             {"codigoTipoDocumento", Integer(d, "TIPO_DOCUMENTO")},
                             {"dataDocumento", Date(d, "DTDOCFISCAL", false)},
                             {"numeroDocumento", Text(d, "NUMERO_DOCUMENTO")},
                             {"valorDocumento", Money(d, "VALOR_DOCUMENTO")}});
    }
    TEsfingeExportRecord record;
    // The body is put together after the loop because the count is taken from the finished array.
    // Two documents give two objects and a count of 2, and no documents give [] and 0, so list and
    // count agree.
    record.Body = TJson{{"dataLiquidacao", Date(r, "LIQ_DATA", false)},
                        {"documentosComprobatorios", items},
                        {"numeroEmpenho", Integer(r, "EMP_N_EMPENHO")},
                        {"numeroSubempenho", 0},
                        {"quantidadeRegistrosDocumentosComprobatoriosLiquidacao", items.size()},
                        {"sequencialLiquidacao", Integer(r, "LIQ_NUMERO")},
                        {"unidadeOrcamentaria", Text(r, "ORGAO_UNIDADE")},
                        {"valorLiquidacao", Money(r, "LIQ_VALOR")}};
    // The record's number and year are read as plain integers for the key, apart from the body's
    // numeroEmpenho, which Integer can turn into null.
    record.Id = static_cast<int>(r.ValueByName("ID").AsInteger());
    record.EmpAno = static_cast<int>(r.ValueByName("EMP_ANO").AsInteger());
    record.NumeroEmpenho = static_cast<int>(r.ValueByName("EMP_N_EMPENHO").AsInteger());
    return record;
}

void Stamp(IConnection& AConnection, int ARemessa, const TEsfingeExportRecord& ARecord,
           int AEntidade, int AExercicio) {
    TConLiquidacaoDAO(AConnection)
        .setIdRemessa(ARemessa, ARecord.Id, AExercicio, AEntidade, ARecord.EmpAno);
}

}  // namespace EsfingeExecucaoLiquidacaoDTOControllerDetail

// The seven leading strings are matched by position alone. Swapping the two bracketed log tags, or
// the route and the endpoint, would compile and only show at run time.
const TEsfingeExportShape& TEsfingeExecucaoLiquidacaoDTOController::Shape() {
    static const TEsfingeExportShape shape{
        "/execucaoorcamentaria/liquidacao/:codigoUG",
        "LIQ",
        "Não foi possível enviar a liquidação do empenho",
        "[TEsfingeExecucaoLiquidacaoDTOController.doSend]",
        "[TLiquidacaoDTOController.Send]",
        "/execucaoorcamentaria/liquidacao/enviar",
        "LIQUIDACAO",
        [](const std::string& k) {
            return std::string("Liquidação do empenho " + k + " enviada para o e-Sfinge");
        },
        [](const std::string& k) {
            return std::string("Não foi possível enviar a liquidação do empenho " + k +
                               " para o sistema e-Sfinge");
        },
        EsfingeExecucaoLiquidacaoDTOControllerDetail::Read,
        EsfingeExecucaoLiquidacaoDTOControllerDetail::Stamp};
    return shape;
}

TEsfingeRetornoList TLiquidacaoDTOController::Send(TRequestRef ARequest, const TJson* ADTO) {
    return TEsfingeExport::Send(ARequest, ADTO, TEsfingeExecucaoLiquidacaoDTOController::Shape());
}
