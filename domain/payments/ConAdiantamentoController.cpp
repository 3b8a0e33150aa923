#include "domain/payments/ConAdiantamentoController.hpp"

#include <cmath>
#include <stdexcept>
#include <string>

#include "domain/accounting/LibValida.hpp"
#include "domain/commitments/CommitmentColumns.hpp"
#include "domain/liquidation/ConAdiantamentoDAO.hpp"
#include "domain/payments/ConAdiantamentoDocDAO.hpp"
#include "framework/AmountSum.hpp"
#include "framework/Ascii.hpp"
#include "framework/FirebirdLiterals.hpp"
#include "framework/ReturnDefault.hpp"
#include "server/core/KvDadosCompetencia.hpp"
#include "server/core/RegisterResource.hpp"
#include "server/core/ResourceHandler.hpp"
#include "server/http/HorseRequest.hpp"
#include "server/http/HorseResponse.hpp"

namespace ConAdiantamentoControllerDetail {

const std::string kPrefix = "api/v1/torvane/contabil/";
const std::string kTag = "TConAdiantamentoController";
const std::string kListFailure = "Falha ao requisitar o adiantamento";
const std::string kSaveFailure = "Não foi possível salvar o adiantamento.";
const std::string kNaoLocalizado = "Adiantamento não localizado";
const std::string kNotFound = "Adiantamento não encontrado.";

std::string TagOf(const char* AMethod) {
    return "[" + kTag + "." + AMethod + "]";
}

std::string N(int AValue) {
    return std::to_string(AValue);
}

double Cut(double AValue) {
    return TLibFunctions::TotalSemArredondar(AValue, 2);
}

bool Blank(const std::string& AText) {
    return TAscii::Trim(AText).empty();
}

// The stored advance an accountability or a clearing acts on: of the request's entity and
// exercise.
struct TStored {
    bool Found = false;
    int Id = 0;
    int SolNumero = 0;
    int EntCodigo = 0;
    int ExeAno = 0;
    double AdtValor = 0;
};

TStored StoredAdvance(IConnection& AConnection, int AId, const TKvDadosCompetencia& ADados) {
    TStored stored;
    auto rows = AConnection.GetDataSet(
        "SELECT ID, SOL_NUMERO, ENT_CODIGO, EXE_ANO, ADT_VALOR FROM CON_ADIANTAMENTO"
        " WHERE ID = :ID AND ENT_CODIGO = :ENT AND EXE_ANO = :EXE",
        false);
    rows->addParameter("ID", AId)
        .addParameter("ENT", ADados.entidade)
        .addParameter("EXE", ADados.exercicio)
        .open();
    TClientDataSet& row = rows->DataSet();
    if (row.IsEmpty())
        return stored;
    row.First();
    stored.Found = true;
    stored.Id = TEmpRecords::IntOf(row.ValueByName("ID"));
    stored.SolNumero = TEmpRecords::IntOf(row.ValueByName("SOL_NUMERO"));
    stored.EntCodigo = TEmpRecords::IntOf(row.ValueByName("ENT_CODIGO"));
    stored.ExeAno = TEmpRecords::IntOf(row.ValueByName("EXE_ANO"));
    const TFieldValue value = row.ValueByName("ADT_VALOR");
    stored.AdtValor = value.IsNull() ? 0 : value.AsFloat();
    return stored;
}

std::shared_ptr<TConAdiantamentosDetalhe> BodyAdvance(THorseRequest& Req) {
    const TJson* body = TResourceHandler::BodyObject(Req);
    return body ? TConAdiantamentosDetalhe::FromJson(*body) : nullptr;
}

void List(THorseRequest& Req, THorseResponse& Res) {
    auto connection = TRegisterResource::RequestConnection(Req);
    auto list = TConAdiantamentoDAO(*connection).getConLanAdiantamento(Req);
    TResourceHandler::AnswerModel(Req, Res, list.get());
}

void ListNumeroDocumento(THorseRequest& Req, THorseResponse& Res) {
    auto connection = TRegisterResource::RequestConnection(Req);
    auto list = TConAdiantamentDocDAO(*connection).getIConAdiantamentoDoc(Req);
    TResourceHandler::AnswerModel(Req, Res, list.get());
}

void ListDetalhe(THorseRequest& Req, THorseResponse& Res) {
    auto connection = TRegisterResource::RequestConnection(Req);
    auto list = TConAdiantamentoDAO(*connection).getConLanAdiantamento(Req);
    if (!list || list->Items.empty())
        throw std::runtime_error(kNaoLocalizado);
    auto detail = TConAdiantamentosDetalhe::FromJson(list->Items.front()->Marshal());
    if (!detail)
        throw std::runtime_error(kNaoLocalizado);
    // Only a rendered accountability shows its documents.
    if (!Blank(detail->Fdata_prestacao_contas)) {
        Req.Query = {{"idAdiantamento", N(detail->Fid)}};
        if (auto documents = TConAdiantamentDocDAO(*connection).getIConAdiantamentoDoc(Req))
            detail->FdadosDocumentos = std::move(documents->Items);
    }
    TResourceHandler::AnswerModel(Req, Res, detail.get());
}

void InsertUpdate(THorseRequest& Req, THorseResponse& Res) {
    const TKvDadosCompetencia dados = DadosCompetenciaOf(Req);
    auto connection = TRegisterResource::RequestConnection(Req);
    auto model = BodyAdvance(Req);
    if (!model)
        return TResourceHandler::AnswerFailureText(Res, kSaveFailure);
    const TJson* body = TResourceHandler::BodyObject(Req);
    const auto tipo = body->find("adtTipo");
    const bool givenTipo = tipo != body->end() && !tipo->is_null();
    const TTipoAcaoGravar action =
        model->Fsol_numero < 1 ? TTipoAcaoGravar::tpPost : TTipoAcaoGravar::tpPut;
    const TReturnError errors = TConAdiantamentoController::validaAdiantamento(*model, givenTipo);
    if (!errors.status)
        return TResourceHandler::AnswerValidation(Res, errors);
    // An advance is filed under the request's entity and exercise, whatever the body says.
    model->Fent_codigo = dados.entidade;
    model->Fexe_ano = dados.exercicio;
    TResourceHandler::InTransaction(*connection, [&] {
        TConAdiantamentoDAO(*connection).AppendEditRecord(*model, action, Req);
    });
    TResourceHandler::AnswerModel(Req, Res, model.get());
}

void InsertUpdatePrestacaoContas(THorseRequest& Req, THorseResponse& Res) {
    const TKvDadosCompetencia dados = DadosCompetenciaOf(Req);
    auto connection = TRegisterResource::RequestConnection(Req);
    auto model = BodyAdvance(Req);
    if (!model)
        return TResourceHandler::AnswerFailureText(Res, kSaveFailure);
    // The accountability belongs to a stored advance: its row gives the number, entity,
    // exercise and value the documents are filed under and checked against, never the body.
    const TStored stored = StoredAdvance(*connection, model->Fid, dados);
    if (!stored.Found)
        throw std::runtime_error(kNaoLocalizado);
    const TReturnError errors =
        TConAdiantamentoController::validaPrestacaoContas(*model, stored.AdtValor);
    if (!errors.status)
        return TResourceHandler::AnswerValidation(Res, errors);
    model->Fid = stored.Id;
    model->Fsol_numero = stored.SolNumero;
    model->Fent_codigo = stored.EntCodigo;
    model->Fexe_ano = stored.ExeAno;
    model->Fadt_valor = stored.AdtValor;
    TResourceHandler::InTransaction(*connection, [&] {
        TConAdiantamentoDAO(*connection).EditRecordPrestacao(*model);
        TConAdiantamentDocDAO documents(*connection);
        documents.DeleteRecordByAdiantamento(stored.Id);
        for (const auto& document : model->FdadosDocumentos) {
            if (!document)
                continue;
            document->Fid_adiantamento = stored.Id;
            document->Fsol_numero = stored.SolNumero;
            document->Fent_codigo = stored.EntCodigo;
            document->Fexe_ano = stored.ExeAno;
            document->Fcod_adiant_doc = 0;
            document->Fid = kNullInt;
            documents.AppendEditRecord(*document, TTipoAcaoGravar::tpPost);
        }
    });
    TResourceHandler::AnswerModel(Req, Res, model.get());
}

void DeleteRecord(THorseRequest& Req, THorseResponse& Res) {
    auto connection = TRegisterResource::RequestConnection(Req);
    const int id = TResourceHandler::IntParam(Req, "id", "adiantamento");
    // Only an advance of the request's entity and exercise is touched.
    if (!StoredAdvance(*connection, id, DadosCompetenciaOf(Req)).Found)
        return TResourceHandler::AnswerError(Res, kNotFound, 200);
    TConAdiantamentoDAO dao(*connection);
    const TReturnError errors = dao.ValidaExclusao(id);
    if (!errors.status)
        return TResourceHandler::AnswerValidation(Res, errors);
    bool cleared = false;
    TResourceHandler::InTransaction(*connection,
                                    [&] { cleared = dao.DeleteRecordByAdiantamento(id); });
    if (!cleared)
        return TResourceHandler::AnswerError(Res, kNotFound, 200);
    Res.Status(200).Send(TReturnDefault::getReturn(true, "Adiantamento excluído.", ""));
}

}  // namespace ConAdiantamentoControllerDetail

