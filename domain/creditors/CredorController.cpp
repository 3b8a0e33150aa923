/*
 * Serves the creditor register over HTTP: search, full detail, save, delete, import by document,
 * and the printed list. Each handler opens a connection for its request, builds its DAOs on it and
 * runs inside a guard that holds the failure text. A save validates first, then writes the
 * creditor and its phones, partners, certificates and accounts in one transaction, with the
 * creditor first because the children copy its code. The detail handler reads the same four child
 * lists, so what it returns can be sent back as the body of a save.
 */
#include "domain/creditors/CredorController.hpp"

#include <stdexcept>
#include <string>

#include "domain/creditors/ConCertidaoDAO.hpp"
#include "domain/creditors/ConCredor.hpp"
#include "domain/creditors/ConCredorContaCorrenteDAO.hpp"
#include "domain/creditors/ConCredorDAO.hpp"
#include "domain/creditors/ConSocioDAO.hpp"
#include "domain/creditors/SrvCredorFoneDAO.hpp"
#include "framework/Ascii.hpp"
#include "framework/ClientData.hpp"
#include "framework/Documents.hpp"
#include "framework/LibFunctionsDatabase.hpp"
#include "framework/ReturnDefault.hpp"
#include "reports/engine/ReportOperations.hpp"
#include "reports/engine/ReportPrint.hpp"
#include "server/core/RegisterResource.hpp"
#include "server/core/ResourceHandler.hpp"
#include "server/http/Horse.hpp"
#include "server/http/HorseRequest.hpp"
#include "server/http/HorseResponse.hpp"

