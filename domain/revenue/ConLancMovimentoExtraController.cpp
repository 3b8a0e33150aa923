#include "domain/revenue/ConLancMovimentoExtraController.hpp"
#include "domain/document_flow/Reads.hpp"

#include <algorithm>
#include <stdexcept>
#include <string>
#include <utility>
#include <vector>

#include "domain/accounting/LibValida.hpp"
#include "domain/accounting/TreasuryCalls.hpp"
#include "domain/document_flow/DocumentFlow.hpp"
#include "domain/payments/ConOpDAO.hpp"
#include "domain/payments/PaymentLaterCalls.hpp"
#include "domain/registries/FonterecursosDAO.hpp"
#include "domain/revenue/ConLancMovExtraReceitaDAO.hpp"
#include "domain/revenue/ConLancMovExtraVincDAO.hpp"
#include "domain/revenue/ConLancMovimentoExtAnuFontDAO.hpp"
#include "domain/revenue/ConLancMovimentoExtraAnulController.hpp"
#include "domain/revenue/ConLancMovimentoExtraDAO.hpp"
#include "domain/revenue/ConLancReceitaDAO.hpp"
#include "domain/revenue/ExtraReceiptBalance.hpp"
#include "domain/revenue/SelMovExtraReferenciaDAO.hpp"
#include "framework/Ascii.hpp"
#include "framework/BalanceLock.hpp"
#include "framework/DateTime.hpp"
#include "framework/FirebirdLiterals.hpp"
#include "framework/JsonMarshal.hpp"
#include "framework/PostingMonths.hpp"
#include "framework/ReturnDefault.hpp"
#include "framework/StrictNumber.hpp"
#include "server/core/RegisterResource.hpp"
#include "server/core/RequestContent.hpp"
#include "server/core/ResourceHandler.hpp"
#include "server/core/SiaficDateCallback.hpp"
#include "server/http/HorseRequest.hpp"
#include "server/http/HorseResponse.hpp"

