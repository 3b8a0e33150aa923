#include "domain/registries/Pesquisas.hpp"

#include <stdexcept>
#include <string>

#include "domain/entities/ConEntidadeDAO.hpp"
#include "domain/entities/InfoCliente.hpp"
#include "domain/registries/AplicUgDAO.hpp"
#include "domain/registries/ConContratoPesquisaDAO.hpp"
#include "domain/registries/ConEmpenhoCredorDAO.hpp"
#include "domain/registries/ConEmpenhoRestosCredorDAO.hpp"
#include "domain/registries/ConOpReinfDAO.hpp"
#include "domain/registries/ConSelMovExtraDAO.hpp"
#include "domain/registries/EmpenhoLoteDAO.hpp"
#include "domain/registries/EscolaridadeDAO.hpp"
#include "domain/registries/ExtraAnulacaoSearches.hpp"
#include "domain/registries/FonterecursosDAO.hpp"
#include "domain/registries/FonterecursosStnDAO.hpp"
#include "domain/registries/InformacaoAdicionalDAO.hpp"
#include "domain/registries/LaterSearches.hpp"
#include "domain/registries/LeiAlteracaoppaDAO.hpp"
#include "domain/registries/LrfAnexoDAO.hpp"
#include "domain/registries/LrfBgAnexoItensDAO.hpp"
#include "domain/registries/OrgaoSicomDAO.hpp"
#include "domain/registries/PesquisaEmpenhoexecucaoataDAO.hpp"
#include "domain/registries/ReinfTiClassTributDAO.hpp"
#include "domain/registries/ReinfTiNaturezaDAO.hpp"
#include "domain/registries/ReinfTiPaisDAO.hpp"
#include "domain/registries/ReinfTiRendimentosExtDAO.hpp"
#include "domain/registries/ReinfTiTipoServicoDAO.hpp"
#include "domain/registries/SpConLiquidacaoRestosDAO.hpp"
#include "domain/registries/SrvCidadesDAO.hpp"
#include "domain/registries/SrvTipoLogradouroDAO.hpp"
#include "domain/registries/TboFuncaoDAO.hpp"
#include "domain/registries/TboFuncionalDAO.hpp"
#include "domain/registries/TboReceitaLoteDAO.hpp"
#include "domain/registries/TiAplicPorTipoRecursoDAO.hpp"
#include "domain/registries/TiAplicTipoEntidadeDAO.hpp"
#include "domain/registries/TiCategoriaViewDAO.hpp"
#include "domain/registries/TiClassificacaoInvestTceDAO.hpp"
#include "domain/registries/TiContacorrenteDAO.hpp"
#include "domain/registries/TiDesdobramentoDAO.hpp"
#include "domain/registries/TiDocumentoSicomDAO.hpp"
#include "domain/registries/TiElementoDAO.hpp"
#include "domain/registries/TiFundamentacaoLegalDAO.hpp"
#include "domain/registries/TiModalidadeBaixaDividaDAO.hpp"
#include "domain/registries/TiModalidadeLicitacaoDAO.hpp"
#include "domain/registries/TiOperacaoReceitaDAO.hpp"
#include "domain/registries/TiSubelementoDAO.hpp"
#include "domain/registries/TiTipoDespPrevRealizadaDAO.hpp"
#include "domain/registries/TiTipoDocumentoDiversoDAO.hpp"
#include "domain/registries/TiTipoInvestimentoDAO.hpp"
#include "domain/registries/TiTipoMovimentacaoFinanceiraDAO.hpp"
#include "domain/registries/TiTipoResponsabilidadeDAO.hpp"
#include "domain/registries/TipoDividaPublicaDAO.hpp"
#include "domain/registries/TipoEnsinoDAO.hpp"
#include "domain/registries/TipoUnidadeOrcamentariaDAO.hpp"
#include "framework/Ascii.hpp"
#include "framework/DailyPassword.hpp"
#include "framework/DataSet.hpp"
#include "framework/DateTime.hpp"
#include "framework/LibFunctionsDatabase.hpp"
#include "framework/ReturnDefault.hpp"
#include "framework/StrictNumber.hpp"
#include "framework/TextHelpers.hpp"
#include "server/core/KvDadosCompetencia.hpp"
#include "server/core/RequestContent.hpp"
#include "server/core/ResourceHandler.hpp"
#include "server/http/HorseRequest.hpp"
#include "server/http/HorseResponse.hpp"