namespace CredorControllerDetail {

using TConCredorArrayListPtr = std::shared_ptr<TConCredorArrayList>;

// Ends in a slash, so the paths given to Route start without one, and Route("") is the collection
// itself.
constexpr const char* kPrefix = "api/v1/torvane/contabil/credor/";
constexpr const char* kSaveFailure = "Não foi possível salvar o Credor";
constexpr const char* kNotLocated = "Credor não localizado.";
constexpr const char* kImportFailure = "Não foi possível importar o credor";

std::string Route(const char* APath) {
    return std::string(kPrefix) + APath;
}

std::string Tag(const char* AMethod) {
    return std::string("[TCredorController.") + AMethod + "]";
}

bool Blank(const std::string& AText) {
    return TAscii::Trim(AText).empty();
}

// An integer the front-end leaves at 0, or sends as null, when it has no value.
bool Missing(int AValue) {
    return AValue == 0 || AValue == kNullInt;
}

// Counts characters, not bytes, by skipping UTF-8 continuation bytes: "São" has 4 bytes and gives
// 3.
size_t CharCount(const std::string& AText) {
    size_t count = 0;
    for (unsigned char c : AText)
        if ((c & 0xC0) != 0x80)
            ++count;
    return count;
}

// Mato Grosso's installations report the creditors to the Aplic, which asks for more.
bool ReportsToAplic() {
    return TLibFunctions::getVersaoEstado() == "MT";
}

// The phones: kept as stored when the body carries none; otherwise the body's replace them.
void gravaTelefones(TConCredorDetalhe& ACredor, IConnection& AConnection) {
    // A list holding only null entries counts as no phones, so it does not wipe the stored ones
    // either.
    bool any = false;
    for (const auto& phone : ACredor.FcredorFone) any = any || phone != nullptr;
    if (!any)
        return;
    // Needs the creditor's code to be set already, since both the delete and the new rows use it.
    TSrvCredorFoneDAO dao(AConnection);
    dao.DeleteRecordByCredor(ACredor.Fcre_codigo);
    for (const auto& phone : ACredor.FcredorFone) {
        if (!phone)
            continue;
        phone->Fcredor = ACredor.Fcre_codigo;
        dao.AppendEditRecord(*phone, TTipoAcaoGravar::tpPost);
    }
}

// The partners of the body replace the stored ones (none in the body: none kept).
void gravaSocios(TConCredorDetalhe& ACredor, IConnection& AConnection) {
    TConSocioDAO dao(AConnection);
    // Runs even when the body has no partners, unlike the phones: a client that leaves the list
    // out removes the stored partners.
    dao.DeleteRecordByCredor(ACredor.Fcre_codigo);
    for (const auto& partner : ACredor.FcredorSocio) {
        if (!partner)
            continue;
        partner->Fcre_codigo = ACredor.Fcre_codigo;
        dao.AppendEditRecord(*partner, TTipoAcaoGravar::tpPost);
    }
}

// The certificates of the body replace the stored ones. Those that were stored keep their
// numbers and are written first, so a new one never takes a number a kept one still needs.
void gravaCertidoes(TConCredorDetalhe& ACredor, IConnection& AConnection) {
    TConCertidaoDAO dao(AConnection);
    dao.DeleteRecordByIdMaster(ACredor.Fcre_codigo);
    // A certificate counts as stored only with both its id and its number; one with an id but no
    // number is written in the second pass as new.
    const auto keeps = [](const TConCertidao& ACertificate) {
        return ACertificate.Fid > 0 && ACertificate.Fcert_codigo > 0;
    };
    // Two passes over the same list. With a new certificate first and a stored one numbered 2
    // after it, the first pass writes number 2 and the second gives the new one its number.
    for (bool kept : {true, false})
        for (const auto& certificate : ACredor.FcredorCertidao) {
            if (!certificate || keeps(*certificate) != kept)
                continue;
            certificate->Fcre_codigo = ACredor.Fcre_codigo;
            // The action tells the DAO which of the two cases it has: tpPut for a certificate that
            // brings its number, tpPost for one that needs it.
            dao.AppendEditRecord(*certificate,
                                 kept ? TTipoAcaoGravar::tpPut : TTipoAcaoGravar::tpPost);
        }
}

// The accounts of the body replace the stored ones.
void gravaContasCorrentes(TConCredorDetalhe& ACredor, IConnection& AConnection) {
    TConCredorContaCorrenteDAO dao(AConnection);
    // As with the partners, an empty list leaves the creditor without accounts.
    dao.DeleteRecordByIdMaster(ACredor.Fcre_codigo);
    for (const auto& account : ACredor.FcredorConta) {
        if (!account)
            continue;
        account->Fcre_codigo = ACredor.Fcre_codigo;
        // The action is chosen for each account from the id it brought in the body.
        dao.AppendEditRecord(*account, TResourceHandler::ActionFor(account->Fid));
    }
}

// The creditor of an import as a list of one: read by its code alone, unpaged, whatever
// else the query filters on (the document as typed may differ from the stored one's mask).
TConCredorArrayListPtr CreditorByCode(TConCredorDAO& ADao, const std::string& ACode,
                                      THorseRequest& Req) {
    // std::stoi throws on text that does not start with a number, so callers check for an empty
    // code first.
    auto credor = ADao.getCredorByID(std::stoi(ACode), Req);
    if (!credor)
        return nullptr;
    auto list = std::make_shared<TConCredorArrayList>(kConCredorMember);
    list->Items.push_back(credor);
    return list;
}

// Copies a child list into the detail: each element through its JSON, as the body would.
template <typename TChild, typename TList>
void CopyChildren(const TList& AList, std::vector<std::shared_ptr<TChild>>& AChildren) {
    // A null list means that no rows were found and leaves the target as it was.
    if (!AList)
        return;
    // The JSON round trip makes new objects of the detail's own child type, which is deduced from
    // the target vector, so the detail shares nothing with the list.
    for (const auto& item : AList->Items) AChildren.push_back(JsonToModel<TChild>(item->Marshal()));
}

}  // namespace CredorControllerDetail

