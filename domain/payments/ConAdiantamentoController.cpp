/*
 * Serves the advances and their accountability over HTTP, from route table to handlers. The save
 * handlers hand PlainSave two steps, one that checks and one that writes, and the accountability
 * and delete handlers pass what the first step found to a later one through a captured local.
 * Identity is not taken from the body: a direct save is filed under the request's entity and
 * exercise, an accountability under those of the stored advance. Saving an accountability replaces
 * all its documents and then queues the posting for the books.
 */
#include "domain/payments/ConAdiantamentoController.hpp"

#include <cmath>
#include <stdexcept>
#include <string>
#include <utility>

#include "domain/accounting/LibValida.hpp"
#include "domain/document_flow/DocumentFlow.hpp"
#include "domain/document_flow/LiquidationFrame.hpp"
#include "domain/document_flow/PaymentSide.hpp"
#include "domain/document_flow/Rules.hpp"
#include "domain/liquidation/ConAdiantamentoDAO.hpp"
#include "framework/AmountSum.hpp"
#include "framework/Ascii.hpp"
#include "framework/OpenedExercise.hpp"

namespace ConAdiantamentoControllerDetail {

using TDocumentFlow::Cut;

const std::string kTag = "TConAdiantamentoController";
const std::string kListFailure = "Falha ao requisitar o adiantamento";
const std::string kSaveFailure = "Não foi possível salvar o adiantamento.";
// The detail and the accountability save answer with this text, a delete with kNotFound.
const std::string kNaoLocalizado = "Adiantamento não localizado";
const std::string kNotFound = "Adiantamento não encontrado.";
// The posting code of an advance's accountability in book generation.
constexpr int kTabelaPrestacaoContas = 46;

bool Blank(const std::string& AText) {
    return TAscii::Trim(AText).empty();
}

// The stored advance an accountability or a clearing acts on: of the request's entity and
// exercise; nullptr when there is none.
std::shared_ptr<TConAdiantamento> StoredAdvance(IConnection& AConnection, int AId,
                                                const TKvDadosCompetencia& ADados) {
    // The select names the columns that the accountability save copies or checks. A caller that
    // needs another field of the stored advance must add its column here, or it will not have been
    // read.
    return TPaymentSide::OwnRecord<TConAdiantamento>(
        AConnection, "ID, SOL_NUMERO, ENT_CODIGO, EXE_ANO, ADT_VALOR", "CON_ADIANTAMENTO", AId,
        ADados);
}

// The documents are loaded in a second step, after the detail itself has been found. An advance
// with a blank accountability date returns without that query.
void ListDetalhe(THorseRequest& Req, THorseResponse& Res) {
    TDocumentFlow::AnswerDetail<TConAdiantamentosDetalhe>(
        Req, Res, kNaoLocalizado,
        [](IConnection& c, THorseRequest& R) {
            return TConAdiantamentoDAO(c).getConLanAdiantamento(R);
        },
        [](TConAdiantamentosDetalhe& detail, IConnection& c, THorseRequest& R) {
            // Only a rendered accountability shows its documents.
            if (Blank(detail.Fdata_prestacao_contas))
                return;
            // The filter names the advance by its ID in place of the request's own query. The list
            // may come back null when there are no documents, and the detail's list is then left
            // untouched.
            if (auto documents = TConAdiantamentDocDAO(c).getIConAdiantamentoDoc(
                    R, {{"idAdiantamento", TDocumentFlow::N(detail.Fid)}}))
                detail.FdadosDocumentos = std::move(documents->Items);
        });
}

// Every rule the direct save of an advance breaks. AGivenTipo tells whether the body named the
// kind of advance ("adtTipo"; 0 is consumables).
TReturnError ValidaAdiantamento(const TConAdiantamentosDetalhe& m, bool AGivenTipo) {
    // Broken rules are gathered rather than stopping at the first, so the user sees them together.
    // An empty body would report all seven.
    return TDocumentFlow::Rules([&](TReturnError& errors) {
        // The no-value integer and any number below 1 give no liquidation or commitment: 0 is
        // blank too. The kinds start at 0 (consumables).
        const std::pair<bool, const char*> rules[] = {
            {m.Fliq_numero < 1, "É necessário informar uma liquidação  para o adiantamento."},
            {m.Femp_n_empenho < 1, "É necessário informar um empenho para o adiantamento."},
            {!AGivenTipo || m.Fadt_tipo < 0, "É necessário informar o tipo do adiantamento."},
            {Blank(m.Fadt_data), "É necessário a data do adiantamento."},
            {Blank(m.Fadt_datalimite), "É necessário a data limite do adiantamento."},
            {Blank(m.Fadt_objetivo), "É necessário o objetivo do adiantamento."},
            {m.Fadt_valor == 0, "É necessário o valor do adiantamento."}};
        for (const auto& [broken, message] : rules)
            if (broken)
                errors.add(nullptr, "", message);
    });
}

// Every rule the accountability breaks, against the value of the stored advance
// (AValorAdiantamento); sets the model's valorPrestacaoContas to its documents' sum.
TReturnError ValidaPrestacaoContas(TConAdiantamentosDetalhe& m, double AValorAdiantamento) {
    // Takes the model by mutable reference because the sum computed here is stored in it for the
    // write step that follows.
    return TDocumentFlow::Rules([&](TReturnError& errors) {
        // Only "N" counts as refused and calls for a reason and measures. A blank answer breaks
        // its own rule instead, and another text passes without either.
        const bool recusada = TAscii::Trim(m.Faprovacao_prestacao_contas) == "N";
        // The advance number is checked as the body gave it, since the stored one is copied over
        // it later, in the write step.
        const std::pair<bool, const char*> rules[] = {
            {Blank(m.Fdata_prestacao_contas), "A data da Prestação de Contas deve ser Preenchida."},
            {m.Fsol_numero <= 0,
             "É necessário informar o número da solicitação do adiantamento válido."},
            {Blank(m.Faprovacao_prestacao_contas),
             "Informe se a Prestação de Contas foi Aprovada ou não."},
            {recusada && Blank(m.Fmot_naprov_prestacao_contas),
             "Quando a Prestação de Contas não for Aprovada, deve-se informar o Motivo."},
            {recusada && Blank(m.Fprovidencias_prestacao_contas),
             "Quando a Prestação de Contas não for Aprovada, deve-se informar  as Providências."}};
        for (const auto& [broken, message] : rules)
            if (broken)
                errors.add(nullptr, "", message);
        // Added up in TAmountSum rather than in a plain double, so the zero test below can look at
        // whole units instead of a floating-point remainder.
        TAmountSum sum;
        bool any = false;
        for (const auto& document : m.FdadosDocumentos) {
            // A null entry in the list is skipped here and again when the documents are written,
            // so both steps see the same documents.
            if (!document)
                continue;
            any = true;
            sum.Add(document->Fvalor);
            const std::string& cpfCnpj = document->Fpcaddoc_cpf_cnpj;
            const std::string trimmed = TAscii::Trim(cpfCnpj);
            // An invoice needs the creditor's number; for other document types it may stay blank,
            // but a number that is given is checked whatever the type.
            if (document->Fpcaddoc_tipodocumento == 1 && trimmed.empty())
                errors.add(nullptr, "pcaddocCpfCnpj",
                           "Quando o Tipo do Documento for 1-Nota Fiscal é necessário informar o "
                           "CPF/CNPJ do Credor.");
            if (!trimmed.empty()) {
                // The trimmed length picks the check: 11 characters go to the CPF check, 14 to the
                // CNPJ check. Punctuation counts towards the length.
                const bool valid =
                    trimmed.size() <= 11 ? TLibValida::cpf(cpfCnpj) : TLibValida::cnpj(cpfCnpj);
                if (!valid)
                    errors.add(nullptr, "pcaddocCpfCnpj", "O Campo Cpf/Cnpj está inválido.");
            }
        }
        // Without documents the total is not judged, and the value stored below is zero.
        if (any) {
            // This catches documents that cancel out, such as 50.00 and -50.00, as well as
            // documents without a value. The else keeps such a total from being compared with the
            // advance.
            if (sum.Units == 0)
                errors.add(nullptr, "valor",
                           "A soma do Valor da Prestação de Contas não deve ser igual a zero.");
            else if (std::fabs(Cut(AValorAdiantamento)) < std::fabs(Cut(sum.Value())))
                errors.add(nullptr, "valor",
                           "A soma do Valor da Prestação de Contas não deve ultrapassar o Valor "
                           "do Adiantamento.");
        }
        // Set even when rules were broken, and it replaces whatever total the body carried.
        m.Fvalor_prestacao_contas = sum.Value();
    });
}

void InsertUpdate(THorseRequest& Req, THorseResponse& Res) {
    TPaymentSide::PlainSave<TConAdiantamentosDetalhe>(
        Req, Res, kSaveFailure,
        [&](TConAdiantamentosDetalhe& m, IConnection& c) {
            // An advance is filed under the request's exercise, which must take documents.
            TOpenedExercise::RequireOpenForPostings(c, ContextOf(Req).exercicio);
            // The body is read directly because the model cannot tell a missing kind from kind 0,
            // which is valid. A key that is absent or null counts as not given.
            const TJson& body = *TResourceHandler::BodyObject(Req);
            const auto tipo = body.find("adtTipo");
            return ValidaAdiantamento(m, tipo != body.end() && !tipo->is_null());
        },
        [&](TConAdiantamentosDetalhe& m, IConnection& c) {
            // An advance is filed under the request's entity and exercise, whatever the body
            // says.
            TLiquidationFrame::FileUnderRequest(m, ContextOf(Req));
            // The advance number decides between insert and update, so POST and PUT can share this
            // handler. The filing above has to come first, because the DAO writes the entity and
            // exercise it finds in the model.
            TConAdiantamentoDAO(c).AppendEditRecord(m, TResourceHandler::ActionFor(m.Fsol_numero),
                                                    Req);
        });
}

void InsertUpdatePrestacaoContas(THorseRequest& Req, THorseResponse& Res) {
    // The accountability belongs to a stored advance: its row gives the number, entity,
    // exercise and value the documents are filed under and checked against, never the body.
    std::shared_ptr<TConAdiantamento> stored;
    // The check step fills "stored" and the write step dereferences it without a test, so the
    // check must run first and must raise when there is no advance.
    TPaymentSide::PlainSave<TConAdiantamentosDetalhe>(
        Req, Res, kSaveFailure,
        [&](TConAdiantamentosDetalhe& m, IConnection& c) {
            // The ID is the one thing taken from the body to find the advance; an ID of another
            // entity or exercise finds nothing and ends the save.
            stored = StoredAdvance(c, m.Fid, ContextOf(Req));
            if (!stored)
                throw std::runtime_error(kNaoLocalizado);
            // It posts the expense in the advance's exercise, which must take postings.
            TOpenedExercise::RequireOpenForPostings(c, stored->Fexe_ano);
            return ValidaPrestacaoContas(m, stored->Fadt_valor);
        },
        [&](TConAdiantamentosDetalhe& m, IConnection& c) {
            // Overwrites the identity and value that came in the body before anything is written,
            // so the update and the documents below refer to the same stored advance.
            m.Fid = stored->Fid;
            m.Fsol_numero = stored->Fsol_numero;
            m.Fent_codigo = stored->Fent_codigo;
            m.Fexe_ano = stored->Fexe_ano;
            m.Fadt_valor = stored->Fadt_valor;
            TConAdiantamentoDAO(c).EditRecordPrestacao(m);
            TConAdiantamentDocDAO documents(c);
            // Old documents go before the new ones are inserted: saving two documents over an
            // earlier three leaves two. Deleting afterwards would remove the new rows as well,
            // since they carry the same advance ID.
            documents.DeleteRecordByIdMaster(stored->Fid);
            for (const auto& document : m.FdadosDocumentos) {
                if (!document)
                    continue;
                document->Fid_adiantamento = stored->Fid;
                document->Fsol_numero = stored->Fsol_numero;
                document->Fent_codigo = stored->Fent_codigo;
                document->Fexe_ano = stored->Fexe_ano;
                // Code and ID are cleared because the rows they named have just been deleted; each
                // document is inserted as new and numbered again.
                document->Fcod_adiant_doc = 0;
                document->Fid = kNullInt;
                documents.AppendEditRecord(*document, TTipoAcaoGravar::tpPost);
            }
            // The accountability turns the advance into the expense of its nature (posting
            // code 46): queued for its month's books when they were generated before.
            if (!Blank(m.Fdata_prestacao_contas)) {
                const TKvDadosCompetencia dados = ContextOf(Req);
                // A named local, so the copy of the request lives until the call below has
                // returned.
                TRequestContent snapshot(&Req);
                // Comes after the writes and gets the same connection, so the posting works from
                // the accountability as just saved. The accountability date, not the date of the
                // advance, is the one handed over.
                TLibValida::Gerar_livros_balanco({
                    .Data = m.Fdata_prestacao_contas,
                    .Tabela = kTabelaPrestacaoContas,
                    .Documento = {.Chaves = {{TBookColumn::Id, stored->Fid}}},
                    .Entidade = stored->Fent_codigo,
                    .EntidadeRequisicao = stored->Fent_codigo,
                    .Exercicio = stored->Fexe_ano,
                    .Usuario = dados.idusuario,
                    .NomeUsuario = dados.user,
                    .Requisicao = snapshot,
                    .Conexao = &c,
                });
            }
        });
}

void DeleteRecord(THorseRequest& Req, THorseResponse& Res) {
    // Only an advance of the request's entity and exercise is touched; it is found before its
    // clearing is checked.
    bool found = false;
    // The steps share "found": Check sets it and Own reports it, so Check has to run before Own,
    // or an existing advance would be answered as not found.
    TDocumentFlow::Delete(
        {.IdName = "adiantamento",
         .NotFound = kNotFound,
         .Deleted = "Adiantamento excluído.",
         .Check =
             [&](THorseRequest& R, IConnection& c, int id) {
                 found = StoredAdvance(c, id, ContextOf(R)) != nullptr;
                 // Testing the request's exercise is enough, since StoredAdvance finds advances of
                 // that exercise alone. An advance that was not found skips this test and returns
                 // no errors, which leaves the answer to Own.
                 if (found)
                     TOpenedExercise::RequireOpenForPostings(c, ContextOf(R).exercicio);
                 return found ? TConAdiantamentoDAO(c).ValidaExclusao(id) : TReturnError();
             },
         .Own = [&](THorseRequest&, IConnection&, int) { return found; },
         .Rows = [](THorseRequest&, IConnection& c,
                    int id) { return TConAdiantamentoDAO(c).DeleteRecordByAdiantamento(id); }},
        Req, Res);
}

}  // namespace ConAdiantamentoControllerDetail

