/*
 * Carries investment movements, their funding-source rows and the redeemable balance between
 * objects and JSON. Static tables tie each struct member to its underscore name and its JSON name,
 * and the generic model code works from them. The detail type adds two child arrays: FromJson
 * reads the movement's own members first and then the arrays, while Marshal writes them back under
 * the same keys together with the paging block, which FromJson does not read. CodigoFonte builds a
 * source's display code in the form used by the source list's query, so that codes from both sides
 * can be compared.
 */
#include "domain/pension/ConRppsInvestMovimentacao.hpp"

#include "framework/Ascii.hpp"
#include "framework/FirebirdLiterals.hpp"
#include "framework/LibRtti.hpp"

namespace ConRppsInvestMovimentacaoDetail {

// The objects of the array AMember of AJson, each bound by AMake; none when the member is
// missing or no array (elements that are no object are skipped).
template <typename TItem, typename TMake>
std::vector<std::shared_ptr<TItem>> Items(const TJson& AJson, const char* AMember, TMake AMake) {
    // A missing member, a wrong type and an empty array all end as an empty vector, so the caller
    // can't tell them apart.
    std::vector<std::shared_ptr<TItem>> items;
    const auto it = AJson.find(AMember);
    if (it == AJson.end() || !it->is_array())
        return items;
    // Order is kept but positions may shift: an array of object, number, object gives two items,
    // the second from position 2. An exception from AMake ends the whole reading.
    for (const TJson& item : *it)
        if (item.is_object())
            if (auto made = AMake(item))
                items.push_back(std::move(made));
    return items;
}

template <typename TItem>
TJson Array(const std::vector<std::shared_ptr<TItem>>& AItems) {
    // Starting from an explicit array makes an empty vector come out as [] rather than null. Null
    // pointers are left out.
    TJson array = TJson::array();
    for (const auto& item : AItems)
        if (item)
            array.push_back(item->Marshal());
    return array;
}

}  // namespace ConRppsInvestMovimentacaoDetail

const TModelTable& TConRppsInvestMovimentacao::ModelTable() {
    using T = TConRppsInvestMovimentacao;
    // Built once, on the first call, and shared by all later ones. The detail struct inherits this
    // table and adds none of its own, which is why its child arrays are handled by hand in
    // FromJson and Marshal.
    static const TModelTable table = MakeModelTable<T>(
        "TConRppsInvestMovimentacao", std::nullopt, std::nullopt,
        {JsonField(&T::Fcoc_codigo, "coc_codigo", "cocCodigo"),
         // Dates carry their subtype so that list filters compare them as dates.
         Field(&T::Fdatamod, "datamod", "datamod", fstDate),
         JsonField(&T::Fent_codigo, "ent_codigo", "entCodigo"),
         JsonField(&T::Fexe_ano, "exe_ano", "exeAno"), JsonField(&T::Fid, "id", "id"),
         JsonField(&T::Fid_investimento, "id_investimento", "idInvestimento"),
         JsonField(&T::Finvar_ano, "invar_ano", "invarAno"),
         Field(&T::Finvar_data, "invar_data", "invarData", fstDate),
         JsonField(&T::Finvar_numapr, "invar_numapr", "invarNumapr"),
         JsonField(&T::Finvar_perda, "invar_perda", "invarPerda"),
         JsonField(&T::Finvar_qtdequota, "invar_qtdequota", "invarQtdequota"),
         JsonField(&T::Finvar_rent_mensalmedia, "invar_rent_mensalmedia", "invarRentMensalmedia"),
         JsonField(&T::Finvar_rent_periodo, "invar_rent_periodo", "invarRentPeriodo"),
         JsonField(&T::Finvar_tipooperacao, "invar_tipooperacao", "invarTipooperacao"),
         JsonField(&T::Finvar_valorpatrimliqdofundo, "invar_valorpatrimliqdofundo",
                   "invarValorpatrimliqdofundo"),
         JsonField(&T::Finvar_valorquota, "invar_valorquota", "invarValorquota"),
         JsonField(&T::Finvar_valortotal, "invar_valortotal", "invarValortotal"),
         JsonField(&T::Finvs_ano, "invs_ano", "invsAno"),
         JsonField(&T::Finvs_numinvestimento, "invs_numinvestimento", "invsNuminvestimento"),
         JsonField(&T::Flvr_razao_financeiro, "lvr_razao_financeiro", "lvrRazaoFinanceiro"),
         JsonField(&T::Flvr_razao_financeiro_ini, "lvr_razao_financeiro_ini",
                   "lvrRazaoFinanceiroIni"),
         JsonField(&T::Fmes, "mes", "mes"), JsonField(&T::Fmov_codigo, "mov_codigo", "movCodigo"),
         JsonField(&T::Fnclvr_lcto, "nclvr_lcto", "nclvrLcto"),
         JsonField(&T::Fprincipal, "principal", "principal"),
         JsonField(&T::Fprotocolo, "protocolo", "protocolo"),
         JsonField(&T::Fregistra_ipc14, "registra_ipc14", "registraIpc14"),
         JsonField(&T::Fsaldo_automatico, "saldo_automatico", "saldoAutomatico"),
         JsonField(&T::Ftinv_codigo, "tinv_codigo", "tinvCodigo"),
         JsonField(&T::Ftipo_resgate, "tipo_resgate", "tipoResgate"),
         JsonField(&T::Fusuario, "usuario", "usuario"),
         JsonField(&T::Fversao_estado, "versao_estado", "versaoEstado"),
         JsonField(&T::Fdescricao, "descricao", "descricao"),
         JsonField(&T::Ftipooperacao, "tipooperacao", "tipooperacao"),
         JsonField(&T::Fipc14, "ipc14", "ipc14"),
         JsonField(&T::Ftinv_descricao, "tinv_descricao", "tinvDescricao"),
         JsonField(&T::Fid_lvrdiario, "id_lvrdiario", "idLvrdiario"),
         JsonField(&T::Fusuario_alteracao, "usuario_alteracao", "usuarioAlteracao")});
    return table;
}