void TCredorController::Registry() {
    using CredorControllerDetail::Route;
    // POST and PUT on the collection share one handler, which takes the creditor's code from the
    // body; only the delete routes carry an id in the path. "fone/:id" and "socio/:id" have one
    // segment more than ":id", which keeps the three deletes apart.
    TRegisterResource::AddRoutes({
        {TRouteMethod::Get, Route(""), doList},
        {TRouteMethod::Get, Route("detalhe/"), doListDetalhe},
        {TRouteMethod::Get, Route("fone"), doFindFone},
        {TRouteMethod::Get, Route("socio"), doFindSocio},
        {TRouteMethod::Post, Route(""), doInsertUpdate},
        {TRouteMethod::Post, Route("bup/"), doInsertCredorBUP},
        {TRouteMethod::Put, Route(""), doInsertUpdate},
        {TRouteMethod::Delete, Route(":id"), doDeleteRecordCredor},
        {TRouteMethod::Delete, Route("fone/:id"), doDeleteRecordCredorFone},
        {TRouteMethod::Delete, Route("socio/:id"), doDeleteRecordCredorSocio},
    });
}

void TCredorController::doList(THorseRequest& Req, THorseResponse& Res) {
    using namespace CredorControllerDetail;
    TResourceHandler::Guarded(Res, Tag("doList"), "Falha ao requisitar o Credor", [&] {
        auto connection = TLibFunctionsDatabase::newConnection(Req);
        TConCredorDAO dao(*connection);
        auto list = dao.getCredor(Req);
        // A search by document that finds nothing brings the person in from the registry.
        const std::string document = Req.QueryValue("cpfCnpj");
        // The import runs only for a search that names a document, so a search by name that finds
        // nothing stays empty. This makes a GET able to write a creditor.
        if (!list && !Blank(document)) {
            const std::string code = TAscii::Trim(dao.doImportCredorBup(document));
            if (!code.empty())
                list = CreditorByCode(dao, code, Req);
        }
        // The list may still be null here, when nothing was found and nothing was imported.
        TResourceHandler::AnswerModel(Req, Res, list.get());
    });
}

void TCredorController::doInsertCredorBUP(THorseRequest& Req, THorseResponse& Res) {
    using namespace CredorControllerDetail;
    TResourceHandler::Guarded(Res, Tag("doInsertCredorBUP"), kImportFailure, [&] {
        // Only a missing parameter is refused here; one that is present but blank goes on to the
        // import.
        const auto document = Req.Query.find("cpfCnpj");
        if (document == Req.Query.end())
            throw std::runtime_error("O Query params cpfCnpj é obrigatório");
        auto connection = TLibFunctionsDatabase::newConnection(Req);
        TConCredorDAO dao(*connection);
        const std::string code = TAscii::Trim(dao.doImportCredorBup(document->second));
        // A blank code means that the import produced no creditor, which is answered as an error
        // and not as an empty list.
        if (code.empty())
            return TResourceHandler::AnswerError(Res, std::string(kImportFailure) + ".");
        auto list = CreditorByCode(dao, code, Req);
        TResourceHandler::AnswerModel(Req, Res, list.get());
    });
}

void TCredorController::doListDetalhe(THorseRequest& Req, THorseResponse& Res) {
    using namespace CredorControllerDetail;
    TResourceHandler::Guarded(
        Res, Tag("doListDetalhe"), "Falha ao requisitar o credor detalhado", [&] {
            auto connection = TLibFunctionsDatabase::newConnection(Req);
            // The path holds "/detalhe": the creditor and each of its child lists are read
            // whole, whatever paging headers came, so the save that follows sees every child.
            auto list = TConCredorDAO(*connection).getCredor(Req);
            // The detail covers one creditor. When the filter matches several, the first in the
            // list's order is used.
            if (!list || list->Items.empty())
                throw std::runtime_error(kNotLocated);
            // Converts the list's model into the detail type through JSON; the child lists are
            // filled in below.
            auto detail = TConCredorDetalhe::FromJson(list->Items.front()->Marshal());
            const std::string code = std::to_string(detail->Fcre_codigo);
            // The children are filtered by the code of the creditor just read and not by the
            // request's query, whose filters were meant for the creditor. Phones know that code as
            // "credor", the other three lists as "creCodigo".
            CopyChildren(TSrvCredorFoneDAO(*connection).getSrvCredorFone(Req, {{"credor", code}}),
                         detail->FcredorFone);
            const TQueryDict creditor = {{"creCodigo", code}};
            CopyChildren(TConSocioDAO(*connection).getConSocio(Req, creditor),
                         detail->FcredorSocio);
            CopyChildren(TConCertidaoDAO(*connection).getConCertidao(Req, creditor),
                         detail->FcredorCertidao);
            CopyChildren(
                TConCredorContaCorrenteDAO(*connection).getConCredorContaCorrente(Req, creditor),
                detail->FcredorConta);
            TResourceHandler::AnswerModel(Req, Res, detail.get());
        });
}

