/*
 * Reads the tax-lot items linked to one revenue entry, summed by tax year and tax. getSQLBase
 * checks the route's entry number and binds it with the exercise and entity of the request;
 * getItemLoteReceita then passes that select and its values to the shared list reader, which
 * applies the filter and the paging.
 */
#include "domain/revenue/ItemLoteReceitaDAO.hpp"

#include <cstdint>
#include <stdexcept>

#include "domain/commitments/CommitmentColumns.hpp"
#include "framework/Ascii.hpp"
#include "framework/StrictNumber.hpp"
#include "server/core/KvDadosCompetencia.hpp"
#include "server/http/HorseRequest.hpp"

namespace ItemLoteReceitaDAODetail {

// The lot items of the entry :ILR_NLANC of exercise :ILR_EXE and entity :ILR_ENT, one row per
// detail row (an item without detail rows once, with its own year, tax and value), summed by
// tax year and tax; a tax code outside the table sums under a null tax.
constexpr const char* kBase =
    "SELECT ANOIMPOSTO, IMPOSTO, COALESCE(SUM(VALORPARCELA), 0) AS VALORPARCELA FROM ("
    " SELECT L.CDLOTE, L.REC_NLANC, I.CDITEM, L.REC_DATA, L.REO_CODIGO, R.REO_DESCRICAO,"
    " C.COC_CODIGO, C.COC_DESCRICAO,"
    " COALESCE(ID.ANOIMPOSTODETALHE, I.ANOIMPOSTO) AS ANOIMPOSTO,"
    " TRIM(CASE COALESCE(ID.CIPIMPOSTODETALHE, COALESCE(I.CIPIMPOSTOORIGEM, I.CIPIMPOSTO))"
    "  WHEN 0 THEN 'Contribuição de Melhoria' WHEN 1 THEN 'IPTU' WHEN 2 THEN 'ITBI'"
    "  WHEN 3 THEN 'ISS' WHEN 4 THEN 'Alvará' WHEN 5 THEN 'Outros' WHEN 6 THEN 'Dívida Ativa'"
    "  WHEN 7 THEN 'Acordo de Dívida' WHEN 8 THEN 'Iss Retroativo'"
    "  WHEN 9 THEN 'Acordo de Débitos' ELSE NULL END) AS IMPOSTO,"
    " COALESCE(ID.VALORPARCELADETALHE, I.VALORPARCELA) AS VALORPARCELA"
    " FROM CON_LANC_RECEITA L"
    " JOIN IPC_LOTE_ITEM_RECEITA IR ON (L.REC_NLANC = IR.REC_NLANC AND L.CDLOTE = IR.CDLOTE"
    " AND L.EXE_ANO = IR.EXE_ANO AND L.ENT_CODIGO = IR.ENT_CODIGO)"
    " JOIN IPC_ITEM I ON (IR.EXE_ANO = I.ANO AND IR.CDLOTE = I.CDLOTE AND I.CDITEM = IR.CDITEM)"
    " LEFT JOIN IPC_ITEM_DETALHE ID ON (I.CDLOTE = ID.CDLOTE AND I.CDITEM = ID.CDITEM"
    " AND I.ANO = ID.ANO)"
    " JOIN TBO_RECEITA R ON (L.REO_CODIGO = R.REO_CODREDUZIDO AND L.EXE_ANO = R.EXE_ANO"
    " AND L.ENT_CODIGO = R.ENT_CODIGO)"
    " JOIN CON_CONTA_CORRENTE C ON (I.CDCONTACORRENTE = C.COC_CODIGO)"
    " WHERE I.IDSISTEMA = 4 AND I.TPLOTE = 3 AND L.EXE_ANO = :ILR_EXE"
    " AND L.REC_NLANC = :ILR_NLANC AND L.ENT_CODIGO = :ILR_ENT"
    ") GROUP BY ANOIMPOSTO, IMPOSTO";

// Looks for the text anywhere in the path; a hit turns paging off in the list call.
bool Detail(THorseRequest& Req) {
    return Req.Path().find("/detalhe") != std::string::npos;
}

}  // namespace ItemLoteReceitaDAODetail

// Returns the fixed select and puts its three values in AValues; the two belong together, because
// the select cannot run without them.
std::string TItemLoteReceitaDAO::getSQLBase(THorseRequest& Req,
                                            TLibFunctionsDatabase::TBoundValues& AValues) {
    using namespace ItemLoteReceitaDAODetail;
    const std::string text = TAscii::Trim(Req.Param("recNlanc"));
    // An absent or blank parameter fails here with its own message, before the number is parsed.
    if (text.empty())
        throw std::invalid_argument("O params params recNlanc é obrigatório");
    const int number = TStrictNumber::NamedInt("recNlanc", text);
    TKvDadosCompetencia dados = ContextOf(Req);
    AValues.Set("ILR_EXE", dados.exercicio);
    AValues.Set("ILR_ENT", dados.entidade);
    AValues.Set("ILR_NLANC", number);
    // An item with two detail rows of 30.00 and 20.00 for the same year and tax gives one row of
    // 50.00; the item's own value is used where the detail gives none.
    return kBase;
}

std::shared_ptr<TItemLoteReceitasList> TItemLoteReceitaDAO::getItemLoteReceita(THorseRequest& Req) {
    return getItemLoteReceita(Req, RequestQuery(Req));
}

std::shared_ptr<TItemLoteReceitasList> TItemLoteReceitaDAO::getItemLoteReceita(
    THorseRequest& Req, const TQueryDict& AFilter) {
    using namespace ItemLoteReceitaDAODetail;
    TLibFunctionsDatabase::TBoundValues scope;
    // Must run before the list call, since it fills the scope that is moved into that call.
    const std::string base = getSQLBase(Req, scope);
    // The sums are filtered as finished rows, so a filter on valorparcela compares the total of a
    // tax and year, not a single instalment.
    return TEmpRecords::List<TItemLoteReceita>(Req, AFilter, FConnection, base,
                                               kItemLoteReceitasMember, std::move(scope), {},
                                               !Detail(Req));
}
