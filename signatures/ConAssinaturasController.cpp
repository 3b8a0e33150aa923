#include "signatures/ConAssinaturasController.hpp"

#include <filesystem>
#include <stdexcept>
#include <string>

#include "domain/budget/IntegrationCalls.hpp"
#include "domain/entities/ConConfiguracoesDAO.hpp"
#include "framework/Ascii.hpp"
#include "framework/ClientData.hpp"
#include "framework/DateTime.hpp"
#include "framework/Documents.hpp"
#include "framework/HttpClient.hpp"
#include "framework/ReturnDefault.hpp"
#include "server/core/KvDadosCompetencia.hpp"
#include "server/core/MfdFileManager.hpp"
#include "server/core/RegisterResource.hpp"
#include "server/core/RequestContent.hpp"
#include "server/core/ResourceHandler.hpp"
#include "server/http/HorseRequest.hpp"
#include "server/http/HorseResponse.hpp"
#include "signatures/ConAssinaturasDAO.hpp"
#include "signatures/ConAssinaturasEntidadeDAO.hpp"
#include "signatures/ConAssinaturasOrgaoDAO.hpp"
#include "signatures/ConAssinaturasPeriodoDAO.hpp"
#include "signatures/ConRelatAssinDAO.hpp"
#include "signatures/ConUniAssinDAO.hpp"

namespace ConAssinaturasControllerDetail {

constexpr const char* kRoot = "api/v1/torvane/contabil/assinaturas";
constexpr const char* kSaveFailure = "Não foi possível salvar a Assinatura";
constexpr const char* kNotFound = "Assinatura não encontrada.";
// The HR server (Tyn) that tells whether a contract may be named responsible.
constexpr int kSistemaTyn = 3;
constexpr const char* kContratoLiquidar = "api/v1/torvane/tyn/share/contrato/liquidar/";

std::string Tag(const char* AMethod) {
    return std::string("[TConAssinaturasController.") + AMethod + "]";
}

bool Blank(const std::string& AText) {
    return TAscii::Trim(AText).empty();
}

void AnswerText(THorseResponse& Res, const std::string& AText) {
    Res.Status(200).Send(TReturnDefault::getReturn(true, AText, ""));
}

// A child list answered 400 with AEmpty as error when it found nothing.
template <typename TList>
void AnswerChildList(THorseRequest& Req, THorseResponse& Res, const std::shared_ptr<TList>& AList,
                     const char* AEmpty) {
    if (!AList)
        return TResourceHandler::AnswerError(Res, AEmpty);
    TResourceHandler::AnswerModel(Req, Res, AList.get());
}

// The delete answers: AText when the row went, ANotFound (status false, 200) when none did.
TRegisterTexts DeleteTexts(const char* AFailure, const char* ADeleted, const char* ANotFound) {
    return TRegisterTexts{.DeleteFailure = AFailure,
                          .Deleted = ADeleted,
                          .NotFound = ANotFound,
                          .CodeName = "assinatura"};
}

// The settings of the request's entity: the first row, nullptr when it has none.
std::shared_ptr<TConConfiguracoes> Settings(IConnection& AConnection, int AEntidade) {
    const auto list =
        TConConfiguracoesDAO(AConnection).getConConfiguracoes(TRequestRef(), AEntidade);
    if (!list || list->Items.empty())
        return nullptr;
    return list->Items.front();
}

// Whether the HR server lets the contract be named responsible: false only when it answers a
// row whose "podeLiquidar" is false. A failed call raises.
bool ContratoPodeLiquidar(THorseRequest& Req, IConnection& AConnection,
                          const TKvDadosCompetencia& ADados, int AContrato,
                          const std::string& ARespLiqui) {
    std::string respLiqui;
    for (const char c : ARespLiqui)
        if (std::isalnum(static_cast<unsigned char>(c)))
            respLiqui.push_back(c);
    TRecSendRequest call = TIntegrationCalls::MakeParams(
        TTipoRequisicao::trGet,
        std::string(kContratoLiquidar) + "?contCodigo=" + std::to_string(AContrato) +
            "&respLiqui=" + respLiqui,
        "", AConnection, ADados.entidade, kSistemaTyn, Req);
    call.FHeader->push_back("exercicio=" + std::to_string(ADados.exercicio));
    call.FHeader->push_back("entidade=" + std::to_string(ADados.entidade));
    call.FHeader->push_back("competencia=" + std::to_string(ADados.competencia));
    call.TerminarComBarra = false;
    TClientDataSet rows;
    TLibFunctions::get(call, rows);
    if (rows.IsEmpty() || rows.FieldIndex("podeLiquidar") < 0)
        return true;
    rows.First();
    return rows.ValueByName("podeLiquidar").AsBoolean();
}

// Replaces the signatory's rows of one child table with AItems, when there are any.
template <typename TItem, typename TDAO>
void ReplaceChildren(std::vector<std::shared_ptr<TItem>>& AItems, TDAO& ADAO, int ACodigo,
                     int TItem::*AMember, const std::function<void(TItem&)>& AWrite) {
    if (AItems.empty())
        return;
    ADAO.DeleteRecordByAssinatura(ACodigo);
    for (const auto& item : AItems) {
        if (!item)
            continue;
        (*item).*AMember = ACodigo;
        AWrite(*item);
    }
}

// The integer route parameter "id" or "codigo".
int IntParam(THorseRequest& Req, const char* AName) {
    return TResourceHandler::IntParam(Req, AName, "assinatura");
}

// Removes the saved temporary files of an upload on every path.
struct TTemporaryFiles {
    const TmfdFileManagerReturn* Result = nullptr;
    ~TTemporaryFiles() {
        if (Result == nullptr)
            return;
        for (const auto& item : Result->Fitems) {
            if (!item || !item->Fstatus || !item->FstatusMessage.empty())
                continue;
            std::error_code ignored;
            if (std::filesystem::is_regular_file(item->FinternalFile, ignored))
                std::filesystem::remove(item->FinternalFile, ignored);
        }
    }
};

}  // namespace ConAssinaturasControllerDetail

