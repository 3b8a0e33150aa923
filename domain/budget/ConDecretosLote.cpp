#include "domain/budget/ConDecretosLote.hpp"

#include <stdexcept>
#include <string>

#include "domain/budget/BudgetRegistrations.hpp"
#include "framework/Ascii.hpp"
#include "framework/FirebirdLiterals.hpp"
#include "framework/LibFunctionsDatabase.hpp"
#include "framework/Logs.hpp"
#include "framework/ReturnDefault.hpp"
#include "framework/StrictNumber.hpp"
#include "framework/SystemConfig.hpp"
#include "server/core/JobLauncher.hpp"
#include "server/core/KvDadosCompetencia.hpp"
#include "server/core/ProtocolRequest.hpp"
#include "server/core/RegisterResource.hpp"
#include "server/core/RequestContent.hpp"
#include "server/core/ResourceHandler.hpp"
#include "server/http/HorseRequest.hpp"
#include "server/http/HorseResponse.hpp"

namespace ConDecretosLoteDetail {

constexpr const char* kPrefix = "api/v1/torvane/contabil/condecretos";

bool Blank(const std::string& AText) { return TAscii::Trim(AText).empty(); }

// A publication date as its literal: null when blank, refused when it does not read.
std::string DateOrNull(const std::string& AText) {
    return Blank(AText) ? std::string("NULL") : TLibFunctions::DateToFBDate(TAscii::Trim(AText));
}

int RequestUser(const TRequestContent& Req) {
    TKvDadosCompetencia values;
    GetDadosCompetencia(Req, values);
    return values.idusuario;
}

// POST condecretos/decretolote: the protocol of the batch, whose job runs it.
void InsertUpdateLote(THorseRequest& Req, THorseResponse& Res) {
    const auto protocol = TJobLauncher::Launch(Req, "-decretolotes");
    TKvDadosCompetencia values;
    GetDadosCompetencia(Req, values);
    // The command line as the child got it; the token is never on it.
    TLibFunctions::PrintLogs(
        Tlogs{"[TCheckParams.decretolotes]",
              "-decretolotes " + protocol->Fid + " -s " + Req.Header("sistema") + " -e " +
                  std::to_string(values.entidade) + " -c " + std::to_string(values.competencia) +
                  " -y " + std::to_string(values.exercicio) + " -u " +
                  std::to_string(values.idusuario)},
        Settings().ShowLogs);
    TLibFunctions::PrintLogs(Tlogs{"[TCheckParams.decretolotes]", "chamou a função"},
                             Settings().ShowLogs);
    TResourceHandler::AnswerModel(Req, Res, protocol.get());
}

// POST condecretos/publicacao/:id?dataPublicacao=...&veiculocomunicacao=...
void SetPublicacao(THorseRequest& Req, THorseResponse& Res) {
    auto connection = TLibFunctionsDatabase::newConnection(Req);
    TKvDadosCompetencia values;
    GetDadosCompetencia(Req, values);
    const auto parsed = TStrictNumber::ToInt64(TAscii::Trim(Req.Param("id")));
    const int id = parsed && *parsed > 0 && *parsed <= INT32_MAX ? static_cast<int>(*parsed) : 0;
    const std::string data = Req.QueryValue("dataPublicacao");
    if (Blank(data))
        throw std::runtime_error("É necessário informar o query params dataPublicacao.");
    const std::string veiculo = Req.QueryValue("veiculocomunicacao");
    if (Blank(veiculo))
        throw std::runtime_error("É necessário informar o query params veiculocomunicacao.");
    bool changed = false;
    TResourceHandler::InTransaction(*connection, [&] {
        changed = TConDecretosPublicacaoDAO(*connection)
                      .setPublicacao(id, values.idusuario, data, veiculo);
    });
    if (changed)
        Res.Status(200).Send(
            TReturnDefault::getReturn(true, "Decreto alterado os dados da publicação.", ""));
    else
        Res.Status(200).Send(TReturnDefault::getReturn(false, "", "lançamento não encontrado."));
}

}  // namespace ConDecretosLoteDetail

