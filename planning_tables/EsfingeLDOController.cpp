/*
 * Answers a GET by assembling one budget-guidelines document from the planning tables, sending it
 * and then stamping what it carried. doSend gives TEsfingeSyncAssembler::Run two callbacks, one
 * that fills and sends the model and one that stamps. They share the law's id and the list of
 * action ids kept in doSend, so the first must have run before the second. TAssembly's methods
 * append to different arrays of that one model, and share the exercise and entity read from the
 * request.
 */
#include "planning_tables/EsfingeLDOController.hpp"

#include <stdexcept>
#include <string>

#include "esfinge/EsfingeExport.hpp"
#include "esfinge/EsfingePackSender.hpp"
#include "esfinge/LeiDiretrizesAnualController.hpp"
#include "framework/DateTime.hpp"
#include "framework/FirebirdLiterals.hpp"
#include "generic_api/TiTipoComunicacaoDAO.hpp"
#include "planning_tables/EsfingePlanningLookups.hpp"
#include "planning_tables/LdoAmfMemCalculoDAO.hpp"
#include "planning_tables/LeiDAO.hpp"
#include "planning_tables/LeiPublicacaoDAO.hpp"
#include "planning_tables/PpaAudienciasDAO.hpp"
#include "server/core/KvDadosCompetencia.hpp"
#include "server/core/RegisterResource.hpp"
#include "server/http/Horse.hpp"
#include "server/http/HorseRequest.hpp"

// Named, not anonymous: the area builds as unity sources, where helpers of other files meet;
// inside the document's namespace its classes are found before others of the same names.
namespace LeiDiretrizesAnual::Assembly {

// The law's and its publications' dates are pt-BR texts; one that does not read is sent empty.
TDateTime DateOf(const std::string& AText) {
    return TryStrToDate(AText).value_or(TDateTime{});
}

// Translates a JSON null into kNullInt, so a missing number does not turn into 0 in the document.
int IntegerOf(const TClientDataSet& ARow, const char* AColumn) {
    const TJson value = EsfingeExportValues::Integer(ARow, AColumn);
    return value.is_null() ? kNullInt : value.get<int>();
}

// The amount stays the text that Money produces, so no floating-point rounding is added here.
std::string AmountOf(const TClientDataSet& ARow, const char* AColumn) {
    return EsfingeExportValues::Money(ARow, AColumn).get<std::string>();
}

// Cuts a description to the length the caller gives, in characters; the callers below pass 100,
// 255 or 400.
std::string FirstOf(const TClientDataSet& ARow, const char* AColumn, size_t ACount) {
    return EsfingeExportValues::FirstCharacters(ARow, AColumn, ACount).get<std::string>();
}

// ARepositorio "S": the law's file in the repository, ARQUIVOS\S1\<year>\LEIS\LEI_<year>99_<seq,
// five digits>.pdf; otherwise none (an empty name, which the sender refuses).
std::string LawFile(const std::string& ARepositorio, int AYear, int ASequence) {
    if (ARepositorio != "S")
        return "";
    // A null sequence counts as 0. Padding applies below five digits, so 37 becomes 00037 while
    // 123456 keeps its six digits; a size_t subtraction without the check would wrap around.
    std::string sequence = std::to_string(ASequence == kNullInt ? 0 : ASequence);
    if (sequence.size() < 5)
        sequence.insert(0, 5 - sequence.size(), '0');
    const std::string year = std::to_string(AYear);
    // For year 2024 and sequence 37 this gives ARQUIVOS\S1\2024\LEIS\LEI_202499_00037.pdf.
    return "ARQUIVOS\\S1\\" + year + "\\LEIS\\LEI_" + year + "99_" + sequence + ".pdf";
}

// The code of a communication medium (TI_TIPO_COMUNICACAO.ID); null without a medium or a row.
int CommunicationCode(IConnection& AConnection, THorseRequest& Req, int AId) {
    if (AId == kNullInt)
        return kNullInt;
    // Runs one query per call, so a list of publications or hearings costs a lookup for each row
    // that has a medium.
    const auto found =
        TTiTipoComunicacaoDAOClass(nullptr, AConnection, Req)
            .doList(TEsfingePlanningLookups::Filter(Req, {{"id", std::to_string(AId)}}));
    if (!found || found->Items.empty())
        return kNullInt;
    return found->Items.front()->Fcodigo;
}

// Fills the caller's model section by section from one connection. It keeps references, so the
// request, the connection and the model must outlive it.
class TAssembly {
public:
    TAssembly(THorseRequest& AReq, IConnection& AConnection, TLeiDiretrizesAnualModelClass& AModel)
        : Req(AReq), Connection(AConnection), Model(AModel) {
        // Read once here, so all sections use the same exercise and entity.
        Context = ContextOf(Req);
    }