TReturnError TConAssinaturasController::validaAssinatura(const TConAssinaturasDetalhe& AAssinatura,
                                                         TConAssinaturasDAO& ADAO,
                                                         THorseRequest& Req,
                                                         IConnection& AConnection) {
    using namespace ConAssinaturasControllerDetail;
    const TConAssinaturasDetalhe& m = AAssinatura;
    TReturnError errors;
    try {
        const bool matoGrosso = TLibFunctions::getVersaoEstado() == "MT";
        if (Blank(m.Fnome))
            errors.add(&m, "nome", "O campo Nome está em branco.");
        if (Blank(m.Fcargo))
            errors.add(&m, "cargo", "O campo Cargo está em branco.");
        if (Blank(m.Fdt_inicial))
            errors.add(&m, "dt_inicial", "O campo Data de Início está em branco.");
        if (Blank(m.Fdt_final))
            errors.add(&m, "dt_final", "O campo Data de Término está em branco.");
        const auto inicio = TryStrToDate(TAscii::Trim(m.Fdt_inicial));
        const auto fim = TryStrToDate(TAscii::Trim(m.Fdt_final));
        if (inicio && fim && *fim < *inicio)
            errors.add(&m, "dt_inicial",
                       "A Data Final da Validade não pode ser menor que a Data Inicial.");
        if (Blank(m.Fass_cpf))
            errors.add(&m, "ass_cpf", "O campo CPF está em branco.");
        if (!Blank(m.Fass_cpf) && !TLibFunctions::ValidaCPF(TAscii::Trim(m.Fass_cpf)))
            errors.add(&m, "ass_cpf", "O CPF está Inválido.");
        if (!Blank(m.Fass_cpfconjugue) && !TLibFunctions::ValidaCPF(TAscii::Trim(m.Fass_cpfconjugue)))
            errors.add(&m, "ass_cpfconjugue", "O CPF do Conjugue está Inválido.");
        if (Blank(m.Fass_endereco))
            errors.add(&m, "ass_endereco", "O campo Endereço está em branco.");
        if (Blank(m.Fass_bairro))
            errors.add(&m, "ass_bairro", "O campo Bairro está em branco.");
        if (Blank(m.Fass_cep))
            errors.add(&m, "ass_cep", "O campo CEP está em branco.");
        if (matoGrosso) {
            if (Blank(m.Fass_dtinicioexercicio))
                errors.add(&m, "ass_dtinicioexercicio",
                           "O campo Data inicio do exercicio está em branco.");
            if (Blank(m.Fass_ordenador))
                errors.add(&m, "ass_ordenador", "O campo Ordenador de despesa está em branco.");
            if (Blank(m.Fass_rg))
                errors.add(&m, "ass_rg", "O campo RG está em branco.");
            if (Blank(m.Fass_casado))
                errors.add(&m, "ass_casado", "O campo Casado está em branco.");
            if (Blank(m.Fass_nomemae))
                errors.add(&m, "ass_nomemae", "O campo Nome da mãe está em branco.");
        }
        if (m.Fass_escolaridade < 1)
            errors.add(&m, "ass_escolaridade", "O campo Escolaridade está em branco.");
        if (TAscii::Trim(m.Fass_resp_sicom_bg) == "S" && m.Fass_tipo_responsabilidade < 1)
            errors.add(&m, "ass_resp_sicom_bg", "O campo Tipo Responsabilidade está em branco.");
        // Dates that do not read fail the write with their own message, not here.
        if (!Blank(m.Fass_cpf) && inicio && fim) {
            const int outra = ADAO.OutraAssinaturaNoPeriodo(m.Fcodigo, m.Fass_cpf, m.Fcargo,
                                                            m.Fdt_inicial, m.Fdt_final);
            if (outra > 0)
                errors.add(&m, "ass_cpf",
                           "Já existe uma outra assinatura com o mesmo CPF cadastrada no período "
                           "selecionado. Código: " +
                               std::to_string(outra) + ".");
        }
        const TKvDadosCompetencia dados = ContextOf(Req);
        if (const auto settings = Settings(AConnection, dados.entidade)) {
            if (matoGrosso && TAscii::Trim(settings->Fusar_resp_liquid_assinat) == "S" &&
                m.Forgaosicom.empty())
                errors.add(nullptr, "orgaosicom",
                           "Quando a configuração de Responsável pelo Empenho/Liquidação/Pagamento "
                           "gerenciado pelo cadastro de assinatura estiver habilitada, é "
                           "obrigatório o preenchimento de pelo menos um órgão.");
            if (TAscii::Trim(settings->Ftyn_servidor) == "1" && m.Fass_contrato_tyn > 0 &&
                !ContratoPodeLiquidar(Req, AConnection, dados, m.Fass_contrato_tyn,
                                      settings->Fusar_resp_liquid_assinat))
                errors.add(&m, "ass_contrato_tyn",
                           "O campo Código do Funcionário não é Um Contrato Válido do TYN. Favor "
                           "preenchê-lo corretamente.");
        }
        errors.status = errors.errorCount() == 0;
    } catch (const std::exception& e) {
        errors.status = false;
        errors.add(nullptr, "undefined", e.what());
    }
    return errors;
}