const TModelTable& TConRppsInvestMovimentFonte::ModelTable() {
    using T = TConRppsInvestMovimentFonte;
    // The underscore names of the last four members equal the result columns of the source list's
    // query, including its computed FONTE; renaming one side alone would break the match.
    static const TModelTable table = MakeModelTable<T>(
        "TConRppsInvestMovimentFonte", std::nullopt, std::nullopt,
        {JsonField(&T::Fcoc_codigo, "coc_codigo", "cocCodigo"),
         JsonField(&T::Fdesdobramento_fonte, "desdobramento_fonte", "desdobramentoFonte"),
         JsonField(&T::Fdestrec_codigo, "destrec_codigo", "destrecCodigo"),
         JsonField(&T::Fdresp_codigo, "dresp_codigo", "drespCodigo"),
         JsonField(&T::Fdrgrp_codigo, "drgrp_codigo", "drgrpCodigo"),
         JsonField(&T::Fent_codigo, "ent_codigo", "entCodigo"),
         JsonField(&T::Fexe_ano, "exe_ano", "exeAno"),
         JsonField(&T::Ffonte_iduso, "fonte_iduso", "fonteIduso"),
         JsonField(&T::Ffonte_recursos, "fonte_recursos", "fonteRecursos"),
         JsonField(&T::Fid, "id", "id"),
         JsonField(&T::Fid_movimentacao, "id_movimentacao", "idMovimentacao"),
         JsonField(&T::Fmov_codigo, "mov_codigo", "movCodigo"),
         JsonField(&T::Fvalor, "valor", "valor"),
         JsonField(&T::Fcoc_descricao, "coc_descricao", "cocDescricao"),
         JsonField(&T::Ffonte, "fonte", "fonte"),
         JsonField(&T::Fdescricao, "descricao", "descricao"),
         JsonField(&T::Fdesc_desdobramento, "desc_desdobramento", "descDesdobramento")});
    return table;
}

