/*
 * Serves the investment routes: the list, the detail, the initial movement's state, two yes/no
 * questions, the save and the delete. Handlers take the request's connection and a snapshot of the
 * request, leave the queries to DAOs and answer through TResourceHandler. A save validates first,
 * then writes the investment, its adjustments, its initial movements and their posting request in
 * one transaction, in that order, since the children copy keys from the investment. A delete runs
 * its checks first and then removes the investment, its adjustments and its initial movements,
 * also in one transaction. Registry ties the handlers to their paths.
 */
#include "domain/pension/ConRppsInvestimentoController.hpp"

#include <cmath>
#include <cstdio>
#include <stdexcept>
#include <string>
#include <vector>

#include "domain/accounting/LibValida.hpp"
#include "domain/budget/TboReceitaDAO.hpp"
#include "domain/creditors/ConCredorDAO.hpp"
#include "domain/entities/ConConfiguracoesDAO.hpp"
#include "domain/pension/ConRppsInvestAjustesDAO.hpp"
#include "domain/pension/ConRppsInvestMovimentFonteDAO.hpp"
#include "domain/pension/ConRppsInvestMovimentacaoController.hpp"
#include "domain/pension/ConRppsInvestMovimentacaoDAO.hpp"
#include "domain/pension/ConRppsInvestimentoDAO.hpp"
#include "domain/registers/PcaspAccountCheck.hpp"
#include "domain/registers/Plano_contaspcaspDAO.hpp"
#include "domain/registries/AplicUgDAO.hpp"
#include "domain/registries/LookupPattern.hpp"
#include "domain/registries/TiAplicPorTipoRecursoDAO.hpp"
#include "domain/registries/TiAplicTipoEntidadeDAO.hpp"
#include "domain/treasury/ConContaCorrenteDAO.hpp"
#include "framework/Ascii.hpp"
#include "framework/ClientData.hpp"
#include "framework/DateTime.hpp"
#include "framework/FirebirdLiterals.hpp"
#include "framework/JsonMarshal.hpp"
#include "framework/ReturnDefault.hpp"
#include "server/core/KvDadosCompetencia.hpp"
#include "server/core/RegisterResource.hpp"
#include "server/core/RequestContent.hpp"
#include "server/core/ResourceHandler.hpp"
#include "server/http/HorseRequest.hpp"
#include "server/http/HorseResponse.hpp"

