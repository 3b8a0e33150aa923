/*
 * Answers the HTTP routes of revenue entries: list, detail, save and delete. Check and Write are
 * the core of both saves. Check comes first, since it sets the entity and exercise and reads the
 * item's classification that the rules and the bank-row texts use; Write then stores the entry
 * and, for a new one, its bank rows. The screen's save wraps them in the TDocumentFlow callbacks,
 * which add the hold, the floor set by annulments and the posting in the book queue. doSave runs
 * Check and Write alone on the connection it is given.
 */
#include "domain/revenue/ConLancReceitaController.hpp"

#include <cmath>
#include <functional>
#include <stdexcept>
#include <string>
#include <utility>

#include "domain/accounting/LibValida.hpp"
#include "domain/accounting/TreasuryCalls.hpp"
#include "domain/budget/TboReceitaFonteDAO.hpp"
#include "domain/commitments/ChangeFloor.hpp"
#include "domain/document_flow/DocumentFlow.hpp"
#include "domain/entities/ConEntidadeDAO.hpp"
#include "domain/payments/ValidaContrapartidaDespesaDAO.hpp"
#include "domain/registries/AplicUgDAO.hpp"
#include "domain/registries/OrgaoSicomDAO.hpp"
#include "domain/registries/TiAplicPorTipoRecursoDAO.hpp"
#include "domain/registries/TiAplicTipoEntidadeDAO.hpp"
#include "domain/revenue/ConLancReceitaDAO.hpp"
#include "domain/revenue/ConLancReceitaValidation.hpp"
#include "domain/revenue/ItemLoteReceitaDAO.hpp"
#include "domain/revenue/LiquidationWithholdings.hpp"
#include "domain/revenue/ValidaContrapartidaReceitaDAO.hpp"
#include "framework/BalanceLock.hpp"
#include "framework/Ascii.hpp"
#include "framework/ClientData.hpp"
#include "framework/FirebirdLiterals.hpp"
#include "framework/JsonMarshal.hpp"
#include "framework/Logs.hpp"
#include "framework/PostingMonths.hpp"
#include "framework/ReturnDefault.hpp"
#include "framework/SystemConfig.hpp"
#include "server/core/KvDadosCompetencia.hpp"
#include "server/core/RegisterResource.hpp"
#include "server/core/RequestContent.hpp"
#include "server/core/ResourceHandler.hpp"
#include "server/core/SiaficDateCallback.hpp"
#include "server/http/HorseRequest.hpp"
#include "server/http/HorseResponse.hpp"