void TCredorController::doFindFone(THorseRequest& Req, THorseResponse& Res) {
    using namespace CredorControllerDetail;
    TResourceHandler::Guarded(Res, Tag("doFindFone"), "Falha ao requisitar o Telefone do Credor",
                              [&] {
                                  auto connection = TLibFunctionsDatabase::newConnection(Req);
                                  auto list = TSrvCredorFoneDAO(*connection).getSrvCredorFone(Req);
                                  // An empty result is answered as an error with its own text,
                                  // whereas the creditor search passes its null list on.
                                  if (!list)
                                      return TResourceHandler::AnswerError(
                                          Res, "Não há telefone para esse Credor.");
                                  TResourceHandler::AnswerModel(Req, Res, list.get());
                              });
}

void TCredorController::doFindSocio(THorseRequest& Req, THorseResponse& Res) {
    using namespace CredorControllerDetail;
    TResourceHandler::Guarded(Res, Tag("doFindSocio"), "Falha ao requisitar o sócio do credor",
                              [&] {
                                  auto connection = TLibFunctionsDatabase::newConnection(Req);
                                  auto list = TConSocioDAO(*connection).getConSocio(Req);
                                  // Same rule as for the phones: no partners is an error answer,
                                  // not an empty list.
                                  if (!list)
                                      return TResourceHandler::AnswerError(
                                          Res, "Não há sócio para esse credor.");
                                  TResourceHandler::AnswerModel(Req, Res, list.get());
                              });
}

void TCredorController::doInsertUpdate(THorseRequest& Req, THorseResponse& Res) {
    using namespace CredorControllerDetail;
    TResourceHandler::Guarded(Res, Tag("doInsertUpdate"), kSaveFailure, [&] {
        const TJson* body = TResourceHandler::BodyObject(Req);
        // Checked before the connection is opened, so a request without a usable body costs no
        // database work.
        if (body == nullptr)
            return TResourceHandler::AnswerFailureText(Res, kSaveFailure);
        auto connection = TLibFunctionsDatabase::newConnection(Req);
        auto credor = TConCredorDetalhe::FromJson(*body);
        TConCredorDAO dao(*connection);
        // Insert or edit follows from the code in the body, not from the HTTP verb.
        const TTipoAcaoGravar action = TResourceHandler::ActionFor(credor->Fcre_codigo);
        // The duplicate lookup is passed in as a callback bound to this DAO and action, so the
        // validation itself needs no connection. The callback returns true when no duplicate
        // exists.
        const TReturnError errors = validaCredor(*credor, [&](const TConCredor& ACredor) {
            return dao.VerificaExisteCredor(ACredor, action);
        });
        if (!errors.status)
            return TResourceHandler::AnswerValidation(Res, errors);
        // One transaction from the creditor to its last child, committed before the answer.
        TResourceHandler::InTransaction(*connection, [&] {
            // Has to come first: the four calls below read the creditor's code from the model. An
            // exception in one of them leaves the block before its end, so a creditor is not meant
            // to be stored with half its children.
            dao.AppendEditRecord(*credor, action, Req);
            gravaTelefones(*credor, *connection);
            gravaSocios(*credor, *connection);
            gravaCertidoes(*credor, *connection);
            gravaContasCorrentes(*credor, *connection);
        });
        // Answers with the model that was just written, including the creditor code that the child
        // writers put into their rows.
        TResourceHandler::AnswerModel(Req, Res, credor.get());
    });
}

