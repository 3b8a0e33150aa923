#include "domain/restos/ConEmpenhoRestosController.hpp"

#include <stdexcept>
#include <string>
#include <utility>
#include <vector>

#include "domain/accounting/ContractCalls.hpp"
#include "domain/registers/Con_tipo_conta_extraDAO.hpp"
#include "domain/registers/Con_tipo_despesaDAO.hpp"
#include "domain/registries/TiModalidadeLicitacaoDAO.hpp"
#include "domain/registries/TiSubelementoDAO.hpp"
#include "domain/restos/ConEmpenhoRestosFonteDAO.hpp"
#include "domain/restos/ConPrevPagRestosDAO.hpp"
#include "framework/Ascii.hpp"
#include "framework/Json.hpp"
#include "framework/JsonMarshal.hpp"
#include "framework/ReturnDefault.hpp"
#include "framework/StrictNumber.hpp"
#include "server/core/KvDadosCompetencia.hpp"
#include "server/core/RegisterResource.hpp"
#include "server/core/ResourceHandler.hpp"
#include "server/core/SiaficDateCallback.hpp"
#include "server/http/HorseRequest.hpp"
#include "server/http/HorseResponse.hpp"

namespace ConEmpenhoRestosControllerDetail {

const std::string kPrefix = "api/v1/torvane/contabil/empenhorestos/";
const std::string kTag = "TConEmpenhoRestosController";
const std::string kSaveFailure = "Não foi possível salvar o empenho";
const std::string kNotFound = "Empenho não encontrado.";
const std::string kNaoLocalizado = "Empenho de Restos não localizado.";

std::string TagOf(const char* AMethod) {
    return "[" + kTag + "." + AMethod + "]";
}

std::string N(int AValue) {
    return std::to_string(AValue);
}

void AnswerJson(THorseRequest& Req, THorseResponse& Res, TJson AValue) {
    const TJsonData data(std::move(AValue));
    TResourceHandler::AnswerModel(Req, Res, &data);
}

void Ask(THorseRequest& Req, std::initializer_list<std::pair<const char*, std::string>> AValues) {
    Req.Query.clear();
    for (const auto& [name, value] : AValues) Req.Query[name] = value;
}

// The first row of a lookup, when it gives one.
template <typename TList>
auto First(const std::shared_ptr<TList>& AList) {
    using TItem = std::decay_t<decltype(AList->Items.front())>;
    return AList && !AList->Items.empty() ? TItem(AList->Items.front()) : TItem();
}

// The kinds of good an expense element allows: element 52 movable goods, 51 and 61 real estate.
struct TTipoBem {
    const char* Descricao;
    int TipoBem;
};

const std::vector<TTipoBem> kBensMoveis = {
    {"BIBLIOTECAS", 101},
    {"IMPLEMENTOS, FERRAM. E UTENSÍLIOS DE LONGA DURAÇÃO", 102},
    {"ACERVOS", 103},
    {"MOBILIÁRIO EM GERAL", 104},
    {"VEÍCULOS", 105},
    {"EMBARCAÇÕES", 106},
    {"MÁQUINAS PESADAS", 107},
    {"BENS MÓVEIS EM ALMOXARIFADO", 192},
    {"OUTROS BENS MÓVEIS", 199}};
const std::vector<TTipoBem> kBensImoveis = {{"EDIFICAÇÕES", 202},
                                            {"INSTALAÇÕES", 203},
                                            {"REFORMA, BENFEITORIA OU MELHORIA", 204},
                                            {"FLORESTAS", 205},
                                            {"TERRENOS", 206},
                                            {"IMÓVEIS A REGISTRAR", 207},
                                            {"OBRAS EM ANDAMENTO", 208}};

const std::vector<TTipoBem>& TiposBem(int AElemento) {
    static const std::vector<TTipoBem> none;
    if (AElemento == 52)
        return kBensMoveis;
    if (AElemento == 51 || AElemento == 61)
        return kBensImoveis;
    return none;
}

void List(THorseRequest& Req, THorseResponse& Res) {
    auto connection = TRegisterResource::RequestConnection(Req);
    auto list = TConEmpenhoRestosDAO(*connection).getConEmpenhoRestos(Req);
    TResourceHandler::AnswerModel(Req, Res, list.get());
}

void ListDetalhe(THorseRequest& Req, THorseResponse& Res) {
    auto connection = TRegisterResource::RequestConnection(Req);
    auto list = TConEmpenhoRestosDAO(*connection).getConEmpenhoRestos(Req);
    if (!list || list->Items.empty())
        throw std::runtime_error(kNaoLocalizado);
    auto detail = TConEmpenhoRestosDetalhe::FromJson(list->Items.front()->Marshal());
    if (!detail)
        throw std::runtime_error(kNaoLocalizado);
    TConEmpenhoRestosDetalhe& d = *detail;
    if (d.Ftce_codigo > 0) {
        Ask(Req, {{"tceCodigo", N(d.Ftce_codigo)}});
        if (const auto row = First(TConTipoContaExtraDAO(*connection).getConTipoContaExtra(Req)))
            d.Ftce_descricao = row->Ftce_descricao;
    }
    if (d.Ftdesp_codigo > 0) {
        Ask(Req, {{"tdesCodigo", N(d.Ftdesp_codigo)}});
        if (const auto row = First(TConTipoDespesaDAO(*connection).getConTipoDespesa(Req)))
            d.Ftdes_descricao = row->Ftdes_descricao;
    }
    if (!TAscii::Trim(d.Fdes_subelemento).empty()) {
        Ask(Req, {{"subElemento", d.Fdes_c4}, {"subSubelemento", d.Fdes_subelemento}});
        if (const auto row = First(TTiSubelementoDAO(*connection).getTiSubelemento(Req)))
            d.Fsub_descricao = row->Fsub_descricao;
    }
    if (d.Femp_mod_licitacao > 0) {
        Ask(Req, {{"mlicCodigo", N(d.Femp_mod_licitacao)}});
        if (const auto row =
                First(TTiModalidadeLicitacaoDAO(*connection).getTModalidadeLicitacao(Req)))
            d.Fmlic_descricao = row->Fmlic_descricao;
    }
    if (d.Fobra_numero > 0 && TContractCalls::ObraDescricao.Bound()) {
        Ask(Req, {{"obraNumero", N(d.Fobra_numero)},
                  {"obraAno", N(d.Fobra_ano)},
                  {"exeAno", N(d.Fobra_ano)}});
        d.Fobra_descricao = TContractCalls::ObraDescricao(Req, *connection).value_or("");
    }
    Ask(Req, {{"idEmpenho", N(d.Fid)}});
    if (auto fontes = TConEmpenhoRestosFonteDAO(*connection).getConEmpenhoFonte(Req))
        d.FempenhoRestosFonte = std::move(fontes->Items);
    TResourceHandler::AnswerModel(Req, Res, detail.get());
}

void ListVerificaEmpenho(THorseRequest& Req, THorseResponse& Res) {
    auto connection = TRegisterResource::RequestConnection(Req);
    const int empenho = TResourceHandler::IntParam(Req, "empNempenho", "empenho");
    const int ano = TResourceHandler::IntParam(Req, "empAno", "ano do empenho");
    // The exercise is the request's, whatever the path says.
    const int found = TConEmpenhoRestosDAO(*connection)
                          .VerificaEmpenho(empenho, ano, DadosCompetenciaOf(Req).exercicio, Req);
    AnswerJson(Req, Res, {{"empenhorestos", found}});
}

void ListTipoBens(THorseRequest& Req, THorseResponse& Res) {
    const auto element = TStrictNumber::ToInt64(TAscii::Trim(Req.Param("elemento")));
    const std::vector<TTipoBem>& kinds =
        TiposBem(element && *element >= INT32_MIN && *element <= INT32_MAX
                     ? static_cast<int>(*element)
                     : 0);
    TJson list = TJson::array();
    for (size_t i = 0; i < kinds.size(); ++i)
        list.push_back({{"id", static_cast<int>(i)},
                        {"descricao", kinds[i].Descricao},
                        {"tipoBem", kinds[i].TipoBem}});
    AnswerJson(Req, Res, {{"referente", list}});
}

// Writes the commitment AModel, its sources and its forecast in one transaction.
void Save(THorseRequest& Req, TConEmpenhoRestosDetalhe& AModel, TTipoAcaoGravar AAction,
          IConnection& AConnection) {
    TConEmpenhoRestosDetalhe& m = AModel;
    TResourceHandler::InTransaction(AConnection, [&] {
        TConEmpenhoRestosDAO(AConnection).AppendEditRecord(m, AAction, Req);
        // The stored children follow a change of the commitment's number or year.
        AConnection.ExecuteSql(
            "UPDATE CON_EMPENHO_RESTOS_FONTE SET EMP_N_EMPENHO = ?, EMP_ANO = ? WHERE ID_EMPENHO = ?",
            {TFieldValue(m.Femp_n_empenho), TFieldValue::IntegerOrNull(m.Femp_ano),
             TFieldValue(m.Fid)});
        AConnection.ExecuteSql(
            "UPDATE CON_PREVPAG_RESTOS SET PREV_EMP = ?, PREV_EMPANO = ? WHERE ID_EMPENHO = ?",
            {TFieldValue(m.Femp_n_empenho), TFieldValue::IntegerOrNull(m.Femp_ano),
             TFieldValue(m.Fid)});
        TConEmpenhoRestosFonteDAO fontes(AConnection);
        for (const auto& fonte : m.FempenhoRestosFonte) {
            if (!fonte)
                continue;
            fonte->Fid_empenho = m.Fid;
            fonte->Femp_n_empenho = m.Femp_n_empenho;
            fonte->Fexe_ano = m.Fexe_ano;
            fonte->Femp_ano = m.Femp_ano;
            fonte->Fent_codigo = m.Fent_codigo;
            fontes.AppendEditRecord(*fonte, TResourceHandler::ActionFor(fonte->Fid));
        }
        TConPrevPagRestosDAO previsoes(AConnection);
        for (const auto& previsao : m.FempenhoPrevPag) {
            if (!previsao)
                continue;
            previsao->Fid_empenho = m.Fid;
            previsao->Fprev_ent = m.Fent_codigo;
            previsao->Fprev_emp = m.Femp_n_empenho;
            previsao->Fprev_empano = m.Femp_ano;
            previsao->Fprev_ano = m.Fexe_ano;
            previsao->Fprev_valor = m.Femp_valor;
            previsoes.AppendEditRecord(*previsao,
                                       previsao->Fprev_codigo < 1 ? TTipoAcaoGravar::tpPost
                                                                  : TTipoAcaoGravar::tpPut,
                                       Req);
        }
    });
}

void InsertUpdate(THorseRequest& Req, THorseResponse& Res) {
    const TKvDadosCompetencia dados = DadosCompetenciaOf(Req);
    auto connection = TRegisterResource::RequestConnection(Req);
    const TJson* body = TResourceHandler::BodyObject(Req);
    auto model = body ? TConEmpenhoRestosDetalhe::FromJson(*body) : nullptr;
    if (!model)
        return TResourceHandler::AnswerFailureText(Res, kSaveFailure);
    TConEmpenhoRestosDetalhe& m = *model;
    // A commitment is filed under the request's entity and exercise, whatever the body says.
    m.Fent_codigo = dados.entidade;
    m.Fexe_ano = dados.exercicio;
    m.Fusuario = dados.idusuario;
    // An id below 1 inserts; any other updates the stored commitment of that id.
    const TTipoAcaoGravar action = TResourceHandler::ActionFor(m.Fid);
    TConEmpenhoRestosDAO dao(*connection);
    if (action == TTipoAcaoGravar::tpPut && !dao.Exists(m.Fid, Req))
        throw std::runtime_error(kNotFound);
    TReturnError errors;
    {
        // The lookups of the validation change the request's query.
        const TValueMap query = Req.Query;
        TConEmpenhoRestosController::validaEmpenhoRestos(m, dao, errors, Req, action,
                                                         *connection);
        Req.Query = query;
    }
    if (!errors.status)
        return TResourceHandler::AnswerValidation(Res, errors);
    Save(Req, m, action, *connection);
    TResourceHandler::AnswerModel(Req, Res, model.get());
}

// Raised inside the delete's transaction when the commitment row did not go, so that its
// children stay.
struct TNotDeleted : std::runtime_error {
    TNotDeleted() : std::runtime_error(kNotFound) {}
};

void DeleteRecord(THorseRequest& Req, THorseResponse& Res) {
    auto connection = TRegisterResource::RequestConnection(Req);
    const int id = TResourceHandler::IntParam(Req, "id", "empenho");
    TConEmpenhoRestosDAO dao(*connection);
    // Only a commitment of the request's entity and exercise is found.
    if (!dao.Exists(id, Req))
        return TResourceHandler::AnswerError(Res, kNotFound, 200);
    const TReturnError errors = dao.VerificaExclusaoEmpenho(id);
    if (!errors.status)
        return TResourceHandler::AnswerValidation(Res, errors);
    try {
        TResourceHandler::InTransaction(*connection, [&] {
            TConEmpenhoRestosFonteDAO(*connection).DeleteRecordByEmpenho(id);
            TConPrevPagRestosDAO(*connection).DeleteRecordByEmpenho(id);
            if (!dao.DeleteRecordById(id))
                throw TNotDeleted();
        });
    } catch (const TNotDeleted&) {
        return TResourceHandler::AnswerError(Res, kNotFound, 200);
    }
    Res.Status(200).Send(TReturnDefault::getReturn(true, "Empenho excluído.", ""));
}

}  // namespace ConEmpenhoRestosControllerDetail