    // Has to come first: it raises when there is no law, before the other sections are queried,
    // and it gives the sync record its id and key.
    void Law(TEsfingeSyncRecord& ARecord) {
        Model.FanoLDO = Context.exercicio;
        // The strict LESS and the descending order make the first row the newest law of an earlier
        // year. With exercise 2025 and laws of 2023, 2024 and 2025, the 2024 one is taken.
        const auto found =
            TLeiDAOClass(nullptr, Connection, Req)
                .doList(TEsfingePlanningLookups::Filter(
                    Req, {{"leiNatureza", "6"},
                          {"leiAno", "LESS(" + std::to_string(Context.exercicio) + ")"},
                          {"orderBy", "leiAno desc"}}));
        if (!found || found->Items.empty())
            throw std::runtime_error("Lei do LDO não encontrada");
        // A reference into the list that found owns, so found has to stay alive until the last use
        // of law.
        const TLeiModelClass& law = *found->Items.front();
        Model.FidLei = law.Fid;
        Model.FdataEnvioLegislativo = DateOf(law.Fenvio_legislativo);
        Model.FdataDevolucaoLegislativo = DateOf(law.Fdevolucao_legislativo);
        Model.FdescricaoEmenta = law.Flei_descricao;
        Model.FnumeroProtocoloLegislativo = law.Fprotocolo_legislativo;
        // Number and year joined by a slash, such as 15/2024; the same text becomes the record's
        // key below.
        Model.FnumeroTextoJuridico =
            std::to_string(law.Flei_numero) + "/" + std::to_string(law.Flei_ano);
        ARecord.Id = law.Fid;
        ARecord.Key = Model.FnumeroTextoJuridico;

        // The document entry is added even when LawFile returns an empty name, which leaves the
        // refusal to the sender.
        Model.FdocumentosArray.add().FnomeArquivo =
            LawFile(law.Farq_repositorio, law.Flei_ano, law.Fseq_arquivo);

        // A missing list is skipped like an empty one: a law without publications does not stop
        // the assembly.
        if (const auto rows = TLeiPublicacaoDAOClass(nullptr, Connection, Req)
                                  .doList(TEsfingePlanningLookups::Filter(
                                      Req, {{"idLei", std::to_string(law.Fid)}})))
            for (const auto& row : rows->Items) {
                TPublicidadesModelClass& item = Model.FpublicidadesArray.add();
                // Read after add, so the new item is already counted and numbering starts at 1.
                item.FnumeroSequencial = Model.FpublicidadesArray.qtd();
                item.FdataPublicacao = DateOf(row->Fdata_publicacao);
                item.FnomeVeiculoComunicacao = row->Fdescricao_veiculo;
                item.FurlPublicidade = row->Furl;
                item.FtipoMeioComunicacao =
                    CommunicationCode(Connection, Req, row->Fid_tipo_comunicacao);
            }
    }

    // Adds the exercise's hearings that have a communication type; those without one are filtered
    // out by the query, not in the loop.
    void Hearings() {
        const TQueryDict hearings =
            TEsfingePlanningLookups::Filter(Req, {{"idModulo", "2"},
                                                  {"idTipoComunicacao", "IS_NOT_EMPTY"},
                                                  {"exeAno", std::to_string(Context.exercicio)}});
        // The filter holds the exercise but no entity condition of its own.
        if (const auto rows = TPpaAudienciasDAOClass(nullptr, Connection, Req).doList(hearings))
            for (const auto& row : rows->Items) {
                TAudienciasModelClass& item = Model.FaudienciasArray.add();
                item.FdataAudiencia = DateOf(row->Fau_data);
                item.FdataPrimeiraConvocacao = DateOf(row->Fau_data_convocacao);
                item.FlocalAudiencia = row->Fau_local;
                item.FnomeVeiculoComunicacao = row->Fau_descricao_veiculo;
                item.FtipoMeioComunicacao =
                    CommunicationCode(Connection, Req, row->Fid_tipo_comunicacao);
            }
    }