namespace PesquisasDetail {

using enum TNothingFound;

// The reader of a data-access class that reads the request's own query, out of its overloads
// (those that take their keys as an argument).
template <typename TDAO, typename TResult>
constexpr auto ByRequest(TResult (TDAO::*AMethod)(TRequestRef)) {
    return AMethod;
}
template <typename TDAO, typename TResult>
constexpr auto ByRequest(TResult (TDAO::*AMethod)(THorseRequest&)) {
    return AMethod;
}

// The read operation ADAO::*AMethod over the request's connection.
template <typename TDAO, auto AMethod>
TSearchAnswer Call(THorseRequest& Req, IConnection& AConnection) {
    TDAO dao(AConnection);
    return (dao.*AMethod)(Req);
}

// A later subsystem's list read, bound at start-up.
template <TEntryPoint<TLaterSearches::TListRead>& AEntry>
TSearchAnswer Later(THorseRequest& Req, IConnection& AConnection) {
    return AEntry(Req, AConnection);
}

// The current-account types read a snapshot of the request.
TSearchAnswer TipoContacorrente(THorseRequest& Req, IConnection& AConnection) {
    TRequestContent snapshot(&Req, false);
    return TTiContacorrenteDAO(AConnection).getTiContaCorrente(snapshot);
}

TSearchRoute Plain(std::string APath, std::string AHandler, TNothingFound ANothingFound,
                   std::string ANothingFoundText, std::string AFailureText, TSearchRead ARead) {
    return TSearchRoute{.Path = std::move(APath),
                        .Handler = std::move(AHandler),
                        .NothingFound = ANothingFound,
                        .NothingFoundText = std::move(ANothingFoundText),
                        .FailureText = std::move(AFailureText),
                        .Read = std::move(ARead)};
}

TSearchRoute Own(std::string APath, std::string AHandler, std::string AFailureText,
                 TSearchOwnHandler AOwn, std::string ANothingFoundText = {}) {
    return TSearchRoute{.Path = std::move(APath),
                        .Handler = std::move(AHandler),
                        .NothingFoundText = std::move(ANothingFoundText),
                        .FailureText = std::move(AFailureText),
                        .Own = AOwn};
}

// The route table, in the order of the search routes.
std::vector<TSearchRoute> MakeRoutes() {
    const std::string kFonte = "Falha ao requisitar a Fonte de Recursos";
    const std::string kStnNada = "Não foi encontrado nenhum registro para os filtros utilizados "
                                 "na tabela da Fonte de Recursos do STN";
    const std::string kStnFalha = "Falha ao requisitar a Fonte de Recursos do STN ";
    const auto fonterecursos =
        Call<TFonterecursosDAO, ByRequest(&TFonterecursosDAO::getTboFonterecursos)>;
    return {
        Plain("escolaridade/", "getEscolaridade", Answer400, "Falha ao requisitar a Escolaridade",
              "Falha ao requisitar a Escolaridade",
              Call<TEscolaridadeDAO, ByRequest(&TEscolaridadeDAO::getEscolaridade)>),
        Plain("tiporesponsabilidade/", "getTipoResponsabilidade", Answer400,
              "Falha ao requisitar o tipo de Responsabilidade",
              "Falha ao requisitar o tipo de Responsabilidade",
              Call<TTiTipoResponsabilidadeDAO,
                   ByRequest(&TTiTipoResponsabilidadeDAO::getTiTipoResponsabilidadeDAO)>),
        Plain("tabelasGeracaoLivros/", "getTabelasGeracaoLivros", Answer400,
              "Falha ao requisitar a tabela de geração dos livros",
              "Falha ao requisitar a tabela de geração dos livros",
              Later<TLaterSearches::TiGeracaoLivros>),
        Plain("tipoensino/", "getTipoEnsino", Answer400, "Falha ao requisitar o Tipo de ensino",
              "Falha ao requisitar o Tipo de ensino",
              Call<TTipoEnsinoDAO, ByRequest(&TTipoEnsinoDAO::getTipoEnsino)>),
        Plain("reinftitiposervico/", "getReinfTiTipoServico", Answer400,
              "Falha ao requisitar o tipo do serviço do Reinf",
              "Falha ao requisitar o tipo do serviço do Reinf",
              Call<TReinfTiTipoServicoDAO,
                   ByRequest(&TReinfTiTipoServicoDAO::getReinfTiTipoServico)>),
        Plain("tidesdobramento/", "getTiDesdobramento", Answer400,
              "Falha ao requisitar o desdobramento da despesa",
              "Falha ao requisitar o desdobramento da despesa",
              Call<TTiDesdobramentoDAO, ByRequest(&TTiDesdobramentoDAO::getTidesdobramento)>),
        Plain("aplicug/", "getAplicUg", Answer400, "Falha ao requisitar a Unidade Gestora do Aplic",
              "Falha ao requisitar a Unidade Gestora do Aplic",
              Call<TAplicUgDAO, ByRequest(&TAplicUgDAO::getAplicUg)>),
        Plain("unidadegestora/", "getunidadeGestora", Answer400,
              "Falha ao requisitar a Unidade Gestora", "Falha ao requisitar a Unidade Gestora",
              Call<TAplicUgDAO, ByRequest(&TAplicUgDAO::getUnidadeGestora)>),
        Plain("aplictipoentidade/", "getAplicTipoEntidade", Answer400,
              "Falha ao requisitar o tipo da Entidade do Aplic",
              "Falha ao requisitar o tipo da Entidade do Aplic",
              Call<TTiAplicTipoEntidadeDAO,
                   ByRequest(&TTiAplicTipoEntidadeDAO::getTiAplicTipoEntidade)>),
        Plain("aplicportiporecurso/", "getAplicPorTipoRecurso", AnswerEmpty, "",
              "Falha ao requisitar o tipo do Recurso",
              Call<TTiAplicPorTipoRecursoDAO,
                   ByRequest(&TTiAplicPorTipoRecursoDAO::getTiAplicPorTipoRecurso)>),
        Plain("fonterecursos/", "getFonteRecursos", AnswerEmpty, "", kFonte, fonterecursos),
        Plain("fonterecursos/somentefonte", "getFonteRecursos", AnswerEmpty, "", kFonte,
              fonterecursos),
        Plain("fonterecursos/somentedesdobramento", "getFonteRecursos", AnswerEmpty, "", kFonte,
              fonterecursos),
        Own("desdobramentoConta/", "doListContaDesdobramento",
            "Falha ao requisitar o desdobramento vinculado na conta ",
            TPesquisas::doListContaDesdobramento),
        Own("saldoFinalConta/", "doListSaldoFinal",
            "Falha ao requisitar o saldo do desdobramento da fonte na conta corrente ",
            TPesquisas::doListSaldoFinal),
        Plain("fonterecursosstn/acerto", "doListAcertoFonteStn", Answer400, kStnNada, kStnFalha,
              Call<TFonterecursosStnDAO, ByRequest(&TFonterecursosStnDAO::getAcertoFonteStn)>),
        Plain("fonterecursos/desdobramentoemp/", "getFonteRecursos", AnswerEmpty, "", kFonte,
              fonterecursos),
        Plain("naturezadespesa/", "doListTiCategoria", AnswerEmpty, "",
              "Falha ao requisitar a natureza da despesa",
              Call<TTiCategoriaViewDAO, ByRequest(&TTiCategoriaViewDAO::getTiCategoriaView)>),
        Plain("fonterecursosstn/", "getFonteRecursosStn", Answer400, kStnNada, kStnFalha,
              Call<TFonterecursosStnDAO, ByRequest(&TFonterecursosStnDAO::getTboFonterecursosStn)>),
        Plain("notaPagamentoRestos/", "doListNotaPagamentoRestos", Answer400,
              "Não foi encontrado nenhum registro de notas de liquidações para este pagamento",
              "Falha ao requisitar as notas de liquidações  ",
              Later<TLaterSearches::NotaFiscalPagRestos>),
        // A new installation has no kinds yet: an empty list, as its neighbours answer.
        Plain("tipounidadeorcamentaria/", "getTipoUnidadeOrcamentaria", AnswerEmpty, "",
              "Falha ao requisitar o Tipo da Unidade Orçamentária.",
              Call<TTipoUnidadeOrcamentariaDAO,
                   ByRequest(&TTipoUnidadeOrcamentariaDAO::getTipoUnidadeOrcamentaria)>),
        Plain("conselmovextra/", "doListConSelContaExtra", Answer400,
              "Não foi encontrado nenhum registro para a conta selecionada.",
              "Falha ao requisitar os dados da conta selecionada ",
              Call<TConSelMovExtraDAO, ByRequest(&TConSelMovExtraDAO::getConSelMovExtra)>),
        Plain("orgaosicom/", "getOrgaoSicom", Answer400, "Falha ao requisitar o Órgão SICOM.",
              "Falha ao requisitar o Órgão SICOM",
              Call<TOrgaoSicomDAO, ByRequest(&TOrgaoSicomDAO::getOrgaoSicom)>),
        Own("infocliente/", "getInfoCliente", "Falha ao requisitar as informações",
            TPesquisas::getInfoCliente, "Falha ao requisitar as informações."),
        Plain(
            "tipologradouro/", "doListTipoLogradouro", Answer400,
            "Falha ao requisitar o Tipo do Logradouro", "Falha ao requisitar o Tipo do Logradouro",
            Call<TSrvTipoLogradouroDAO, ByRequest(&TSrvTipoLogradouroDAO::getSrvTipoLogradouros)>),
        Plain("funcao/", "doListTboFuncao", Answer400, "Falha ao requisitar a TI Função",
              "Falha ao requisitar a TI Função",
              Call<TTboFuncaoDAO, ByRequest(&TTboFuncaoDAO::getTboFuncao)>),
        Plain("tipodespprevrealizada/", "doListTipoDespPrevRealizada", Answer400,
              "Falha ao requisitar o tipo da despesa previdenciária realizada.",
              "Falha ao requisitar o tipo da despesa previdenciária realizada.",
              Call<TTiTipoDespPrevRealizadaDAO,
                   ByRequest(&TTiTipoDespPrevRealizadaDAO::getTiTipoDespPrevRealizada)>),
        Plain("tisubelemento/", "doListTiSubelemento", AnswerEmpty, "",
              "Falha ao requisitar o Subelemento",
              Call<TTiSubelementoDAO, ByRequest(&TTiSubelementoDAO::getTiSubelemento)>),
        Plain("tielemento/", "doListTiElemento", AnswerEmpty, "", "Falha ao requisitar o elemento",
              Call<TTiElementoDAO, ByRequest(&TTiElementoDAO::getTiElemento)>),
        Plain("empenho/credor/", "doListEmpenhoCredor", AnswerEmpty, "",
              "Falha ao requisitar a pesquisa",
              Call<TConEmpenhoCredorDAO, ByRequest(&TConEmpenhoCredorDAO::getConEmpenhoCredor)>),
        Plain("restos/credor/", "doListEmpenhoRestosCredor", AnswerEmpty, "",
              "Falha ao requisitar a pesquisa",
              Call<TConEmpenhoRestosCredorDAO,
                   ByRequest(&TConEmpenhoRestosCredorDAO::getConEmpenhoRestosCredor)>),
        Plain("restos/credor/lote", "doListEmpenhoRestosCredorLote", AnswerEmpty, "",
              "Falha ao requisitar a pesquisa",
              Call<TConEmpenhoRestosCredorDAO,
                   ByRequest(&TConEmpenhoRestosCredorDAO::getConEmpenhoRestosCredorLote)>),
        Plain("restos/saldoliquidacao/", "doListSpConLiquidacaoRestos", AnswerEmpty, "",
              "Falha ao requisitar o saldo de liquidação de restos",
              Call<TSpConLiquidacaoRestosDAO,
                   ByRequest(&TSpConLiquidacaoRestosDAO::getSpConLiquidacaoRestos)>),
        Plain("restos/pagamentoliquidacao/:empenho/:empAno/:pagNumero",
              "doListPagamentoLiquidacaoRestos", AnswerEmpty, "",
              "Falha ao requisitar o saldo das liquidações do pagamento de restos",
              Later<TLaterSearches::PagamentoRestosLiquidacao>),
        Plain("modalidade", "doListTiModalidadeLicitacao", Answer400,
              "Falha ao requisitar a modalidade da licitação.",
              "Falha ao requisitar a modalidade da licitação.",
              Call<TTiModalidadeLicitacaoDAO,
                   ByRequest(&TTiModalidadeLicitacaoDAO::getTModalidadeLicitacao)>),
        Plain("fundamentacaolegal", "doListTiFundamentacaoLegal", AnswerEmpty, "",
              "Falha ao requisitar a fundamentação legal.",
              Call<TTiFundamentacaoLegalDAO,
                   ByRequest(&TTiFundamentacaoLegalDAO::getFundamentacaoLegal)>),
        Plain("contratoempenho", "doListPesquisaEmpenho", AnswerEmpty, "",
              "Falha ao requisitar a Pesquisa de Contrato.",
              Call<TConContratoPesquisaDAO,
                   ByRequest(&TConContratoPesquisaDAO::getConContratoPesquisa)>),
        Plain("documentosicom", "doListDocumentoSicom", Answer400, "registro não encontrado",
              "Falha ao requisitar a pesquisa",
              Call<TTiDocumentoSicomDAO, ByRequest(&TTiDocumentoSicomDAO::getDocumentoSicom)>),
        Plain("tipocontacorrente", "doListTipoContacorrente", Answer400,
              "Falha ao requisitar o tipo da conta corrente do plano de contas.",
              "Falha ao requisitar o tipo da conta corrente do plano de contas.",
              TipoContacorrente),
        Plain("cidade/", "getCidade", Answer400, "Falha ao requisitar a Cidade",
              "Falha ao requisitar a Cidade",
              Call<TSrvCidadesDAO, ByRequest(&TSrvCidadesDAO::getCidades)>),
        Plain("programatrabalho/", "doListFuncionalPrograma", Answer400,
              "Não foi encontrado nenhum registro de programa de trabalho",
              "Falha ao requisitar os programas de trabalho ",
              Call<TTboFuncionalDAO, ByRequest(&TTboFuncionalDAO::getTboFuncional)>),
        Plain("modalidadebaixadivida/", "doListModalidadeBaixa", Answer400,
              "Não foi encontrado nenhum registro de modalidade de baixa de dívida.",
              "Falha ao requisitar a modalidade de baixa de dívida. ",
              Call<TTiModalidadeBaixaDividaDAO,
                   ByRequest(&TTiModalidadeBaixaDividaDAO::getTiModalidadeBaixaDivida)>),
        Plain("operacaoreceita/", "doListOperacaoReceita", Answer400,
              "Não foi encontrado nenhum registro de operação da receita.",
              "Falha ao requisitar a operação da receita. ",
              Call<TTiOperacaoReceitaDAO, ByRequest(&TTiOperacaoReceitaDAO::getTiOperacaoReceita)>),
        Plain("tipomovimentacaofinanceira/", "doListTipoMovimentacaoFinanceira", Answer400,
              "Não foi encontrado nenhum registro do tipo de movimentação financeira.",
              "Falha ao requisitar o tipo de movimentação financeira. ",
              Call<TTiTipoMovimentacaoFinanceiraDAO,
                   ByRequest(&TTiTipoMovimentacaoFinanceiraDAO::getTiTipoMovimentacaoFinanceira)>),
        Plain("lrfanexo/", "doListLrfAnexo", Answer400,
              "Não foi encontrado nenhum registro de anexo.", "Falha ao requisitar o anexo. ",
              Call<TLrfAnexoDAO, ByRequest(&TLrfAnexoDAO::getLrfAnexo)>),
        Plain("InformacaoAdicional/", "doListInformacaoAdicional", AnswerEmpty, "",
              "Falha ao requisitar as informações adicionais",
              Call<TInformacaoAdicionalDAO,
                   ByRequest(&TInformacaoAdicionalDAO::getInformacaoAdicional)>),
        Plain("lrfbganexositens/", "doListLrfBgAnexosItens", AnswerEmpty, "",
              "Falha ao requisitar os itens do anexo",
              Call<TLrfBgAnexoItensDAO, ByRequest(&TLrfBgAnexoItensDAO::getLrfBgAnexoItens)>),
        Plain("reinfnatureza/", "doListReinfTiNatureza", Answer400,
              "Falha ao requisitar a natureza do Reinf", "Falha ao requisitar a natureza do Reinf",
              Call<TReinfTiNaturezaDAO, ByRequest(&TReinfTiNaturezaDAO::getReinfTiNatureza)>),
        Plain("tipoinvestimento/", "doListTipoInvestimento", AnswerEmpty, "",
              "Falha ao requisitar os itens do anexo",
              Call<TTiTipoInvestimentoDAO,
                   ByRequest(&TTiTipoInvestimentoDAO::getTiTipoInvestimento)>),
        Plain("classificacaoinvestimento/", "doListTipoClassificacaoInvestimento", AnswerEmpty, "",
              "Falha ao requisitar os itens do anexo",
              Call<TTiTipoInvestimentoDAO, ByRequest(&TTiTipoInvestimentoDAO::getTiTipo)>),
        Plain("rppsinvestajustes/", "doListConRppsInvestAjustes", AnswerEmpty, "",
              "Falha ao requisitar os ajustes do investimento",
              Later<TLaterSearches::RppsInvestAjustes>),
        Own("statusReinfCredor/:creCodigo", "doListStatusReinf",
            "Falha ao requisitar o status do credor ", TPesquisas::doListStatusReinf),
        Plain("tipodividapublica/", "doListTipoDividaPublica", AnswerEmpty, "",
              "Falha ao requisitar o Tipo da Dívida Pública",
              Call<TTipoDividaPublicaDAO, ByRequest(&TTipoDividaPublicaDAO::getTipoDividaPublica)>),
        Plain("leialteracaoppa/", "doListLeiAlteracaoPPA", Answer400,
              "Não foi encontrado nenhum registro de anexo.",
              "Falha ao requisitar as leis da alteração do ppa. ",
              Call<TLeiAlteracaoppaDAO, ByRequest(&TLeiAlteracaoppaDAO::getLeiAlteracaoppa)>),
        Plain("tipodocumentodiverso/", "doListTiTipoDocumentoDiverso", AnswerEmpty, "",
              "Falha ao requisitar o tipo do documento",
              Call<TTiTipoDocumentoDiversoDAO,
                   ByRequest(&TTiTipoDocumentoDiversoDAO::getTiTipoDocumentoDiverso)>),
        Plain("conopreinf/", "doListConOpReinf", AnswerEmpty, "",
              "Falha ao requisitar a OP do Reinf.",
              Call<TConOpReinfDAO, ByRequest(&TConOpReinfDAO::getConOpReinf)>),
        Plain("reinf/pais/", "doListReinfPais", Answer400, "Falha ao requisitar o país do Reinf",
              "Falha ao requisitar o país do Reinf",
              Call<TReinfTiPaisDAO, ByRequest(&TReinfTiPaisDAO::getReinfTiPais)>),
        Plain("reinf/fontepagadora/", "doListReinfFontePagadora", Answer400,
              "Falha ao requisitar a relação da fonte pagadora do Reinf",
              "Falha ao requisitar a relação da fonte pagadora do Reinf",
              Call<TReinfTiRendimentosExtDAO,
                   ByRequest(&TReinfTiRendimentosExtDAO::getReinfTiRendimentosExt)>),
        Plain("reinf/tributacao/", "doListReinfTributacao", Answer400,
              "Falha ao requisitar a forma de tributação do Reinf",
              "Falha ao requisitar a forma de tributação do Reinf",
              Call<TReinfTiClassTributDAO,
                   ByRequest(&TReinfTiClassTributDAO::getReinfTiClassTribut)>),
        Own("reinf/entidade/", "doListEntidadeReinf",
            "Falha ao requisitar as entidades responsáveis do Reinf",
            TPesquisas::doListEntidadeReinf),
        Own("senhaPelvo/:senhaPelvo", "doListSenhaPelvo", "Falha ao validar a senha pelvo ",
            TPesquisas::doListSenhaPelvo),
        Own("/contaextraanulacao/", "doListContaExtraOrcamentariaAnulacao",
            "Falha ao requisitar o filtro de ",
            TExtraAnulacaoSearches::doListContaExtraOrcamentariaAnulacao),
        Own("/contapagamentoanulacao/", "doListContasPagamentoAnulacao",
            "Falha ao requisitar o filtro ", TExtraAnulacaoSearches::doListContasPagamentoAnulacao),
        Plain("/classificacaoinvestce/", "doListClassificaoInvesTce", Answer400,
              "Falha ao requisitar a relação de classificação do investimento no TCE",
              "Falha ao requisitar  a relação de classificação do investimento no TCE",
              Call<TtiClassificacaoInvestTceDAO,
                   ByRequest(&TtiClassificacaoInvestTceDAO::gettiClassificacaoInvestTce)>),
        Plain("/receitaslote/", "doListReceitaLote", Answer400,
              "Falha ao requisitar a relação de receitas para o lote",
              "Falha ao requisitar a relação de receitas orçamentárias",
              Call<TTboReceitaLoteDAO, ByRequest(&TTboReceitaLoteDAO::getTboReceitaLote)>),
        Plain("/empenhoslote/", "doListEmpenhoLote", Answer400,
              "Falha ao requisitar a relação de lotes de empenho ",
              "Falha ao requisitar a relação de lotes de empenho ",
              Call<TEmpenhoLoteDAO, ByRequest(&TEmpenhoLoteDAO::getEmpenhoLote)>),
        Plain("/pesquisaEmpenhoexecucaoata/", "doListPesquisaEmpenhoexecucaoata", Answer400,
              "Falha ao requisitar a relação  de empenho ",
              "Falha ao requisitar a  relação  de empenhos",
              Call<TPesquisaEmpenhoexecucaoataDAO,
                   ByRequest(&TPesquisaEmpenhoexecucaoataDAO::getPesquisaEmpenhoexecucaoata)>),
    };
}

// One reporting entity of EFD-Reinf as the front-end reads it.
TJson EntidadeReinf(const IDataSetCursor& ARow) {
    return TJson{{"entCnpj", ARow.ValueByName("ENT_CNPJ").AsString()},
                 {"entCodigo", ARow.ValueByName("ENT_CODIGO").AsInteger()},
                 {"entNome", ARow.ValueByName("ENT_NOME").AsString()},
                 {"entidades", ARow.ValueByName("ENTIDADES").AsString()}};
}

}  // namespace PesquisasDetail

