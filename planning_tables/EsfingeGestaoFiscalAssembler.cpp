/*
 * Fills the fiscal-management document from the planning tables and later stamps the record it
 * came from. Assemble picks one parent row, copies its key into the model, then uses that key to
 * read components and publications. Stamp is a separate step that shares no state with Assemble,
 * so its caller has to pass the record's id, exercise and entity again.
 */
#include "planning_tables/EsfingeGestaoFiscalAssembler.hpp"

#include <stdexcept>

#include "esfinge/GestaoFiscalDTOController.hpp"
#include "framework/DateTime.hpp"
#include "framework/FirebirdLiterals.hpp"
#include "framework/StrictNumber.hpp"
#include "planning_tables/ConGestaoFiscalDAO.hpp"
#include "server/core/KvDadosCompetencia.hpp"
#include "server/core/RequestContent.hpp"

namespace {

// The record asked for: the query's "id", 0 for any; a text that is no id finds nothing.
int RequestedId(TRequestContent& ARequest) {
    const auto found = ARequest.query.find("id");
    if (found == ARequest.query.end() || found->second.empty())
        return 0;
    // Unreadable text becomes 0 and falls into the check below with negative numbers: "abc" and
    // "-3" both raise, whereas an absent or empty id has already returned 0.
    const int id = TStrictNumber::ToIntDef(found->second, 0);
    if (id <= 0)
        throw std::runtime_error("Gestão Fiscal não encontrada");
    return id;
}

}  // namespace

void TEsfingeGestaoFiscalAssembler::Assemble(IConnection& AConnection, TRequestContent& ARequest,
                                             TGestaoFiscalDTOModelClass& AModel) {
    TKvDadosCompetencia context = ContextOf(ARequest);
    TConGestaoFiscalDAOClass dao(nullptr, AConnection, ARequest);
    const auto found = dao.getGestaoFiscalDTO(context.exercicio, context.entidade,
                                              RequestedId(ARequest));
    TClientDataSet& row = found->DataSet();
    if (row.IsEmpty())
        throw std::runtime_error("Gestão Fiscal não encontrada");
    row.First();
    AModel.Fano = static_cast<int>(row.ValueByName("EXE_ANO").AsInteger());
    AModel.Fbimestre = static_cast<int>(row.ValueByName("BIMESTRE").AsInteger());
    AModel.Fid = static_cast<int>(row.ValueByName("ID").AsInteger());
    // The id filters both child lists below, so a row without a positive key must not get that
    // far.
    if (AModel.Fid <= 0)
        throw std::runtime_error("Gestão Fiscal não encontrada.");

    // A copy, so that dropping the paging header leaves the caller's request as it was. With the
    // header kept, the child lists could come back as a single page.
    TRequestContent children(ARequest);
    children.header.erase("kv-paginate");
    const TQueryDict ofRecord = {{"idGestaoFiscal", std::to_string(AModel.Fid)}};
    if (auto components =
            TConGestaoFiscalComponentesDAOClass(nullptr, AConnection, children).doList(ofRecord))
        for (const auto& component : components->Items) {
            if (component->Fvalor_componente == 0)
                continue;
            auto& item = AModel.FcomponentesFiscaisArray.add();
            item.FcodigoComponente = component->Fcodigo_componente;
            item.FvalorComponente = TLibFunctions::CurToFBCur(component->Fvalor_componente);
        }
    if (auto publications =
            TConGestaoFiscalPublicacaoDAOClass(nullptr, AConnection, children).doList(ofRecord))
        for (const auto& publication : publications->Items) {
            auto& item = AModel.FpublicidadesArray.add();
            // A date that does not parse becomes the default TDateTime instead of failing the
            // whole document.
            item.FdataPublicacao = TryStrToDate(publication->Fdata_publicacao).value_or(TDateTime{});
            item.FdescricaoVeiculoComunicacao = publication->Fdescricao_veiculo;
            // The row stores the id of the communication type but the document carries its code,
            // hence the lookup; a null id skips it and stays null.
            item.FtipoMeioComunicacao =
                publication->Fid_tipo_comunicacao == kNullInt
                    ? kNullInt
                    : dao.getCodigoTipoComunicacao(publication->Fid_tipo_comunicacao);
            item.FtipoRelatorioFiscal = publication->Ftipo_relatorio_fiscal;
            item.FurlPublicidade = publication->Furl;
        }
}

void TEsfingeGestaoFiscalAssembler::Stamp(IConnection& AConnection, int AIdRemessa, int AId,
                                          int AExeAno, int AEntCodigo) {
    // The DAO's constructor takes a request, so an empty one is given; the row to stamp comes from
    // the arguments alone.
    TRequestContent none;
    TConGestaoFiscalDAOClass(nullptr, AConnection, none)
        .setIdRemessa(AIdRemessa, AId, AExeAno, AEntCodigo);
}