const TModelTable& TConDecretoLoteItem::ModelTable() {
    using T = TConDecretoLoteItem;
    static const TModelTable table = MakeModelTable<T>(
        "TConDecretoLoteItem", std::nullopt, std::nullopt,
        {JsonField(&T::Fid, "id", "id"),
         JsonField(&T::Fdata_publicacao, "data_publicacao", "dataPublicacao"),
         JsonField(&T::Fveic_comunicacao, "veic_comunicacao", "veicComunicacao"),
         JsonField(&T::Fid_tipo_comunicacao, "id_tipo_comunicacao", "idTipoComunicacao"),
         JsonField(&T::Furl, "url", "url"),
         JsonField(&T::Fusuario, "usuario", "usuario"),
         JsonField(&T::Fseq_arquivo, "seq_arquivo", "seqArquivo"),
         JsonField(&T::Fdec_ndecreto, "dec_ndecreto", "decNdecreto")});
    return table;
}

const TModelTable& TCondecretossDetalhesLote::ModelTable() {
    static const TModelTable table = MakeModelTable<TCondecretossDetalhesLote>(
        "TCondecretossDetalhesLote", std::nullopt, std::nullopt, {});
    return table;
}

template <>
std::shared_ptr<TCondecretossDetalhesLote> JsonToModel<TCondecretossDetalhesLote>(
    const TJson& AJson) {
    auto model = std::make_shared<TCondecretossDetalhesLote>();
    if (!AJson.is_object() || !AJson.contains("condecretosLote") ||
        AJson["condecretosLote"].is_null())
        return model;
    const TJson& items = AJson["condecretosLote"];
    if (!items.is_array())
        throw std::invalid_argument("O membro condecretosLote deve ser uma lista de decretos.");
    for (const TJson& item : items) {
        if (!item.is_object())
            throw std::invalid_argument("Cada decreto do lote deve ser um objeto.");
        model->FCondecretosLote.push_back(JsonToModel<TConDecretoLoteItem>(item));
    }
    return model;
}

bool TConDecretosPublicacaoDAO::AppendEditLote(TConDecretoLoteItem& AConDecretos, int AUser) {
    const bool withSequence = AConDecretos.Fseq_arquivo != kNullInt && AConDecretos.Fseq_arquivo > 0;
    auto written = FConnection.GetDataSet(
        " UPDATE CON_DECRETOS set "
        "     DATA_PUBLICACAO =  " + ConDecretosLoteDetail::DateOrNull(AConDecretos.Fdata_publicacao) +
            ","
            "     VEIC_COMUNICACAO = :VEIC_COMUNICACAO,"
            "     ID_TIPO_COMUNICACAO = :ID_TIPO_COMUNICACAO,"
            "     URL = :URL,"
            "     USUARIO = :USUARIO," +
            std::string(withSequence ? "     seq_arquivo = :SEQ_ARQUIVO," : "") +
            "     DATAMOD = current_date "
            " where id = :ID "
            " RETURNING DEC_NDECRETO, SEQ_ARQUIVO, ID",
        false);
    written->addParameter("VEIC_COMUNICACAO", AConDecretos.Fveic_comunicacao)
        .addParameter("ID_TIPO_COMUNICACAO",
                      TFieldValue::IntegerOrNull(AConDecretos.Fid_tipo_comunicacao))
        .addParameter("URL", AConDecretos.Furl)
        .addParameter("USUARIO", AUser > 0 ? TFieldValue(AUser) : TFieldValue())
        .addParameter("ID", AConDecretos.Fid);
    if (withSequence)
        written->addParameter("SEQ_ARQUIVO", AConDecretos.Fseq_arquivo);
    written->open();
    TClientDataSet& row = written->DataSet();
    if (row.IsEmpty())
        return false;
    row.First();
    // An UPDATE that matched no row still hands back one row of nulls.
    if (row.ValueByName("ID").IsNull())
        return false;
    AConDecretos.Fdec_ndecreto = static_cast<int>(row.ValueByName("DEC_NDECRETO").AsInteger());
    const TFieldValue sequence = row.ValueByName("SEQ_ARQUIVO");
    AConDecretos.Fseq_arquivo = sequence.IsNull() ? kNullInt : static_cast<int>(sequence.AsInteger());
    AConDecretos.Fid = static_cast<int>(row.ValueByName("ID").AsInteger());
    AConDecretos.Fusuario = AUser > 0 ? AUser : kNullInt;
    return true;
}