const std::vector<TSearchRoute>& TPesquisas::Routes() {
    static const std::vector<TSearchRoute> routes = PesquisasDetail::MakeRoutes();
    return routes;
}

void TPesquisas::Registry() {
    TSearchRoutes::Register(Routes());
}

// The client information is one record, not a list; a database without its row answers the
// record's initial values.
void TPesquisas::getInfoCliente(const TSearchRoute& ARoute, THorseRequest& Req,
                                THorseResponse& Res) {
    TResourceHandler::Guarded(Res, TSearchRoutes::Tag(ARoute), ARoute.FailureText, [&] {
        auto connection = TLibFunctionsDatabase::newConnection(Req);
        TInfoClienteDAO(*connection).getInfoCliente();
        const TInfoCliente record = TInfoCliente::Current().value_or(TInfoCliente());
        TResourceHandler::AnswerModel(Req, Res, &record);
    });
}

// Every entity that reports to EFD-Reinf with the entities it reports for; without any, one
// object of empty values.
void TPesquisas::doListEntidadeReinf(const TSearchRoute& ARoute, THorseRequest& Req,
                                     THorseResponse& Res) {
    TResourceHandler::Guarded(Res, TSearchRoutes::Tag(ARoute), ARoute.FailureText, [&] {
        TRequestContent snapshot(&Req, false);
        auto connection = TLibFunctionsDatabase::newConnection(Req);
        auto dataSet = TConEntidadeDAO(*connection).getEntidadesReinf(snapshot);
        TClientDataSet& rows = dataSet->DataSet();
        TJson entities = TJson::array();
        for (rows.First(); !rows.Eof(); rows.Next())
            entities.push_back(PesquisasDetail::EntidadeReinf(rows));
        if (entities.empty())
            entities.push_back(
                TJson{{"entCnpj", ""}, {"entCodigo", 0}, {"entNome", ""}, {"entidades", ""}});
        Res.Status(200).Send(
            TReturnDefault::getReturn(Req, true, TJson{{"entidadeReinf", entities}}, ""));
    });
}