void TCredorController::doDeleteRecordCredor(THorseRequest& Req, THorseResponse& Res) {
    using namespace CredorControllerDetail;
    TResourceHandler::Guarded(Res, Tag("doDeleteRecordCredor"), "Falha ao excluir o credor.", [&] {
        auto connection = TLibFunctionsDatabase::newConnection(Req);
        const int code = TResourceHandler::IntParam(Req, "id", "credor");
        TConCredorDAO dao(*connection);
        // True means that the creditor may go. The check comes before the transaction, so a
        // refused delete touches no child row.
        if (!dao.VerificaExlusaoCredor(code))
            return TResourceHandler::AnswerError(
                Res,
                "Esse registro não pode ser excluído porque existem outros registros dependentes "
                "do mesmo.",
                200);
        // Declared outside the transaction because the answer is chosen only after the transaction
        // has ended.
        bool deleted = false;
        // The creditor goes with every child row that names it.
        TResourceHandler::InTransaction(*connection, [&] {
            // Children go before the creditor, so no child row names a creditor that is already
            // deleted.
            TSrvCredorFoneDAO(*connection).DeleteRecordByCredor(code);
            TConSocioDAO(*connection).DeleteRecordByCredor(code);
            TConCertidaoDAO(*connection).DeleteRecordByIdMaster(code);
            TConCredorContaCorrenteDAO(*connection).DeleteRecordByIdMaster(code);
            deleted = dao.DeleteRecord(code);
        });
        // Both refusals use status 200, the same as success, so a client has to read the body to
        // tell them apart.
        if (!deleted)
            return TResourceHandler::AnswerError(Res, "Credor não encontrado.", 200);
        Res.Status(200).Send(TReturnDefault::getReturn(true, "Credor excluído.", ""));
    });
}

void TCredorController::doDeleteRecordCredorFone(THorseRequest& Req, THorseResponse& Res) {
    using namespace CredorControllerDetail;
    TResourceHandler::Guarded(
        Res, Tag("doDeleteRecordCredorFone"), "Falha ao excluir o telefone do credor.", [&] {
            auto connection = TLibFunctionsDatabase::newConnection(Req);
            TSrvCredorFoneDAO dao(*connection);
            // The shared delete routine receives the answer texts and the DAO call as a callback.
            // The DAO is captured by reference and has to live until the routine returns, as it
            // does here.
            TRegisterResource::DeleteRecord(
                Req, Res, *connection,
                {.Deleted = "Telefone do credor excluído.",
                 .NotFound = "Telefone do credor não encontrado.",
                 .CodeName = "telefone do credor"},
                {}, [&](int AId) { return dao.DeleteRecordById(AId); });
        });
}

void TCredorController::doDeleteRecordCredorSocio(THorseRequest& Req, THorseResponse& Res) {
    using namespace CredorControllerDetail;
    TResourceHandler::Guarded(
        Res, Tag("doDeleteRecordCredorSocio"), "Falha ao excluir o sócio do credor.", [&] {
            auto connection = TLibFunctionsDatabase::newConnection(Req);
            TConSocioDAO dao(*connection);
            // Works as the phone delete does, with the partner's texts and DAO; the id is that of
            // the partner and not of the creditor.
            TRegisterResource::DeleteRecord(
                Req, Res, *connection,
                {.Deleted = "Sócio do credor excluído.",
                 .NotFound = "Sócio do credor não encontrado.",
                 .CodeName = "sócio do credor"},
                {}, [&](int AId) { return dao.DeleteRecordById(AId); });
        });
}