namespace ConRppsInvestimentoControllerDetail {

// Has no leading slash; Registry puts one in front when it builds a route.
const std::string kPrefix = "api/v1/torvane/contabil/investimento/";
const std::string kTag = "TConRppsInvestimentoController";
const std::string kSaveFailure = "Não foi possível salvar o investimento";
const std::string kDeleteFailure = "Falha ao excluir o investimento.";
const std::string kNotLocated = "Investimento não localizado.";
// The posting code of an investment movement in the book-generation queue.
constexpr int kTabelaMovimento = 39;

using TRegisterResource::TagOf;

std::string N(int AValue) {
    return std::to_string(AValue);
}

// The null marker is tested by name, so the answer does not depend on whether that marker is a
// positive or a negative number.
bool Above0(int AValue) {
    return AValue != kNullInt && AValue > 0;
}

// Raised inside the delete's transaction when the investment did not go.
struct TNotDeleted : std::runtime_error {
    TNotDeleted() : std::runtime_error(kNotLocated) {}
};

// The investment's key as the three yes/no routes and the initial movement take it from the
// path: number, exercise, investment year, type and entity.
struct TPathKey {
    int Numero = 0;
    int Exercicio = 0;
    int Ano = 0;
    int Tipo = 0;
    int Entidade = 0;
};

// The caller passes the parameter names because the routes spell them differently: the ipc route
// has "invsInvestimento" and the other two "invsinvestimento". They must match the names in the
// paths given to Registry.
TPathKey KeyOf(const THorseRequest& Req, const char* ANumero, const char* AExe, const char* AAno,
               const char* ATipo, const char* AEnt) {
    using TResourceHandler::IntParam;
    // The braces fill TPathKey by position. Its five members are all int, so swapping two of these
    // calls or two members would still compile and would mix up the key.
    return {IntParam(Req, ANumero, "investimento"), IntParam(Req, AExe, "exercício"),
            IntParam(Req, AAno, "ano do investimento"),
            IntParam(Req, ATipo, "tipo do investimento"), IntParam(Req, AEnt, "entidade")};
}

// Looks one row up by the keys AKeys and hands the first row to ATake when there is one.
template <typename TDAO, typename TRead, typename TTake>
void LookUp(IConnection& AConnection, const TQueryDict& AKeys, TRead ARead, TTake ATake) {
    // The DAO type cannot be deduced and is named by the caller; the read is a callable because
    // the list methods differ in name and arguments.
    TDAO dao(AConnection);
    const auto list = ARead(dao, AKeys);
    // A null list, an empty list and a null first row all mean not found. ATake is then not called
    // and the caller's field keeps the value it had.
    if (list && !list->Items.empty() && list->Items.front())
        ATake(*list->Items.front());
}

// The names of what the investment refers to, the adjustments of its years, each read only
// when the investment names it.
void FillLookups(THorseRequest& Req, IConnection& AConnection, TConRppsInvestimentoDetalhe& d,
                 int AExercicio) {
    // The adjustments replace what the detail held, and a null result leaves its list alone.
    if (const auto list = TConRppsInvestAjustesDAO(AConnection)
                              .getConRppsInvestAjustes(Req, {{"idInvestimento", N(d.Fid)}}))
        d.FinvestimentoAjustes = list->Items;
    // The account is looked up by code and exercise together, so the description is the one of the
    // requested exercise's chart.
    LookUp<TPlanoContasPcaspDAO>(
        AConnection, {{"etceCodigo", d.Fpcasp_codigo}, {"exeAno", N(AExercicio)}},
        [&](auto& dao, const TQueryDict& AKeys) { return dao.getPlanoContasPcasp(Req, AKeys); },
        [&](const auto& row) { d.Fpcasp_descricao = row.Fespecificacao; });
    if (Above0(d.Freo_codigo))
        LookUp<TTboReceitaDAO>(
            AConnection, {{"reoCodreduzido", N(d.Freo_codigo)}},
            [&](auto& dao, const TQueryDict& AKeys) { return dao.getTboReceita(Req, AKeys); },
            [&](const auto& row) { d.Freo_descricao = row.Freo_descricao; });
    // This key is text, so the test is on its trimmed content and not on Above0, and the trimmed
    // form is also what is searched.
    if (!TAscii::Trim(d.Frec_prev_ug).empty())
        LookUp<TAplicUgDAO>(
            AConnection, {{"id", TAscii::Trim(d.Frec_prev_ug)}},
            [&](auto& dao, const TQueryDict& AKeys) { return dao.getUnidadeGestora(Req, AKeys); },
            [&](const auto& row) { d.FnomeEntidadeug = row.Fentidade; });
    if (Above0(d.Frec_prev_orig_recurso))
        LookUp<TTiAplicPorTipoRecursoDAO>(
            AConnection, {{"codigo", N(d.Frec_prev_orig_recurso)}},
            [&](auto& dao, const TQueryDict& AKeys) {
                return dao.getTiAplicPorTipoRecurso(Req, AKeys);
            },
            [&](const auto& row) { d.Forigem_recurso = row.Fdescricao; });
    if (Above0(d.Frec_prev_tipo_ug))
        LookUp<TTiAplicTipoEntidadeDAO>(
            AConnection, {{"tentCodigo", N(d.Frec_prev_tipo_ug)}},
            [&](auto& dao, const TQueryDict& AKeys) {
                return dao.getTiAplicTipoEntidade(Req, AKeys);
            },
            [&](const auto& row) { d.Ftipo_recurso = row.Ftent_descricao; });
    if (Above0(d.Fcoc_codigo))
        LookUp<TConContaCorrenteDAO>(
            AConnection, {{"cocCodigo", N(d.Fcoc_codigo)}},
            [&](auto& dao, const TQueryDict& AKeys) {
                return dao.getContaCorrente(Req, AKeys, -1);
            },
            [&](const auto& row) { d.Fcoc_descricao = row.Fcoc_descricao; });
    // The second account has its own lookup and its own description field, so both names can
    // appear when the investment has two different accounts.
    if (Above0(d.Fcoc_codigo_inv))
        LookUp<TConContaCorrenteDAO>(
            AConnection, {{"cocCodigo", N(d.Fcoc_codigo_inv)}},
            [&](auto& dao, const TQueryDict& AKeys) {
                return dao.getContaCorrente(Req, AKeys, -1);
            },
            [&](const auto& row) { d.Fcoc_descricaoinv = row.Fcoc_descricao; });
    if (Above0(d.Fcod_credorfundo))
        LookUp<TConCredorDAO>(
            AConnection, {{"creCodigo", N(d.Fcod_credorfundo)}},
            [&](auto& dao, const TQueryDict& AKeys) { return dao.getCredor(Req, AKeys); },
            [&](const auto& row) { d.Fcre_nome_fundo = row.Fcre_nome; });
    if (Above0(d.Fcod_credorinstituicao))
        LookUp<TConCredorDAO>(
            AConnection, {{"creCodigo", N(d.Fcod_credorinstituicao)}},
            [&](auto& dao, const TQueryDict& AKeys) { return dao.getCredor(Req, AKeys); },
            [&](const auto& row) { d.Fcre_nome_instituicao = row.Fcre_nome; });
    // The movements that carry the investment into the exercise, each with its sources.
    if (const auto list = TConRppsInvestMovimentacaoDAO(AConnection)
                              .getConRppsInvestMovimentacaoInicio(
                                  Req, {{"idInvestimento", N(d.Fid)}, {"exeAno", N(AExercicio)}}))
        for (const auto& row : list->Items)
            if (row)
                d.FinvestimentoMovimentacao.push_back(
                    TConRppsInvestMovimentacaoDetalhe::FromJson(row->Marshal()));
    // The rows were copied through their JSON into the detail type, which has a place for the
    // sources. This second pass then runs one query per movement, keyed by the movement's id; a
    // movement without sources keeps its empty list.
    for (const auto& movement : d.FinvestimentoMovimentacao)
        if (const auto sources =
                TConRppsInvestMovimentFonteDAO(AConnection)
                    .getConRppsInvestMovimentFonte(Req, {{"idMovimentacao", N(movement->Fid)}}))
            movement->FMovimentacaoFonte = sources->Items;
}

// The date of the initial movements: 2 January of the exercise, or the last day of the
// competência's month when the entity keeps its investments at their current balance.
std::string InitialDate(TRequestContent& ASnapshot, IConnection& AConnection,
                        const TKvDadosCompetencia& ADados) {
    // The settings are read through the snapshot, so the request decides whose configuration
    // applies.
    const auto settings = TConConfiguracoesDAO(AConnection).getConConfiguracoes(&ASnapshot);
    // Missing settings, an empty list or a null first row fall through to 2 January, just as any
    // value other than 1 does.
    if (settings && !settings->Items.empty() && settings->Items.front() &&
        settings->Items.front()->Finvest_saldo_atual == 1) {
        const int month = ADados.competencia;
        // The year is needed for February: month 2 gives 28/02/2023 in exercise 2023 and
        // 29/02/2024 in 2024.
        const int day = DaysInMonth(ADados.exercicio, month);
        // The text dd/mm/yyyy takes 10 characters and a terminator, and snprintf never writes past
        // the 16 given.
        char text[16];
        std::snprintf(text, sizeof text, "%02d/%02d/%04d", day, month, ADados.exercicio);
        return text;
    }
    return "02/01/" + N(ADados.exercicio);
}

// The initial movements of the body, completed from the investment, with their sources and
// the bank rows of applications and valuations, inside the caller's transaction. A movement
// saved again replaces its earlier sources and bank rows.
void SaveMovimentacaoInicial(TConRppsInvestimentoDetalhe& d, IConnection& AConnection,
                             TRequestContent& ASnapshot, const TKvDadosCompetencia& ADados) {
    // Leaves before the settings are read, since without movements no date is needed.
    if (d.FinvestimentoMovimentacao.empty())
        return;
    // Worked out once, so that all movements of this save carry the same date;
    // QueueMovimentacaoInicial relies on that.
    const std::string date = InitialDate(ASnapshot, AConnection, ADados);
    TConRppsInvestMovimentacaoDAO movements(AConnection);
    for (const auto& item : d.FinvestimentoMovimentacao) {
        if (!item)
            continue;
        TConRppsInvestMovimentacaoDetalhe& m = *item;
        // The key fields are overwritten with the investment's, whatever the body sent. The
        // investment must therefore be saved before this runs, or a new one would have no id to
        // copy.
        m.Fid_investimento = d.Fid;
        m.Fent_codigo = d.Fent_codigo;
        m.Finvs_ano = d.Finvs_ano;
        m.Fexe_ano = ADados.exercicio;
        m.Finvs_numinvestimento = d.Finvs_numinvestimento;
        m.Ftinv_codigo = d.Ftinv_codigo;
        m.Fipc14 = "1";
        m.Finvar_data = date;
        // The null marker becomes 0 before the sign is changed; otherwise a huge meaningless
        // number would be stored as the type.
        const int type = m.Finvar_tipooperacao == kNullInt ? 0 : m.Finvar_tipooperacao;
        // Initial movements are told apart by a negative type, and the delete selects on that
        // sign. Taking the absolute value first makes a repeated save stable: 2 and -2 both give
        // -2.
        m.Finvar_tipooperacao = -std::abs(type);
        m.Finvar_valorpatrimliqdofundo = 1.0;
        // With a quantity of 1 and the quota value set to the total below, quantity times quota
        // value still equals the total.
        m.Finvar_qtdequota = 1.0;
        m.Finvar_rent_periodo = 1.0;
        m.Finvar_rent_mensalmedia = 1.0;
        // The sign sent by the client is dropped here and set again from the type in the next
        // line, so saving a stored movement again does not flip it.
        const double value = TLibFunctions::TotalSemArredondar(std::fabs(m.Finvar_valortotal), 2);
        // Type -5 is the one stored as a negative amount: 100 is saved as -100, and when -100
        // comes back it is made 100 and then -100 again. Any other type keeps the positive value.
        m.Finvar_valortotal = m.Finvar_tipooperacao == -5 ? -value : value;
        m.Finvar_valorquota = m.Finvar_valortotal;
        // Set for type -2 alone; the other initial types do not count as principal.
        m.Fprincipal = m.Finvar_tipooperacao == -2 ? 1 : 0;
        m.Fusuario = kNullInt;
        // Cleared so that a link sent by the client is not written; the value is read back from
        // the stored row by the save below.
        m.Flvr_razao_financeiro_ini = kNullInt;
        m.Fregistra_ipc14 = 1;
        // Must come before the sources and the bank row: it brings back the id, the movement
        // number and the ledger link that the following steps work with. ActionFor picks insert or
        // update from the id the movement came with.
        movements.AppendEditRecord(m, TResourceHandler::ActionFor(m.Fid));
        TConRppsInvestMovimentacaoController::gravarFontes(m, AConnection);
        const bool application = m.Finvar_tipooperacao == -2;
        // Types -2 and -4 write a bank row, the first marked "DB" and the second "CD". Type -5,
        // for example, writes none, nor does a movement whose ledger link came back as 0.
        if ((application || m.Finvar_tipooperacao == -4) && m.Flvr_razao_financeiro != 0)
            TConRppsInvestMovimentacaoController::GravaLancamentosConta(
                m, application ? "DB" : "CD",
                std::string(application ? "Aplicação do investimento. nº "
                                        : "Resgate do investimento. nº ") +
                    TConRppsInvestMovimentacaoController::ReferenciaInvestimento(m),
                AConnection, ASnapshot);
    }
}

// Each initial movement queued for the books (code 39); the request of the last one, since the
// movements share one date and one book generation.
std::string QueueMovimentacaoInicial(const TConRppsInvestimentoDetalhe& d, IConnection& AConnection,
                                     TRequestContent& ASnapshot,
                                     const TKvDadosCompetencia& ADados) {
    // Stays empty when the list holds no movement.
    std::string request;
    for (const auto& item : d.FinvestimentoMovimentacao) {
        if (!item)
            continue;
        const TConRppsInvestMovimentacaoDetalhe& m = *item;
        // The document is identified by its movement number, which a new movement gets from the
        // save, so this has to run after SaveMovimentacaoInicial. It uses the caller's connection
        // and so takes part in the same transaction. The book list is left blank unless the
        // movement names a book number above 0. Each pass overwrites the previous request.
        request = TLibValida::Gerar_livros_balanco({
            .Data = m.Finvar_data,
            .Tabela = kTabelaMovimento,
            .Documento = {.Chaves = {{TBookColumn::MovCodigo, m.Fmov_codigo}}},
            .EntidadeRequisicao = ADados.entidade,
            .Exercicio = ADados.exercicio,
            .Usuario = ADados.idusuario,
            .NomeUsuario = ADados.user,
            .Livros = Above0(m.Fnclvr_lcto) ? N(m.Fnclvr_lcto) : std::string(),
            .Requisicao = ASnapshot,
            .Conexao = &AConnection,
        });
    }
    return request;
}

// The initial movements of the investment go with it: their sources and bank rows first.
void DeleteMovimentacaoInicial(int AId, IConnection& AConnection, TRequestContent& ASnapshot) {
    // Works by investment id and leaves movements with a type of 0 or above alone, as the query
    // selects negative types.
    TConRppsInvestMovimentacaoDAO movements(AConnection);
    TConRppsInvestMovimentFonteDAO sources(AConnection);
    auto rows = AConnection.GetDataSet(
        "SELECT ID FROM CON_RPPS_INVEST_MOVIMENTACAO WHERE ID_INVESTIMENTO = :ID"
        " AND INVAR_TIPOOPERACAO < 0",
        false);
    rows->addParameter("ID", AId).open();
    // The ids are collected before anything is deleted, so the result set is not being read while
    // its own rows disappear.
    std::vector<int> ids;
    for (TClientDataSet& row = rows->DataSet(); !row.Eof(); row.Next())
        ids.push_back(static_cast<int>(row.ValueByName("ID").AsInteger()));
    for (const int id : ids) {
        // The bank rows are found through the links stored in the movement, so it has to be read
        // and used before its own row is deleted. When it is not found for the request's entity,
        // this step is skipped and the deletes below still run.
        if (const auto movement = movements.getById(ASnapshot, id))
            movements.DeleteLancamentosBancarios(*movement);
        sources.DeleteRecordByidMovimentacao(id);
        // The id is bound to a positional marker here, while the query above uses a named one.
        AConnection.ExecuteSql("DELETE FROM CON_RPPS_INVEST_MOVIMENTACAO WHERE ID = ?",
                               {TFieldValue(id)});
    }
}

// The JSON-value answer: 200, status true, AData as data.
void AnswerData(THorseRequest& Req, THorseResponse& Res, TJson AData) {
    // The value is moved into a local wrapper that lives until AnswerModel returns; the pointer
    // passed must not be kept beyond that.
    const TJsonData data(std::move(AData));
    TResourceHandler::AnswerModel(Req, Res, &data);
}

// The investment's PCASP account must take postings in the investment's exercise, and each
// adjustment's in its year of movement (an adjustment without that year names no account).
void PcaspRules(TReturnError& AErrors, const TConRppsInvestimentoDetalhe& AModel,
                IConnection& AConnection, int AExercicio) {
    // An investment without a usable exercise of its own, null or not above 0, is checked against
    // the exercise of the request.
    const int exercise =
        AModel.Fexe_ano > 0 && AModel.Fexe_ano != kNullInt ? AModel.Fexe_ano : AExercicio;
    // An empty text from Refusal means that the account is accepted; any other text is the message
    // shown for the field.
    if (const std::string refusal =
            TPcaspAccountCheck::Refusal(AConnection, AModel.Fpcasp_codigo, exercise);
        !refusal.empty())
        AErrors.add(&AModel, "pcasp_codigo", refusal);
    for (const auto& ajuste : AModel.FinvestimentoAjustes) {
        if (!ajuste || ajuste->Fano_movimentacao < 1 || ajuste->Fano_movimentacao == kNullInt)
            continue;
        const std::string refusal = TPcaspAccountCheck::Refusal(AConnection, ajuste->Fpcasp_codigo,
                                                                ajuste->Fano_movimentacao);
        // A refused adjustment is reported without a model and under a fixed field name, so
        // several refused adjustments give entries with the same name.
        if (!refusal.empty())
            AErrors.add(nullptr, "investimentoAjustes.pcaspCodigo", refusal);
    }
    // The status is worked out again from the full count, which includes the errors ValidaSave
    // added before, so an earlier failure is not turned into a success here.
    AErrors.status = AErrors.errorCount() == 0;
}

}  // namespace ConRppsInvestimentoControllerDetail