// With use 1, source "500" and breakdown 12 the result is "1500.012" for 2022 and "1500.0000012"
// for 2023.
std::string TConRppsInvestMovimentFonte::CodigoFonte(int AExeAno) const {
    // A code that was given wins over the parts and is returned trimmed, without being compared
    // with them.
    const std::string given = TAscii::Trim(Ffonte);
    if (!given.empty())
        return given;
    const std::string recursos = TAscii::Trim(Ffonte_recursos);
    // Use and breakdown alone make no code, so a blank source or the sentinel gives an empty text.
    if (recursos.empty() || recursos == "-987654321")
        return {};
    // A missing breakdown counts as 0 and is padded like any other, to "000" or "0000000".
    const int desdobramento = Fdesdobramento_fonte == kNullInt ? 0 : Fdesdobramento_fonte;
    // The width follows the exercise passed in, not the row's own Fexe_ano, which may be unset.
    const size_t width = AExeAno < 2023 ? 3 : 7;
    std::string breakdown = std::to_string(desdobramento);
    // Padding only lengthens: 1234 in 2022 stays "1234". A negative number is left alone, as zeros
    // would land before its minus sign.
    if (breakdown.size() < width && desdobramento >= 0)
        breakdown.insert(0, width - breakdown.size(), '0');
    // A missing use is left out, so the code starts with the source; otherwise the sentinel's
    // digits would become part of it.
    const std::string iduso =
        Ffonte_iduso == kNullInt ? std::string() : std::to_string(Ffonte_iduso);
    return iduso + recursos + "." + breakdown;
}

std::shared_ptr<TConRppsInvestMovimentacaoDetalhe> TConRppsInvestMovimentacaoDetalhe::FromJson(
    const TJson& AJson) {
    using namespace ConRppsInvestMovimentacaoDetail;
    // Only a value that is no object gives nullptr; a bad value inside an object raises an
    // exception instead, so callers have two failures to handle.
    if (!AJson.is_object())
        return nullptr;
    auto d = JsonToModel<TConRppsInvestMovimentacaoDetalhe>(AJson);
    // The two array keys differ in style, and both must stay equal to those in Marshal for a
    // detail to be read back.
    d->FMovimentacaoFonte = Items<TConRppsInvestMovimentFonte>(
        AJson, "movimentacaoFonte",
        [](const TJson& A) { return JsonToModel<TConRppsInvestMovimentFonte>(A); });
    // Revenue entries are built by their own FromJson; an entry for which it returns null is
    // dropped by Items.
    d->Freceita_orcamentaria = Items<TConLancReceitasDetalhe>(
        AJson, "receita_orcamentaria",
        [](const TJson& A) { return TConLancReceitasDetalhe::FromJson(A); });
    // Fpaginacao keeps its default, even when the body carries a paging block.
    return d;
}

// The first call returns 0. Elements are only ever appended, so an index stays good until the list
// is cleared or changed directly.
int TConRppsInvestMovimentacaoDetalhe::addMovimentacaoFonte() {
    FMovimentacaoFonte.push_back(std::make_shared<TConRppsInvestMovimentFonte>());
    return static_cast<int>(FMovimentacaoFonte.size()) - 1;
}

// The new entry is a detail object with default members, for the caller to fill through the
// returned index.
int TConRppsInvestMovimentacaoDetalhe::addOrcamentaria() {
    Freceita_orcamentaria.push_back(std::make_shared<TConLancReceitasDetalhe>());
    return static_cast<int>(Freceita_orcamentaria.size()) - 1;
}

TJson TConRppsInvestMovimentacaoDetalhe::Marshal() const {
    using namespace ConRppsInvestMovimentacaoDetail;
    // The qualified call runs the base version; an unqualified one would call this override again
    // without end.
    TJson json = TConRppsInvestMovimentacao::Marshal();
    json["movimentacaoFonte"] = Array(FMovimentacaoFonte);
    json["paginacao"] = Fpaginacao.Marshal();
    json["receita_orcamentaria"] = Array(Freceita_orcamentaria);
    return json;
}

// The text is put together by hand so that the amounts appear exactly as CurToFBCur writes them,
// unquoted and thus as JSON numbers. Nothing needs escaping, since only numbers are inserted; a
// text member added here would need it. An aplicacao of 1500 appears as "aplicacao":1500.00.
std::string TSaldoResgate::ToJsonText() const {
    return "{\"saldoresgate\":{\"invsNuminvestimento\":" + std::to_string(invs_numinvestimento) +
           ",\"invsAno\":" + std::to_string(invs_ano) +
           ",\"tinvCodigo\":" + std::to_string(tinv_codigo) +
           ",\"aplicacao\":" + TLibFunctions::CurToFBCur(aplicacao) +
           ",\"desvalorizacao\":" + TLibFunctions::CurToFBCur(desvalorizacao) +
           ",\"valorizacao\":" + TLibFunctions::CurToFBCur(valorizacao) + "}}";
}