void TCredorController::doPrint(TLibFastReport& objReport, TReportParams& AreportParams) {
    TReportPrint::Run(objReport, AreportParams, [](TReportPrint::TContext& AContext) {
        auto rows =
            TConCredorDAO(AContext.Connection).getCredorReport(AContext.Params, AContext.Filter);
        // The template finds its rows by this dataset name, so renaming it here means changing
        // CredorCad.fr3 as well.
        AContext.Report.AddDataSet("CDS_Credor", rows);
        return std::string("CredorCad.fr3");
    });
}

void TCredorController::RegisterReportOperations() {
    // Has to run before a report request with tag 154 can reach doPrint.
    TReportOperations::Register(TPrintTags{154}, doPrint);
}

// Collects every failed rule instead of stopping at the first, so the user sees them together.
// Each entry names the JSON field it belongs to, and status ends up true only when there is no
// entry.
TReturnError TCredorController::validaCredor(
    const TConCredorDetalhe& ACredor, const std::function<bool(const TConCredor&)>& AIsUnique) {
    using namespace CredorControllerDetail;
    TReturnError result;
    result.Clear();
    try {
        const TConCredorDetalhe& c = ACredor;
        // The exact letter decides here, while comRazaoSocial looks at the first letter of the
        // trimmed type. A type "P" is thus neither fisica nor juridica, yet it needs both names
        // and the size, and it falls under the CNPJ rules, which cover whatever is not "F".
        const bool fisica = c.Fcre_pessoa == "F";
        const bool juridica = c.Fcre_pessoa == "J";
        const std::string pessoa = TAscii::Trim(c.Fcre_pessoa);
        const bool comRazaoSocial = !pessoa.empty() && (pessoa[0] == 'J' || pessoa[0] == 'P');
        // Conditions are evaluated before the call, in the order written, so entries appear in the
        // order of the checks.
        const auto check = [&](bool AFails, const char* APath, const std::string& AMessage) {
            if (AFails)
                result.add(nullptr, APath, AMessage);
        };
        check(c.Fcre_pessoa.empty(), "crePessoa",
              "O campo Tipo do Credor está em branco. Favor preenchê-lo");
        check(c.Fcre_cnpj.empty() && !fisica, "creCnpj",
              "O campo CNPJ está em branco. Favor preenchê-lo");
        // The blank test keeps an empty CNPJ from being reported as invalid on top of being
        // missing.
        check(!Blank(c.Fcre_cnpj) && !fisica && !TLibFunctions::ValidaCNPJ(c.Fcre_cnpj), "creCnpj",
              "O campo CNPJ está inválido.");
        check(Blank(c.Fcre_cpf) && fisica, "creCpf",
              "O campo CPF está em branco. Favor preenchê-lo");
        check(!Blank(c.Fcre_cpf) && fisica && !TLibFunctions::ValidaCPF(c.Fcre_cpf), "creCpf",
              "O campo CPF está inválido.");
        // One field serves two meanings, date of birth for a person and registration date
        // otherwise, so the message depends on the type.
        check(Blank(c.Fcre_dt_cadastro) && fisica, "creDtCadastro",
              "O campo Data de Nascimento está em branco. Favor preenchê-lo");
        check(Blank(c.Fcre_dt_cadastro) && !fisica, "creDtCadastro",
              "O campo Data de Cadastro está em branco. Favor preenchê-lo");
        check(comRazaoSocial && c.Fcre_nome.empty(), "creNome",
              "O campo Razão Social está em branco. Favor preenchê-lo");
        check(comRazaoSocial && c.Fcre_fantasia.empty(), "creFantasia",
              "O campo Nome Fantasia está em branco. Favor preenchê-lo");
        // Only negative values count as missing; 0 is accepted as a size.
        check(comRazaoSocial && c.Fcre_portecredor < 0, "crePortecredor",
              "O campo Porte do Credor está em branco. Favor preenchê-lo");
        check(c.Fcre_cep.empty(), "creCep", "O campo CEP está em branco. Favor preenchê-lo.");
        // Counts characters, mask included: "7800000" has 7 and fails, "78000-000" has 9 and
        // passes. An empty value is left to the check above.
        check(!c.Fcre_cep.empty() && CharCount(c.Fcre_cep) < 8, "creCep",
              "O campo CEP está inválido.");
        check(Missing(c.Fcre_mun_ibge), "creMunIbge",
              "O campo IBGE está em branco. Favor preenchê-lo.");
        check(c.Fcre_cidade.empty(), "creCidade",
              "O campo Cidade está em branco. Favor preenchê-lo.");
        check(c.Fcre_estado.empty(), "creEstado",
              "O campo Estado está em branco. Favor preenchê-lo.");
        check(c.Fid_tp_logradouro == -1, "idTpLogradouro",
              "O campo Tipo Logradouro está em branco. Favor preenchê-lo.");
        check(c.Fcre_rua.empty(), "creRua", "O campo Logradouro está em branco. Favor preenchê-lo.");
        check(c.Fcre_bairro.empty(), "creBairro",
              "O campo Bairro está em branco. Favor preenchê-lo.");
        // Asked only where the installation reports to the Aplic; elsewhere an empty nationality
        // passes.
        check(c.Fcre_nacionalidade.empty() && fisica && ReportsToAplic(), "creNacionalidade",
              "Atenção campo nacionalidade é um campo obrigatorio para o Aplic.");
        check(juridica && c.Fcre_tipoempresa.empty() && ReportsToAplic(), "creTipoempresa",
              "O campo tipo de empresa não esta preenchido. Favor preenchê-lo.");
        // A beneficiary identification of 3 with a law year of 0 or null fails; without an
        // identification the year is not asked for.
        check(fisica && !Missing(c.Fcre_identifbeneficiario) && Missing(c.Fcre_leiano_benef),
              "creLeianoBenef",
              "Quando for especificado a Identificação do Beneficiário, é obrigado informar a Lei "
              "de autorização.");
        // Applies in every state, unlike the company type check above, and only to these two exact
        // type texts.
        check(juridica && (c.Fcre_tipoempresa == "LTDA" || c.Fcre_tipoempresa == "INDIVIDUAL") &&
                  c.Fenquadramento_mic_empresa.empty(),
              "creTipoempresa",
              "Quando for Pessoa Jurídica do tipo Individual ou Ltda. O Campo Enquadramento da "
              "micro-empresa deve ser preenchido. Favor preenchê-lo.");
        // AIsUnique stands last so that its lookup runs only for a person with a CPF other than
        // the all-zero one, which several creditors may therefore share.
        check(fisica && !c.Fcre_cpf.empty() && c.Fcre_cpf != "00000000000" && !AIsUnique(c),
              "creCpf", "CPF já cadastrado para um Credor Ativo. " + c.Fcre_nome);
        check(juridica && !c.Fcre_cnpj.empty() && c.Fcre_cnpj != "00000000000000" && !AIsUnique(c),
              "creCnpj", "CNPJ já cadastrado para um Credor Ativo. " + c.Fcre_nome);
        // Partners share the same field names, so two partners without a name give two "socNome"
        // entries that do not tell which partner is meant.
        for (const auto& partner : c.FcredorSocio) {
            if (!partner)
                continue;
            check(partner->Fsoc_nome.empty(), "socNome", "O campo Nome do Sócio está em branco.");
            check(partner->Fsoc_cpf.empty(), "socCpf", "O campo CPF do Sócio está em branco.");
            check(!partner->Fsoc_cpf.empty() && !TLibFunctions::ValidaCPF(partner->Fsoc_cpf),
                  "socCpf", "O campo CPF do Sócio está  inválido.");
        }
        result.status = result.errorCount() == 0;
    } catch (const std::exception& e) {
        // A failure while checking, such as an exception from the duplicate lookup, becomes one
        // more entry under "undefined". Entries collected before it are kept, and the save is
        // refused.
        result.status = false;
        result.add(nullptr, "undefined", e.what());
    }
    return result;
}