void TConEmpenhoRestosController::Registry() {
    using namespace ConEmpenhoRestosControllerDetail;
    using TRegisterResource::AddRoute;
    using TRegisterResource::GuardedRoute;
    const auto add = [](TRouteMethod AMethod, const std::string& APath, const char* AMethodName,
                        const std::string& AFailure, TRegisterHandler AWork) {
        TRegisterRoute route = GuardedRoute(AMethod, "/" + kPrefix + APath, TagOf(AMethodName),
                                            AFailure, std::move(AWork));
        if (AMethod != TRouteMethod::Get)
            route = TRegisterResource::WithCallback(std::move(route), SiaficDateCallback);
        AddRoute(route);
    };
    add(TRouteMethod::Get, "", "doList", "Falha ao requisitar o empenho", List);
    add(TRouteMethod::Get, "detalhe/", "doListDetalhe", "Falha ao requisitar o empenho detalhado",
        ListDetalhe);
    add(TRouteMethod::Get, "empenhorestosano/:empNempenho/:empAno/:exeAno",
        "doListVerificaEmpenho", "Falha ao verificar se empenho de restos existe no exercício.",
        ListVerificaEmpenho);
    add(TRouteMethod::Get, "itens/tipobens/:elemento", "doListTipoBens",
        "Falha ao requisitar o tipo do bem do empenho", ListTipoBens);
    add(TRouteMethod::Post, "", "doInsertUpdate", kSaveFailure, InsertUpdate);
    add(TRouteMethod::Put, "", "doInsertUpdate", kSaveFailure, InsertUpdate);
    add(TRouteMethod::Delete, ":id", "doDeleteRecord", "Falha ao excluir o empenho.",
        DeleteRecord);
}