// The filters come from the request's query through the snapshot. When the DAO returns no list, a
// null pointer is passed on and AnswerModel forms the answer.
void TConRppsInvestimentoController::doList(THorseRequest& Req, THorseResponse& Res) {
    TRequestContent snapshot(&Req);
    auto connection = TRegisterResource::RequestConnection(Req);
    const auto list = TConRppsInvestimentoDAO(*connection).getConRppsInvestimento(snapshot);
    TResourceHandler::AnswerModel(Req, Res, list.get());
}

// Runs the same query as doList and details its first row, so the request's filter has to single
// out the investment wanted.
void TConRppsInvestimentoController::doListDetalhe(THorseRequest& Req, THorseResponse& Res) {
    using namespace ConRppsInvestimentoControllerDetail;
    TRequestContent snapshot(&Req);
    auto connection = TRegisterResource::RequestConnection(Req);
    TConRppsInvestimentoDAO dao(*connection);
    const auto list = dao.getConRppsInvestimento(snapshot);
    // Raised as an exception, so the failure leaves through the route's guard and not through an
    // answer built here.
    if (!list || list->Items.empty() || !list->Items.front())
        throw std::runtime_error(kNotLocated);
    // The listed row is turned into the detail type through its JSON, which copies the
    // investment's members and leaves both child lists empty for FillLookups.
    auto detail = TConRppsInvestimentoDetalhe::FromJson(list->Items.front()->Marshal());
    TConRppsInvestimentoDetalhe& d = *detail;
    const TKvDadosCompetencia dados = ContextOf(Req);
    FillLookups(Req, *connection, d, dados.exercicio);
    // The key is taken from the stored row and not from the request, except for the exercise,
    // which is that of the session's context.
    const TMovimentacaoinicial initial =
        dao.getLancamentoIPC14(d.Finvs_numinvestimento, dados.exercicio, d.Finvs_ano,
                               d.Ftinv_codigo, d.Fent_codigo, d.Fipc_14 == 1, snapshot);
    TJson answer = d.Marshal();
    // Added to the finished JSON because the initial state is computed for the answer and is not a
    // member of the detail.
    answer["movimentacaoinicial"] = initial.ToJson();
    AnswerData(Req, Res, std::move(answer));
}