void TConAssinaturasController::doList(THorseRequest& Req, THorseResponse& Res) {
    using namespace ConAssinaturasControllerDetail;
    TResourceHandler::Guarded(Res, Tag("doList"), "Falha ao requisitar a Assinatura", [&] {
        auto connection = TRegisterResource::RequestConnection(Req);
        const auto list = TConAssinaturasDAO(*connection).getConAssinaturasDAO(Req);
        TResourceHandler::AnswerModel(Req, Res, list.get());
    });
}

void TConAssinaturasController::doListDetalhe(THorseRequest& Req, THorseResponse& Res) {
    using namespace ConAssinaturasControllerDetail;
    TResourceHandler::Guarded(
        Res, Tag("doListDetalhe"), "Falha ao requisitar a assinatura detalhada", [&] {
            auto connection = TRegisterResource::RequestConnection(Req);
            const auto list = TConAssinaturasDAO(*connection).getConAssinaturasDAO(Req);
            if (!list || list->Items.empty())
                throw std::runtime_error("Assinatura não localizada.");
            std::shared_ptr<TConAssinaturasDetalhe> detail;
            try {
                detail = TConAssinaturasDetalhe::FromJson(list->Items.front()->Marshal());
            } catch (const std::exception&) {
                throw std::runtime_error("Assinatura não localizada.");
            }
            const std::string codigo = std::to_string(detail->Fcodigo);
            const TQueryDict ofSignatory = {{"codigoAssinatura", codigo}};
            if (auto items = TConAssinaturasEntidadeDAO(*connection)
                                 .getConAssinaturasEntidade(Req, ofSignatory))
                detail->Fentidades = items->Items;
            if (auto items =
                    TConAssinaturasOrgaoDAO(*connection).getConAssinaturasOrgao(Req, ofSignatory))
                detail->Forgaosicom = items->Items;
            if (auto items = TConAssinaturasPeriodoDAO(*connection)
                                 .getConAssinaturasPeriodo(Req, ofSignatory))
                detail->Fperiodo = items->Items;
            const TQueryDict ofAssignments = {{"codAssin", codigo}};
            if (auto items = TConRelatAssinDAO(*connection).getConRelatAssin(Req, ofAssignments))
                detail->Frelatorios = items->Items;
            if (auto items = TConUniAssinDAO(*connection).getConUniAssin(Req, ofAssignments))
                detail->Frelatoriosorgao = items->Items;
            TResourceHandler::AnswerModel(Req, Res, detail.get());
        });
}

