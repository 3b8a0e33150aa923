#include "domain/commitments/ConEmpenhoController.hpp"

#include <map>
#include <stdexcept>

#include "domain/accounting/ContractCalls.hpp"
#include "domain/budget/BookCalls.hpp"
#include "domain/budget/ConSaldoBloqueadoDAO.hpp"
#include "domain/budget/IntegrationCalls.hpp"
#include "domain/budget/TboDespesaDAO.hpp"
#include "domain/commitments/CommitmentLaterCalls.hpp"
#include "domain/commitments/ConEmpenhoContratoDAO.hpp"
#include "domain/commitments/ConEmpenhoValidacao.hpp"
#include "domain/commitments/ConEmpenhoFonteDAO.hpp"
#include "domain/commitments/ConPrevPagDAO.hpp"
#include "domain/commitments/ConRequisicaoDAO.hpp"
#include "domain/commitments/GoodsKinds.hpp"
#include "domain/creditors/ConCredorDAO.hpp"
#include "domain/entities/InfoCliente.hpp"
#include "domain/registers/Con_tipo_conta_extraDAO.hpp"
#include "domain/registers/Con_tipo_despesaDAO.hpp"
#include "domain/registries/TiFundamentacaoLegalDAO.hpp"
#include "domain/registries/TiModalidadeLicitacaoDAO.hpp"
#include "domain/registries/TiSubelementoDAO.hpp"
#include "domain/registries/TiTipoDespPrevRealizadaDAO.hpp"
#include "framework/Ascii.hpp"
#include "framework/BalanceLock.hpp"
#include "framework/FirebirdLiterals.hpp"
#include "framework/HttpClient.hpp"
#include "framework/JsonMarshal.hpp"
#include "framework/Logs.hpp"
#include "framework/OpenedExercise.hpp"
#include "framework/ReturnDefault.hpp"
#include "framework/StrictNumber.hpp"
#include "framework/SystemConfig.hpp"
#include "server/core/KvDadosCompetencia.hpp"
#include "server/core/RegisterResource.hpp"
#include "server/core/RequestContent.hpp"
#include "server/core/ResourceHandler.hpp"
#include "server/http/HorseRequest.hpp"
#include "server/http/HorseResponse.hpp"