namespace ConLancReceitaControllerDetail {

const std::string kPrefix = "api/v1/torvane/contabil/";
const std::string kTag = "TConlancReceitaController";
const std::string kSaveFailure = "Não foi possível salvar a receita";
// The posting code of a revenue entry in the book-generation queue.
constexpr int kTabelaReceita = 8;
// The document kind of the bank rows of revenue.
constexpr int kDocumentoReceita = 3;

using TMode = TConLancReceitaValidation::TMode;

using TRegisterResource::TagOf;

// kPrefix has no leading slash because the resource registration uses it bare; the routes need
// one, so "lancreceita/" becomes "/api/v1/torvane/contabil/lancreceita/".
std::string Path(const std::string& ARoute) {
    return "/" + kPrefix + ARoute;
}

using TDocumentFlow::N;

// The entry's number decides between insert and change: null, 0 or a negative number is an insert,
// 15 is a change of entry 15. The answer flips once a new entry has received its number, so
// callers take it before writing.
TTipoAcaoGravar ActionOf(const TConLancReceita& AEntry) {
    return AEntry.Frec_nlanc == kNullInt || AEntry.Frec_nlanc <= 0 ? TTipoAcaoGravar::tpPost
                                                                   : TTipoAcaoGravar::tpPut;
}

// An integer sent as null is held as kNullInt, so that marker is excluded by name and not left to
// the sign test.
bool Present(int AValue) {
    return AValue != kNullInt && AValue > 0;
}

// What every bank row of an entry takes from it: its ledger links, the operation of its sign,
// a new number, reconciled on the entry's date, document kind 3.
void Tie(TConCcLancamentos& b, const TConLancReceita& e) {
    // Copies the ledger links as they stand on the entry, so it has to run after the entry itself
    // was written.
    b.Flvr_lanc_razao = e.Flvr_razao_financeiro;
    b.Fid_lvrdiario = e.Fid_lvrdiario;
    // The operation carries the sign: -50.00 gives "DB", while 50.00 and zero give "CD". The
    // callers therefore store the amount as an absolute value.
    b.Fccl_operacao = e.Frec_valor < 0 ? "DB" : "CD";
    // Clears any number the client sent, so that the row is stored as a new one.
    b.Fccl_nlanc = kNullInt;
    b.Fexe_ano = e.Fexe_ano;
    b.Fent_codigo = e.Fent_codigo;
    b.Fccl_lanc_manual = 0;
    b.Fccl_cheque_ticado = 1;
    b.Fccl_dia = e.Frec_dia;
    b.Fmes_mes = e.Fmes_mes;
    b.Fccl_data = e.Frec_data;
    b.Fccl_ticagem_data = e.Frec_data;
    b.Fccl_numero_cheque = 0;
    b.Fdoc_codigo = kDocumentoReceita;
    b.Fccl_numero_doc.clear();
}

// The bank rows the client sent with a new entry, on the accounts and sources it chose.
void gerarLancamentosFinanceirosReceita(TConLancReceitasDetalhe& e, TRequestContent& ASnapshot,
                                        IConnection& AConnection) {
    // Unlike the split below, this takes the accounts and amounts from the rows themselves; an
    // entry sent without rows gets none.
    for (const auto& row : e.FreceitaFinanceiro) {
        if (!row)
            continue;
        // A reference to the entry's own row, so what is set here also shows when the entry is
        // marshalled for the answer.
        TConCcLancamentos& b = *row;
        // Must come before the withholding test, which reads the operation set here and not the
        // one the client sent.
        Tie(b, e);
        // A withholding's receipt is the revenue item's money, on its source.
        if (Present(e.Femp_n_empenho) && Present(e.Fliq_numero) && b.Fccl_operacao == "CD")
            TWithholdingRules::ReceiptSource(b, e.Freo_codigo, ASnapshot, AConnection);
        b.Fccl_valor = std::fabs(b.Fccl_valor);
        b.Fccl_historico = "Receb. Receita " + e.Frubrica + " - Lanc. nº " + N(e.Frec_nlanc);
        TTreasuryCalls::GravaLancamento(b, TTipoAcaoGravar::tpPost, ASnapshot, AConnection);
    }
}

// The bank rows of a new entry split over its revenue item's funding sources on the entry's
// account, the last source taking what the cut shares leave; a withholding of a liquidation
// also debits its own source.
void gerarLancamentosRateioReceita(TConLancReceitasDetalhe& e, TRequestContent& ASnapshot,
                                   IConnection& AConnection) {
    // A copy, so that the two lookup keys do not leak into the request that the bank-row saves
    // below receive.
    TRequestContent snapshot = ASnapshot;
    snapshot.params["reocodreduzido"] = N(e.Freo_codigo);
    snapshot.params["coccodigo"] = N(e.Fcoc_codigo);
    const auto shares =
        TTboReceitaFonteDAO(AConnection)
            .getFonteReceitaContaCorrente(e.Freo_codigo, e.Fcoc_codigo, snapshot, {});
    // An entry without a source cannot be split. The exception passes through Write and fails the
    // save after the entry was stored, so it relies on the caller rolling the transaction back.
    if (!shares || shares->Items.empty())
        throw std::runtime_error("Fonte não encontrada");
    const std::string historico =
        "Receita Orçamentária -" + e.Frubrica + " - Lanç. nº " + N(e.Frec_nlanc);
    // Each row starts from a fresh one, so that no funding field of one source carries over to the
    // next.
    const auto base = [&] {
        TConCcLancamentos b;
        Tie(b, e);
        b.Fccl_historico = historico;
        b.Fcoc_codigo = e.Fcoc_codigo;
        return b;
    };
    // Counts down in absolute values. For 100.01 over two sources of 50 percent, the first share
    // is 50.005, cut to 50.00; 50.01 remains, and the last source takes it, so the rows add up to
    // the entry.
    double remaining = std::fabs(e.Frec_valor);
    for (size_t i = 0; i < shares->Items.size(); ++i) {
        const auto& share = shares->Items[i];
        if (!share)
            continue;
        TConCcLancamentos b = base();
        // The last source is chosen by position and its own percentage is not read; a single
        // source therefore takes the whole amount.
        const bool last = i + 1 == shares->Items.size();
        b.Fccl_valor = last ? TLibFunctions::TotalSemArredondar(remaining, 2)
                            : std::fabs(TLibFunctions::TotalSemArredondar(
                                  share->Fperc_fonte * e.Frec_valor / 100, 2));
        b.Ffonte_iduso = share->Ffonte_iduso;
        b.Ffonte_recursos = share->Ffonte_recursos;
        b.Fdesdobramento_fonte = share->Fdesdobramento_fonte;
        b.Fdrgrp_codigo = share->Fdrgrp_codigo;
        b.Fdresp_codigo = share->Fdresp_codigo;
        b.Fdestrec_codigo = share->Fdestrec_codigo;
        TTreasuryCalls::GravaLancamento(b, TTipoAcaoGravar::tpPost, ASnapshot, AConnection);
        // Subtracts the amount as cut, not the exact share, so that the lost fractions reach the
        // last source.
        remaining -= b.Fccl_valor;
    }
    // A commitment or liquidation given as null is none.
    if (Present(e.Femp_n_empenho) && Present(e.Fliq_numero)) {
        // The full amount goes out again on the source the entry carries, after the split brought
        // it in on the item's sources. A withholding of 80.00 thus credits 80.00 and debits 80.00:
        // the account's balance stays the same and the money changes source.
        TConCcLancamentos b = base();
        // Overrides the operation set by Tie, which is "CD" for a positive entry.
        b.Fccl_operacao = "DB";
        b.Fccl_valor = std::fabs(e.Frec_valor);
        b.Ffonte_iduso = e.Fiduso;
        b.Ffonte_recursos = e.Ffonte;
        b.Fdesdobramento_fonte = e.Fdesdobramento;
        b.Fdrgrp_codigo = e.Fdrgrp_codigo;
        b.Fdresp_codigo = e.Fdresp_codigo;
        b.Fdestrec_codigo = e.Fdestrec_codigo;
        TTreasuryCalls::GravaLancamento(b, TTipoAcaoGravar::tpPost, ASnapshot, AConnection);
    }
}

// Files one entry under the request's entity and exercise, reads what the database holds of
// it and checks it by every rule (see the two saves).
TReturnError Check(TConLancReceitasDetalhe& e, TRequestContent& ASnapshot, IConnection& AConnection,
                   TMode AMode) {
    // Changes the entry as well as checking it, so what is written later must be this same object
    // and not a new reading of the body.
    const TKvDadosCompetencia dados = ContextOf(ASnapshot);
    // Filed under the request's entity and exercise, whatever the body says.
    e.Fent_codigo = dados.entidade;
    e.Fexe_ano = dados.exercicio;
    TConLancReceitaDAO dao(AConnection);
    // The revenue item's classification is the database's (an item of another entity or
    // exercise is none), and so are the links of an entry already stored.
    dao.ReadRevenueItem(e);
    // Only a change has stored links to read; a new entry gets its own when it is written.
    if (ActionOf(e) == TTipoAcaoGravar::tpPut)
        dao.ReadStoredLinks(e);
    const std::string abrev = TConEntidadeDAO(AConnection).getEntAbrev(ASnapshot);
    TReturnError result = TConLancReceitaValidation::validaReceita(e, dados, abrev, AMode);
    // Runs whatever validaReceita found, so a closed month is reported together with the broken
    // rules. The key values go in the order number, exercise, entity.
    TDocumentFlow::ClosedMonth(
        AConnection, dados.entidade, e.Frec_data, TPostedDocuments::Revenue,
        {TFieldValue(e.Frec_nlanc), TFieldValue(e.Fexe_ano), TFieldValue(e.Fent_codigo)}, result,
        "recData");
    return result;
}

// Writes one checked entry inside the caller's transaction: a new one with its bank rows.
void Write(TConLancReceitasDetalhe& e, TTipoAcaoGravar action, TRequestContent& ASnapshot,
           IConnection& AConnection) {
    try {
        // First, because the bank rows copy the entry's number and ledger links, which a new entry
        // does not have before this call.
        TConLancReceitaDAO(AConnection).AppendEditRecord(e, action, ASnapshot);
        // A change writes the entry alone; no bank row is created for it here, since a second set
        // would count the money twice.
        if (action == TTipoAcaoGravar::tpPost) {
            if (e.Frateio_fonte == 1)
                gerarLancamentosRateioReceita(e, ASnapshot, AConnection);
            else
                gerarLancamentosFinanceirosReceita(e, ASnapshot, AConnection);
        }
    } catch (const std::exception& ex) {
        // Only the text survives: above this point a database failure is a plain runtime_error,
        // and its kind can no longer be tested.
        throw std::runtime_error(ex.what());
    }
}

// The entry's posting in the month's book-generation queue (code 8) on AConnection, inside the
// save's transaction; the book-generation request.
std::string Enfileira(const TConLancReceitasDetalhe& e, const TKvDadosCompetencia& dados,
                      TRequestContent& ASnapshot, IConnection& AConnection) {
    TLibFunctions::PrintLogs(Tlogs{"[TLibValida.Gerar_livros_balanco]", N(e.Frec_nlanc)},
                             Settings().ShowLogs);
    // Passing the connection is what puts the queue row in the save's transaction. The two entity
    // fields hold the same value here, because the entry was filed under the request's entity. An
    // entry without a book number sends an empty text instead of a zero or the null marker.
    return TLibValida::Gerar_livros_balanco({
        .Data = e.Frec_data,
        .Tabela = kTabelaReceita,
        .Documento = {.Chaves = {{TBookColumn::RecNlanc, e.Frec_nlanc}}},
        .Entidade = e.Fent_codigo,
        .EntidadeRequisicao = dados.entidade,
        .Exercicio = dados.exercicio,
        .Usuario = dados.idusuario,
        .NomeUsuario = dados.user,
        .Livros = Present(e.Fnclvr_lcto) ? N(e.Fnclvr_lcto) : std::string(),
        .Requisicao = ASnapshot,
        .Conexao = &AConnection,
    });
}

template <typename TList>
std::vector<TJson> Rows(const std::shared_ptr<TList>& AList) {
    // A null list gives an empty vector and null rows are left out, so callers need no test of
    // their own.
    std::vector<TJson> rows;
    if (AList)
        for (const auto& row : AList->Items)
            if (row)
                rows.push_back(row->Marshal());
    return rows;
}

// The first row of a lookup, filtered by AKey = AValue only.
template <typename TResult, typename TRead>
auto Lookup(const char* AKey, const std::string& AValue, TRead ARead) {
    // The single key takes the place of the request's query, so the client's own filters cannot
    // hide the row. The result is null when nothing matches, which the callers test before reading
    // a description.
    const TResult list = ARead(TQueryDict{{AKey, AValue}});
    return list && !list->Items.empty() ? list->Items.front() : nullptr;
}

// The descriptions of the origin of the resource (pension fund entities), by the
// installation's state.
void OrigemRecurso(TConLancReceitasDetalhe& d, THorseRequest& Req, IConnection& AConnection) {
    // Without an origin code, none of the descriptions is looked up.
    if (d.Frec_prev_ug.empty())
        return;
    // The same code is looked up in a different table for each state: by "codigo" for MS and by
    // "codigoTce" for MT. In any other state this description stays as it was, while the two
    // lookups after the branch run for all states. A lookup without a match also leaves its field
    // untouched.
    const std::string estado = TLibFunctions::getVersaoEstado();
    if (estado == "MS") {
        if (const auto row = Lookup<TLookupResult<TTiOrgaoSicom>>(
                "codigo", d.Frec_prev_ug, [&](const TQueryDict& AKeys) {
                    return TOrgaoSicomDAO(AConnection).getOrgaoSicom(Req, AKeys);
                }))
            d.FrecPrevDescricao = row->Fdescricao;
    } else if (estado == "MT") {
        if (const auto row = Lookup<TLookupResult<TAplicUg>>(
                "codigoTce", d.Frec_prev_ug, [&](const TQueryDict& AKeys) {
                    return TAplicUgDAO(AConnection).getAplicUg(Req, AKeys);
                }))
            d.FrecPrevDescricao = row->Fentidade;
    }
    if (const auto row = Lookup<TLookupResult<TTiAplicPorTipoRecurso>>(
            "codigo", N(d.Frec_prev_orig_recurso), [&](const TQueryDict& AKeys) {
                return TTiAplicPorTipoRecursoDAO(AConnection).getTiAplicPorTipoRecurso(Req, AKeys);
            }))
        d.FrecPrevOrigemDescricao = row->Fdescricao;
    if (const auto row = Lookup<TLookupResult<TTiAplicTipoEntidade>>(
            "tentCodigo", N(d.Frec_prev_tipo_ug), [&](const TQueryDict& AKeys) {
                return TTiAplicTipoEntidadeDAO(AConnection).getTiAplicTipoEntidade(Req, AKeys);
            }))
        d.FrecPrevTipoDescricao = row->Ftent_descricao;
}

}  // namespace ConLancReceitaControllerDetail