namespace ConLancMovimentoExtraControllerDetail {

const std::string kTag = "TConLancMovimentoExtraController";
const std::string kSaveFailure = "Não foi possível salvar o movimento extra";
const std::string kNotFound = "Movimento Extra não localizado.";
// Posting codes of a movement: without and with an interfering entity.
constexpr int kTabelaMovimento = 22;
constexpr int kTabelaMovimentoInterferencia = 30;
// The document kind of the bank rows of withholdings.
constexpr int kDocumentoRetencao = 3;
// The usage code of the withholding funding source.
constexpr int kUsoRetencao = 1;

using TDocumentFlow::N;

bool Blank(int AValue) {
    return AValue == kNullInt || AValue < 1;
}

template <typename T>
TTipoAcaoGravar ActionOf(const T& AItem) {
    return Blank(AItem.Fid) ? TTipoAcaoGravar::tpPost : TTipoAcaoGravar::tpPut;
}

// The month of a date text ("dd/mm/yyyy", or ISO 8601 as answers carry dates); 0 for a blank
// text or one that is no date.
TDateTime::TParts DateParts(const std::string& AText) {
    const std::string text = TAscii::Trim(AText);
    if (const auto date = TryStrToDate(text))
        return date->Decode();
    if (const auto iso = TryISO8601ToDate(text))
        return iso->Decode();
    return TDateTime::TParts{0, 0, 0};
}

// An entry under the JSON name of the movement's column AKey, or under AKey itself when the
// movement has no such column.
void Add(TReturnError& AErrors, const TConLancMovimentoExtra& AModel, const std::string& AKey,
         const std::string& AMessage) {
    if (AModel.Table().FindByColumn(AKey) != nullptr)
        AErrors.add(&AModel, AKey, AMessage);
    else
        AErrors.add(nullptr, AKey, AMessage);
}

// The description of an extra-budget account type; empty when there is none.
std::string TceDescricao(IConnection& AConnection, int ATce) {
    auto rows = AConnection.GetDataSet(
        "SELECT TCE_DESCRICAO FROM CON_TIPO_CONTA_EXTRA WHERE TCE_CODIGO = :TCE", false);
    rows->addParameter("TCE", ATce).open();
    if (rows->DataSet().IsEmpty())
        return {};
    rows->DataSet().First();
    const TFieldValue value = rows->DataSet().ValueByName("TCE_DESCRICAO");
    return value.IsNull() ? std::string() : value.AsString();
}

// What the stored movement AStored debited from the account and source of bank row ARow.
double OwnDebit(IConnection& AConnection, const TConLancMovimentoExtra& AStored,
                const TConCcLancamentos& ARow) {
    auto rows = AConnection.GetDataSet(
        "SELECT COALESCE(SUM(CCL_VALOR), 0) VALOR FROM CON_CC_LANCAMENTOS WHERE EXE_ANO = :EXE"
        " AND ENT_CODIGO = :ENT AND ID_LVRDIARIO = :LVR AND CCL_OPERACAO = 'DB'"
        " AND COC_CODIGO = :COC AND FONTE_IDUSO = :IDUSO AND FONTE_RECURSOS = :FONTE"
        " AND COALESCE(DESDOBRAMENTO_FONTE, 0) = :DESD",
        false);
    const auto value = [](int AValue) {
        return AValue == kNullInt ? TFieldValue() : TFieldValue(AValue);
    };
    rows->addParameter("EXE", AStored.Fexe_ano)
        .addParameter("ENT", AStored.Fent_codigo)
        .addParameter("LVR", value(AStored.Fid_lvrdiario))
        .addParameter("COC", value(ARow.Fcoc_codigo))
        .addParameter("IDUSO", value(ARow.Ffonte_iduso))
        .addParameter("FONTE", value(ARow.Ffonte_recursos))
        .addParameter("DESD", ARow.Fdesdobramento_fonte == kNullInt ? 0 : ARow.Fdesdobramento_fonte)
        .open();
    rows->DataSet().First();
    return rows->DataSet().ValueByName("VALOR").AsFloat();
}

// The stored movement of the model's number in the request's exercise and entity, of either
// kind.
std::shared_ptr<TConLancMovimentoExtra> StoredByNumber(IConnection& AConnection, int ANumber,
                                                       const TKvDadosCompetencia& ADados,
                                                       THorseRequest& Req) {
    auto rows = AConnection.GetDataSet(
        "SELECT ID FROM CON_LANC_MOVIMENTO_EXTRA WHERE MOV_NLANC = :NUMERO AND EXE_ANO = :EXE"
        " AND ENT_CODIGO = :ENT",
        false);
    rows->addParameter("NUMERO", ANumber)
        .addParameter("EXE", ADados.exercicio)
        .addParameter("ENT", ADados.entidade)
        .open();
    if (rows->DataSet().IsEmpty())
        return nullptr;
    rows->DataSet().First();
    const int id = TEmpRecords::IntOf(rows->DataSet().ValueByName("ID"));
    return TConLancMovimentoExtraDAO(AConnection).getConLancMovimentoExtraPorId(Req, id);
}

// Locks the bank accounts the movement's debits draw on, each once and in code order (so that
// two movements over the same accounts never wait for each other crosswise).
void HoldDebitedAccounts(const TConLancMovimentoExtraDetalhe& m, IConnection& AConnection) {
    std::vector<int> accounts;
    for (const auto& row : m.FconCcLancamentos)
        if (row && row->Fcoc_codigo != kNullInt)
            accounts.push_back(row->Fcoc_codigo);
    TBalanceLock::HoldEach(AConnection, TBalanceOwners::BankAccount, std::move(accounts));
}

// The order of the movement: its numbers into it, kind 1; the movement takes its number and
// ID. An update keeps the stored movement's own order.
void SaveOrder(TConLancMovimentoExtraDetalhe& m, const TConLancMovimentoExtra* AStored,
               THorseRequest& Req, IConnection& AConnection) {
    std::shared_ptr<TConOp> saved;
    for (const auto& op : m.FconOp) {
        if (!op)
            continue;
        op->Fexe_ano = m.Fexe_ano;
        op->Fent_codigo = m.Fent_codigo;
        op->Fliq_numero = 0;
        op->Femp_n_numero = 0;
        op->Fpag_numero = 0;
        op->Femp_ano = 0;
        op->Fop_tipo = 1;
        if (AStored != nullptr) {
            op->Fid = AStored->Fid_op;
            op->Fop_numero = AStored->Fmov_nlanc;
        }
        TConOpDAO(AConnection)
            .AppendEditRecord(*op, AStored != nullptr ? TTipoAcaoGravar::tpPut : ActionOf(*op),
                              Req);
        saved = op;
    }
    if (!saved)
        throw std::runtime_error("Informe a ordem de pagamento do movimento extra.");
    m.FconOp = {saved};
    m.Fmov_nlanc = saved->Fop_numero;
    m.Fid_op = saved->Fid;
}

// The bank debits that pay the movement, tied to its journal entry and financial posting. An
// update keeps the stored debits the body sends back (by their ID) and drops the others; every
// other row is new, so an ID of another document's row never rewrites that row.
void SaveBankDebits(TConLancMovimentoExtraDetalhe& m, bool AUpdate, TRequestContent& ASnapshot,
                    IConnection& AConnection) {
    std::vector<int> stored;
    if (AUpdate && !Blank(m.Flvr_razao_financeiro)) {
        TConLancMovimentoExtraDAO dao(AConnection);
        stored = dao.getDebitosIds(m.Flvr_razao_financeiro, m.Fexe_ano, m.Fent_codigo);
        std::vector<int> kept;
        for (const auto& row : m.FconCcLancamentos)
            if (row && std::find(stored.begin(), stored.end(), row->Fid) != stored.end())
                kept.push_back(row->Fid);
        dao.DeleteDebitosExceto(m.Flvr_razao_financeiro, m.Fexe_ano, m.Fent_codigo, kept);
    }
    for (const auto& row : m.FconCcLancamentos) {
        if (!row)
            continue;
        TConCcLancamentos& b = *row;
        const bool keep = std::find(stored.begin(), stored.end(), b.Fid) != stored.end();
        if (!keep) {
            b.Fid = kNullInt;
            b.Fccl_nlanc = kNullInt;
        }
        b.Fexe_ano = m.Fexe_ano;
        b.Fent_codigo = m.Fent_codigo;
        b.Flvr_lanc_razao = m.Flvr_razao_financeiro;
        b.Fid_lvrdiario = m.Fid_lvrdiario;
        b.Fccl_operacao = "DB";
        b.Fccl_historico = "Pag. Extra - " + m.Ftce_descricao + " - Lanc. nº " +
                           N(m.Fmov_nlanc) + " - OP nº " + N(m.Fmov_nlanc);
        b.Fccl_lanc_manual = 0;
        b.Fccl_cheque_ticado = 1;
        b.Fccl_data = m.Fmov_data;
        b.Fccl_ticagem_data = m.Fmov_data;
        b.Fccl_dia = m.Fmov_dia;
        b.Fmes_mes = m.Fmov_mes;
        TTreasuryCalls::GravaLancamento(b, keep ? TTipoAcaoGravar::tpPut : TTipoAcaoGravar::tpPost,
                                        ASnapshot, AConnection);
    }
}

// The receipts the movement pays, under the movement's keys.
void SaveLinks(TConLancMovimentoExtraDetalhe& m, IConnection& AConnection) {
    TConLancMovExtraVincDAO dao(AConnection);
    for (const auto& link : m.FconLancMovExtraVincs) {
        if (!link)
            continue;
        link->Fexe_ano_ext = m.Fexe_ano;
        link->Fent_codigo_ext = m.Fent_codigo;
        link->Fmov_nlanc_ext = m.Fmov_nlanc;
        link->Fid_movnlancext = m.Fid;
        dao.AppendEditRecord(*link, ActionOf(*link));
    }
}

// A withholding's bank row: always a new row of the withholding's journal entry.
void PrepareWithholdingRow(TConCcLancamentos& b, int ALvr, int AIdLvrdiario, int AExeAno,
                           int AEntCodigo, const std::string& ADate, int ADay, int AMonth) {
    b.Flvr_lanc_razao = ALvr;
    b.Fid_lvrdiario = AIdLvrdiario;
    b.Fccl_nlanc = kNullInt;
    b.Fexe_ano = AExeAno;
    b.Fent_codigo = AEntCodigo;
    b.Fccl_lanc_manual = 0;
    b.Fccl_numero_cheque = 0;
    b.Fdoc_codigo = kDocumentoRetencao;
    b.Fccl_numero_doc.clear();
    b.Fccl_ticagem_data = ADate;
    b.Fccl_dia = ADay;
    b.Fmes_mes = AMonth;
}

// The extra-budget receipts withheld from a new movement, with their bank rows.
void SaveWithheldReceipts(TConLancMovimentoExtraDetalhe& m, THorseRequest& Req,
                          IConnection& AConnection) {
    if (m.FconLancMovExtraReceitas.empty())
        return;
    std::shared_ptr<TTboFonterecursos> fonte;
    if (const auto fontes = TFonterecursosDAO(AConnection).getFonteRetencao(Req, kUsoRetencao);
        fontes && !fontes->Items.empty())
        fonte = fontes->Items.front();
    TConLancMovExtraReceitaDAO dao(AConnection);
    for (const auto& receipt : m.FconLancMovExtraReceitas) {
        if (!receipt)
            continue;
        TConLancMovExtraReceitasDetalhe& r = *receipt;
        r.Fliq_numero = m.Fmov_nlanc;
        r.Femp_n_empenho = m.Fmov_nlanc;
        r.Fop_numero = m.Fmov_nlanc;
        r.Femp_ano = m.Fexe_ano;
        r.Fexe_ano = m.Fexe_ano;
        r.Fent_codigo = m.Fent_codigo;
        r.Fmov_mes = m.Fmov_mes;
        r.Fmov_dia = m.Fmov_dia;
        r.Fmov_data = m.Fmov_data;
        r.Fmov_historico = m.Fmov_historico;
        r.Fmov_valor_anulado = 0;
        r.Fold_lvr_razao = m.Flvr_razao_financeiro;
        r.Fmov_tipo = "C";
        if (fonte) {
            r.Ffonte_iduso = fonte->Fiduso;
            r.Ffonte_recursos = fonte->Fcod_fonte;
            r.Fdesdobramento_fonte = fonte->Fcod_desdobramento;
            r.Fdrgrp_codigo = fonte->Fdrgrp_codigo;
            r.Fdresp_codigo = fonte->Fdresp_codigo;
            r.Fdestrec_codigo = fonte->Fdestrec_codigo;
        }
        // Always a new receipt: the body's id or number never names a stored one.
        TRequestContent snapshot(&Req);
        dao.AppendEditRecord(r, TTipoAcaoGravar::tpPost, snapshot);
        if (TAscii::Trim(r.Ftce_descricao).empty())
            r.Ftce_descricao = TceDescricao(AConnection, r.Ftce_codigo);
        for (const auto& row : r.FreceitaFinanceiro) {
            if (!row)
                continue;
            TConCcLancamentos& b = *row;
            if (fonte && TAscii::Trim(b.Fccl_operacao) == "CD") {
                b.Ffonte_iduso = fonte->Fiduso;
                b.Ffonte_recursos = TStrictNumber::ToIntOrRaise(TAscii::Trim(fonte->Fcod_fonte));
                b.Fdesdobramento_fonte = fonte->Fcod_desdobramento;
                b.Fdrgrp_codigo = fonte->Fdrgrp_codigo;
                b.Fdresp_codigo = fonte->Fdresp_codigo;
                b.Fdestrec_codigo = fonte->Fdestrec_codigo;
            }
            PrepareWithholdingRow(b, r.Flvr_razao_financeiro, r.Fid_lvrdiario, r.Fexe_ano,
                                  r.Fent_codigo, r.Fmov_data, r.Fmov_dia, r.Fmov_mes);
            b.Fccl_cheque_ticado = 1;
            b.Fccl_valor = r.Fmov_valor;
            b.Fccl_historico = "Rec. Extra - " + r.Ftce_descricao + " - Lanc. nº " +
                               N(r.Fmov_nlanc);
            TTreasuryCalls::GravaLancamento(b, TTipoAcaoGravar::tpPost, snapshot, AConnection);
        }
    }
}

// The budget revenue entries withheld from a new movement, with their bank rows.
void SaveWithheldRevenue(TConLancMovimentoExtraDetalhe& m, THorseRequest& Req,
                         IConnection& AConnection) {
    TConLancReceitaDAO dao(AConnection);
    for (const auto& entry : m.FconLancReceitas) {
        if (!entry)
            continue;
        TConLancReceitasDetalhe& e = *entry;
        e.Fliq_numero = m.Fmov_nlanc;
        e.Fop_numero = m.Fmov_nlanc;
        e.Femp_n_empenho = m.Fmov_nlanc;
        e.Femp_ano = m.Fexe_ano;
        e.Fexe_ano = m.Fexe_ano;
        e.Fent_codigo = m.Fent_codigo;
        e.Fmes_mes = m.Fmov_mes;
        e.Frec_dia = m.Fmov_dia;
        e.Frec_data = m.Fmov_data;
        e.Frec_valor_anulado = 0;
        e.Frec_historico = m.Fmov_historico;
        e.Fold_lvr_razao = m.Flvr_razao_financeiro;
        e.Frec_tipo = "C";
        // Always a new entry: the body's id or number never names a stored one.
        TRequestContent snapshot(&Req);
        dao.AppendEditRecord(e, TTipoAcaoGravar::tpPost, snapshot);
        for (const auto& row : e.FreceitaFinanceiro) {
            if (!row)
                continue;
            TConCcLancamentos& b = *row;
            PrepareWithholdingRow(b, e.Flvr_razao_financeiro, e.Fid_lvrdiario, e.Fexe_ano,
                                  e.Fent_codigo, e.Frec_data, e.Frec_dia, e.Fmes_mes);
            b.Fccl_historico = "Receita Orçamentária - " + e.Fdescricao + " - Lanc. nº " +
                               N(e.Frec_nlanc);
            TTreasuryCalls::GravaLancamento(b, TTipoAcaoGravar::tpPost, snapshot, AConnection);
        }
    }
}

// Queues the movement for book generation: exactly one of the two codes, by its interfering
// entity. The book-generation request of its month.
std::string Queue(const TConLancMovimentoExtraDetalhe& m, const TKvDadosCompetencia& dados,
                  THorseRequest& Req, IConnection& AConnection) {
    const bool interference = !Blank(m.Fent_interferencial);
    TRequestContent snapshot(&Req);
    return TLibValida::Gerar_livros_balanco({
        .Data = m.Fmov_data,
        .Tabela = interference ? kTabelaMovimentoInterferencia : kTabelaMovimento,
        .Documento = {.Chaves = {{TBookColumn::MovNlanc, m.Fmov_nlanc}},
                      .Tipo = TBookExtraKind::Movimento},
        .Entidade = m.Fent_codigo,
        .EntidadeRequisicao = dados.entidade,
        .Exercicio = dados.exercicio,
        .Usuario = dados.idusuario,
        .NomeUsuario = dados.user,
        .Livros = Blank(m.Fnclvr_lcto) ? std::string() : N(m.Fnclvr_lcto),
        .Requisicao = snapshot,
        .Conexao = &AConnection,
    });
}

TJson WithPosting(TJson AAnswer, const std::string& ARequest) {
    if (!TAscii::Trim(ARequest).empty()) {
        const TJson parsed = TJsonText::Parse(ARequest);
        if (parsed.is_object())
            AAnswer["processoContabilizacao"] = parsed;
    }
    return AAnswer;
}

}  // namespace ConLancMovimentoExtraControllerDetail