void TConAdiantamentoController::Registry() {
    using namespace ConAdiantamentoControllerDetail;
    // POST and PUT lead to the same handler in both saves: the direct save picks its action from
    // the advance number, and the accountability save replaces what is there either way. The texts
    // given here are the failure messages of the routes.
    TPaymentSide::TPlainRoutes(TDocumentFlow::kPrefix + "adiantamento/", kTag)
        .Add(TRouteMethod::Get, "", "doList", kListFailure,
             TPaymentSide::ListOf(&TConAdiantamentoDAO::getConLanAdiantamento))
        .Add(TRouteMethod::Get, "numeroadiantamento", "doListNumeroDocumento",
             "Falha ao requisitar o número do adiantamento",
             TPaymentSide::ListOf(&TConAdiantamentDocDAO::getIConAdiantamentoDoc))
        .Add(TRouteMethod::Get, "detalhe/", "doListDetalhe", kListFailure, ListDetalhe)
        .Add(TRouteMethod::Post, "", "doInsertUpdate", kSaveFailure, InsertUpdate)
        .Add(TRouteMethod::Put, "", "doInsertUpdate", kSaveFailure, InsertUpdate)
        .Add(TRouteMethod::Post, "prestacaoContas", "doInsertUpdatePrestacaoContas", kSaveFailure,
             InsertUpdatePrestacaoContas)
        .Add(TRouteMethod::Put, "prestacaoContas", "doInsertUpdatePrestacaoContas", kSaveFailure,
             InsertUpdatePrestacaoContas)
        .Add(TRouteMethod::Delete, ":id", "doDeleteRecord", "Falha ao excluir o adiantamento.",
             DeleteRecord);
}
