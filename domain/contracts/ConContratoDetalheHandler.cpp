/*
 * Answers one contract together with its child records and the descriptions of the codes it holds.
 * The contract comes from the request's own query and is turned into a detail record through its
 * JSON; the later steps fill that record over one connection. A path containing "aditivo" selects
 * the amendment view, with totals and amendments; another path gets items, adjustments and fiscal
 * rows instead. Appropriations are read in both views, under different filters. The description
 * lookups come last and depend only on codes already in the record.
 */
#include <memory>
#include <stdexcept>
#include <string>

#include "domain/contracts/ConContratoAditivoDAO.hpp"
#include "domain/contracts/ConContratoAjustesDAO.hpp"
#include "domain/contracts/ConContratoController.hpp"
#include "domain/contracts/ConContratoDAO.hpp"
#include "domain/contracts/ConContratoDotacaoDAO.hpp"
#include "domain/contracts/ConContratoFiscalDAO.hpp"
#include "domain/contracts/ConContratoItensDAO.hpp"
#include "domain/contracts/ContratoAssuntoDAO.hpp"
#include "domain/contracts/SpContasContratoDAO.hpp"
#include "domain/contracts/TiTipoContratoDAO.hpp"
#include "domain/creditors/ConBancoDAO.hpp"
#include "domain/registers/ConTituloDAO.hpp"
#include "domain/registries/LookupPattern.hpp"
#include "domain/registries/TiFundamentacaoLegalDAO.hpp"
#include "domain/registries/TiModalidadeLicitacaoDAO.hpp"
#include "domain/registries/TipoDividaPublicaDAO.hpp"
#include "framework/Ascii.hpp"
#include "server/core/KvDadosCompetencia.hpp"
#include "server/core/RegisterResource.hpp"
#include "server/core/ResourceHandler.hpp"
#include "server/http/HorseRequest.hpp"
#include "server/http/HorseResponse.hpp"

namespace ConContratoDetalheDetail {

constexpr const char* kNotLocated = "Contrato não localizado.";

// Query filters carry their values as strings, so ids, years and codes pass through here first.
std::string Str(int AValue) {
    return std::to_string(AValue);
}
// Tests the null marker on its own, so the result does not depend on the marker's sign. Zero and
// negative codes also count as absent, which spares a lookup.
bool Above0(int AValue) {
    return AValue != kNullInt && AValue > 0;
}

// The first row's member of a lookup's list, empty when nothing came back.
template <typename TList, typename TMember>
std::string FirstOf(const std::shared_ptr<TList>& AList, TMember AMember) {
    // A lookup may answer with a null pointer rather than an empty list, so both are tested before
    // the first item is touched.
    if (!AList || AList->Items.empty())
        return "";
    return (*AList->Items.front()).*AMember;
}

}  // namespace ConContratoDetalheDetail