void TConlancReceitaController::doList(THorseRequest& Req, THorseResponse& Res) {
    auto connection = TRegisterResource::RequestConnection(Req);
    const auto list = TConLancReceitaDAO(*connection).getConLancReceita(Req);
    TResourceHandler::AnswerModel(Req, Res, list.get());
}

void TConlancReceitaController::doListDetalhe(THorseRequest& Req, THorseResponse& Res) {
    using namespace ConLancReceitaControllerDetail;
    auto connection = TRegisterResource::RequestConnection(Req);
    IConnection& c = *connection;
    // The detail is the first row of the ordinary list, so the request's query has to single out
    // the entry; with no match the route fails instead of answering empty.
    const auto list = TConLancReceitaDAO(c).getConLancReceita(Req);
    if (!list || list->Items.empty() || !list->Items.front())
        throw std::runtime_error("Lançamento de Receita não localizada");
    // The list's record is turned into the detail type by way of its JSON, so fields pass between
    // the two by their JSON names.
    auto detail = TConLancReceitasDetalhe::FromJson(list->Items.front()->Marshal());
    TConLancReceitasDetalhe& d = *detail;

    // The counterpart reads below receive Req with an empty filter, so the entry's keys are handed
    // over in Req.Params and must be set before them.
    Req.Params["lvrRazaoFinanceiro"] = N(d.Flvr_razao_financeiro);
    Req.Params["exeAno"] = N(d.Fexe_ano);
    Req.Params["entCodigo"] = N(d.Fent_codigo);
    Req.Params["anulacao"] = "N";
    // The entry's own rows, whatever the request's query holds.
    if (d.Frec_valor < 0) {
        // A deduction gives money back: its counterpart is an expense one.
        Req.Params["opNumero"] = N(d.Fop_numero);
        Req.Params["panuNumero"] = "0";
        d.FdadosFinanceiros =
            Rows(TvalidaContrapartidaDespesaDAO(c).getvalidaContrapartidaDespesa(Req, {}));
    } else {
        // Zero and positive entries come this way, and each entry fills just one of the two
        // counterpart lists.
        d.FdadosFinanceirosRec =
            Rows(TvalidaContrapartidaReceitaDAO(c).getvalidaContrapartidaReceita(Req, {}));
    }
    // Only an entry that belongs to a batch has items to list, and its number is added to the
    // parameters for that read alone.
    if (d.Fcdlote > 0) {
        Req.Params["recNlanc"] = N(d.Frec_nlanc);
        d.FitensLote = Rows(TItemLoteReceitaDAO(c).getItemLoteReceita(Req, {}));
    }
    OrigemRecurso(d, Req, c);
    TResourceHandler::AnswerModel(Req, Res, detail.get());
}