void TConRppsInvestimentoController::doListIPC14(THorseRequest& Req, THorseResponse& Res) {
    using namespace ConRppsInvestimentoControllerDetail;
    const TPathKey key =
        KeyOf(Req, "invsInvestimento", "exeAno", "invsAno", "tinvCodigo", "entCodigo");
    // Just the value 1 switches the flag on; 0, 2 or any other number counts as off.
    const bool ipc14 = TResourceHandler::IntParam(Req, "ipc14", "IPC-14") == 1;
    TRequestContent snapshot(&Req);
    auto connection = TRegisterResource::RequestConnection(Req);
    const TMovimentacaoinicial initial =
        TConRppsInvestimentoDAO(*connection)
            .getLancamentoIPC14(key.Numero, key.Exercicio, key.Ano, key.Tipo, key.Entidade, ipc14,
                                snapshot);
    AnswerData(Req, Res, TJson{{"movimentacaoinicial", initial.ToJson()}});
}

void TConRppsInvestimentoController::doListAlteracaoRecedeita(THorseRequest& Req,
                                                              THorseResponse& Res) {
    using namespace ConRppsInvestimentoControllerDetail;
    const TPathKey k =
        KeyOf(Req, "invsinvestimento", "exeano", "invsano", "tinvcodigo", "entcodigo");
    auto connection = TRegisterResource::RequestConnection(Req);
    const bool may = TConRppsInvestimentoDAO(*connection)
                         .getAlterarReceita(k.Numero, k.Exercicio, k.Ano, k.Tipo, k.Entidade);
    // Sent as a real JSON boolean, unlike the marks of the initial movement, which are texts.
    AnswerData(Req, Res, TJson{{"receitaalteracao", may}});
}