TReturnError TConLancMovimentoExtraController::validaMovimentoExtra(
    TConLancMovimentoExtraDetalhe& AModel, TTipoAcaoGravar AAction,
    const TKvDadosCompetencia& ADados, THorseRequest& Req, IConnection& AConnection) {
    using namespace ConLancMovimentoExtraControllerDetail;
    TConLancMovimentoExtraDetalhe& m = AModel;
    TReturnError result = TReturnError::New();
    try {
        const std::string date = TAscii::Trim(m.Fmov_data);
        const int month = date.empty() ? 0 : DateParts(date).Month;
        TPostingMonths(AConnection)
            .Posted(ADados.entidade, date)
            .Stored(TPostedDocuments::ExtraMovement,
                    {m.Fmov_nlanc, ADados.exercicio, ADados.entidade})
            .AddTo(result, "movData");
        if (date.empty())
            Add(result, m, "mov_data", "O Campo Data não pode ficar em branco.");
        if (Blank(m.Ftce_codigo))
            Add(result, m, "tce_codigo", "O Campo Código da Conta não pode ficar em branco.");
        if (Blank(m.Forg_codigo))
            Add(result, m, "org_codigo", "O Campo Unidade não pode ficar em branco.");
        if (TAscii::Trim(m.Fmov_historico).empty())
            Add(result, m, "mov_historico", "O Campo Histórico não pode ficar em branco.");
        if (month != ADados.competencia)
            Add(result, m, "mov_data",
                std::string("Você está tentando lançar um Movimento Extra com a data no mês de ") +
                    (month >= 1 && month <= 12 ? MonthName(month) : "") +
                    ". Não é permitido o lançamento fora do mês selecionado no momento");
        if (Blank(m.Fcod_credor))
            Add(result, m, "codCredor", "O Campo Credor não pode ficar em branco.");
        if (TAscii::Trim(m.Ffonte_recursos).empty())
            Add(result, m, "fonteRecursos", "O Campo Fonte não pode ficar em branco.");
        bool anyBank = false;
        for (const auto& row : m.FconCcLancamentos) anyBank = anyBank || row != nullptr;
        if (!anyBank)
            Add(result, m, "cocCodigo", "As informações da Guia Dados Financeiros deve ser informado.");
        if (!Blank(m.Ftce_codigo)) {
            auto account = AConnection.GetDataSet(
                "SELECT E.TCE_CODIGO FROM CON_TIPO_CONTA_EXTRA E WHERE E.TCE_CONTA = 0 AND"
                " E.TCE_CODIGO = :TCE",
                false);
            account->addParameter("TCE", m.Ftce_codigo).open();
            bool anyLink = false;
            for (const auto& link : m.FconLancMovExtraVincs) anyLink = anyLink || link != nullptr;
            if (!account->DataSet().IsEmpty() && !anyLink)
                Add(result, m, "cocCodigo", "As informações da Guia Referência deve ser informado.");
        }
        // An update's own debits are still in the balance: they are counted back.
        std::shared_ptr<TConLancMovimentoExtra> stored;
        if (AAction == TTipoAcaoGravar::tpPut)
            stored = StoredByNumber(AConnection, m.Fmov_nlanc, ADados, Req);
        for (const auto& row : m.FconCcLancamentos) {
            if (!row)
                continue;
            const TConCcLancamentos& b = *row;
            TRequestContent ask(&Req);
            double balance =
                TPaymentLaterCalls::SaldoContaFonte(ask,
                                                    {{"iduso", N(b.Ffonte_iduso)},
                                                     {"fonte", N(b.Ffonte_recursos)},
                                                     {"desdobramento", N(b.Fdesdobramento_fonte)},
                                                     {"cocCodigo", N(b.Fcoc_codigo)},
                                                     {"drgrpCodigo", N(b.Fdrgrp_codigo)},
                                                     {"drespCodigo", N(b.Fdresp_codigo)},
                                                     {"destrecCodigo", b.Fdestrec_codigo}},
                                                    AConnection);
            if (stored)
                balance += OwnDebit(AConnection, *stored, b);
            if (TLibFunctions::TotalSemArredondar(balance, 2) < b.Fccl_valor)
                Add(result, m, "cocCodigo",
                    "A conta corrente código " + N(b.Fcoc_codigo) + " no desdobramento " +
                        N(b.Ffonte_iduso) + N(b.Ffonte_recursos) + "." +
                        N(b.Fdesdobramento_fonte) +
                        " selecionado não possui saldo suficiente, para operação.");
        }
    } catch (const std::exception& e) {
        result.add(nullptr, "undefined", e.what());
    }
    result.status = result.errorCount() == 0;
    return result;
}