void TConAssinaturasController::doFindEntidade(THorseRequest& Req, THorseResponse& Res) {
    using namespace ConAssinaturasControllerDetail;
    TResourceHandler::Guarded(
        Res, Tag("doFindEntidade"), "Falha ao requisitar a entidade da Assinatura", [&] {
            auto connection = TRegisterResource::RequestConnection(Req);
            AnswerChildList(Req, Res,
                            TConAssinaturasEntidadeDAO(*connection).getConAssinaturasEntidade(Req),
                            "Não há entidade para essa Assinatura.");
        });
}

void TConAssinaturasController::doFindOrgao(THorseRequest& Req, THorseResponse& Res) {
    using namespace ConAssinaturasControllerDetail;
    TResourceHandler::Guarded(Res, Tag("doFindOrgao"), "Falha ao requisitar o Órgão da Assinatura",
                              [&] {
                                  auto connection = TRegisterResource::RequestConnection(Req);
                                  AnswerChildList(Req, Res,
                                                  TConAssinaturasOrgaoDAO(*connection)
                                                      .getConAssinaturasOrgao(Req),
                                                  "Não há Órgão para essa Assinatura.");
                              });
}

void TConAssinaturasController::doFindPeriodo(THorseRequest& Req, THorseResponse& Res) {
    using namespace ConAssinaturasControllerDetail;
    TResourceHandler::Guarded(
        Res, Tag("doFindPeriodo"), "Falha ao requisitar o período da Assinatura", [&] {
            auto connection = TRegisterResource::RequestConnection(Req);
            AnswerChildList(Req, Res,
                            TConAssinaturasPeriodoDAO(*connection).getConAssinaturasPeriodo(Req),
                            "Não há período para essa Assinatura.");
        });
}

