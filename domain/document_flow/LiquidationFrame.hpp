#pragma once

#include <memory>
#include <stdexcept>
#include <string>
#include <vector>

#include "domain/accounting/BookQueueDAO.hpp"
#include "domain/document_flow/DocumentFlow.hpp"
#include "domain/document_flow/Reads.hpp"

// The parts of a liquidation as its save writes them and its detail reads them, the same for a
// liquidation of the current year and one of restos: each declares its own child tables (their
// data access and the members that hold them) and calls these in its own order.
namespace TLiquidationFrame {

template <typename TList>
auto ItemsOf(const std::shared_ptr<TList>& AList) -> decltype(AList->Items) {
    return AList ? AList->Items : decltype(AList->Items){};
}

// A row as the detail type (its own child arrays empty).
template <typename TDetail, typename TRow>
std::shared_ptr<TDetail> DetailOf(const TRow& ARow) {
    auto detail = std::make_shared<TDetail>();
    static_cast<TRow&>(*detail) = ARow;
    return detail;
}

// The rows of a list as the detail's element type.
template <typename TDetail, typename TList>
std::vector<std::shared_ptr<TDetail>> AsDetail(const std::shared_ptr<TList>& AList) {
    std::vector<std::shared_ptr<TDetail>> items;
    for (const auto& item : ItemsOf(AList))
        if (item)
            items.push_back(DetailOf<TDetail>(*item));
    return items;
}

// A document is filed under the request's entity and exercise.
template <typename TModel>
void FileUnderRequest(TModel& AModel, const TKvDadosCompetencia& ADados) {
    AModel.Fent_codigo = ADados.entidade;
    AModel.Fexe_ano = ADados.exercicio;
}

// A liquidation without a number (below 1) is a new one.
template <typename TModel>
TTipoAcaoGravar ActionByNumber(const TModel& AModel) {
    return AModel.Fliq_numero < 1 ? TTipoAcaoGravar::tpPost : TTipoAcaoGravar::tpPut;
}

// The liquidation's first funding source (AMissing raised when there is none), whose use and
// number the liquidation stores.
template <typename TModel, typename TSource>
const TSource& FirstSource(TModel& AModel, const std::vector<std::shared_ptr<TSource>>& ASources,
                           const char* AMissing) {
    if (ASources.empty() || !ASources.front())
        throw std::runtime_error(AMissing);
    const TSource& source = *ASources.front();
    AModel.Ffonte_iduso = source.Fiduso;
    AModel.Ffonte_recursos =
        source.Ffonte == kNullInt ? std::string() : TDocumentFlow::N(source.Ffonte);
    return source;
}

// The first row of AList as the detail type (its children empty); ANone raised when the list
// has none, AEmptyRow when that row is empty.
template <typename TDetail, typename TList>
std::shared_ptr<TDetail> FirstAsDetail(const std::shared_ptr<TList>& AList, const char* ANone,
                                       const char* AEmptyRow) {
    if (!AList || AList->Items.empty())
        throw std::runtime_error(ANone);
    if (!AList->Items.front())
        throw std::runtime_error(AEmptyRow);
    return DetailOf<TDetail>(*AList->Items.front());
}

// The action of a part: a new row when its own id is below 1.
template <typename T>
TTipoAcaoGravar ActionOf(const T& AItem) {
    return TResourceHandler::ActionFor(AItem.Fid);
}

// The owner's keys into a part, as far as both keep them; a part that names its liquidation
// by id takes the owner's id.
template <typename T, typename TOwner>
void CopyKeys(T& AItem, const TOwner& AOwner) {
    if constexpr (requires { AItem.Fid_liquidacao; })
        AItem.Fid_liquidacao = AOwner.Fid;
    if constexpr (requires { AItem.Fliq_numero; })
        AItem.Fliq_numero = AOwner.Fliq_numero;
    if constexpr (requires { AItem.Femp_n_empenho; })
        AItem.Femp_n_empenho = AOwner.Femp_n_empenho;
    if constexpr (requires { AItem.Femp_ano = AOwner.Femp_ano; })
        AItem.Femp_ano = AOwner.Femp_ano;
    if constexpr (requires { AItem.Fexe_ano; })
        AItem.Fexe_ano = AOwner.Fexe_ano;
    if constexpr (requires { AItem.Fent_codigo; })
        AItem.Fent_codigo = AOwner.Fent_codigo;
}

// Every element of AItems (empty ones skipped) with the liquidation's keys, written by ASave
// with its own action.
template <typename T, typename TMaster, typename TSave>
void SaveEach(std::vector<std::shared_ptr<T>>& AItems, const TMaster& AMaster, TSave ASave) {
    for (const auto& item : AItems) {
        if (!item)
            continue;
        CopyKeys(*item, AMaster);
        ASave(*item, ActionOf(*item));
    }
}

// Every element of AItems with the liquidation's keys, written by the part's data access TDao
// (AppendEditRecord(part, action, AArgs...)).
template <typename TDao, typename T, typename TMaster, typename... TArgs>
void SaveParts(std::vector<std::shared_ptr<T>>& AItems, const TMaster& AMaster,
               IConnection& AConnection, TArgs&... AArgs) {
    TDao dao(AConnection);
    SaveEach(AItems, AMaster, [&](T& AItem, TTipoAcaoGravar AAction) {
        dao.AppendEditRecord(AItem, AAction, AArgs...);
    });
}

// The bills of the body in place of the stored ones, stamped with the liquidation's user and
// date of change.
template <typename TDao, typename TMaster, typename TBill>
void SaveBills(std::vector<std::shared_ptr<TBill>>& ABills, const TMaster& AMaster,
               IConnection& AConnection) {
    TDao dao(AConnection);
    dao.DeleteRecordByIdMaster(AMaster.Fid);
    SaveEach(ABills, AMaster, [&](TBill& AItem, TTipoAcaoGravar AAction) {
        AItem.Fusuario = AMaster.Fusuario;
        AItem.Fdatamod = AMaster.Fdatamod;
        dao.AppendEditRecord(AItem, AAction);
    });
}

// The requisitions of a new liquidation with their items (the member AItems of each), in place
// of the stored ones.
template <typename TReqDao, typename TItemDao, typename TMaster, typename TReq, typename TItems>
void SaveRequisitions(std::vector<std::shared_ptr<TReq>>& ARequisitions, TItems TReq::*AItems,
                      const TMaster& AMaster, IConnection& AConnection) {
    TReqDao requisicoes(AConnection);
    TItemDao itens(AConnection);
    requisicoes.DeleteRecordByIdMaster(AMaster.Fid);
    SaveEach(ARequisitions, AMaster, [&](TReq& ARequisition, TTipoAcaoGravar AAction) {
        requisicoes.AppendEditRecord(ARequisition, AAction);
        for (const auto& item : ARequisition.*AItems) {
            if (!item)
                continue;
            item->Fid_requisicao = ARequisition.Fid;
            itens.AppendEditRecord(*item, ActionOf(*item));
        }
    });
}

// The service rows of a saved invoice with its keys, each written by ASave and followed by its
// two kinds of process rows (APrincipal, AAdditional), each linked to the row saved before it.
template <typename TInvoice, typename TSave, typename TPrincipal, typename TAdditional>
void SaveServices(TInvoice& AInvoice, TSave ASave, TPrincipal APrincipal, TAdditional AAdditional) {
    for (const auto& service : AInvoice.FNotaServico) {
        if (!service)
            continue;
        service->Fid_notafiscal = AInvoice.Fid;
        CopyKeys(*service, AInvoice);
        ASave(*service);
        for (const auto& process : service->FdadosSevicosPr) {
            if (!process)
                continue;
            process->Fid_servico_nf = service->Fid;
            APrincipal(*process, ActionOf(*process));
        }
        for (const auto& process : service->FdadosSevicosAd) {
            if (!process)
                continue;
            process->Fid_servico_nf = service->Fid;
            AAdditional(*process, ActionOf(*process));
        }
    }
}

// The rows the data access TDao lists for the keys AFilter, under the request's context.
template <typename TDao>
auto Rows(IConnection& AConnection, THorseRequest& Req, const TQueryDict& AFilter) {
    return ItemsOf(TDao(AConnection).List(Req, AFilter));
}

// The invoices TInvoiceDao lists for AFilter as detail rows; those with an INSS withholding
// reported to EFD-Reinf with their service rows (TServiceDao), each with its two kinds of process
// rows (TPrincipalDao, TAdditionalDao).
template <typename TInvoice, typename TInvoiceDao, typename TServiceDao, typename TPrincipalDao,
          typename TAdditionalDao>
std::vector<std::shared_ptr<TInvoice>> ReadInvoices(IConnection& AConnection, THorseRequest& Req,
                                                    const TQueryDict& AFilter) {
    using TServiceDetail = typename decltype(TInvoice::FNotaServico)::value_type::element_type;
    auto invoices = AsDetail<TInvoice>(TInvoiceDao(AConnection).List(Req, AFilter));
    for (const auto& invoice : invoices) {
        if (invoice->Fretencao_inss_reinf != 1)
            continue;
        invoice->FNotaServico = AsDetail<TServiceDetail>(
            TServiceDao(AConnection).List(Req, {{"idNotafiscal", TDocumentFlow::N(invoice->Fid)}}));
        for (const auto& service : invoice->FNotaServico) {
            const TQueryDict keys{{"idServicoNf", TDocumentFlow::N(service->Fid)}};
            service->FdadosSevicosPr = Rows<TPrincipalDao>(AConnection, Req, keys);
            service->FdadosSevicosAd = Rows<TAdditionalDao>(AConnection, Req, keys);
        }
    }
    return invoices;
}

// The requisitions TReqDao lists for AFilter as detail rows, each with the items (its member
// AItems) that TItemDao lists for it.
template <typename TReqDao, typename TItemDao, typename TReq, typename TItems>
std::vector<std::shared_ptr<TReq>> ReadRequisitions(TItems TReq::*AItems, IConnection& AConnection,
                                                    THorseRequest& Req, const TQueryDict& AFilter) {
    auto requisitions = AsDetail<TReq>(TReqDao(AConnection).List(Req, AFilter));
    for (const auto& requisition : requisitions)
        (*requisition).*AItems = Rows<TItemDao>(
            AConnection, Req, {{"idRequisicao", TDocumentFlow::N(requisition->Fid)}});
    return requisitions;
}

// The month's queue rows of the documents a liquidation's save touched, then the posting of
// the liquidation itself.
class TBookQueue {
public:
    TBookQueue(IConnection& AConnection, TRequestContent& ASnapshot,
               const TKvDadosCompetencia& ADados)
        : FConnection(AConnection), FSnapshot(ASnapshot), FDados(ADados), FQueue(&AConnection) {}