    // Nests two queries: the outer one lists the actions, the inner one reads the goals of the
    // current action. An action without goals is still added, with an empty goal list.
    void Actions() {
        TLdoAmfMemCalculoDAOClass dao(nullptr, Connection, Req);
        const auto actions = dao.getLDOAcoes(Context.exercicio, Context.entidade);
        TClientDataSet& rows = actions->DataSet();
        for (rows.First(); !rows.Eof(); rows.Next()) {
            TAcoesModelClass& action = Model.FacoesArray.add();
            action.FcodigoAcao = IntegerOf(rows, "CODIGOACAO");
            // Kept on the model because doSend collects it afterwards to stamp the actions that
            // were sent.
            action.Fid_acao = IntegerOf(rows, "ID_ACAO");
            // The goals come in a data set of their own, so walking them does not move the cursor
            // over the actions.
            const auto goals =
                dao.getLDOMetaPrioridade(Context.exercicio, Context.entidade, action.Fid_acao, 0);
            TClientDataSet& goal = goals->DataSet();
            for (goal.First(); !goal.Eof(); goal.Next()) {
                TMetasPrioridadeModelClass& item = action.FmetasPrioridadeArray.add();
                item.FdescricaoUnidadeMedida = FirstOf(goal, "UNMED_DESCRICAO", 100);
                item.FquantidadeUnidadePrevista = AmountOf(goal, "AC_META");
                item.FvalorMetaFinanceiraPrevista = AmountOf(goal, "AC_VALOR");
            }
        }
    }

    // Copies one item per row of the query. The year of a goal comes from the row, so it may
    // differ from the exercise.
    void FiscalGoals() {
        const auto goals = TLdoAmfMemCalculoDAOClass(nullptr, Connection, Req)
                               .getLDOMetaFiscal(Context.exercicio, Context.entidade);
        TClientDataSet& rows = goals->DataSet();
        for (rows.First(); !rows.Eof(); rows.Next()) {
            TMetasFiscaisModelClass& item = Model.FmetasFiscaisArray.add();
            item.FtipoMetaFiscal = IntegerOf(rows, "TIPO_META");
            item.FanoMetaFiscal = IntegerOf(rows, "ANO_META");
            item.FvalorMetaFiscal = AmountOf(rows, "VL_META_FISCAL");
            item.FvalorConstanteMetaFiscal = AmountOf(rows, "VL_CONSTANTE");
            item.FvalorRealizadoAnosAnteriores = AmountOf(rows, "VL_REALIZADO");
        }
    }

    // Lists the asset sales; the year and the sequence number both come from the row, unlike the
    // publications, which are numbered while being added.
    void AssetSales() {
        const auto sales = TLdoAmfMemCalculoDAOClass(nullptr, Connection, Req)
                               .getLDOAlienacaoAtivo(Context.exercicio, Context.entidade);
        TClientDataSet& rows = sales->DataSet();
        for (rows.First(); !rows.Eof(); rows.Next()) {
            TAlienacoesModelClass& item = Model.FalienacoesArray.add();
            item.FanoAlienacao = IntegerOf(rows, "EXE_ANO");
            item.FnumeroSequencial = IntegerOf(rows, "CODIGO");
            // Taken at full length, without the cut that FirstOf makes for other descriptions.
            item.FdescricaoAlienacao = rows.ValueByName("DESCRICAO").AsString();
            item.FvalorAlienacao = AmountOf(rows, "VALOR_ALIENACAO");
        }
    }

    // Mirrors AssetSales for the spending side, with its own query and its own target array;
    // neither method depends on the other having run.
    void ProceedsUse() {
        const auto uses = TLdoAmfMemCalculoDAOClass(nullptr, Connection, Req)
                              .getLDOAplicacaoAlienacaoAtivo(Context.exercicio, Context.entidade);
        TClientDataSet& rows = uses->DataSet();
        for (rows.First(); !rows.Eof(); rows.Next()) {
            TAplicacoesAlienacoesModelClass& item = Model.FaplicacoesAlienacoesArray.add();
            item.FanoAplicacaoAlienacao = IntegerOf(rows, "EXE_ANO");
            item.FnumeroSequencial = IntegerOf(rows, "CODIGO");
            item.FdescricaoAplicacao = rows.ValueByName("DESCRICAO").AsString();
            item.FvalorAplicacao = AmountOf(rows, "VALOR_APLICACAO");
        }
    }

    // Adds the fiscal risks, with their description cut to 255 characters.
    void ContingentLiabilities() {
        const auto risks = TLdoAmfMemCalculoDAOClass(nullptr, Connection, Req)
                               .getLDOPassivoContingente(Context.exercicio, Context.entidade);
        TClientDataSet& rows = risks->DataSet();
        for (rows.First(); !rows.Eof(); rows.Next()) {
            TPassivoContingenteOutrosRiscosFiscaisModelClass& item =
                Model.FpassivoContingenteOutrosRiscosFiscaisArray.add();
            item.FtipoPassivoContingente = IntegerOf(rows, "TIPO_PASSIVO_CONTINGENTE");
            item.FdescricaoPassivoContingente = FirstOf(rows, "RISCO", 255);
            item.FvalorPassivoContingente = AmountOf(rows, "VALOR");
        }
    }