TReturnError TConAdiantamentoController::validaAdiantamento(const TConAdiantamentosDetalhe& AModel,
                                                            bool AGivenTipo) {
    using namespace ConAdiantamentoControllerDetail;
    const TConAdiantamentosDetalhe& m = AModel;
    TReturnError errors;
    errors.Clear();
    try {
        // The no-value integer and any number below 1 give no liquidation or commitment: 0 is
        // blank too.
        if (m.Fliq_numero < 1)
            errors.add(nullptr, "", "É necessário informar uma liquidação  para o adiantamento.");
        if (m.Femp_n_empenho < 1)
            errors.add(nullptr, "", "É necessário informar um empenho para o adiantamento.");
        // The kinds start at 0 (consumables).
        if (!AGivenTipo || m.Fadt_tipo < 0)
            errors.add(nullptr, "", "É necessário informar o tipo do adiantamento.");
        if (Blank(m.Fadt_data))
            errors.add(nullptr, "", "É necessário a data do adiantamento.");
        if (Blank(m.Fadt_datalimite))
            errors.add(nullptr, "", "É necessário a data limite do adiantamento.");
        if (Blank(m.Fadt_objetivo))
            errors.add(nullptr, "", "É necessário o objetivo do adiantamento.");
        if (m.Fadt_valor == 0)
            errors.add(nullptr, "", "É necessário o valor do adiantamento.");
    } catch (const std::exception& e) {
        errors.add(nullptr, "undefined", e.what());
        errors.status = false;
        return errors;
    }
    errors.status = errors.errorCount() == 0;
    return errors;
}