    // One queue row: the document ADocumento of table ATabela, of AEntidade.
    void Add(int AMes, const std::string& AData, int ATabela, const TBookDocument& ADocumento,
             int AEntidade) {
        FQueue.getInserir_livros_tela(FDados.exercicio, FDados.entidade, FDados.idusuario,
                                      FDados.user, FSnapshot, AMes, AData, ATabela, ADocumento,
                                      AEntidade, "");
    }
    // The queue row of a withholding kept as a revenue entry (table 8) or as an extra-budget
    // receipt (table 22), by its number.
    void AddRevenue(int AMes, const std::string& AData, int ANlanc, int AEntidade) {
        Add(AMes, AData, 8, {.Chaves = {{TBookColumn::RecNlanc, ANlanc}}}, AEntidade);
    }
    void AddReceipt(int AMes, const std::string& AData, int ANlanc, int AEntidade) {
        Add(AMes, AData, 22, {.Chaves = {{TBookColumn::MovNlanc, ANlanc}}}, AEntidade);
    }

    // The posting of the liquidation (table ATabela, its rows by ADocumento; ALancamento the
    // stored book number): the book-generation request, empty for exercises without books.
    std::string Post(const std::string& AData, int ATabela, TBookDocument ADocumento, double AValor,
                     int ALancamento) {
        return TDocumentFlow::PostBook(ATabela,
                                       {.Data = AData,
                                        .Documento = std::move(ADocumento),
                                        .Valor = AValor,
                                        .Entidade = -1,
                                        .Lancamento = ALancamento},
                                       FSnapshot, FConnection, FDados);
    }

private:
    IConnection& FConnection;
    TRequestContent& FSnapshot;
    const TKvDadosCompetencia& FDados;
    TConNclistaGeracaoDAO FQueue;
};

}  // namespace TLiquidationFrame
