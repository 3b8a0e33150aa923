/*
 * Sends the alteration of the multi-year plan when its GET route is called. The first callback of
 * doSend reads the active opening, the altering law and its publications, then five result sets of
 * changed programmes, actions, themes, goals and yearly goals, and hands the finished model to
 * Send. The second callback stamps the shipment id by exercise and entity. The law comes before
 * the lists because its id selects the publications and its start year is copied into later items.
 */
#include "planning_tables/EsfingePPAAlteracaoController.hpp"

#include <stdexcept>

#include "esfinge/EsfingeExport.hpp"
#include "esfinge/EsfingePackSender.hpp"
#include "esfinge/PlanoPluriAnualAlteracaoController.hpp"
#include "framework/FirebirdLiterals.hpp"
#include "planning_tables/EsfingePlanningLookups.hpp"
#include "planning_tables/LeiDAO.hpp"
#include "planning_tables/PpaAcoesDAO.hpp"
#include "server/core/KvDadosCompetencia.hpp"
#include "server/core/RequestContent.hpp"
#include "server/http/Horse.hpp"
#include "server/http/HorseRequest.hpp"
#include "server/core/RegisterResource.hpp"

// Forwards the borrowed model; it lives in the callback of doSend and ends with it.
TEsfingeRetornoList TEsfingePPAAlteracaoController::Send(
    TRequestRef ARequest, TPlanoPluriAnualAlteracaoModelClass* AModel) {
    return TPlanoPluriAnualAlteracaoController::Send(ARequest, AModel);
}