void TConLancMovimentoExtraController::doInsertUpdate(THorseRequest& Req, THorseResponse& Res) {
    using namespace ConLancMovimentoExtraControllerDetail;
    TKvDadosCompetencia dados = ContextOf(Req);
    const TJson* body = TResourceHandler::BodyObject(Req);
    auto model = body ? TConLancMovimentoExtraDetalhe::FromJson(*body) : nullptr;
    if (!model)
        return TResourceHandler::AnswerFailureText(Res, kSaveFailure);
    TConLancMovimentoExtraDetalhe& m = *model;
    // Filed under the request's entity and exercise, whatever the body says.
    m.Fent_codigo = dados.entidade;
    m.Fexe_ano = dados.exercicio;
    auto connection = TRegisterResource::RequestConnection(Req);
    IConnection& c = *connection;
    const TTipoAcaoGravar action =
        Blank(m.Fmov_nlanc) ? TTipoAcaoGravar::tpPost : TTipoAcaoGravar::tpPut;
    TRequestContent snapshot(&Req);
    std::string request;
    if (!c.StartIsolationtransaction())
        throw std::runtime_error("Falha ao iniciar a gravação.");
    try {
        // The balances the debits spend are checked and spent under the locks of their
        // accounts: a save that waited reads what the other left.
        HoldDebitedAccounts(m, c);
        // An update writes the stored movement of its number, with its own order.
        std::shared_ptr<TConLancMovimentoExtra> stored;
        if (action == TTipoAcaoGravar::tpPut) {
            stored = StoredByNumber(c, m.Fmov_nlanc, dados, Req);
            if (!stored) {
                c.RollBackIsolationTransaction();
                TReturnError missing = TReturnError::New();
                missing.add(&m, "mov_nlanc", kNotFound);
                missing.status = false;
                return TResourceHandler::AnswerValidation(Res, missing);
            }
            // Held as its annulment holds it: the movement, then its receipts.
            TBalanceLock::Hold(c, TBalanceOwners::ExtraMovement, {TFieldValue(stored->Fid)});
        }
        // And the receipts its links pay out of, those it linked before included: what the
        // links take of a receipt is checked once written, against what the others left.
        const TExtraReceiptBalance receipts(c, m.FconLancMovExtraVincs,
                                            action == TTipoAcaoGravar::tpPut ? m.Fmov_nlanc : 0,
                                            m.Fexe_ano, m.Fent_codigo);
        const TReturnError errors = validaMovimentoExtra(m, action, dados, Req, c);
        if (!errors.status) {
            c.RollBackIsolationTransaction();
            return TResourceHandler::AnswerValidation(Res, errors);
        }
        if (TAscii::Trim(m.Ftce_descricao).empty())
            m.Ftce_descricao = TceDescricao(c, m.Ftce_codigo);
        SaveOrder(m, stored.get(), Req, c);
        TConLancMovimentoExtraDAO(c).AppendEditRecord(m, action, Req);
        SaveBankDebits(m, action == TTipoAcaoGravar::tpPut, snapshot, c);
        SaveLinks(m, c);
        TReturnError overdrawn = TReturnError::New();
        receipts.AddOverdrawn(overdrawn, "movValor");
        if (!overdrawn.status) {
            c.RollBackIsolationTransaction();
            return TResourceHandler::AnswerValidation(Res, overdrawn);
        }
        if (action == TTipoAcaoGravar::tpPost) {
            SaveWithheldReceipts(m, Req, c);
            SaveWithheldRevenue(m, Req, c);
        }
        // The posting is queued with the movement: a queue failure leaves nothing stored.
        request = Queue(m, dados, Req, c);
        if (!c.CommitIsolationTransaction())
            throw std::runtime_error("Falha ao confirmar a gravação.");
    } catch (...) {
        c.RollBackIsolationTransaction();
        throw;
    }
    const TJsonData data(WithPosting(m.Marshal(), request));
    TResourceHandler::AnswerModel(Req, Res, &data);
}

