#include "domain/lots/IpcLoteImport.hpp"

#include <exception>
#include <memory>
#include <stdexcept>
#include <string>

#include "domain/accounting/BookQueueDAO.hpp"
#include "domain/accounting/LibValida.hpp"
#include "domain/budget/ConExercicioDAO.hpp"
#include "domain/lots/IpcItemDAO.hpp"
#include "domain/lots/IpcLoteDAO.hpp"
#include "domain/lots/IpcLoteFolha.hpp"
#include "domain/lots/IpcLoteReceitas.hpp"
#include "domain/lots/IpcitemPcaspCodigoDAO.hpp"
#include "framework/Ascii.hpp"
#include "framework/DataSet.hpp"
#include "framework/Logs.hpp"
#include "framework/Numbering.hpp"
#include "framework/SystemConfig.hpp"
#include "server/core/KvDadosCompetencia.hpp"
#include "server/core/ProtocolRequest.hpp"
#include "server/core/RequestContent.hpp"

namespace IpcLoteImportDetail {

const char* const kTag = "[TIpcLoteController.ipclotes]";
constexpr int kSistemaFolha = 3;
constexpr int kSistemaTributos = 4;
constexpr int kLoteBaixa = 3;

std::string N(int AValue) {
    return std::to_string(AValue);
}

void Log(const std::string& AMessage) {
    TLibFunctions::PrintLogs(Tlogs{kTag, AMessage}, Settings().ShowLogs);
}

// The lots of the body, in order, without the missing entries.
std::vector<TIpcLoteDetalhe*> LotsOf(TIpcLoteDetalheClass& AModel) {
    std::vector<TIpcLoteDetalhe*> lots;
    for (const auto& lot : AModel.FipcLoteDetalheArray)
        if (lot)
            lots.push_back(lot.get());
    return lots;
}

// IPC_11 of the request's exercise, 0 without a row or a value: whether the extra-budget
// receipts of payroll deductions take the appropriation's funding source.
int Ipc11(TRequestContent& Req, int AExercicio, IConnection& AConnection) {
    Req.query["exeAno"] = N(AExercicio);
    const auto years = TConExercicioDAO(AConnection).getConExercicioRequest(Req);
    if (!years || years->Items.empty() || !years->Items.front() ||
        years->Items.front()->Fipc_11 == kNullInt)
        return 0;
    return years->Items.front()->Fipc_11;
}

std::string TipoTexto(const std::string& ATipoLote) {
    if (ATipoLote == "B")
        return " Baixa ";
    if (ATipoLote == "C")
        return " Cancelamento";
    if (ATipoLote == "L")
        return " Lançamento";
    return "";
}

// Whether the documents a first import of the lot generated are still stored: a payroll lot's
// commitments that were not annulled, a tax receipt lot's revenue entries. Posting the lot
// again would post its money twice.
bool AlreadyImported(const TIpcLoteDetalhe& ALot, int AExercicio, int AEntidade,
                     IConnection& AConnection) {
    std::shared_ptr<IDataSet> rows;
    if (ALot.Fidsistema == kSistemaFolha) {
        rows = AConnection.GetDataSet(
            "SELECT FIRST 1 E.ID FROM CON_EMPENHO E JOIN IPC_LOTE L ON L.ID = E.ID_LOTE"
            " WHERE L.CDLOTE = :CDLOTE AND L.IDSISTEMA = 3 AND L.ANO = :ANO"
            " AND L.TPLOTE = :TPLOTE AND L.ENT_CODIGO = :ENT AND E.ENT_CODIGO = :ENT"
            " AND NOT EXISTS (SELECT 1 FROM CON_EMPENHO_ANULACAO A WHERE A.ID_EMPENHO = E.ID)",
            false);
        rows->addParameter("TPLOTE", ALot.Ftplote);
    } else if (ALot.Fidsistema == kSistemaTributos && ALot.Ftplote == kLoteBaixa &&
               ALot.Fcontabilizado == "N") {
        rows = AConnection.GetDataSet(
            "SELECT FIRST 1 R.REC_NLANC FROM CON_LANC_RECEITA R WHERE R.CDLOTE = :CDLOTE"
            " AND R.EXE_ANO = :ANO AND R.ENT_CODIGO = :ENT",
            false);
    } else {
        return false;
    }
    rows->addParameter("CDLOTE", ALot.Fcdlote)
        .addParameter("ANO", AExercicio)
        .addParameter("ENT", AEntidade)
        .open();
    return !rows->DataSet().IsEmpty();
}

// The checks of one lot before anything of it is written; fills ACheck.
void CheckLot(TIpcLoteDetalhe& ALot, TIpcTributosDados& ATributos, TReturnError& ACheck,
              TRequestContent& Req, const TKvDadosCompetencia& ADados,
              IConnection& AConnection) {
    TIpcLoteReceitas::validaLoteReceita(ALot, ATributos.Itens, ACheck, Req, AConnection);
    TClientDataSet& competencias = ATributos.Competencias;
    for (competencias.First(); !competencias.Eof(); competencias.Next()) {
        if (competencias.ValueByName("CDLOTE").AsInteger() != ALot.Fcdlote ||
            competencias.ValueByName("COMPETENCIA").AsInteger() <= 1)
            continue;
        ACheck.add(nullptr, "erro",
                   "O Lote " + competencias.ValueByName("CDLOTE").AsString() +
                       " possui lançamentos com data de crédito em mais de uma competência "
                       "gerada no sistema do Tributos.");
        ACheck.status = false;
    }
    if (AlreadyImported(ALot, ADados.exercicio, ADados.entidade, AConnection)) {
        ACheck.add(nullptr, "erro",
                   "O Lote " + N(ALot.Fcdlote) +
                       " já foi importado. Estorne o lote antes de importá-lo novamente.");
        ACheck.status = false;
    }
}

// A lot that failed its checks: its entries and one "erro" entry with all of them as text
// join what earlier failed lots left in the result.
void KeepFailure(const TReturnError& ACheck, TReturnError& AResult) {
    for (const auto& entry : ACheck.Ferror) AResult.Ferror.push_back(entry);
    AResult.status = false;
    const std::string text = ACheck.error();
    Log(text);
    AResult.add(nullptr, "erro", text);
}

void Progress(TTblProtocoloRequisicoes* AProtocol, const TIpcLoteDetalhe& ALot,
              const TRequestContent& Req) {
    if (!AProtocol)
        return;
    AProtocol->Fresponse_content =
        "Importanto o lote " + N(ALot.Fcdlote) + " -" + TipoTexto(ALot.Ftipolote);
    TProtocolRequestController::UpdateProtocol(Req, *AProtocol, nullptr, TtypeProcesso::tpInfo,
                                               TtypeMessage::tmGroup, false);
}

// Lots of systems 7 and 8: their account-code items replace the stored ones.
void gravarPcaspCodigosLote(TIpcLoteDetalhe& ALot, IConnection& AConnection,
                            TRequestContent& Req) {
    if (ALot.FipcItemPcaspCodigoArray.empty())
        return;
    TIpcitemPcaspCodigoDAO dao(AConnection);
    dao.DeleteRecordByIdMaster(ALot.Fid);
    for (const auto& item : ALot.FipcItemPcaspCodigoArray) {
        if (!item)
            continue;
        item->Fid_lote = ALot.Fid;
        item->Fcdlote = ALot.Fcdlote;
        item->Fano = ALot.Fano;
        item->Fent_codigo = ALot.Fent_codigo;
        item->Fidsistema = ALot.Fidsistema;
        dao.AppendEditRecord(
            *item, item->Fid == kNullInt || item->Fid <= 0 ? TTipoAcaoGravar::tpPost
                                                           : TTipoAcaoGravar::tpPut,
            Req);
    }
}

// The revenue entries of a tax receipt lot name it, so that the checks before its removal
// find them.
void LinkRevenueEntries(const TIpcLoteDetalhe& ALot, IConnection& AConnection) {
    AConnection.ExecuteSql(
        "UPDATE CON_LANC_RECEITA SET ID_LOTE = ? WHERE CDLOTE = ? AND EXE_ANO = ?"
        " AND ENT_CODIGO = ? AND ID_LOTE IS NULL",
        {ALot.Fid, ALot.Fcdlote, ALot.Fano, ALot.Fent_codigo});
}

// Stores one lot that passed its checks and posts it, in the transaction the caller opened.
void WriteLot(TIpcLoteDetalhe& ALot, TIpcLoteDetalheClass& AModel, TIpcTributosDados& ATributos,
              int Aipc11, TConNclistaGeracaoDAO& AQueue, TRequestContent& Req,
              IConnection& AConnection) {
    Log("Inserindo os lotes");
    // The stored lot of the same key keeps its ID: its children are replaced by that ID.
    TIpcLoteDAO(AConnection).AppendEditRecord(
        ALot, ALot.Fid == kNullInt || ALot.Fid <= 0 ? TTipoAcaoGravar::tpPost
                                                    : TTipoAcaoGravar::tpPut,
        Req);
    const int coc = AModel.FcocCodigoPadrao == kNullInt ? 0 : AModel.FcocCodigoPadrao;
    if (ALot.Fidsistema == kSistemaFolha) {
        TIpcLoteFolha::gerarEmpenhosFolha(ALot, AConnection, Req, AModel.FempDataPadrao, AQueue);
        TIpcLoteFolha::gravarDotacoesLote(ALot, AConnection, coc);
        TIpcLoteFolha::gerarPagamentosRetencoes(ALot, AConnection, Aipc11, AQueue,
                                                AModel.FempDataPadrao, coc, Req);
    } else if (ALot.Fidsistema == kSistemaTributos) {
        try {
            Log("Inserindo os itens");
            TIpcLoteReceitas::gravarItensTributos(ALot, ATributos, AConnection, Req);
            if (ALot.Ftplote == kLoteBaixa && ALot.Fcontabilizado == "N") {
                Log("Inserindo as receitas");
                TIpcLoteReceitas::gerarReceitasTributos(ALot, AConnection, Req);
                LinkRevenueEntries(ALot, AConnection);
            }
        } catch (const std::exception& e) {
            Log(e.what());
            throw;
        }
    } else if (ALot.Fidsistema == 7 || ALot.Fidsistema == 8) {
        gravarPcaspCodigosLote(ALot, AConnection, Req);
    }
}

void Rollback(IConnection& AConnection) {
    try {
        if (AConnection.InTransaction())
            AConnection.RollBackTransaction();
    } catch (const std::exception&) {
        // The failure that brought us here is the one reported.
    }
}

}  // namespace IpcLoteImportDetail