void TConAssinaturasController::doGetImage(THorseRequest& Req, THorseResponse& Res) {
    using namespace ConAssinaturasControllerDetail;
    TResourceHandler::Guarded(
        Res, Tag("doGetImage"), "Falha ao requisitar a Assinatura Digitalizada", [&] {
            const int id = IntParam(Req, "id");
            auto connection = TRegisterResource::RequestConnection(Req);
            std::string image = TConAssinaturasDAO(*connection).getImage(id);
            Res.SetHeader("Content-Type", "image/png");
            Res.SetHeader("Content-Disposition",
                          "inline; filename=\"" + std::to_string(id) + ".png\"");
            Res.Status(200).SendStream(std::move(image));
        });
}

void TConAssinaturasController::doInsertUpdate(THorseRequest& Req, THorseResponse& Res) {
    using namespace ConAssinaturasControllerDetail;
    TResourceHandler::Guarded(Res, Tag("doInsertUpdate"), kSaveFailure, [&] {
        const TJson* body = TResourceHandler::BodyObject(Req);
        if (body == nullptr)
            return TResourceHandler::AnswerFailureText(Res, kSaveFailure);
        auto detail = TConAssinaturasDetalhe::FromJson(*body);
        const TTipoAcaoGravar action =
            detail->Fcodigo < 1 ? TTipoAcaoGravar::tpPost : TTipoAcaoGravar::tpPut;
        auto connection = TRegisterResource::RequestConnection(Req);
        TConAssinaturasDAO dao(*connection);
        const TReturnError errors = validaAssinatura(*detail, dao, Req, *connection);
        if (!errors.status)
            return TResourceHandler::AnswerValidation(Res, errors);
        // The answer follows the commit: a write that did not commit is answered as a failure.
        TResourceHandler::InTransaction(*connection, [&] {
            dao.AppendEditRecord(*detail, action, Req);
            const int codigo = detail->Fcodigo;
            TConAssinaturasEntidadeDAO entidades(*connection);
            ReplaceChildren<TConAssinaturasEntidade>(
                detail->Fentidades, entidades, codigo, &TConAssinaturasEntidade::Fcodigo_assinatura,
                [&](TConAssinaturasEntidade& AItem) {
                    entidades.AppendEditRecord(AItem, TTipoAcaoGravar::tpPost);
                });
            TConAssinaturasOrgaoDAO orgaos(*connection);
            ReplaceChildren<TConAssinaturasOrgao>(
                detail->Forgaosicom, orgaos, codigo, &TConAssinaturasOrgao::Fcodigo_assinatura,
                [&](TConAssinaturasOrgao& AItem) {
                    orgaos.AppendEditRecord(AItem, TTipoAcaoGravar::tpPost);
                });
            TConAssinaturasPeriodoDAO periodos(*connection);
            ReplaceChildren<TConAssinaturasPeriodo>(
                detail->Fperiodo, periodos, codigo, &TConAssinaturasPeriodo::Fcodigo_assinatura,
                [&](TConAssinaturasPeriodo& AItem) {
                    periodos.AppendEditRecord(AItem, TTipoAcaoGravar::tpPost);
                });
            TConRelatAssinDAO relatorios(*connection);
            ReplaceChildren<TConRelatAssin>(detail->Frelatorios, relatorios, codigo,
                                            &TConRelatAssin::Fcod_assin,
                                            [&](TConRelatAssin& AItem) {
                                                relatorios.AppendEditRecord(
                                                    AItem, TTipoAcaoGravar::tpPost, Req);
                                            });
            TConUniAssinDAO relatoriosOrgao(*connection);
            ReplaceChildren<TConUniAssin>(detail->Frelatoriosorgao, relatoriosOrgao, codigo,
                                          &TConUniAssin::Fass_codigo, [&](TConUniAssin& AItem) {
                                              relatoriosOrgao.AppendEditRecord(
                                                  AItem, TTipoAcaoGravar::tpPost, Req);
                                          });
        });
        TResourceHandler::AnswerModel(Req, Res, detail.get());
    });
}