void TConRppsInvestimentoController::doListValidaAplicacao(THorseRequest& Req,
                                                           THorseResponse& Res) {
    using namespace ConRppsInvestimentoControllerDetail;
    const TPathKey k =
        KeyOf(Req, "invsinvestimento", "exeano", "invsano", "tinvcodigo", "entcodigo");
    // The connection is taken after the key has been read, so the path is dealt with before the
    // database is involved.
    auto connection = TRegisterResource::RequestConnection(Req);
    const bool may = TConRppsInvestimentoDAO(*connection)
                         .getValidaAplicaca(k.Numero, k.Exercicio, k.Ano, k.Tipo, k.Entidade);
    AnswerData(Req, Res, TJson{{"validacontaaplicacao", may}});
}

// Collects the messages of all failed checks instead of stopping at the first, so the form can
// mark several fields at once. It writes nothing.
TReturnError TConRppsInvestimentoController::ValidaSave(const TConRppsInvestimento& AModel,
                                                        TRequestContent& Req) {
    using namespace ConRppsInvestimentoControllerDetail;
    const TConRppsInvestimento& m = AModel;
    TReturnError result = TReturnError::New();
    try {
        // Read inside the try block, so a failure to get the context also comes back as a
        // validation entry.
        TKvDadosCompetencia dados = ContextOf(Req);
        if (!Above0(m.Finvs_numinvestimento))
            result.add(&m, "invs_numinvestimento",
                       "O campo Número do Investimento está em branco.");
        if (!Above0(m.Finvs_ano))
            result.add(&m, "invs_ano", "O campo Ano do Investimento está em branco.");
        if (!Above0(m.Ftinv_codigo))
            result.add(&m, "tinv_codigo", "O campo Tipo do Investimento está em branco.");
        if (m.Fdescricao.empty())
            result.add(&m, "descricao", "O campo descrição do Investimento está em branco.");
        if (!Above0(m.Fcod_credorinstituicao))
            result.add(&m, "cod_credorinstituicao",
                       "O campo Instituição Financeira está em branco.");
        if (!Above0(m.Fcod_credorfundo))
            result.add(&m, "cod_credorfundo", "O campo Fundo de Instituição está em branco.");
        if (m.Finv_data.empty())
            result.add(&m, "inv_data", "O campo Data do Investimento está em branco.");
        // An empty closing date means that the investment stays open, and both checks are skipped.
        if (!m.Fdata_encerramento.empty()) {
            // A closing date of blanks only has month and year 0: both messages follow.
            int month = 0, year = 0;
            if (!TAscii::Trim(m.Fdata_encerramento).empty()) {
                const TDateTime::TParts parts = StrToDateOnly(m.Fdata_encerramento).Decode();
                month = parts.Month;
                year = parts.Year;
            }
            // The date must fall in the selected month and year, tested separately. With month 3
            // of 2024 selected, 15/04/2024 gives the month message, 15/03/2023 the year message
            // and 15/04/2023 both. The month's name is added for 1 to 12 and left blank for the 0
            // of a blank date.
            if (month != dados.competencia)
                result.add(&m, "data_encerramento",
                           std::string("Você está tentando encerrar o investimento com a data "
                                       "no mês de ") +
                               (month >= 1 && month <= 12 ? MonthName(month) : "") +
                               ". Não é permitido o lançamento de um registro fora do mês "
                               "selecionado no momento");
            if (year != dados.exercicio)
                result.add(&m, "data_encerramento",
                           "Você está tentando encerrar o investimento com a data fora do "
                           "exercício selecionado. Não é permitido o lançamento de um registro "
                           "fora do exercício selecionado no momento");
        }
        result.status = result.errorCount() == 0;
    } catch (const std::exception& e) {
        // An exception during the checks, such as one from reading the closing date, skips the
        // remaining checks and is reported next to the messages already collected.
        result.status = false;
        result.add(nullptr, "undefined", e.what());
    }
    return result;
}