namespace ConEmpenhoControllerDetail {

const std::string kPrefix = "api/v1/torvane/contabil/empenho";
const std::string kTag = "TConEmpenhoController";
const std::string kSaveFailure = "Não foi possível salvar o empenho";
constexpr int kProcurementSystem = 8;
const std::string kContractPush = "api/v1/torvane/integracao/share/contabil/contrato";
const std::string kRequisitionPush = "api/v1/torvane/integracao/share/contabil/requisicao";

using TRegisterResource::TagOf;

std::string Path(const std::string& ARoute) {
    return "/" + kPrefix + "/" + ARoute;
}

using TResourceHandler::AnswerJsonAsModel;

int Number(int AValue) {
    return AValue == kNullInt ? 0 : AValue;
}

// A POST to the procurement server of the commitment's entity; a status other than 200 and
// 201 raises with the server's answer.
void Push(const std::string& AEndPoint, const TJson& ABody, int AEntity, IConnection& AConnection,
          THorseRequest& Req) {
    TRecSendRequest call = TIntegrationCalls::MakeParams(TTipoRequisicao::trPost, AEndPoint,
                                                         ABody.dump(), AConnection, AEntity,
                                                         kProcurementSystem, Req);
    call.TimeOut = 60000;
    call.TerminarComBarra = false;
    const TRecResponse response = TLibFunctions::sendRequest(call);
    if (response.StatusCode != 200 && response.StatusCode != 201)
        throw std::runtime_error(response.Content);
}

// The commitment of that ID in the request's entity and exercise; nullptr when there is none.
std::shared_ptr<TConEmpenho> Stored(TConEmpenhoDAO& ADao, THorseRequest& Req, int AId) {
    const auto list = ADao.getConEmpenho(Req, {{"id", std::to_string(AId)}});
    if (!list || list->Items.empty() || list->Items.front()->Fid != AId)
        return nullptr;
    return list->Items.front();
}

// The children of the body, each with the commitment's keys, in the order the books and the
// procurement server expect them. Returns the release lines written.
std::vector<int> SaveReleases(TConEmpenhoDetalhe& AModel, const TKvDadosCompetencia& ADados,
                              IConnection& AConnection, THorseRequest& Req) {
    std::vector<int> ids;
    TConSaldoBloqueadoDAO dao(AConnection);
    for (const auto& line : AModel.FempenhoLiberacao) {
        line->Fid_empenho = AModel.Fid;
        line->Femp_n_empenho = AModel.Femp_n_empenho;
        line->Fexe_ano = AModel.Fexe_ano;
        line->Fent_codigo = AModel.Fent_codigo;
        line->Fid_despesa = AModel.Fid_despesa;
        line->Fdes_codigo = AModel.Fdes_codreduzido;
        line->Fsbl_data = AModel.Femp_data;
        line->Fsbl_usuario = ADados.user;
        line->Fsbl_bloquiado = "L";
        line->Fsbl_historico = "LIBERAÇÃO DE RECURSOS PARA O EMPENHO N.º " +
                               std::to_string(Number(AModel.Femp_n_empenho)) + "/" +
                               std::to_string(Number(AModel.Fexe_ano)) +
                               " - Entidade: " + std::to_string(Number(AModel.Fent_codigo));
        dao.AppendEditRecord(*line, TResourceHandler::ActionFor(line->Fsbl_codigo), Req);
        if (line->Fid > 0)
            ids.push_back(line->Fid);
    }
    return ids;
}

template <typename TLine>
void Keys(TLine& ALine, const TConEmpenho& AModel) {
    ALine.Fid_empenho = AModel.Fid;
    ALine.Femp_n_empenho = AModel.Femp_n_empenho;
    ALine.Fexe_ano = AModel.Fexe_ano;
    ALine.Fent_codigo = AModel.Fent_codigo;
}

void SaveChildren(TConEmpenhoDetalhe& AModel, IConnection& AConnection, THorseRequest& Req,
                  TRequestContent& ASnapshot) {
    using TResourceHandler::ActionFor;
    // The source lines of the body are the commitment's sources: they replace the stored ones,
    // whatever ids they carry (validation has made them add up to the commitment's value).
    TConEmpenhoFonteDAO sources(AConnection);
    sources.DeleteRecordByEmpenho(AModel.Fid);
    for (const auto& line : AModel.FempenhoFonte) {
        Keys(*line, AModel);
        line->Fid = kNullInt;
        sources.AppendEditRecord(*line, TTipoAcaoGravar::tpPost);
    }
    // The forecasts of the body, each with its own value, replace the stored ones; a body
    // without forecasts keeps them. A forecast keeps the number it carries; the others take
    // the next numbers after those.
    if (!AModel.FempenhoPrevPag.empty()) {
        TConPrevPagDAO forecasts(AConnection);
        forecasts.DeleteRecordByEmpenho(AModel.Fid);
        for (const bool numbered : {true, false})
            for (const auto& line : AModel.FempenhoPrevPag) {
                if ((line->Fprev_codigo != kNullInt && line->Fprev_codigo > 0) != numbered)
                    continue;
                line->Fid_empenho = AModel.Fid;
                line->Fprev_emp = AModel.Femp_n_empenho;
                line->Fprev_ano = AModel.Fexe_ano;
                line->Fprev_ent = AModel.Fent_codigo;
                forecasts.AppendEditRecord(*line, ActionFor(line->Fprev_codigo), Req);
            }
    }
    TConEmpenhoReservaDAO reserves(AConnection);
    for (const auto& line : AModel.FempenhoReserva) {
        Keys(*line, AModel);
        line->Fsbl_data = AModel.Femp_data;
        reserves.AppendEditRecord(*line, ActionFor(line->Fid));
    }
    TConRequisicaoDAO requisitions(AConnection);
    TConRequisicaoItemDAO requisitionItems(AConnection);
    for (const auto& requisition : AModel.FempenhoRequisicao) {
        Keys(*requisition, AModel);
        requisitions.AppendEditRecord(*requisition, ActionFor(requisition->Fcodigo));
        for (const auto& item : requisition->FrequisicaoItens) {
            item->Fcod_requisicao = requisition->Fcodigo;
            requisitionItems.AppendEditRecord(*item, ActionFor(item->Flinha));
        }
    }
    TConEmpenhoContratoDAO contracts(AConnection);
    TConEmpenhoContratoItensDAO contractItems(AConnection);
    for (const auto& link : AModel.FempenhoContrato) {
        Keys(*link, AModel);
        link->Femp_data = AModel.Femp_data;
        contracts.AppendEditRecord(*link, ActionFor(link->Fid));
        for (const auto& item : link->FempContratoItens) {
            item->Fid_contrato_empenho = link->Fid;
            contractItems.AppendEditRecord(*item, ActionFor(item->Fid));
        }
    }
    // Payroll and termination documents belong to the liquidations; each takes the
    // commitment's keys here.
    for (auto* lines : {&AModel.FempenhoFolha, &AModel.FempenhoRescisao})
        for (TJson& line : *lines) {
            line["idEmpenho"] = AModel.Fid;
            line["empNEmpenho"] = AModel.Femp_n_empenho;
            line["exeAno"] = AModel.Fexe_ano;
            line["entCodigo"] = AModel.Fent_codigo;
        }
    if (!AModel.FempenhoFolha.empty())
        TCommitmentLaterCalls::SalvarFolhas(AModel.FempenhoFolha, ASnapshot, AConnection);
    if (!AModel.FempenhoRescisao.empty())
        TCommitmentLaterCalls::SalvarRescisoes(AModel.FempenhoRescisao, ASnapshot, AConnection);
    // The bank-account lines the body carries replace the stored ones; none keeps them.
    if (!AModel.FempenhoContaFonteArray.empty()) {
        TConEmpenhoContaFonteDAO accounts(AConnection);
        accounts.DeleteRecordByIdMaster(AModel.Fid);
        for (const auto& line : AModel.FempenhoContaFonteArray) {
            Keys(*line, AModel);
            line->Fid = kNullInt;
            accounts.AppendEditRecord(*line, TTipoAcaoGravar::tpPost);
        }
    }
}

// The commitments each hold CON_EMPENHO's numbers from their insert to their commit: they write
// at most four at a time, once they hold their appropriations.
constexpr TBalanceLock::TLine kLine{"empenhos", 4};

void doInsertUpdate(THorseRequest& Req, THorseResponse& Res) {
    const TKvDadosCompetencia dados = ContextOf(Req);
    TRequestContent snapshot(&Req);
    const TJson* body = TResourceHandler::BodyObject(Req);
    if (body == nullptr)
        return TResourceHandler::AnswerFailureText(Res, kSaveFailure);
    auto model = TConEmpenhoDetalhe::FromJson(*body);
    // A commitment is filed under the request's entity and exercise, whatever the body says.
    model->Fent_codigo = dados.entidade;
    model->Fexe_ano = dados.exercicio;
    const std::vector<TFieldValue> appropriation = {TFieldValue(model->Fdes_codreduzido),
                                                    TFieldValue(model->Fexe_ano),
                                                    TFieldValue(model->Fent_codigo)};
    auto connection = TRegisterResource::RequestConnection(Req);
    TConEmpenhoDAO dao(*connection);
    const TTipoAcaoGravar action =
        model->Femp_n_empenho <= 0 ? TTipoAcaoGravar::tpPost : TTipoAcaoGravar::tpPut;
    TReturnError errors;
    // A new commitment's rules are checked first, all at once, before its turn: what another
    // save can change meanwhile, the appropriation's free amount, is checked again below under
    // the appropriation's lock. A change holds its locks first (its floor reads what the
    // commitment's children took).
    if (action == TTipoAcaoGravar::tpPost) {
        TConEmpenhoValidacao::validaEmpenho(*model, dao, errors, Req, action, *connection);
        if (!errors.status)
            return TResourceHandler::AnswerValidation(Res, errors);
    }
    // The commitments of one appropriation save one after the other: those behind wait for
    // their turn here, without a database slot or an attachment, rather than on the
    // appropriation's lock.
    TBalanceLock::TTurn turn(TBalanceOwners::Appropriation, appropriation);
    // The appropriation's free balance (and a changed commitment's own balances) are checked
    // and spent under their locks, in the save's transaction.
    TBalanceLock::StartHolding(*connection, TBalanceOwners::Appropriation, appropriation);
    // Holding the appropriation, the save adds what was committed since into its days, so its
    // free amount is read from at most one row a day.
    KeepCommittedDays(*connection, model->Fexe_ano, model->Fent_codigo, model->Fdes_codreduzido);
    if (action == TTipoAcaoGravar::tpPut) {
        TBalanceLock::Hold(*connection, TBalanceOwners::Commitment,
                           {TFieldValue(model->Femp_n_empenho), TFieldValue(model->Fexe_ano),
                            TFieldValue(model->Fent_codigo)});
        TConEmpenhoValidacao::validaEmpenho(*model, dao, errors, Req, action, *connection);
    } else if (!TConEmpenhoValidacao::cabeNoSaldo(*model, action, *connection, dados.exercicio,
                                                   dados.entidade)) {
        errors.status = false;
        errors.add(nullptr, "empValor", TConEmpenhoValidacao::kSemSaldo);
    }
    if (!errors.status) {
        connection->RollBackTransaction();
        turn.Leave();
        return TResourceHandler::AnswerValidation(Res, errors);
    }
    // Holding its appropriation, the commitment writes a few at a time with the others, rather
    // than wait on the numbers' row: one still waiting for its appropriation's lock (another
    // transaction holds the row) keeps no place from the commitments of other appropriations.
    TBalanceLock::TTurn line(kLine, TBalanceLock::TWaiting::KeepingSlot);
    std::string request;
    TResourceHandler::InOpenTransaction(*connection, [&] {
        const std::vector<int> releases = SaveReleases(*model, dados, *connection, Req);
        dao.AppendEditRecord(*model, action, Req);
        SaveChildren(*model, *connection, Req, snapshot);
        // Every release line gets the number and ID the save gave the commitment.
        TConSaldoBloqueadoDAO releaseDao(*connection);
        for (int id : releases)
            releaseDao.setNumeroEmpenhoReserva(Req, id, model->Fid, model->Femp_n_empenho);
        const auto post = [&](int ATable, int ABooks) {
            return TBookCalls::GerarLivrosBalanco({
                .Data = model->Femp_data,
                .Tabela = ATable,
                .Documento = {.Chaves = {{TBookColumn::EmpNEmpenho, model->Femp_n_empenho}}},
                .EntidadeRequisicao = dados.entidade,
                .Exercicio = dados.exercicio,
                .Usuario = dados.idusuario,
                .NomeUsuario = dados.user,
                .Livros = ABooks > 0 ? std::to_string(ABooks) : std::string(),
                .Requisicao = snapshot,
                .Conexao = connection.get(),
            });
        };
        request = post(11, model->Fnclvr_lcto);
        if (model->Fem_liquidacao > 0)
            request = post(43, model->Fnclvr_lcto2);
        // The procurement server hears of the commitment last: nothing that can still fail
        // comes after it but the commit.
        TConEmpenhoController::enviarContratos(*model, *connection, Req);
        TConEmpenhoController::enviarRequisicoes(*model, *connection, Req);
    });
    line.Leave();
    turn.Leave();
    TJson answer = model->Marshal();
    // Exercises without books give no request: the member is left out.
    if (!TAscii::Trim(request).empty())
        answer["processoContabilizacao"] = TJsonText::Parse(request);
    // The commitment is saved: a send to e-Sfinge that does not start is logged, not answered.
    try {
        TCommitmentLaterCalls::EnviaEmpenhoEsfinge(
            Req, {{"id", std::to_string(model->Fid)}, {"empano", std::to_string(model->Fexe_ano)}});
    } catch (const std::exception& e) {
        TLibFunctions::PrintLogs(Tlogs{TagOf(kTag, "doInsertUpdate"), e.what()}, Settings().ShowLogs);
    }
    AnswerJsonAsModel(Req, Res, std::move(answer));
}

// The links the commitment had at the procurement server withdrawn.
void Withdraw(const TConEmpenho& ACommitment, IConnection& AConnection, THorseRequest& Req) {
    const int n = Number(ACommitment.Femp_n_empenho), a = Number(ACommitment.Fexe_ano),
              e = Number(ACommitment.Fent_codigo);
    if (ACommitment.Fid_contrato > 0)
        Push(kContractPush,
             {{"empContratoItens",
               TJson::array({TJson{{"cdcontrato", nullptr}, {"empNum", n}, {"empAno", a},
                                   {"linha", nullptr}, {"ano", nullptr}, {"entidade", e},
                                   {"empData", ""}}})}},
             ACommitment.Fent_codigo, AConnection, Req);
    if (ACommitment.Femp_cdlicitacao > 0)
        Push(kRequisitionPush,
             {{"requisicaoContabils",
               TJson::array({TJson{{"cdrequisicao", nullptr}, {"empNum", n}, {"empAno", a},
                                   {"empEnt", e}, {"empData", ""}}})}},
             ACommitment.Fent_codigo, AConnection, Req);
}

void doDeleteRecord(THorseRequest& Req, THorseResponse& Res) {
    const TRegisterTexts texts{.DeleteFailure = "Falha ao excluir o empenho.",
                               .Deleted = "Empenho excluído.",
                               .NotFound = "Empenho não encontrado.",
                               .CodeName = "empenho"};
    auto connection = TRegisterResource::RequestConnection(Req);
    // Another entity's commitment is refused as the other entity checks refuse.
    if (!TRegisterResource::RowEntityAllowed(Req, Res, *connection, {"CON_EMPENHO", "ID"},
                                             TResourceHandler::IntParam(Req, "id", texts.CodeName)))
        return;
    TConEmpenhoDAO dao(*connection);
    TRegisterResource::DeleteRecord(
        Req, Res, *connection, texts, [&](int AId) { return dao.VerificaExclusaoEmpenho(AId); },
        [&](int AId) {
            // Only a commitment of the request's entity and exercise goes, with everything
            // that hangs on it.
            const auto commitment = Stored(dao, Req, AId);
            if (!commitment)
                return false;
            TConEmpenhoFonteDAO(*connection).DeleteRecordByEmpenho(AId);
            TConPrevPagDAO(*connection).DeleteRecordByEmpenho(AId);
            TConEmpenhoReservaDAO(*connection).DeleteRecordByEmpenho(AId);
            TConRequisicaoDAO(*connection).DeleteRecordByEmpenho(AId);
            TConEmpenhoContratoDAO(*connection).DeleteRecordByEmpenho(AId);
            TConEmpenhoContaFonteDAO(*connection).DeleteRecordByIdMaster(AId);
            const bool deleted = dao.DeleteRecordById(AId);
            Withdraw(*commitment, *connection, Req);
            return deleted;
        },
        // Held as its liquidations and annulments hold it: one saved meanwhile is seen by the
        // checks.
        &TBalanceOwners::CommitmentById);
}

// A funding-source line of a commitment goes only as the commitment itself could: of the
// request's entity and exercise (another entity's is refused), in an open month, not of a lot's
// commitment, nor of one with liquidations or annulments; the commitment is held as its delete
// holds it.
void doDeleteRecordEmpenhoFonte(THorseRequest& Req, THorseResponse& Res) {
    const TRegisterTexts texts{.DeleteFailure = "Falha ao excluir a fonte do empenho.",
                               .Deleted = "Fonte do empenho excluído.",
                               .NotFound = "Fonte do empenho não encontrado.",
                               .CodeName = "fonte do empenho"};
    const int line = TResourceHandler::IntParam(Req, "id", texts.CodeName);
    auto connection = TRegisterResource::RequestConnection(Req);
    if (!TRegisterResource::RowEntityAllowed(Req, Res, *connection, {"CON_EMPENHO_FONTE", "ID"},
                                             line))
        return;
    const TKvDadosCompetencia dados = ContextOf(Req);
    auto own = connection->GetDataSet(
        "SELECT ID_EMPENHO FROM CON_EMPENHO_FONTE WHERE ID = :ID AND ENT_CODIGO = :ENT"
        " AND EXE_ANO = :ANO",
        false);
    own->addParameter("ID", TFieldValue(line));
    own->addParameter("ENT", TFieldValue(dados.entidade));
    own->addParameter("ANO", TFieldValue(dados.exercicio));
    TClientDataSet& rows = own->open().DataSet();
    rows.First();
    const int commitment =
        rows.Eof() || rows.ValueByName("ID_EMPENHO").IsNull()
            ? 0
            : static_cast<int>(rows.ValueByName("ID_EMPENHO").AsInteger());
    if (commitment <= 0)
        return TResourceHandler::AnswerError(Res, texts.NotFound, 200);
    TBalanceLock::StartHolding(*connection, TBalanceOwners::CommitmentById,
                               {TFieldValue(commitment)});
    const TReturnError errors = TConEmpenhoDAO(*connection).VerificaExclusaoEmpenho(
        commitment, "A fonte deste empenho não pode ser excluída");
    if (!errors.status) {
        connection->RollBackTransaction();
        return TResourceHandler::AnswerValidation(Res, errors);
    }
    bool deleted = false;
    TResourceHandler::InOpenTransaction(*connection, [&] {
        deleted = TConEmpenhoFonteDAO(*connection).DeleteRecordById(line);
    });
    if (!deleted)
        return TResourceHandler::AnswerError(Res, texts.NotFound, 200);
    Res.Status(200).Send(TReturnDefault::getReturn(true, texts.Deleted, ""));
}

void doSetGastosPessoal(THorseRequest& Req, THorseResponse& Res) {
    const int id = TStrictNumber::ToIntDef(TAscii::Trim(Req.Param("id")), 0);
    const int gastos = TStrictNumber::ToIntDef(TAscii::Trim(Req.Param("gastos")), -1);
    const std::string tipo = Req.Param("tipo");
    if (id <= 0)
        throw std::invalid_argument("O id do empenho deve ser informado.");
    if (gastos != 0 && gastos != 1)
        throw std::invalid_argument("O campo para alteração deve ser informado como 0 ou 1.");
    static const std::map<std::string, std::string> kFlags = {
        {"pessoal", "Gastos com pessoal"},
        {"publicidade", "Gastos com publicidade"},
        {"consumo", "Consumo Imediato"},
        {"agente", "Agente de endemias"}};
    const auto flag = kFlags.find(tipo);
    if (flag == kFlags.end())
        throw std::invalid_argument(
            "O campo tipo deve ser informado como pessoal, publicade, consumo ou agente.");
    auto connection = TRegisterResource::RequestConnection(Req);
    TConEmpenhoDAO dao(*connection);
    TResourceHandler::InTransaction(*connection, [&] {
        // Only a commitment of the request's entity and exercise is changed, and only while
        // its exercise takes postings.
        const auto commitment = Stored(dao, Req, id);
        if (!commitment)
            throw std::runtime_error("Empenho não localizado.");
        TOpenedExercise::RequireOpenForPostings(*connection, commitment->Fexe_ano);
        dao.setConfigEmpenho(Req, id, gastos, tipo);
    });
    Res.Status(200).Send(TReturnDefault::getReturn(true, flag->second + " Alterado.", ""));
}

void doListReferente(THorseRequest& Req, THorseResponse& Res) {
    auto connection = TRegisterResource::RequestConnection(Req);
    TInfoClienteDAO(*connection).getInfoCliente();
    const auto client = TInfoCliente::Current();
    const bool matoGrosso = client && client->ibge_estado == 51;
    const std::vector<std::string> names = {"Tarifas Bancárias",
                                            "Adiantamento/Verba Indenizatória",
                                            "Bilhete de Passagem",
                                            "Diária",
                                            "Folha de Pagamento",
                                            "Recibo Servidor",
                                            matoGrosso ? "Recibo Eventual" : "Recibo",
                                            "Rescisão",
                                            "Nota Fiscal",
                                            "Comprovantes Diversos"};
    TJson list = TJson::array();
    for (size_t i = 0; i < names.size(); ++i)
        list.push_back({{"id", static_cast<int>(i)}, {"descricao", names[i]}});
    AnswerJsonAsModel(Req, Res, {{"referente", list}});
}

// The commitment with its children and the descriptions of the commitment screen.
void doListDetalhe(THorseRequest& Req, THorseResponse& Res) {
    TRequestContent snapshot(&Req);
    auto connection = TRegisterResource::RequestConnection(Req);
    const auto list = TConEmpenhoDAO(*connection).getConEmpenho(snapshot);
    if (!list || list->Items.empty())
        throw std::runtime_error("Empenho não localizado.");
    auto detail = std::make_shared<TConEmpenhoDetalhe>();
    static_cast<TConEmpenho&>(*detail) = *list->Items.front();
    if (const auto found = TTboDespesaDAO(*connection)
                               .getTboDespesa(Req, {{"id", std::to_string(detail->Fid_despesa)}});
        found && !found->Items.empty()) {
        const TTboDespesa& d = *found->Items.front();
        detail->Fdes_caracterizacao = d.Fdes_caracterizacao;
        detail->Fdotacao = d.Fdotacao;
        detail->Fprojeto_atividade = d.Fdes_projat + " - " + d.Fprj_descricao;
        detail->Fsecretaria = d.Forgao_unidade + " - " + d.Fprj_descricao;
        detail->Felemento = d.Fdes_c4;
        detail->Fdes_subfuncao = d.Fdes_subfuncao;
        if (!TAscii::Trim(detail->Fdes_subelemento).empty()) {
            if (const auto sub =
                    TTiSubelementoDAO(*connection)
                        .getTiSubelemento(Req, {{"subElemento", d.Fdes_c4},
                                                {"subSubelemento", detail->Fdes_subelemento}});
                sub && !sub->Items.empty())
                detail->Fsub_descricao = sub->Items.front()->Fsub_descricao;
        }
    }
    detail->Ftotal_empenho_credor = 0;
    if (const auto creditor =
            TConCredorDAO(*connection)
                .getCredor(Req, {{"creCodigo", std::to_string(detail->Fcre_codigo)}});
        creditor && !creditor->Items.empty())
        detail->Ftotal_empenho_credor =
            TLibFunctions::TotalSemArredondar(creditor->Items.front()->Ftotal_empenho_credor, 2);
    // The first row of a lookup, when it gives one.
    const auto first = [](const auto& AList) {
        return AList && !AList->Items.empty() ? AList->Items.front() : nullptr;
    };
    if (detail->Ftce_codigo > 0) {
        if (const auto row =
                first(TConTipoContaExtraDAO(*connection)
                          .getConTipoContaExtra(
                              Req, {{"tceCodigo", std::to_string(detail->Ftce_codigo)}})))
            detail->Ftce_descricao = row->Ftce_descricao;
    }
    if (detail->Ftdesp_codigo > 0) {
        if (const auto row =
                first(TConTipoDespesaDAO(*connection)
                          .getConTipoDespesa(
                              Req, {{"tdesCodigo", std::to_string(detail->Ftdesp_codigo)}})))
            detail->Ftdes_descricao = row->Ftdes_descricao;
    }
    if (detail->Femp_mod_licitacao > 0) {
        if (const auto row =
                first(TTiModalidadeLicitacaoDAO(*connection)
                          .getTModalidadeLicitacao(
                              Req, {{"mlicCodigo", std::to_string(detail->Femp_mod_licitacao)}})))
            detail->Fmlic_descricao = row->Fmlic_descricao;
    }
    if (detail->Femp_licit_fundamentolegal > 0) {
        if (const auto row = first(
                TTiFundamentacaoLegalDAO(*connection)
                    .getFundamentacaoLegal(
                        Req, {{"codigo", std::to_string(detail->Femp_licit_fundamentolegal)}})))
            detail->Ffundamentacao_legal = row->Fdescricao;
    }
    if (detail->Fobra_numero > 0) {
        detail->Fobra_descricao =
            TContractCalls::ObraDescricao(Req,
                                          {{"obraNumero", std::to_string(detail->Fobra_numero)},
                                           {"obraAno", std::to_string(detail->Fobra_ano)},
                                           {"exeAno", std::to_string(detail->Fobra_ano)}},
                                          *connection)
                .value_or("");
    }
    if (detail->Ftipo_desp_real_previdencia > 0) {
        if (const auto row = first(
                TTiTipoDespPrevRealizadaDAO(*connection)
                    .getTiTipoDespPrevRealizada(
                        Req,
                        {{"cdtipodespesa", std::to_string(detail->Ftipo_desp_real_previdencia)}})))
            detail->Fnmtipodespesa = row->Fnmtipodespesa;
    }
    const std::string id = std::to_string(detail->Fid);
    const TQueryDict ofCommitment = {{"idEmpenho", id}};
    if (const auto found =
            TConSaldoBloqueadoDAO(*connection).getConSaldoBloqueado(Req, ofCommitment, true))
        detail->FempenhoLiberacao = found->Items;
    if (const auto found = TConEmpenhoFonteDAO(*connection).getConEmpenhoFonte(Req, ofCommitment))
        detail->FempenhoFonte = found->Items;
    if (const auto found = TConPrevPagDAO(*connection).getConPrevPag(Req, ofCommitment))
        detail->FempenhoPrevPag = found->Items;
    if (const auto found =
            TConEmpenhoReservaDAO(*connection).getConEmpenhoReserva(Req, ofCommitment))
        detail->FempenhoReserva = found->Items;
    if (const auto found = TConRequisicaoDAO(*connection).getConRequisicao(Req, ofCommitment))
        for (const auto& item : found->Items) {
            auto requisition = std::make_shared<TConRequisicaoDetalhe>();
            static_cast<TConRequisicao&>(*requisition) = *item;
            detail->FempenhoRequisicao.push_back(requisition);
        }
    if (const auto found =
            TConEmpenhoContratoDAO(*connection).getConEmpenhoContrato(Req, ofCommitment))
        for (const auto& item : found->Items) {
            auto link = std::make_shared<TConEmpenhoContratoDetalhe>();
            static_cast<TConEmpenhoContrato&>(*link) = *item;
            detail->FempenhoContrato.push_back(link);
        }
    for (const auto& link : detail->FempenhoContrato) {
        if (const auto items = TConEmpenhoContratoItensDAO(*connection)
                                   .getConEmpenhoContratoItens(
                                       Req, {{"idContratoEmpenho", std::to_string(link->Fid)}}))
            link->FempContratoItens = items->Items;
    }
    for (const auto& requisition : detail->FempenhoRequisicao) {
        if (const auto items =
                TConRequisicaoItemDAO(*connection)
                    .getConRequisicaoItem(
                        Req, {{"codRequisicao", std::to_string(requisition->Fcodigo)}}))
            requisition->FrequisicaoItens = items->Items;
    }
    if (const auto found =
            TConEmpenhoContaFonteDAO(*connection).getConEmpenhoContaFonte(Req, ofCommitment))
        detail->FempenhoContaFonteArray = found->Items;
    TResourceHandler::AnswerModel(Req, Res, detail.get());
}

}  // namespace ConEmpenhoControllerDetail