void TConAssinaturasController::upload(THorseRequest& Req, THorseResponse& Res) {
    using namespace ConAssinaturasControllerDetail;
    TResourceHandler::Guarded(Res, Tag("upload"), "Falha ao enviar a Assinatura Digitalizada", [&] {
        const int id = IntParam(Req, "id");
        const auto result = TMFDFile().Save(Req, TSavePathServer::spsTemporary);
        const TTemporaryFiles temporary{result.get()};
        auto connection = TRegisterResource::RequestConnection(Req);
        TConAssinaturasDAO dao(*connection);
        TReturnError errors;
        bool missing = false;
        for (const auto& item : result->Fitems) {
            // An empty file is reported with its message and nothing written.
            if (item->Fstatus && item->FstatusMessage.empty()) {
                if (!dao.Upload(id, *item))
                    missing = true;
            } else {
                errors.add(nullptr, item->FfileName, item->FstatusMessage);
            }
        }
        if (missing) {
            errors.Clear();
            errors.add(nullptr, "id", kNotFound);
        }
        if (errors.errorCount() > 0) {
            errors.status = false;
            return TResourceHandler::AnswerValidation(Res, errors);
        }
        Res.Status(200).Send(result->Marshal());
    });
}

void TConAssinaturasController::doDeleteRecord(THorseRequest& Req, THorseResponse& Res) {
    using namespace ConAssinaturasControllerDetail;
    const TRegisterTexts texts =
        DeleteTexts("Falha ao excluir a Assinatura.", "Assinatura excluída.", kNotFound);
    TResourceHandler::Guarded(Res, Tag("doDeleteRecord"), texts.DeleteFailure, [&] {
        auto connection = TRegisterResource::RequestConnection(Req);
        TRegisterResource::DeleteRecord(Req, Res, *connection, texts, nullptr, [&](int AId) {
            TConAssinaturasEntidadeDAO(*connection).DeleteRecordByAssinatura(AId);
            TConAssinaturasOrgaoDAO(*connection).DeleteRecordByAssinatura(AId);
            TConAssinaturasPeriodoDAO(*connection).DeleteRecordByAssinatura(AId);
            TConRelatAssinDAO(*connection).DeleteRecordByAssinatura(AId);
            TConUniAssinDAO(*connection).DeleteRecordByAssinatura(AId);
            return TConAssinaturasDAO(*connection).DeleteRecordById(AId);
        });
    });
}

void TConAssinaturasController::doDeleteRecordEntidade(THorseRequest& Req, THorseResponse& Res) {
    using namespace ConAssinaturasControllerDetail;
    const TRegisterTexts texts = DeleteTexts("Falha ao excluir a entidade da Assinatura.",
                                             "Entidade da assinatura excluída.",
                                             "Entidade da assinatura não encontrada.");
    TResourceHandler::Guarded(Res, Tag("doDeleteRecordEntidade"), texts.DeleteFailure, [&] {
        auto connection = TRegisterResource::RequestConnection(Req);
        TRegisterResource::DeleteRecord(Req, Res, *connection, texts, nullptr, [&](int AId) {
            return TConAssinaturasEntidadeDAO(*connection).DeleteRecordById(AId);
        });
    });
}

void TConAssinaturasController::doDeleteRecordOrgao(THorseRequest& Req, THorseResponse& Res) {
    using namespace ConAssinaturasControllerDetail;
    const TRegisterTexts texts =
        DeleteTexts("Falha ao excluir o órgão da assinatura.", "Órgão da assinatura excluído.",
                    "Órgão da assinatura não encontrado.");
    TResourceHandler::Guarded(Res, Tag("doDeleteRecordOrgao"), texts.DeleteFailure, [&] {
        auto connection = TRegisterResource::RequestConnection(Req);
        TRegisterResource::DeleteRecord(Req, Res, *connection, texts, nullptr, [&](int AId) {
            return TConAssinaturasOrgaoDAO(*connection).DeleteRecordById(AId);
        });
    });
}