TReturnError TConlancReceitaController::doSave(TRequestContent& Req, TJson& AModel,
                                               IConnection& AConnection) {
    using namespace ConLancReceitaControllerDetail;
    auto entry = TConLancReceitasDetalhe::FromJson(AModel);
    if (!entry)
        throw std::invalid_argument("Não foi possível salvar  a receita.");
    // Taken before the write gives a new entry its number; asked afterwards, it would call the
    // insert a change.
    const TTipoAcaoGravar action = ActionOf(*entry);
    // The Retencao mode sets this save apart from the screen's, which passes Tela to the same
    // rules.
    const TReturnError result = Check(*entry, Req, AConnection, TMode::Retencao);
    // A refusal is returned, not thrown, with nothing written and AModel as the caller sent it.
    if (!result.status)
        return result;
    Write(*entry, action, Req, AConnection);
    // Hands the stored entry back through the caller's JSON, so that it can read the number and
    // links the save gave.
    AModel = entry->Marshal();
    return result;
}

// The description is static: built on the first call and shared by later requests. Its callbacks
// therefore capture nothing and take all that belongs to one request from their arguments.
void TConlancReceitaController::doInsertUpdate(THorseRequest& Req, THorseResponse& Res) {
    using namespace ConLancReceitaControllerDetail;
    // A new entry spends no balance; it and its posting in the queue are one transaction, so a
    // queue that fails leaves no entry (a retry would otherwise store it twice).
    static const TDocumentFlow::TSave<TConLancReceitasDetalhe> kSave{
        .Tag = kTag,
        .SaveFailure = "Não foi possível salvar  a receita.",
        .File =
            [](TConLancReceitasDetalhe& e, const TKvDadosCompetencia& dados) {
                // Hold uses these two as part of its key, so they must be the request's values
                // before the entry is held.
                e.Fent_codigo = dados.entidade;
                e.Fexe_ano = dados.exercicio;
            },
        .Action = [](const TConLancReceitasDetalhe& e) { return ActionOf(e); },
        // A change holds the entry, as its annulments hold it.
        .Hold =
            [](const TConLancReceitasDetalhe& e, TDocumentFlow::TRun& run) {
                // A new entry has no stored row to hold yet.
                if (run.Action == TTipoAcaoGravar::tpPut)
                    TBalanceLock::Hold(run.Connection, TBalanceOwners::RevenueEntry,
                                       {TFieldValue(e.Frec_nlanc), TFieldValue(e.Fexe_ano),
                                        TFieldValue(e.Fent_codigo)});
            },
        .Validate =
            [](TConLancReceitasDetalhe& e, TReturnError& errors, TDocumentFlow::TRun& run) {
                // Assigns the whole result, which discards anything already in errors; the floor's
                // refusal must therefore be added after this line.
                errors = Check(e, run.Snapshot, run.Connection, TMode::Tela);
                // A change never below what its annulments took.
                if (run.Action != TTipoAcaoGravar::tpPut)
                    return;
                // The entry's new value is set against what its annulments already took: with
                // 300.00 annulled, a change from 1000.00 to 200.00 is refused. An empty text means
                // the value is accepted.
                const std::string below = TChangeFloor::Refusal(
                    e.Frec_valor, TChangeFloor::OfRevenueEntry(run.Connection, e.Frec_nlanc,
                                                               e.Fexe_ano, e.Fent_codigo));
                if (!below.empty()) {
                    errors.add(&e, "rec_valor", below);
                    // Check may have left the status true, so it is lowered by hand along with the
                    // added entry.
                    errors.status = false;
                }
            },
        .Write =
            [](TConLancReceitasDetalhe& e, TDocumentFlow::TRun& run) {
                Write(e, run.Action, run.Snapshot, run.Connection);
            },
        .Post =
            [](TConLancReceitasDetalhe& e, TDocumentFlow::TRun& run) {
                // Uses the run's connection, the one the entry was written on, so the entry and
                // its posting stand or fall together.
                const std::string request = Enfileira(e, run.Dados, run.Snapshot, run.Connection);
                TLibFunctions::PrintLogs(Tlogs{"[TLibValida.Gerar_livros_Tela]", request},
                                         Settings().ShowLogs);
                return request;
            },
    };
    TDocumentFlow::Save(kSave, Req, Res);
}