void TConEmpenhoController::enviarContratos(const TConEmpenhoDetalhe& AModel,
                                            IConnection& AConnection, THorseRequest& Req) {
    using namespace ConEmpenhoControllerDetail;
    if (AModel.FempenhoContrato.empty())
        return;
    TJson items = TJson::array();
    for (const auto& link : AModel.FempenhoContrato)
        items.push_back({{"cdcontrato", Number(link->Fcdcontrato_licit)},
                         {"empNum", Number(AModel.Femp_n_empenho)},
                         {"empAno", Number(AModel.Fexe_ano)},
                         {"linha", Number(link->Flinha)},
                         {"ano", Number(link->Fcont_ano)},
                         {"entidade", Number(AModel.Fent_codigo)},
                         {"empData", AModel.Femp_data}});
    Push(kContractPush, {{"empContratoItens", items}}, AModel.Fent_codigo, AConnection, Req);
}

void TConEmpenhoController::enviarRequisicoes(const TConEmpenhoDetalhe& AModel,
                                              IConnection& AConnection, THorseRequest& Req) {
    using namespace ConEmpenhoControllerDetail;
    if (AModel.FempenhoRequisicao.empty())
        return;
    TJson items = TJson::array();
    for (const auto& requisition : AModel.FempenhoRequisicao)
        items.push_back({{"cdrequisicao", Number(requisition->Fcdrequisicao)},
                         {"empNum", Number(AModel.Femp_n_empenho)},
                         {"empAno", Number(AModel.Fexe_ano)},
                         {"empEnt", Number(AModel.Fent_codigo)},
                         {"empData", AModel.Femp_data}});
    Push(kRequisitionPush, {{"requisicaoContabils", items}}, AModel.Fent_codigo, AConnection, Req);
}