void TConContratoController::doListDetalhe(THorseRequest& Req, THorseResponse& Res) {
    using namespace ConContratoDetalheDetail;
    // db refers into this connection, so the connection has to stay in scope until the answer is
    // written.
    auto connection = TRegisterResource::RequestConnection(Req);
    IConnection& db = *connection;
    const bool aditivo = Req.Path().find("aditivo") != std::string::npos;
    TKvDadosCompetencia dados = ContextOf(Req);
    // The request's query does the filtering and ordering. When several contracts match, only the
    // first in that order is answered.
    auto contracts = TConContratoDAO(db).getConContrato(Req);
    if (!contracts || contracts->Items.empty())
        throw std::runtime_error(kNotLocated);
    // The fields cross over by JSON name: the contract is written out as JSON and read back as the
    // wider detail type. A failed conversion gets the same message as a contract that was not
    // found.
    auto detail = TConContratoDetalhe::FromJson(contracts->Items.front()->Marshal());
    if (!detail)
        throw std::runtime_error(kNotLocated);
    TConContratoDetalhe& m = *detail;
    // The child records are keyed by the id of the contract found, not by a value of the request.
    const std::string id = Str(m.Fid);

    // Appropriations: the detail's, of the contract's own year and from the contract (a null
    // origin counts as the contract's); the amendment view's, of the request's exercise.
    TQueryDict dotacaoQuery = {{"idContrato", id}};
    // For a contract of 2022 opened in exercise 2024, the amendment view asks for exeAnoDotacao
    // 2024 and the plain detail for 2022.
    if (aditivo) {
        dotacaoQuery["exeAnoDotacao"] = Str(dados.exercicio);
    } else {
        dotacaoQuery["exeAnoDotacao"] = Str(m.Fexe_ano);
        // This also matches rows stored without an origin, because the appropriation query turns a
        // null ORIGEM into 'C' before the filter is applied.
        dotacaoQuery["origem"] = "EQUALS('C')";
    }
    // The result is null when nothing matched; the record's list then stays as it was.
    if (auto list = TConContratoDotacaoDAO(db).getConContratoDotacao(Req, dotacaoQuery))
        m.FcontDotacao = list->Items;
    if (!aditivo) {
        const TQueryDict ofContract = {{"idContrato", id}};
        if (auto list = TConContratoItensDAO(db).getConContratoItens(Req, ofContract))
            m.FcontItens = list->Items;
        if (auto list = TConContratoAjustesDAO(db).getConContratoAjustes(Req, ofContract))
            m.FcontAjustes = list->Items;
        if (auto list = TConContratoFiscalDAO(db).getConContratoFiscal(Req, ofContract))
            m.FcontFiscal = list->Items;
    } else {
        // The exercise splits the sums: with 2024, appropriations of 2023 count in the _ANT
        // amounts and those of 2024 in the _EXE amounts.
        auto totals = TConContratoDAO(db).getTotaisContrato(m.Fid, dados.exercicio);
        TClientDataSet& rows = totals->DataSet();
        if (!rows.IsEmpty()) {
            rows.First();
            // Reads a column of the current row, so First() has to come before it; a null column
            // becomes 0.
            const auto amount = [&](const char* AName) {
                const TFieldValue v = rows.ValueByName(AName);
                return v.IsNull() ? 0.0 : v.AsFloat();
            };
            m.FvalorTotalAditivado = amount("VALOR_TOTAL_ADITIVADO");
            m.FvalorReservadoAnt = amount("VALOR_RESERVADO_ANT");
            m.FvalorUtilizadoAnt = amount("VALOR_UTILIZADO_ANT");
            m.FvalorReservadoExe = amount("VALOR_RESERVADO_EXE");
            m.FvalorUtilizadoExe = amount("VALOR_UTILIZADO_EXE");
        }
        if (auto list = TConContratoAditivoDAO(db).DoContrato(m.Fid))
            m.FcontAditivo = list->Items;
    }

    // The descriptions of the codes the contract holds.
    if (Above0(m.Fcont_tipo_aplic))
        m.FcontDescricao = FirstOf(TTiTipoContratoDAO(db).getTiTipoContrato(
                                       Req, {{"contCodigo", Str(m.Fcont_tipo_aplic)}}),
                                   &TTiTipoContrato::Fcont_descricao);
    if (Above0(m.Fcod_assunto))
        m.Fassunto = FirstOf(
            TContratoAssuntoDAO(db).getContratoAssunto(Req, {{"codigo", Str(m.Fcod_assunto)}}),
            &TTiContratoAssunto::Fassunto);
    if (Above0(m.Fcont_licit_modalidade))
        m.FmlicDescricao = FirstOf(TTiModalidadeLicitacaoDAO(db).getTModalidadeLicitacao(
                                       Req, {{"mlicCodigo", Str(m.Fcont_licit_modalidade)}}),
                                   &TTiModalidadeLicitacao::Fmlic_descricao);
    // The legal basis is looked up by its code and the procurement modality together; a contract
    // without a modality sends 0 for it.
    if (Above0(m.Fcon_licit_fundamentolegal))
        m.FfundamentacaoLegal = FirstOf(
            TTiFundamentacaoLegalDAO(db).getFundamentacaoLegal(
                Req, {{"codigo", Str(m.Fcon_licit_fundamentolegal)},
                      {"modalidade",
                       Str(Above0(m.Fcont_licit_modalidade) ? m.Fcont_licit_modalidade : 0)}}),
            &TTiFundamentacaoLegal::Fdescricao);
    if (Above0(m.Fban_codigo))
        m.FbanNome = FirstOf(TConBancoDAO(db).getConBanco(Req, {{"banCodigo", Str(m.Fban_codigo)}}),
                             &TConBanco::Fban_nome);
    // -1 means no financing term. It is set ahead of the account test so that it remains for an
    // empty account, a one-character account or one whose second character is no digit.
    m.FprazoFinanciamento = -1;
    const std::string pcasp = TAscii::Trim(m.Fpcasp_codigo);
    if (!pcasp.empty()) {
        // The lookup receives the account as the contract holds it; the trimmed copy serves the
        // emptiness test and the digit below. An account starting "2231" gives the term 2.
        m.Fespecificacao = FirstOf(
            TSpContasContratoDAO(db).getContasContrato(Req, {{"ectceCodigo", m.Fpcasp_codigo}}),
            &TSpContasContrato::Fespecificacao);
        // The financing term's class is the account's second digit.
        if (pcasp.size() > 1 && pcasp[1] >= '0' && pcasp[1] <= '9')
            m.FprazoFinanciamento = pcasp[1] - '0';
    }
    if (Above0(m.Ftdvpb_codigo))
        m.FdivDescricao = FirstOf(TTipoDividaPublicaDAO(db).getTipoDividaPublica(
                                      Req, {{"divCodigo", Str(m.Ftdvpb_codigo)}}),
                                  &TTiTipoDividaPublica::Fdiv_descricao);
    if (Above0(m.Ftit_numinicial))
        m.FtitTipoDescricao = FirstOf(
            TConTituloDAO(db).getConTitulo(Req, {{"titNuminicial", Str(m.Ftit_numinicial)}}),
            &TConTitulo::Ftit_tipo_descricao);
    // The answer is written from a plain pointer; detail keeps ownership and must outlive this
    // call.
    TResourceHandler::AnswerModel(Req, Res, detail.get());
}