void TConLancMovimentoExtraController::doDeleteRecord(THorseRequest& Req, THorseResponse& Res) {
    using namespace ConLancMovimentoExtraControllerDetail;
    auto connection = TRegisterResource::RequestConnection(Req);
    IConnection& c = *connection;
    const int id = TResourceHandler::IntParam(Req, "id", "movimento extra");
    TConLancMovimentoExtraDAO dao(c);
    // Read by its id, of either kind: an interference movement is checked and cleaned up too.
    const auto stored = dao.getConLancMovimentoExtraPorId(Req, id);
    if (!stored)
        return TResourceHandler::AnswerError(Res, kNotFound, 200);
    const TReturnError errors = dao.VerificaExclusao(id);
    if (!errors.status)
        return TResourceHandler::AnswerValidation(Res, errors);
    const TConLancMovimentoExtra& s = *stored;
    TRequestContent snapshot(&Req);
    bool deleted = false;
    TResourceHandler::InTransaction(c, [&] {
        // The movement, as its annulment holds it, then the receipts its links paid out of,
        // whose paid-out amounts its links take along.
        TBalanceLock::Hold(c, TBalanceOwners::ExtraMovement, {TFieldValue(s.Fid)});
        const TExtraReceiptBalance receipts(c, {}, s.Fmov_nlanc, s.Fexe_ano, s.Fent_codigo);
        // What the insert generated: the withheld revenue entries and receipts with their
        // bank rows.
        TConLancReceitaDAO receitas(c);
        receitas.DeleteRecordByLivro(s.Fmov_nlanc, s.Fmov_nlanc, s.Fent_codigo, s.Fexe_ano,
                                     s.Fexe_ano);
        receitas.DeleteRecordByLivroReceita(s.Fmov_nlanc, s.Fmov_nlanc, s.Fent_codigo,
                                            s.Fexe_ano, s.Fexe_ano);
        receitas.DeleteRecordByRetencao(s.Fmov_nlanc, s.Fmov_nlanc, s.Fent_codigo, s.Fexe_ano,
                                        s.Fexe_ano);
        TConLancMovExtraReceitaDAO extras(c);
        extras.DeleteRecordByLivro(s.Fmov_nlanc, s.Fmov_nlanc, s.Fent_codigo, s.Fexe_ano,
                                   s.Fexe_ano);
        extras.DeleteRecordByLivroReceita(s.Fmov_nlanc, s.Fmov_nlanc, s.Fent_codigo, s.Fexe_ano,
                                          s.Fexe_ano);
        extras.DeleteRecordByRetencao(s.Fmov_nlanc, s.Fmov_nlanc, s.Fent_codigo, s.Fexe_ano,
                                      s.Fexe_ano);
        // Its own bank debits, links, annulment sources and payment order: none may stay.
        if (!Blank(s.Flvr_razao_financeiro))
            TTreasuryCalls::ExcluiLancamentosPorLvr(s.Flvr_razao_financeiro, snapshot, c);
        TConLancMovExtraVincDAO(c).DeleteRecordByPagamento(s.Fmov_nlanc, s.Fexe_ano,
                                                           s.Fent_codigo);
        TConLancMovimentoExtAnuFontDAO(c).DeleteRecordByIdPagAnul(s.Fid);
        if (!Blank(s.Fid_op))
            TConOpDAO(c).DeleteRecordById(s.Fid_op);
        deleted = dao.DeleteRecordById(s.Fid);
    });
    if (!deleted)
        return TResourceHandler::AnswerError(Res, kNotFound, 200);
    Res.Status(200).Send(TReturnDefault::getReturn(true, "Movimento Extra excluído.", ""));
}