void TConEmpenhoController::Registry() {
    using namespace ConEmpenhoControllerDetail;
    using TRegisterResource::GuardedRoute;
    using TRegisterResource::ListRoute;
    // A line goes only when it is of the request's entity and exercise (its table's columns
    // AEntity and AYear), another answers as not found, and only while that exercise takes
    // postings.
    const auto lineDelete = [](const char* APath, const char* ATag, TRegisterTexts ATexts,
                               const char* ATable, const char* AEntity, const char* AYear,
                               std::function<bool(IConnection&, int)> ADelete) {
        const std::string table = ATable, entity = AEntity, year = AYear;
        return GuardedRoute(
            TRouteMethod::Delete, Path(APath), TagOf(kTag, ATag), ATexts.DeleteFailure,
            [=](THorseRequest& Req, THorseResponse& Res) {
                const TKvDadosCompetencia dados = ContextOf(Req);
                auto connection = TRegisterResource::RequestConnection(Req);
                TRegisterResource::DeleteRecord(
                    Req, Res, *connection, ATexts, {}, [&](int AId) {
                        auto own = connection->GetDataSet(
                            "SELECT ID FROM " + table + " WHERE ID = :ID AND " + entity +
                                " = :ENT AND " + year + " = :ANO",
                            false);
                        own->addParameter("ID", TFieldValue(AId));
                        own->addParameter("ENT", TFieldValue(dados.entidade));
                        own->addParameter("ANO", TFieldValue(dados.exercicio));
                        own->open();
                        if (own->DataSet().IsEmpty())
                            return false;
                        TOpenedExercise::RequireOpenForPostings(*connection, dados.exercicio);
                        return ADelete(*connection, AId);
                    });
            });
    };
    TRegisterResource::Register(TRegisterSpec<TConEmpenho, TConEmpenhoDAO>{
        .Prefix = kPrefix,
        .Tag = kTag,
        .Texts = {.ListFailure = "Falha ao requisitar o empenho"},
        .List =
            [](TConEmpenhoDAO& ADAO, THorseRequest& Req) {
                TRequestContent snapshot(&Req);
                return ADAO.getConEmpenho(snapshot);
            },
        .Routes = {
            GuardedRoute(TRouteMethod::Get, Path("detalhe/"), TagOf(kTag, "doListDetalhe"),
                         "Falha ao requisitar o empenho detalhado", &doListDetalhe),
            ListRoute(Path("fonte"), TagOf(kTag, "doListEmpenhoFonte"),
                      "Falha ao requisitar a fonte do empenho",
                      [](IConnection& AConnection, THorseRequest& Req) {
                          TRequestContent snapshot(&Req);
                          return TConEmpenhoFonteDAO(AConnection).getConEmpenhoFonte(snapshot);
                      }),
            ListRoute(Path("prevpag"), TagOf(kTag, "doListEmpenhoPrevPag"),
                      "Falha ao requisitar a previsão de pagamento do empenho",
                      [](IConnection& AConnection, THorseRequest& Req) {
                          return TConPrevPagDAO(AConnection).getConPrevPag(Req);
                      }),
            ListRoute(Path("reserva"), TagOf(kTag, "doListEmpenhoReserva"),
                      "Falha ao requisitar as reservas de dotação do empenho",
                      [](IConnection& AConnection, THorseRequest& Req) {
                          return TConEmpenhoReservaDAO(AConnection).getConEmpenhoReserva(Req);
                      }),
            ListRoute(Path("contrato"), TagOf(kTag, "doListEmpenhoContrato"),
                      "Falha ao requisitar o contrato/itens do empenho",
                      [](IConnection& AConnection, THorseRequest& Req) {
                          return TConEmpenhoContratoDAO(AConnection).getConEmpenhoContrato(Req);
                      }),
            GuardedRoute(TRouteMethod::Get, Path("itens/referente"), TagOf(kTag, "doListReferente"),
                         "Falha ao requisitar o empenho referente", &doListReferente),
            GuardedRoute(TRouteMethod::Get, Path("itens/tipobens/:elemento"),
                         TagOf(kTag, "doListTipoBens"), "Falha ao requisitar o tipo do bem do empenho",
                         &TGoodsKinds::Answer),
            GuardedRoute(TRouteMethod::Post, Path(""), TagOf(kTag, "doInsertUpdate"), kSaveFailure,
                         &doInsertUpdate),
            GuardedRoute(TRouteMethod::Post, Path(":tipo/:id/:gastos"), TagOf(kTag, "doSetGastosPessoal"),
                         "Não foi possível alterar o empenho", &doSetGastosPessoal),
            GuardedRoute(TRouteMethod::Put, Path(""), TagOf(kTag, "doInsertUpdate"), kSaveFailure,
                         &doInsertUpdate),
            GuardedRoute(TRouteMethod::Delete, Path(":id"), TagOf(kTag, "doDeleteRecord"),
                         "Falha ao excluir o empenho.", &doDeleteRecord),
            GuardedRoute(TRouteMethod::Delete, Path("fonte/:id"),
                         TagOf(kTag, "doDeleteRecordEmpenhoFonte"), "Falha ao excluir a fonte do empenho.",
                         &doDeleteRecordEmpenhoFonte),
            // The forecast's delete logs under the funding source's tag, as the logs are read.
            lineDelete("prevpag/:id", "doDeleteRecordEmpenhoFonte",
                       {.DeleteFailure = "Falha ao excluir a previsão de pagamento do empenho.",
                        .Deleted = "Previsão de pagamento do empenho excluído.",
                        .NotFound = "Previsão de pagamento do empenho não encontrado.",
                        .CodeName = "previsão de pagamento do empenho"},
                       "CON_PREVPAG", "PREV_ENT", "PREV_ANO",
                       [](IConnection& AConnection, int AId) {
                           return TConPrevPagDAO(AConnection).DeleteRecordById(AId);
                       }),
            lineDelete("reserva/:id", "doDeleteRecordEmpenhoReserva",
                       {.DeleteFailure = "Falha ao excluir a reserva de dotação do empenho.",
                        .Deleted = "Reserva de dotação do empenho excluído.",
                        .NotFound = "Reserva de dotação do empenho não encontrado.",
                        .CodeName = "reserva de dotação do empenho"},
                       "CON_EMPENHO_RESERVA", "ENT_CODIGO", "EXE_ANO",
                       [](IConnection& AConnection, int AId) {
                           return TConEmpenhoReservaDAO(AConnection).DeleteRecordById(AId);
                       })}});
}