// Serves both POST and PUT; whether it inserts or updates depends on the id in the body and not on
// the HTTP method.
void TConRppsInvestimentoController::doInsertUpdate(THorseRequest& Req, THorseResponse& Res) {
    using namespace ConRppsInvestimentoControllerDetail;
    TRequestContent snapshot(&Req);
    auto connection = TRegisterResource::RequestConnection(Req);
    const TJson* body = TResourceHandler::BodyObject(Req);
    // A request without a JSON object as its body is answered with the failure text before
    // anything is read or written.
    if (body == nullptr)
        return TResourceHandler::AnswerFailureText(Res, kSaveFailure);
    auto detail = TConRppsInvestimentoDetalhe::FromJson(*body);
    TConRppsInvestimentoDetalhe& d = *detail;
    // Taken from the id as the client sent it, before any save can change that id.
    const TTipoAcaoGravar action = TResourceHandler::ActionFor(d.Fid);
    TReturnError errors = ValidaSave(d, snapshot);
    // Adds to the same result as ValidaSave, so field errors and account errors reach the client
    // together. It has to run second, because it sets the final status.
    PcaspRules(errors, d, *connection, ContextOf(Req).exercicio);
    if (!errors.status)
        return TResourceHandler::AnswerValidation(Res, errors);
    const TKvDadosCompetencia dados = ContextOf(Req);
    // Declared outside the transaction because both are filled inside it and used once it has
    // ended.
    TJson answer;
    std::string request;
    // The investment, its adjustments, its initial movements and their posting stand or fall
    // together; the answer goes only once they are committed.
    TResourceHandler::InTransaction(*connection, [&] {
        // First of the writes: the adjustments and the movements copy the investment's id and key
        // from d right after it.
        TConRppsInvestimentoDAO(*connection).AppendEditRecord(d, action, snapshot);
        TConRppsInvestAjustesDAO adjustments(*connection);
        for (const auto& ajuste : d.FinvestimentoAjustes) {
            if (!ajuste)
                continue;
            TConRppsInvestAjustes& a = *ajuste;
            // The parent's keys replace whatever the body had, so an adjustment cannot be attached
            // to another investment through its own fields.
            a.Fid_investimento = d.Fid;
            a.Fent_codigo = d.Fent_codigo;
            a.Finvs_ano = d.Finvs_ano;
            a.Fexe_ano = d.Fexe_ano;
            a.Finvs_numinvestimento = d.Finvs_numinvestimento;
            a.Ftinv_codigo = d.Ftinv_codigo;
            a.Fversao_estado = TLibFunctions::getVersaoEstado();
            // Each adjustment is inserted or updated by its own id, so one save can add a new year
            // and change an existing one. Adjustments missing from the body are not deleted here.
            adjustments.AppendEditRecord(a, TResourceHandler::ActionFor(a.Fid));
        }
        SaveMovimentacaoInicial(d, *connection, snapshot, dados);
        // Built after the saves, so the answer carries the ids and numbers that the database gave.
        answer = d.Marshal();
        // Queued inside the transaction, so a failure here also takes back the rows written above.
        request = QueueMovimentacaoInicial(d, *connection, snapshot, dados);
    });
    // Without initial movements nothing is posted and the member is left out.
    if (!d.FinvestimentoMovimentacao.empty()) {
        // The posting request is a JSON text and is parsed so that it nests as an object in the
        // answer; a value of any other JSON kind is replaced by an empty object.
        const TJson parsed = TJsonText::Parse(request);
        answer["processoContabilizacao"] = parsed.is_object() ? parsed : TJson::object();
    }
    AnswerData(Req, Res, std::move(answer));
}