void TConAssinaturasController::doDeleteRecordPeriodo(THorseRequest& Req, THorseResponse& Res) {
    using namespace ConAssinaturasControllerDetail;
    const TRegisterTexts texts =
        DeleteTexts("Falha ao excluir o período da assinatura.", "Período da assinatura excluído.",
                    "Período da assinatura não encontrado.");
    TResourceHandler::Guarded(Res, Tag("doDeleteRecordPeriodo"), texts.DeleteFailure, [&] {
        auto connection = TRegisterResource::RequestConnection(Req);
        TRegisterResource::DeleteRecord(Req, Res, *connection, texts, nullptr, [&](int AId) {
            return TConAssinaturasPeriodoDAO(*connection).DeleteRecordById(AId);
        });
    });
}

void TConAssinaturasController::doListAssinaturasRelatorio(THorseRequest& Req,
                                                           THorseResponse& Res) {
    using namespace ConAssinaturasControllerDetail;
    TResourceHandler::Guarded(
        Res, Tag("doListAssinaturasRelatorio"), "Falha ao requisitar as Assinaturas do relatório",
        [&] {
            auto connection = TRegisterResource::RequestConnection(Req);
            const auto list = TConRelatAssinDAO(*connection).getConRelatAssinaturas(Req);
            TResourceHandler::AnswerModel(Req, Res, list.get());
        });
}

void TConAssinaturasController::doListAssinaturasRelatorioOrgao(THorseRequest& Req,
                                                                THorseResponse& Res) {
    using namespace ConAssinaturasControllerDetail;
    TResourceHandler::Guarded(
        Res, Tag("doListAssinaturasRelatorioOrgao"),
        "Falha ao requisitar as Assinaturas por órgão e unidade do relatório", [&] {
            auto connection = TRegisterResource::RequestConnection(Req);
            const auto list = TConUniAssinDAO(*connection).getConnUnAssinaturas(Req);
            TResourceHandler::AnswerModel(Req, Res, list.get());
        });
}

void TConAssinaturasController::doInsertUpdateRelatorios(THorseRequest& Req, THorseResponse& Res) {
    using namespace ConAssinaturasControllerDetail;
    TResourceHandler::Guarded(Res, Tag("doInsertUpdateRelatorios"), kSaveFailure, [&] {
        const TJson* body = TResourceHandler::BodyObject(Req);
        if (body == nullptr)
            return TResourceHandler::AnswerFailureText(Res, kSaveFailure);
        const auto lote = TConRelatAssinsLote::FromJson(*body);
        if (lote->FconRelatAssinLote.empty())
            return TResourceHandler::AnswerValidation(Res, TReturnError());
        auto connection = TRegisterResource::RequestConnection(Req);
        TConRelatAssinDAO dao(*connection);
        TResourceHandler::InTransaction(*connection, [&] {
            dao.DeleteRecordByAssinatura(lote->FconRelatAssinLote.front()->Fcod_assin);
            for (const auto& item : lote->FconRelatAssinLote) {
                // The answer carries the batch as sent: the computed order stays out of it.
                TConRelatAssin written = *item;
                dao.AppendEditRecord(written, TTipoAcaoGravar::tpPost, Req);
                item->Fid = written.Fid;
                item->Fsistema = written.Fsistema;
            }
        });
        TResourceHandler::AnswerModel(Req, Res, lote.get());
    });
}