void TConlancReceitaController::doDeleteRecord(THorseRequest& Req, THorseResponse& Res) {
    // Static and without captures, like the description of the save. Both callbacks build their
    // DAO on the connection they are handed, so the checks and the delete work inside whatever
    // transaction runs there.
    static const TDocumentFlow::TDelete kDelete{
        .IdName = "receita",
        .NotFound = "Lançamento de Receita  não encontrado.",
        .Deleted = "Lançamento de Receita excluído.",
        .Check = [](THorseRequest& R, IConnection& c,
                    int id) { return TConLancReceitaDAO(c).ValidaExclusao(R, id); },
        // Held as its annulments hold it: one saved meanwhile is seen by the checks.
        .Owner = &TBalanceOwners::RevenueEntry,
        .Rows = [](THorseRequest& R, IConnection& c,
                   int id) { return TConLancReceitaDAO(c).DeleteRecordById(R, id); },
    };
    TDocumentFlow::Delete(kDelete, Req, Res);
}

void TConlancReceitaController::Registry() {
    using namespace ConLancReceitaControllerDetail;
    using TRegisterResource::GuardedRoute;
    using C = TConlancReceitaController;
    // Wraps a route with SiaficDateCallback. Only the three routes that write are wrapped; the two
    // reads are registered without it.
    const auto Dated = [](TRegisterRoute ARoute) {
        return TRegisterResource::WithCallback(std::move(ARoute), SiaficDateCallback);
    };
    // Post and Put lead to the same handler, and the number in the body, not the verb, decides
    // between insert and change: a Put without a number inserts.
    TRegisterResource::Register(TRegisterSpec<TConLancReceita, TConLancReceitaDAO>{
        .Prefix = kPrefix + "lancreceita",
        .Tag = kTag,
        .Routes = {
            GuardedRoute(TRouteMethod::Get, Path("lancreceita/"), TagOf(kTag, "doList"),
                         "Falha ao requisitar o lançamento da receita", &C::doList),
            GuardedRoute(TRouteMethod::Get, Path("lancreceita/detalhe/"), TagOf(kTag, "doListDetalhe"),
                         "Falha ao requisitar a receita detalhada", &C::doListDetalhe),
            Dated(GuardedRoute(TRouteMethod::Post, Path("lancreceita/"), TagOf(kTag, "doInsertUpdate"),
                               kSaveFailure, &C::doInsertUpdate)),
            Dated(GuardedRoute(TRouteMethod::Put, Path("lancreceita/"), TagOf(kTag, "doInsertUpdate"),
                               kSaveFailure, &C::doInsertUpdate)),
            Dated(GuardedRoute(TRouteMethod::Delete, Path("lancreceita/:id"),
                               TagOf(kTag, "doDeleteRecord"), "Falha ao excluir a receita.",
                               &C::doDeleteRecord))}});
}