void TConRppsInvestimentoController::doDeleteRecord(THorseRequest& Req, THorseResponse& Res) {
    using namespace ConRppsInvestimentoControllerDetail;
    auto connection = TRegisterResource::RequestConnection(Req);
    const int id = TResourceHandler::IntParam(Req, "id", "investimento");
    const TKvDadosCompetencia dados = ContextOf(Req);
    TRequestContent snapshot(&Req);
    TConRppsInvestimentoDAO dao(*connection);
    // Checked before the transaction opens, so a refused delete has changed nothing.
    const TReturnError errors = dao.VerificaExclusao(id);
    if (!errors.status)
        return TResourceHandler::AnswerValidation(Res, errors);
    try {
        TResourceHandler::InTransaction(*connection, [&] {
            // Throwing leaves the transaction's work at once, so no adjustment or movement is
            // removed for an investment that was not deleted, for instance one the entity in the
            // context does not have.
            if (!dao.DeleteRecordById(id, dados.entidade))
                throw TNotDeleted();
            TConRppsInvestAjustesDAO(*connection).DeleteRecordByIdInvestimentoTodos(id);
            DeleteMovimentacaoInicial(id, *connection, snapshot);
        });
    } catch (const TNotDeleted&) {
        // The transaction has already ended when this is sent. The status is 200 even though the
        // message is an error, so clients have to look at the body. Other exceptions are not
        // caught here.
        return TResourceHandler::AnswerError(Res, kNotLocated, 200);
    }
    Res.Status(200).Send(TReturnDefault::getReturn(true, "Investimento excluído.", ""));
}