void TConAssinaturasController::doInsertUpdateRelatorioOrgao(THorseRequest& Req,
                                                             THorseResponse& Res) {
    using namespace ConAssinaturasControllerDetail;
    TResourceHandler::Guarded(Res, Tag("doInsertUpdateRelatorioOrgao"), kSaveFailure, [&] {
        const TJson* body = TResourceHandler::BodyObject(Req);
        if (body == nullptr)
            return TResourceHandler::AnswerFailureText(Res, kSaveFailure);
        const auto lote = TConUniAssinsLote::FromJson(*body);
        if (lote->FconUniAssinLote.empty())
            return TResourceHandler::AnswerValidation(Res, TReturnError());
        auto connection = TRegisterResource::RequestConnection(Req);
        TConUniAssinDAO dao(*connection);
        TResourceHandler::InTransaction(*connection, [&] {
            dao.DeleteRecordByRelatorios(lote->FconUniAssinLote.front()->Fcod_relatorio);
            for (const auto& item : lote->FconUniAssinLote) {
                TConUniAssin written = *item;
                dao.AppendEditRecord(written, TTipoAcaoGravar::tpPost, Req);
                item->Fid = written.Fid;
                item->Fsistema = written.Fsistema;
            }
        });
        TResourceHandler::AnswerModel(Req, Res, lote.get());
    });
}

void TConAssinaturasController::doListVinculoRelatorio(THorseRequest& Req, THorseResponse& Res) {
    using namespace ConAssinaturasControllerDetail;
    TResourceHandler::Guarded(
        Res, Tag("doListVinculoRelatorio"),
        "Falha ao requisitar se existem relatórios vinculados a esta assinatura ", [&] {
            const int codigo = IntParam(Req, "codigo");
            auto connection = TRegisterResource::RequestConnection(Req);
            const bool possui = TConAssinaturasDAO(*connection).VerificaExisteAssinaturaDAO(codigo);
            const TJsonData data(TJson{
                {"relatoriosvinculados", TJson::array({{{"possuiRelatorio", possui ? "True" : "False"}}})}});
            TResourceHandler::AnswerModel(Req, Res, &data);
        });
}

void TConAssinaturasController::Registry() {
    using namespace ConAssinaturasControllerDetail;
    using TRegisterResource::AddRoute;
    const std::string root = kRoot;
    AddRoute(TRouteMethod::Get, root + "/", doList);
    AddRoute(TRouteMethod::Get, root + "/detalhe/", doListDetalhe);
    AddRoute(TRouteMethod::Get, root + "/responsavel", doList);
    AddRoute(TRouteMethod::Get, root + "/relatorios", doListAssinaturasRelatorio);
    AddRoute(TRouteMethod::Get, root + "/relatorios/orgao", doListAssinaturasRelatorioOrgao);
    AddRoute(TRouteMethod::Get, root + "/vinculorelatorio/:codigo", doListVinculoRelatorio);
    AddRoute(TRouteMethod::Get, root + "/vinculorelatorio/orgao/:codigo", doListVinculoRelatorio);
    AddRoute(TRouteMethod::Get, root + "/entidade/", doFindEntidade);
    AddRoute(TRouteMethod::Get, root + "/orgao/", doFindOrgao);
    AddRoute(TRouteMethod::Get, root + "/periodo/", doFindPeriodo);
    AddRoute(TRouteMethod::Get, root + "/preview/:id", doGetImage);
    AddRoute(TRouteMethod::Post, root + "/", doInsertUpdate);
    AddRoute(TRouteMethod::Post, root + "/upload/:id", upload);
    AddRoute(TRouteMethod::Put, root + "/", doInsertUpdate);
    AddRoute(TRouteMethod::Post, root + "/relatorios", doInsertUpdateRelatorios);
    AddRoute(TRouteMethod::Put, root + "/relatorios", doInsertUpdateRelatorios);
    AddRoute(TRouteMethod::Post, root + "/relatorios/orgao", doInsertUpdateRelatorioOrgao);
    AddRoute(TRouteMethod::Put, root + "/relatorios/orgao", doInsertUpdateRelatorioOrgao);
    AddRoute(TRouteMethod::Delete, root + "/:id", doDeleteRecord);
    AddRoute(TRouteMethod::Delete, root + "/entidade/:id", doDeleteRecordEntidade);
    AddRoute(TRouteMethod::Delete, root + "/orgao/:id", doDeleteRecordOrgao);
    AddRoute(TRouteMethod::Delete, root + "/periodo/:id", doDeleteRecordPeriodo);
}