    // Takes the waiver's amount from REN_PREV1 alone and describes it by its REN_SETOR text.
    void RevenueWaivers() {
        const auto waivers = TLdoAmfMemCalculoDAOClass(nullptr, Connection, Req)
                                 .getLDORenunciaReceita(Context.exercicio, Context.entidade);
        TClientDataSet& rows = waivers->DataSet();
        for (rows.First(); !rows.Eof(); rows.Next()) {
            TRenunciaReceitasAumentoDespesasModelClass& item =
                Model.FrenunciaReceitasAumentoDespesasArray.add();
            item.FnumeroSequencial = IntegerOf(rows, "REN_CODIGO");
            item.FdescricaoRenunciaAumentoDespesa = FirstOf(rows, "REN_SETOR", 400);
            item.FvalorRenunciaAumentoDespesa = AmountOf(rows, "REN_PREV1");
        }
    }

    // Reads the compensation side of the waivers through a separate query, so its rows need not
    // match those of RevenueWaivers one for one.
    void Compensations() {
        const auto compensations =
            TLdoAmfMemCalculoDAOClass(nullptr, Connection, Req)
                .getLDOCompensacaoRenunciaReceita(Context.exercicio, Context.entidade);
        TClientDataSet& rows = compensations->DataSet();
        for (rows.First(); !rows.Eof(); rows.Next()) {
            TCompensacaoRenunciaReceitaAumentoDespesasModelClass& item =
                Model.FcompensacaoRenunciaReceitaAumentoDespesasArray.add();
            // The waivers are numbered from the same REN_CODIGO column, which lets a compensation
            // be related to its waiver.
            item.FnumeroSequencial = IntegerOf(rows, "REN_CODIGO");
            item.FdescricaoCompensacao = FirstOf(rows, "REN_COMPENSACAO", 400);
            item.FvalorCompensacao = AmountOf(rows, "REN_COMPENSADO1");
        }
    }

private:
    THorseRequest& Req;
    IConnection& Connection;
    TLeiDiretrizesAnualModelClass& Model;
    TKvDadosCompetencia Context;
};

}  // namespace LeiDiretrizesAnual::Assembly

// Passes the finished model on to the e-Sfinge client's controller and returns its answers
// unchanged.
TEsfingeRetornoList TEsfingeLDOController::Send(
    TRequestRef ARequest, LeiDiretrizesAnual::TLeiDiretrizesAnualModelClass* AModel) {
    return TLeiDiretrizesAnualController::Send(ARequest, AModel);
}

// Supplies Run with the texts for its messages and with the two callbacks. Both capture by
// reference, so the locals declared here carry the results of the first to the second.
void TEsfingeLDOController::doSend(THorseRequest& Req, THorseResponse& Res) {
    const TEsfingeSyncShape shape{"[TEsfingeLDOController.doSend]",
                                  "Não foi possível enviar a LDO para o sistema e-Sfinge", "LDO"};
    // Stays 0 until Law has succeeded; the stamping callback reads it.
    int lawId = 0;
    std::vector<int> sentActions;  // the PPA_ACOES rows the document carried
    TEsfingeSyncAssembler::Run(
        Req, Res, shape,
        [&](IConnection& AConnection, TEsfingeSyncRecord& ARecord) {
            // Starts the list afresh, so that running this callback again would not stamp ids left
            // from an earlier pass.
            sentActions.clear();
            // A fresh model for each pass, because the assembly methods append and would otherwise
            // duplicate entries.
            LeiDiretrizesAnual::TLeiDiretrizesAnualModelClass model;
            LeiDiretrizesAnual::Assembly::TAssembly assembly(Req, AConnection, model);
            assembly.Law(ARecord);
            lawId = model.FidLei;
            assembly.Hearings();
            assembly.Actions();
            // Must follow Actions, which fills the array. The ids are copied out because the model
            // ends with this callback while the stamp still needs them.
            for (const auto& action : model.FacoesArray) sentActions.push_back(action->Fid_acao);
            assembly.FiscalGoals();
            assembly.AssetSales();
            assembly.ProceedsUse();
            assembly.ContingentLiabilities();
            assembly.RevenueWaivers();
            assembly.Compensations();
            return Send(Req, &model);
        },
        [&](IConnection& AConnection, int AIdRemessa, int AExercicio, int AEntidade) {
            // Stamps by the law and the action ids that went into the document, not by repeating
            // the selection, so an action added in the meantime is not in the list.
            TLdoAmfMemCalculoDAOClass(nullptr, AConnection, Req)
                .setIdRemessa(AIdRemessa, lawId, sentActions, AExercicio, AEntidade);
        });
}

void TEsfingeLDOController::Registry() {
    // The handler is bound to GET although it also writes stamps, so a repeated request is not a
    // mere read.
    TRegisterResource::AddRoutes({
        {TRouteMethod::Get, std::string(TEsfingeExport::kRoot) + "/leidiretrizesanual/:codigoUG", doSend},
    });
}