bool TConDecretosPublicacaoDAO::setPublicacao(int AId, int AUser, const std::string& AData,
                                              const std::string& AVeiculo) {
    return FConnection.ExecuteSql(
               " UPDATE CON_DECRETOS SET DATA_PUBLICACAO = " +
                   ConDecretosLoteDetail::DateOrNull(AData) +
                   ", VEIC_COMUNICACAO = ?, USUARIO = ?, DATAMOD = CURRENT_DATE WHERE ID = ?",
               {AVeiculo, AUser > 0 ? TFieldValue(AUser) : TFieldValue(), AId}) > 0;
}

TReturnError TConDecretosLote::validaDecretoLote(const TCondecretossDetalhesLote& AModel) {
    using ConDecretosLoteDetail::Blank;
    TReturnError result;
    result.Clear();
    result.status = true;
    if (AModel.FCondecretosLote.empty())
        result.add(nullptr, "undefined", "É necessário os itens da alteração em lote dos decretos.");
    for (const auto& item : AModel.FCondecretosLote) {
        if (item->Fid == kNullInt || item->Fid < 1)
            result.add(nullptr, "id", "O campo id está em branco.");
        if (Blank(item->Fdata_publicacao))
            result.add(nullptr, "dataPublicacao", "O campo Data de publicação está em branco.");
        if (Blank(item->Fveic_comunicacao))
            result.add(nullptr, "veicComunicacao", "O campo veículo de comunicação está em branco.");
    }
    result.status = result.errorCount() == 0;
    return result;
}

// The batch in the "-decretolotes" child: every decree checked first, then all written in one
// transaction, stamped with the user who asked for the batch (not a member of the body).
TReturnError TConDecretosController::doSaveLote(const TRequestContent& Req,
                                                TCondecretossDetalhesLote& AModel,
                                                IConnection& Aconnection) {
    TConDecretosPublicacaoDAO dao(Aconnection);
    TReturnError result = TConDecretosLote::validaDecretoLote(AModel);
    if (!result.status)
        return result;
    TLibFunctions::PrintLogs(Tlogs{"[TConDecretosController.lote]",
                                   "Iniciando os lançamentos da alteração dos decretos em lote"},
                             Settings().ShowLogs);
    const int user = ConDecretosLoteDetail::RequestUser(Req);
    try {
        Aconnection.Starttransaction();
        for (const auto& item : AModel.FCondecretosLote) dao.AppendEditLote(*item, user);
        if (!Aconnection.CommitTransaction())
            throw std::runtime_error("Falha ao confirmar a gravação.");
    } catch (const std::exception& e) {
        if (Aconnection.InTransaction())
            Aconnection.RollBackTransaction();
        throw std::runtime_error(e.what());
    }
    return result;
}

void TConDecretosLote::Registry() {
    using namespace ConDecretosLoteDetail;
    const std::string prefix = kPrefix;
    for (const TRegisterRoute& route :
         {TRegisterResource::GuardedRoute(TRouteMethod::Post, prefix + "/decretolote",
                                          "[TConDecretosController.doInsertUpdateLote]",
                                          "Não foi possível salvar o  lote de decretos.",
                                          InsertUpdateLote),
          TRegisterResource::GuardedRoute(TRouteMethod::Post, prefix + "/publicacao/:id",
                                          "[TConDecretosController.doSetPublicacao]",
                                          "Falha ao realizar a alteração da publicação.",
                                          SetPublicacao)})
        TRegisterResource::AddRoute(route.Method, route.Path, route.Handler);
}