// Whether new information may still be entered for a creditor in the request's month: the
// status of its first EFD-Reinf event of that month or later (0 without one) and a message that
// asks for the event to be rectified first when it was already sent.
void TPesquisas::doListStatusReinf(const TSearchRoute& ARoute, THorseRequest& Req,
                                   THorseResponse& Res) {
    TResourceHandler::Guarded(Res, TSearchRoutes::Tag(ARoute), ARoute.FailureText, [&] {
        TKvDadosCompetencia context = ContextOf(Req);
        const std::string period = std::to_string(context.exercicio) + "-" +
                                   TLibFunctions::LPad(std::to_string(context.competencia), 2, '0');
        const int creditor = TStrictNumber::ToIntOrRaise(Req.Param("creCodigo"));
        const int status = TLaterSearches::StatusReinf(creditor, period, Req);
        std::string message = "Tudo Certo.";
        if (TLaterSearches::ReinfFiltroByStatus(status, false))
            message = "Não é possível inserir novas informações para o Credor " +
                      std::to_string(creditor) +
                      ", pois já existe informação enviada para o EFD Reinf. Para realizar esse "
                      "processo, é necessário retificar o evento para este credor.";
        Res.Status(200).Send(TReturnDefault::getReturn(
            Req, true, TJson{{"statusReinf", status}, {"mensagem", message}}, ""));
    });
}

