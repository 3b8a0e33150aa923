/*
 * Ties the members of the agreement and of its instalment to their column and JSON names, one
 * table per struct, and assembles the detail that joins the two. The agreement's table serves both
 * directions: FromJson binds the agreement's members through it and then the array in a step of
 * its own, and Marshal writes the same members back before adding the paging block and the array.
 * A detail is a separate copy that holds its own instalments.
 */
#include "domain/pension/ConRppsParcelamento.hpp"

#include "framework/LibRtti.hpp"
#include "framework/ModelChildren.hpp"

// The second name of an entry is the column, the third the JSON name. The detail route copies an
// agreement by marshalling it and reading the JSON back, so a member left out here would be lost
// on the way.
const TModelTable& TConRppsParcelamento::ModelTable() {
    using T = TConRppsParcelamento;
    static const TModelTable table = MakeModelTable<T>(
        "TConRppsParcelamento", std::nullopt, std::nullopt,
        {JsonField(&T::Farq_repositorio, "arq_repositorio", "arqRepositorio"),
         // Dates carry their subtype so that list filters compare them as dates.
         Field(&T::Fdatamod, "datamod", "datamod", fstDate),
         Field(&T::Fdata_cancelamento, "data_cancelamento", "dataCancelamento", fstDate),
         JsonField(&T::Fent_codigo, "ent_codigo", "entCodigo"),
         JsonField(&T::Fexe_ano, "exe_ano", "exeAno"),
         JsonField(&T::Fhistorico, "historico", "historico"), JsonField(&T::Fid, "id", "id"),
         JsonField(&T::Flei_ano, "lei_ano", "leiAno"),
         JsonField(&T::Flei_numero, "lei_numero", "leiNumero"),
         JsonField(&T::Fparc_ano_parc, "parc_ano_parc", "parcAnoParc"),
         JsonField(&T::Fparc_arredonda_juros, "parc_arredonda_juros", "parcArredondaJuros"),
         JsonField(&T::Fparc_arredonda_principal, "parc_arredonda_principal",
                   "parcArredondaPrincipal"),
         JsonField(&T::Fparc_codigo, "parc_codigo", "parcCodigo"),
         Field(&T::Fparc_datafim, "parc_datafim", "parcDatafim", fstDate),
         Field(&T::Fparc_datainicio, "parc_datainicio", "parcDatainicio", fstDate),
         JsonField(&T::Fparc_indice, "parc_indice", "parcIndice"),
         JsonField(&T::Fparc_numero_parc, "parc_numero_parc", "parcNumeroParc"),
         JsonField(&T::Fparc_qtdeparcelas, "parc_qtdeparcelas", "parcQtdeparcelas"),
         JsonField(&T::Fparc_totaldevido, "parc_totaldevido", "parcTotaldevido"),
         JsonField(&T::Fparc_valencargosdevido, "parc_valencargosdevido",
                   "parcValencargosdevido"),
         JsonField(&T::Fparc_valorpago, "parc_valorpago", "parcValorpago"),
         JsonField(&T::Fparc_valprincipaldevido, "parc_valprincipaldevido",
                   "parcValprincipaldevido"),
         JsonField(&T::Ftaxa_juros, "taxa_juros", "taxaJuros"),
         JsonField(&T::Fug_codigo, "ug_codigo", "ugCodigo"),
         JsonField(&T::Fusuario, "usuario", "usuario")});
    return table;
}

// An instalment points to its agreement twice: id_parcelamento holds the row's identity, while
// parc_codigo with exe_ano and ent_codigo repeats the natural key. Both are needed, as the routes
// delete instalments by the first and the search for agreements still free to be taken up joins by
// the second.
const TModelTable& TConRppsParcelamentoMov::ModelTable() {
    using T = TConRppsParcelamentoMov;
    static const TModelTable table = MakeModelTable<T>(
        "TConRppsParcelamentoMov", std::nullopt, std::nullopt,
        {JsonField(&T::Fbaixa_nota, "baixa_nota", "baixaNota"),
         Field(&T::Fdatamod, "datamod", "datamod", fstDate),
         JsonField(&T::Fent_codigo, "ent_codigo", "entCodigo"),
         JsonField(&T::Fexe_ano, "exe_ano", "exeAno"), JsonField(&T::Fid, "id", "id"),
         JsonField(&T::Fid_parcelamento, "id_parcelamento", "idParcelamento"),
         Field(&T::Fparcmov_data, "parcmov_data", "parcmovData", fstDate),
         Field(&T::Fparcmov_datapag, "parcmov_datapag", "parcmovDatapag", fstDate),
         JsonField(&T::Fparcmov_jurospago, "parcmov_jurospago", "parcmovJurospago"),
         JsonField(&T::Fparcmov_numparcela, "parcmov_numparcela", "parcmovNumparcela"),
         JsonField(&T::Fparcmov_valjuros, "parcmov_valjuros", "parcmovValjuros"),
         JsonField(&T::Fparcmov_valordevido, "parcmov_valordevido", "parcmovValordevido"),
         JsonField(&T::Fparcmov_valorpago, "parcmov_valorpago", "parcmovValorpago"),
         JsonField(&T::Fparc_codigo, "parc_codigo", "parcCodigo"),
         Field(&T::Fparc_dataanulacao, "parc_dataanulacao", "parcDataanulacao", fstDate),
         JsonField(&T::Fparc_valor_anulado, "parc_valor_anulado", "parcValorAnulado"),
         JsonField(&T::Fusuario, "usuario", "usuario"),
         JsonField(&T::Fparc_valor, "parc_valor", "parcValor")});
    return table;
}

std::shared_ptr<TConRppsParcelamentosDetalhe> TConRppsParcelamentosDetalhe::FromJson(
    const TJson& AJson) {
    if (!AJson.is_object())
        return nullptr;
    // The table found for the detail is the one inherited from the agreement, which has no entry
    // for the array; without the next step the instalments of the body would be dropped.
    auto detail = JsonToModel<TConRppsParcelamentosDetalhe>(AJson);
    detail->FParcelamentoMov = TModelChildren::Bind<TConRppsParcelamentoMov>(AJson, "parcelamentoMov");
    return detail;
}

int TConRppsParcelamentosDetalhe::addParcelamentoMov() {
    return TModelChildren::Add(FParcelamentoMov);
}

TJson TConRppsParcelamentosDetalhe::Marshal() const {
    // The base is called by name: a plain Marshal() would come back to this override without end.
    // It goes first because it yields the object that the two assignments extend.
    TJson json = TConRppsParcelamento::Marshal();
    json["paginacao"] = Fpaginacao.Marshal();
    json["parcelamentoMov"] = TModelChildren::Marshal(FParcelamentoMov);
    return json;
}