void TEsfingePPAAlteracaoController::doSend(THorseRequest& Req, THorseResponse& Res) {
    using R = TEsfingePlanningRows;
    const TEsfingeSyncShape shape{
        "[TEsfingePPAAlteracaoController.doSend]",
        "Não foi possível enviar a alteração do PPA para o sistema e-Sfinge", "PPA ALTERACAO"};
    TEsfingeSyncAssembler::Run(
        Req, Res, shape,
        [&](IConnection& AConnection, TEsfingeSyncRecord& ARecord) {
            TKvDadosCompetencia context = ContextOf(Req);
            const int ano = context.exercicio;
            const int entidade = context.entidade;
            TPlanoPluriAnualAlteracaoModelClass model;

            // Without an active opening for the exercise nothing else is read.
            const auto opening = TEsfingePlanningLookups::AberturaAtiva(AConnection, Req, ano);
            if (!opening)
                throw std::runtime_error("PPA Alteração não encontrada");
            model.FanoInicioPPA = opening->Inicio;

            // The data access object is a temporary, but law keeps the result, so the dataset
            // reference taken from it stays valid to the end of the callback.
            const auto law = TLeiDAOClass(nullptr, AConnection, Req).getLeiAlteracaoPPA(ano);
            TClientDataSet& lei = law->DataSet();
            if (lei.IsEmpty())
                throw std::runtime_error("Lei de Alteração do PPA não encontrada");
            lei.First();
            model.Fid_lei = R::Integer(lei, "ID");
            // The model keeps a null id as kNullInt while the record holds 0, and the publications
            // below are searched with the record's value.
            ARecord.Id = model.Fid_lei == kNullInt ? 0 : model.Fid_lei;
            // Replaces the year taken from the opening. The theme and yearly goal items copy this
            // value, so it has to be final before they are filled.
            model.FanoInicioPPA = R::Integer(lei, "AB_INICIO");
            model.FdescricaoEmenta = R::Text(lei, "DESCRICAO");
            const int leiAno = R::Integer(lei, "LEI_ANO");
            // The year is taken as text for the "number/year" key; leiAno holds the same column as
            // a number for the PDF path.
            model.FnumeroTextoJuridico = R::Text(lei, "LEI") + "/" + R::Text(lei, "LEI_ANO");
            ARecord.Key = model.FnumeroTextoJuridico;
            const std::string repositorio = R::Text(lei, "ARQ_REPOSITORIO");
            // One document entry is added in either case. Its name is a path when the mark is
            // exactly "S"; an empty mark reads as "N" and gives an empty name.
            model.FalteracoesDocumentosArray.add().FnomeArquivo =
                (repositorio.empty() ? "N" : repositorio) == "S"
                    ? TEsfingePlanningLookups::LeiPdf(leiAno, R::Integer(lei, "SEQ_ARQUIVO"),
                                                      ".PDF")
                    : "";
            int sequencial = 0;
            // The last argument is true when LEI_MODULO is 3 and false for other values. Items are
            // numbered from 1 in the order the lookup returns them.
            for (const TEsfingePublicacao& publicacao : TEsfingePlanningLookups::Publicacoes(
                     AConnection, Req, ARecord.Id, R::Integer(lei, "LEI_MODULO") == 3)) {
                TAlteracoesPublicidadesModelClass& item = model.FalteracoesPublicidadesArray.add();
                item.FdataPublicacao = publicacao.Data;
                item.FnomeVeiculoComunicacao = publicacao.Veiculo;
                item.FnumeroSequencial = ++sequencial;
                item.FtipoMeioComunicacao = publicacao.TipoMeio;
                item.FurlPublicidade = publicacao.Url;
            }

            // One data access object serves the five queries below, which take the same year and
            // entity.
            TPpaAcoesDAOClass acoes(nullptr, AConnection, Req);
            // The lists are flat, not nested: an action names its programme through
            // FcodigoPrograma, and themes and goals name their action through FcodigoAcao.
            R::Each(acoes.getPPAAlteracaoPrograma(ano, entidade), [&](const TClientDataSet& r) {
                TAlteracoesProgramasModelClass& item = model.FalteracoesProgramasArray.add();
                item.FtipoAtualizacao = R::Integer(r, "TIPOATUALIZACAO");
                item.FcodigoPrograma = R::Integer(r, "CODIGOPROGRAMA");
                // The two programme texts are read with a limit of 255, while the action texts
                // below are read without one.
                item.FdescricaoObjetivo = R::Text(r, "DESCRICAOOBJETIVO", 255);
                item.FdescricaoPrograma = R::Text(r, "DESCRICAOPROGRAMA", 255);
                item.FindicativoFonteFinanciamentoFiscal = R::Text(r, "INDICATIVOFONTEFISCAL");
                item.FindicativoFonteFinanciamentoSeguridadeSocial =
                    R::Text(r, "INDICATIVOFONTESOCIAL");
                item.FvalorGlobalPrograma = R::Amount(r, "VALORGLOBALPROGRAMA");
            });
            R::Each(acoes.getPPAAlteracaoProgramaAcoes(ano, entidade),
                    [&](const TClientDataSet& r) {
                        TAlteracoesAcaoModelClass& item = model.FalteracoesAcaoArray.add();
                        item.FcodigoUnidadeGestoraResponsavel = R::Integer(r, "IDENTIFICADOR_LRF");
                        item.FtipoAtualizacao = R::Integer(r, "TIPOATUALIZACAO");
                        item.FcodigoAcao = R::Integer(r, "CODIGOACAO");
                        item.FcodigoPrograma = R::Integer(r, "PRO_PROGRAMA");
                        item.Ffuncao = R::Integer(r, "FUNCAO");
                        item.FsubFuncao = R::Integer(r, "SUBFUNCAO");
                        item.FdescricaoAcao = R::Text(r, "DESCRICAOACAO");
                        item.Finiciativa = R::Text(r, "INICIATIVA");
                        item.FobjetivoEspecificoAcao = R::Text(r, "OBJETIVO");
                        item.FprodutoAcao = R::Text(r, "PRODUTO");
                        item.FvalorGlobalAcao = R::Amount(r, "VALORGLOBALACAO");
                        item.FnaturezaPoliticaPublica = R::Integer(r, "NATUREZAPOLITICA");
                    });
            R::Each(acoes.getPPAAlteracaoTemasTransversais(ano, entidade),
                    [&](const TClientDataSet& r) {
                        TAlteracoesMetaTransversalModelClass& item =
                            model.FalteracoesMetaTransversalArray.add();
                        item.FtipoAtualizacao = R::Integer(r, "TIPOATUALIZACAO");
                        item.FcodigoAcao = R::Integer(r, "CODIGOACAO");
                        item.Fmarcador = R::Text(r, "MARCADOR");
                        // Not a column of this query: the year comes from the law row read above.
                        item.FanoInicioPPA = model.FanoInicioPPA;
                    });
            R::Each(acoes.getPPAAlteracaoProgramaAcoesMetas(ano, entidade),
                    [&](const TClientDataSet& r) {
                        TAlteracoesMetaFisicaAcaoModelClass& item =
                            model.FalteracoesMetaFisicaAcaoArray.add();
                        item.FtipoAtualizacao = R::Integer(r, "TIPOATUALIZACAO");
                        item.FcodigoAcao = R::Integer(r, "CODIGOACAO");
                        item.FdescricaoUnidadeMedida = R::Text(r, "DESCRICAOUNIDADEMEDIDA");
                        item.FdescricaoMeta = R::Text(r, "DESCRICAOMETA");
                        item.FtipoMeta = R::Integer(r, "TIPO_META");
                        item.FvalorInicialApurado = R::Amount(r, "VALOR_INICIAL");
                        item.FmetaFinalPretendida = R::Amount(r, "VALOR_FINAL");
                        item.FmetaCumulativa = R::Text(r, "META_CUMULATIVA");
                    });
            R::Each(acoes.getPPAAlteracaoMetasPeriodoAcao(ano, entidade),
                    [&](const TClientDataSet& r) {
                        TAlteracoesPeriodoMetaFisicaAcaoModelClass& item =
                            model.FalteracoesPeriodoMetaFisicaAcaoArray.add();
                        // The year the goal belongs to, as opposed to the plan's first year. Two
                        // rows of one action for 2022 and 2023 give two items that differ in
                        // FanoAcao and share FanoInicioPPA.
                        item.FanoAcao = R::Integer(r, "ANO_PPA");
                        item.FanoInicioPPA = model.FanoInicioPPA;
                        item.FcodigoAcao = R::Integer(r, "AC_CODIGO");
                        item.FdescricaoUnidadeMedida = R::Text(r, "DESCRICAOUNIDADEMEDIDA");
                        item.FquantidadeMeta = R::Amount(r, "AC_META");
                        item.FvalorMeta = R::Amount(r, "AC_VALOR");
                        // Read as text here, whereas the programme, action, theme and goal lists
                        // above take their update type as a number.
                        item.FtipoAtualizacao = R::Text(r, "TIPOATUALIZACAO");
                    });
            // None of the five lists is tested for rows, so a law whose queries return nothing is
            // still sent, with those lists empty.
            return Send(Req, &model);
        },
        [](IConnection& AConnection, int AIdRemessa, int AExercicio, int AEntidade) {
            // Uses the alteration's own stamp method, and works without the request because
            // exercise and entity are passed in.
            TPpaAcoesDAOClass(nullptr, AConnection, nullptr)
                .setIdRemessaAlteracao(AIdRemessa, AExercicio, AEntidade);
        });
}

// Binds doSend to its path under the shared export root; calls reach it once this has run.
void TEsfingePPAAlteracaoController::Registry() {
    TRegisterResource::AddRoutes({
        {TRouteMethod::Get, std::string(TEsfingeExport::kRoot) + "/planoPluriAnualAlteracao/:codigoUG", doSend},
    });
}