TReturnError TConAdiantamentoController::validaPrestacaoContas(TConAdiantamentosDetalhe& AModel,
                                                               double AValorAdiantamento) {
    using namespace ConAdiantamentoControllerDetail;
    TConAdiantamentosDetalhe& m = AModel;
    TReturnError errors;
    errors.Clear();
    try {
        if (Blank(m.Fdata_prestacao_contas))
            errors.add(nullptr, "", "A data da Prestação de Contas deve ser Preenchida.");
        if (m.Fsol_numero <= 0)
            errors.add(nullptr, "",
                       "É necessário informar o número da solicitação do adiantamento válido.");
        const std::string aprovacao = TAscii::Trim(m.Faprovacao_prestacao_contas);
        if (aprovacao.empty())
            errors.add(nullptr, "", "Informe se a Prestação de Contas foi Aprovada ou não.");
        if (aprovacao == "N") {
            if (Blank(m.Fmot_naprov_prestacao_contas))
                errors.add(nullptr, "",
                           "Quando a Prestação de Contas não for Aprovada, deve-se informar o "
                           "Motivo.");
            if (Blank(m.Fprovidencias_prestacao_contas))
                errors.add(nullptr, "",
                           "Quando a Prestação de Contas não for Aprovada, deve-se informar  as "
                           "Providências.");
        }
        TAmountSum sum;
        bool any = false;
        for (const auto& document : m.FdadosDocumentos) {
            if (!document)
                continue;
            any = true;
            sum.Add(document->Fvalor);
            const std::string& cpfCnpj = document->Fpcaddoc_cpf_cnpj;
            const std::string trimmed = TAscii::Trim(cpfCnpj);
            if (document->Fpcaddoc_tipodocumento == 1 && trimmed.empty())
                errors.add(nullptr, "pcaddocCpfCnpj",
                           "Quando o Tipo do Documento for 1-Nota Fiscal é necessário informar o "
                           "CPF/CNPJ do Credor.");
            if (!trimmed.empty()) {
                const bool valid =
                    trimmed.size() <= 11 ? TLibValida::cpf(cpfCnpj) : TLibValida::cnpj(cpfCnpj);
                if (!valid)
                    errors.add(nullptr, "pcaddocCpfCnpj", "O Campo Cpf/Cnpj está inválido.");
            }
        }
        if (any) {
            if (sum.Units == 0)
                errors.add(nullptr, "valor",
                           "A soma do Valor da Prestação de Contas não deve ser igual a zero.");
            else if (std::fabs(Cut(AValorAdiantamento)) < std::fabs(Cut(sum.Value())))
                errors.add(nullptr, "valor",
                           "A soma do Valor da Prestação de Contas não deve ultrapassar o Valor "
                           "do Adiantamento.");
        }
        m.Fvalor_prestacao_contas = sum.Value();
    } catch (const std::exception& e) {
        errors.add(nullptr, "undefined", e.what());
        errors.status = false;
        return errors;
    }
    errors.status = errors.errorCount() == 0;
    return errors;
}