void TConLancMovimentoExtraController::doList(THorseRequest& Req, THorseResponse& Res) {
    auto connection = TRegisterResource::RequestConnection(Req);
    const auto list = TConLancMovimentoExtraDAO(*connection).getConLancMovimentoExtra(Req);
    TResourceHandler::AnswerModel(Req, Res, list.get());
}

void TConLancMovimentoExtraController::doListDetalhe(THorseRequest& Req, THorseResponse& Res) {
    using namespace ConLancMovimentoExtraControllerDetail;
    auto connection = TRegisterResource::RequestConnection(Req);
    IConnection& c = *connection;
    const auto list = TConLancMovimentoExtraDAO(c).getConLancMovimentoExtra(Req);
    if (!list || list->Items.empty())
        throw std::runtime_error(kNotFound);
    auto detail = TConLancMovimentoExtraDetalhe::FromJson(list->Items.front()->Marshal());
    TConLancMovimentoExtraDetalhe& d = *detail;
    TKvDadosCompetencia dados = ContextOf(Req);
    if (const auto orders = TConOpDAO(c).getConOp(Req, {{"id", N(d.Fid_op)}}))
        d.FconOp = orders->Items;
    Req.Params["movNlanc"] = N(d.Fmov_nlanc);
    Req.Params["tceCodigo"] = N(d.Ftce_codigo);
    Req.Params["movData"] = d.Fmov_data;
    Req.Params["orgao"] = d.Forgao;
    Req.Params["unidade"] = d.Funidade;
    if (const auto references = TSelMovExtraReferenciaDAO(c).getSelMovExtraReferencia(Req, {}))
        d.FconReferencias = references->Items;
    if (const auto links = TConLancMovExtraVincDAO(c).getConLancMovExtraVinc(
            Req, {{"movNlancExt", N(d.Fmov_nlanc)},
                  {"exeAnoExt", N(d.Fexe_ano)},
                  {"entCodigoExt", N(d.Fent_codigo)}}))
        d.FconLancMovExtraVincs = links->Items;
    ReadWithholdings(d, Req, c);
    // The bank rows are read by a later area's reader, bound at start-up.
    for (const auto& row :
         TPaymentLaterCalls::ListaFinanceiro(Req, {{"idLvrdiario", N(d.Fid_lvrdiario)}}, c))
        if (row && row->Fent_codigo == dados.entidade)
            d.FconCcLancamentos.push_back(row);
    TResourceHandler::AnswerModel(Req, Res, detail.get());
}