TReturnError TIpcLoteImport::doSaveIpcLote(TIpcLoteDetalheClass& AModel,
                                           IConnection& objConnection,
                                           const TRequestContent& AReq,
                                           const std::string& AidProtocol) {
    using namespace IpcLoteImportDetail;
    TRequestContent Req = AReq;  // the steps set query values of their own
    TKvDadosCompetencia dados = ContextOf(Req);
    TReturnError result;
    try {
        auto protocol = TProtocolRequestController::GetProtocol(AidProtocol, nullptr);
        if (protocol)
            protocol->Fstatus = 1;
        const int ipc11 = Ipc11(Req, dados.exercicio, objConnection);
        const auto lots = LotsOf(AModel);
        if (lots.empty())
            throw std::runtime_error("Não foi enviado os itens para a importação do lote.");

        std::string semicolonList, commaList = "0";
        for (const TIpcLoteDetalhe* lot : lots) {
            semicolonList += N(lot->Fcdlote) + ";";
            commaList += "," + N(lot->Fcdlote);
        }
        TIpcTributosDados tributos;
        if (lots.front()->Fidsistema == kSistemaTributos)
            TIpcLoteReceitas::buscarDadosTributos(semicolonList, commaList, objConnection, Req,
                                                  tributos);

        TConNclistaGeracaoDAO queue(&objConnection);
        for (TIpcLoteDetalhe* lot : lots) {
            TReturnError check;
            CheckLot(*lot, tributos, check, Req, dados, objConnection);
            if (!check.status) {
                KeepFailure(check, result);
                continue;
            }
            Progress(protocol.get(), *lot, Req);
            if (!objConnection.Starttransaction())
                throw std::runtime_error("Falha ao iniciar a gravação.");
            // A payroll lot spends its appropriations as a commitment does: held, and their free
            // amount checked again, in the lot's transaction.
            if (lot->Fidsistema == kSistemaFolha) {
                TIpcLoteFolha::reservarDotacoes(*lot, objConnection, check);
                if (!check.status) {
                    Rollback(objConnection);
                    KeepFailure(check, result);
                    continue;
                }
                TIpcLoteFolha::reservarContas(
                    *lot, objConnection,
                    AModel.FcocCodigoPadrao == kNullInt ? 0 : AModel.FcocCodigoPadrao);
                // It numbers the liquidations and payments of many commitments, before anything
                // else it numbers.
                TNumbering::HoldEverySeries(objConnection, "CON_LIQUIDACAO");
                TNumbering::HoldEverySeries(objConnection, "CON_PAGAMENTO");
            }
            WriteLot(*lot, AModel, tributos, ipc11, queue, Req, objConnection);
            if (!objConnection.CommitTransaction())
                throw std::runtime_error("Falha ao confirmar a gravação.");
        }

        std::string months = TIpcItemDAO(objConnection)
                                 .getIpcItemCompetencia(Req, commaList, lots.front()->Fidsistema);
        if (TAscii::Trim(months).empty())
            months = N(dados.competencia);
        result.messageSucesso = TLibValida::Gerar_RegistroContabilizacaoNaConexao(
            objConnection, Req, dados.exercicio, dados.idusuario, dados.user, months,
            dados.entidade, "31/12/" + N(dados.exercicio), false);
    } catch (const std::exception& e) {
        Rollback(objConnection);
        result.status = false;
        result.add(nullptr, "erro", e.what());
    }
    return result;
}