void TConRppsInvestimentoController::Registry() {
    using namespace ConRppsInvestimentoControllerDetail;
    using TRegisterResource::AddRoute;
    using TRegisterResource::GuardedRoute;
    using C = TConRppsInvestimentoController;
    // Puts the slash, the common prefix and the handler's tag around each route, so the entries
    // below give just what differs. The failure text belongs to the route and not to the handler.
    const auto add = [](TRouteMethod AMethod, const std::string& APath, const char* AMethodName,
                        const std::string& AFailure, TRegisterHandler AWork) {
        AddRoute(GuardedRoute(AMethod, "/" + kPrefix + APath, TagOf(kTag, AMethodName), AFailure,
                              std::move(AWork)));
    };
    add(TRouteMethod::Get, "", "doList", "Falha ao requisitar o investimento", &C::doList);
    add(TRouteMethod::Get, "detalhe/", "doListDetalhe",
        "Falha ao requisitar o investimento detalhado", &C::doListDetalhe);
    // The parameter names are the camel-case ones that doListIPC14 passes to KeyOf, and the last
    // one is read there separately; renaming one here means renaming it there.
    add(TRouteMethod::Get, "ipc/:invsInvestimento/:exeAno/:invsAno/:tinvCodigo/:entCodigo/:ipc14",
        "doListIPC14", "Falha ao requisitar a movimentacao inicial do investimento ",
        &C::doListIPC14);
    // This path and the next use lower-case names, matching the KeyOf calls in their handlers.
    add(TRouteMethod::Get,
        "alterareceita/:invsinvestimento/:exeano/:invsano/:tinvcodigo/:entcodigo",
        "doListAlteracaoRecedeita", "Falha ao requisitar se pode alterar a receita ",
        &C::doListAlteracaoRecedeita);
    add(TRouteMethod::Get,
        "contaaplicacao/:invsinvestimento/:exeano/:invsano/:tinvcodigo/:entcodigo",
        "doListValidaAplicacao", "Falha ao requisitar se pode alterar a conta aplicação ",
        &C::doListValidaAplicacao);
    add(TRouteMethod::Post, "", "doInsertUpdate", kSaveFailure, &C::doInsertUpdate);
    add(TRouteMethod::Put, "", "doInsertUpdate", kSaveFailure, &C::doInsertUpdate);
    // The name "id" is what doDeleteRecord reads from the path.
    add(TRouteMethod::Delete, ":id", "doDeleteRecord", kDeleteFailure, &C::doDeleteRecord);
}
