#include "planning_tables/EsfingePPAController.hpp"

#include <stdexcept>

#include "esfinge/EsfingeExport.hpp"
#include "esfinge/EsfingePackSender.hpp"
#include "esfinge/planoPluriAnualController.hpp"
#include "framework/FirebirdLiterals.hpp"
#include "planning_tables/EsfingePlanningLookups.hpp"
#include "planning_tables/LeiDAO.hpp"
#include "planning_tables/PpaAcoesDAO.hpp"
#include "planning_tables/PpaAudienciasDAO.hpp"
#include "server/core/KvDadosCompetencia.hpp"
#include "server/core/RegisterResource.hpp"
#include "server/http/Horse.hpp"
#include "server/http/HorseRequest.hpp"

namespace EsfingePPADetail {

TDateTime DateOf(const std::string& AText) {
    return TryStrToDate(AText).value_or(TDateTime{});
}

}  // namespace EsfingePPADetail

TEsfingeRetornoList TEsfingePPAController::Send(TRequestRef ARequest,
                                                TPlanoPluriAnualModelClass* AModel) {
    return TplanoPluriAnualController::Send(ARequest, AModel);
}

void TEsfingePPAController::doSend(THorseRequest& Req, THorseResponse& Res) {
    using EsfingePPADetail::DateOf;
    using R = TEsfingePlanningRows;
    namespace Dto = PlanoPluriAnualDTO;
    const TEsfingeSyncShape shape{"[TEsfingePPAController.doSend]",
                                  "Não foi possível enviar o PPA para o sistema e-Sfinge", "PPA"};
    TEsfingeSyncAssembler::Run(
        Req, Res, shape,
        [&](IConnection& AConnection, TEsfingeSyncRecord& ARecord) {
            TKvDadosCompetencia context = ContextOf(Req);
            const int ano = context.exercicio;
            TPlanoPluriAnualModelClass model;

            const auto opening = TEsfingePlanningLookups::AberturaAtiva(AConnection, Req, ano);
            if (!opening)
                throw std::runtime_error("PPA abertura não encontrada");
            model.FanoInicioPPA = opening->Inicio;
            model.FanoFimPPA = opening->Fim;
            ARecord.Id = model.FanoInicioPPA;

            const TQueryDict hearings =
                TEsfingePlanningLookups::Filter(Req, {{"idModulo", "1"},
                                                      {"idTipoComunicacao", "IS_NOT_EMPTY"},
                                                      {"exeAno", std::to_string(ano)}});
            if (const auto list =
                    TPpaAudienciasDAOClass(nullptr, AConnection, Req).doList(hearings))
                for (const auto& row : list->Items) {
                    Dto::TAudienciasModelClass& item = model.Faudiencias.add();
                    item.FdataAudiencia = DateOf(row->Fau_data);
                    item.FdataPrimeiraConvocacao = DateOf(row->Fau_data_convocacao);
                    item.FlocalAudiencia = row->Fau_local;
                    item.FnomeVeiculoComunicacao = row->Fau_descricao_veiculo;
                    item.FtipoMeioComunicacao = TEsfingePlanningLookups::CodigoTipoComunicacao(
                        AConnection, Req, row->Fid_tipo_comunicacao);
                }

            const TQueryDict laws = TEsfingePlanningLookups::Filter(
                Req, {{"leiNatureza", "7"},
                      {"leiAno", "LESS_EQUALS(" + std::to_string(model.FanoInicioPPA) + ")"},
                      {"orderBy", "leiAno desc"}});
            const auto law = TLeiDAOClass(nullptr, AConnection, Req).doList(laws);
            if (law && !law->Items.empty()) {
                const TLeiModelClass& lei = *law->Items.front();
                model.FdataEnvioLegislativo = DateOf(lei.Fenvio_legislativo);
                model.FdataDevolucaoExecutivo = DateOf(lei.Fdevolucao_legislativo);
                model.FdescricaoEmenta = lei.Flei_descricao;
                model.FnumeroProtocoloLegislativo = lei.Fprotocolo_legislativo;
                model.FnumeroTextoJuridico =
                    std::to_string(lei.Flei_numero) + "/" + std::to_string(lei.Flei_ano);
                ARecord.Key = model.FnumeroTextoJuridico;
                model.Fdocumentos.add().FnomeArquivo =
                    lei.Farq_repositorio == "S"
                        ? TEsfingePlanningLookups::LeiPdf(lei.Flei_ano, lei.Fseq_arquivo, ".pdf")
                        : "";
                int sequencial = 0;
                for (const TEsfingePublicacao& publicacao :
                     TEsfingePlanningLookups::Publicacoes(AConnection, Req, lei.Fid, false)) {
                    Dto::TPublicidadesModelClass& item = model.Fpublicidades.add();
                    item.FdataPublicacao = publicacao.Data;
                    item.FnomeVeiculoComunicacao = publicacao.Veiculo;
                    item.FnumeroSequencial = ++sequencial;
                    item.FtipoMeioComunicacao = publicacao.TipoMeio;
                    item.FurlPublicidade = publicacao.Url;
                }
            }

            TPpaAcoesDAOClass acoes(nullptr, AConnection, Req);
            const int entidade = context.entidade;
            R::Each(acoes.getPPAPrograma(ano, entidade), [&](const TClientDataSet& p) {
                Dto::TProgramasModelClass& programa = model.Fprogramas.add();
                programa.FcodigoPrograma = R::Integer(p, "CODIGOPROGRAMA");
                programa.FdescricaoObjetivo = R::Text(p, "DESCRICAOOBJETIVO");
                programa.FdescricaoPrograma = R::Text(p, "DESCRICAOPROGRAMA");
                programa.FindicativoFonteFinanciamentoFiscal = R::Text(p, "INDICATIVOFONTEFISCAL");
                programa.FindicativoFonteFinanciamentoSeguridadeSocial =
                    R::Text(p, "INDICATIVOFONTESOCIAL");
                programa.FvalorGlobalPrograma = R::Amount(p, "VALORGLOBALPROGRAMA");
                R::Each(
                    acoes.getPPAProgramaAcoes(ano, entidade, programa.FcodigoPrograma),
                    [&](const TClientDataSet& a) {
                        Dto::TAcoesModelClass& acao = programa.Facoes.add();
                        acao.FidAcao = R::Integer(a, "ID_ACAO");
                        acao.FcodigoAcao = R::Integer(a, "CODIGOACAO");
                        acao.FcodigoUnidadeGestoraResponsavel = R::Integer(a, "IDENTIFICADOR_LRF");
                        acao.FdescricaoAcao = R::Text(a, "DESCRICAOACAO");
                        acao.Ffuncao = R::Integer(a, "FUNCAO");
                        acao.Finiciativa = R::Text(a, "INICIATIVA");
                        acao.FnaturezaPoliticaPublica = R::Integer(a, "NATUREZAPOLITICA");
                        acao.FobjetivoEspecificoAcao = R::Text(a, "OBJETIVO");
                        acao.FprodutoAcao = R::Text(a, "PRODUTO");
                        acao.FsubFuncao = R::Integer(a, "SUBFUNCAO");
                        acao.FvalorGlobalAcao = R::Amount(a, "VALORGLOBALACAO");
                        R::Each(acoes.getPPATemasTransversais(ano, entidade, 0, acao.FidAcao),
                                [&](const TClientDataSet& t) {
                                    acao.FtemasTransversais.add().Fmarcador =
                                        R::Text(t, "MARCADOR");
                                });
                        R::Each(
                            acoes.getPPAProgramaAcoesMetas(ano, entidade, 0, acao.FidAcao),
                            [&](const TClientDataSet& m) {
                                Dto::TMetasFisicasAcoesModelClass& meta =
                                    acao.FmetasFisicasAcoes.add();
                                meta.FdescricaoMeta = R::Text(m, "DESCRICAOMETA");
                                meta.FdescricaoUnidadeMedida = R::Text(m, "DESCRICAOUNIDADEMEDIDA");
                                meta.FmetaCumulativa = R::Text(m, "META_CUMULATIVA");
                                meta.FmetaFinalPretendida = R::Amount(m, "VALOR_FINAL");
                                meta.FtipoMeta = R::Integer(m, "TIPO_META");
                                meta.FvalorInicialApurado = R::Amount(m, "VALOR_INICIAL");
                                R::Each(
                                    acoes.getPPAPeriodosAcoesMetas(ano, entidade, 0, acao.FidAcao),
                                    [&](const TClientDataSet& y) {
                                        Dto::TPeriodoMetaFisicaAcaoModelClass& periodo =
                                            meta.FperiodoMetaFisicaAcao.add();
                                        periodo.FanoAcao = R::Integer(y, "ANO_PPA");
                                        periodo.FquantidadeMeta = R::Amount(y, "AC_META");
                                        periodo.FvalorMeta = R::Amount(y, "AC_VALOR");
                                    });
                            });
                    });
            });
            return Send(Req, &model);
        },
        [](IConnection& AConnection, int AIdRemessa, int AExercicio, int AEntidade) {
            TPpaAcoesDAOClass(nullptr, AConnection, nullptr)
                .setIdRemessa(AIdRemessa, AExercicio, AEntidade);
        });
}

void TEsfingePPAController::Registry() {
    TRegisterResource::AddRoutes({
        {TRouteMethod::Get, std::string(TEsfingeExport::kRoot) + "/planoPluriAnual/:codigoUG", doSend},
    });
}