void TConAdiantamentoController::Registry() {
    using namespace ConAdiantamentoControllerDetail;
    using TRegisterResource::AddRoute;
    using TRegisterResource::GuardedRoute;
    const auto add = [](TRouteMethod AMethod, const std::string& APath, const char* AMethodName,
                        const std::string& AFailure, TRegisterHandler AWork) {
        AddRoute(GuardedRoute(AMethod, "/" + kPrefix + APath, TagOf(AMethodName), AFailure,
                              std::move(AWork)));
    };
    add(TRouteMethod::Get, "adiantamento/", "doList", kListFailure, List);
    add(TRouteMethod::Get, "adiantamento/numeroadiantamento", "doListNumeroDocumento",
        "Falha ao requisitar o número do adiantamento", ListNumeroDocumento);
    add(TRouteMethod::Get, "adiantamento/detalhe/", "doListDetalhe", kListFailure, ListDetalhe);
    add(TRouteMethod::Post, "adiantamento/", "doInsertUpdate", kSaveFailure, InsertUpdate);
    add(TRouteMethod::Put, "adiantamento/", "doInsertUpdate", kSaveFailure, InsertUpdate);
    add(TRouteMethod::Post, "adiantamento/prestacaoContas", "doInsertUpdatePrestacaoContas",
        kSaveFailure, InsertUpdatePrestacaoContas);
    add(TRouteMethod::Put, "adiantamento/prestacaoContas", "doInsertUpdatePrestacaoContas",
        kSaveFailure, InsertUpdatePrestacaoContas);
    add(TRouteMethod::Delete, "adiantamento/:id", "doDeleteRecord",
        "Falha ao excluir o adiantamento.", DeleteRecord);
}