// The funding source of the first active source row of a bank account that the query's
// "iduso", "fonte", "desdobramento" and "cocCodigo" (and from 2022 on the STN codes) select,
// as text; "-1" when none does.
void TPesquisas::doListContaDesdobramento(const TSearchRoute& ARoute, THorseRequest& Req,
                                          THorseResponse& Res) {
    TResourceHandler::Guarded(Res, TSearchRoutes::Tag(ARoute), ARoute.FailureText, [&] {
        auto connection = TLibFunctionsDatabase::newConnection(Req);
        const int source = TLaterSearches::ContaDesdobramento(Req, *connection);
        Res.Status(200).Send(TReturnDefault::getReturn(
            Req, true, TJson{{"Desdobramento", std::to_string(source)}}, ""));
    });
}

// The final balance (month 12) of a bank account for one source and breakdown; 0 without one.
void TPesquisas::doListSaldoFinal(const TSearchRoute& ARoute, THorseRequest& Req,
                                  THorseResponse& Res) {
    TResourceHandler::Guarded(Res, TSearchRoutes::Tag(ARoute), ARoute.FailureText, [&] {
        auto connection = TLibFunctionsDatabase::newConnection(Req);
        const double balance = TLaterSearches::SaldoFinal(Req, *connection);
        Res.Status(200).Send(TReturnDefault::getReturn(
            Req, true, TJson{{"saldoFinalDesdobramento", balance}}, ""));
    });
}

// Checks a support code against the code of the day of the maker's library: the code as typed
// (neither trimmed nor re-cased) against the library's answer in upper case. Grants nothing.
void TPesquisas::doListSenhaPelvo(const TSearchRoute& ARoute, THorseRequest& Req,
                                  THorseResponse& Res) {
    TResourceHandler::Guarded(Res, TSearchRoutes::Tag(ARoute), ARoute.FailureText, [&] {
        const std::string ofTheDay =
            TLibFunctions::UpperCaseMesmo(TLibFunctions::Calcula_Senha(TDateTime::Now()));
        const std::string typed = Req.Param("senhaPelvo");
        if (TAscii::Trim(typed).empty())
            throw std::invalid_argument("O valor informado no campo senhaPelvo não é válido.");
        Res.Status(200).Send(
            TReturnDefault::getReturn(Req, true, TJson{{"Senha Pelvo", typed == ofTheDay}}, ""));
    });
}