void TConLancMovimentoExtraController::ReadWithholdings(TConLancMovimentoExtraDetalhe& AModel,
                                                        THorseRequest& Req,
                                                        IConnection& AConnection) {
    using namespace ConLancMovimentoExtraControllerDetail;
    TConLancMovimentoExtraDetalhe& d = AModel;
    const TQueryDict keys{{"opNumero", N(d.Fmov_nlanc)},
                          {"empNEmpenho", N(d.Fmov_nlanc)},
                          {"liqNumero", N(d.Fmov_nlanc)},
                          {"empAno", N(d.Fexe_ano)},
                          {"exeAno", N(d.Fexe_ano)}};
    if (const auto receipts = TConLancMovExtraReceitaDAO(AConnection)
                                  .getConLancMovExtraReceita(Req, keys, false, false))
        for (const auto& item : receipts->Items)
            if (item)
                d.FconLancMovExtraReceitas.push_back(
                    TConLancMovExtraReceitasDetalhe::FromJson(item->Marshal()));
    if (const auto entries = TConLancReceitaDAO(AConnection).getConLancReceita(Req, keys))
        for (const auto& item : entries->Items)
            if (item)
                d.FconLancReceitas.push_back(TConLancReceitasDetalhe::FromJson(item->Marshal()));
}

void TConLancMovimentoExtraController::doListReferencia(THorseRequest& Req, THorseResponse& Res) {
    auto connection = TRegisterResource::RequestConnection(Req);
    const auto list = TSelMovExtraReferenciaDAO(*connection).getSelMovExtraReferenciaPesquisa(Req);
    TResourceHandler::AnswerModel(Req, Res, list.get());
}

void TConLancMovimentoExtraController::Registry() {
    using namespace ConLancMovimentoExtraControllerDetail;
    using C = TConLancMovimentoExtraController;
    const std::string list = "Falha ao requisitar o movimento extra";
    const std::string detail = "Falha ao requisitar a movimentação extra detalhada";
    TDocumentFlow::TRoutes(TDocumentFlow::kPrefix + "movimentoextra", kTag)
        .Add(TRouteMethod::Get, "/", "doList", list, &C::doList)
        .Add(TRouteMethod::Get, "/interferencia", "doList", list, &C::doList)
        .Add(TRouteMethod::Get, "/referencia", "doListReferencia",
             "Falha ao requisitar as referências", &C::doListReferencia)
        .Add(TRouteMethod::Get, "/detalhe/", "doListDetalhe", detail, &C::doListDetalhe)
        .Add(TRouteMethod::Get, "/interferencia/detalhe/", "doListDetalhe", detail,
             &C::doListDetalhe)
        .Add(TRouteMethod::Post, "", "doInsertUpdate", kSaveFailure, &C::doInsertUpdate)
        .Add(TRouteMethod::Put, "/", "doInsertUpdate", kSaveFailure, &C::doInsertUpdate)
        .Add(TRouteMethod::Delete, "/:id", "doDeleteRecord", "Falha ao excluir o Movimento Extra.",
             &C::doDeleteRecord);
    TConLancMovimentoExtraAnulController::Registry();
}
