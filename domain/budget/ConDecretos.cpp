#include "domain/budget/ConDecretos.hpp"

#include <functional>
#include <stdexcept>

const TModelTable& TConDecretos::ModelTable() {
    using T = TConDecretos;
    static const TModelTable table = MakeModelTable<T>(
        "TConDecretos", std::nullopt, std::nullopt,
        {JsonField(&T::Farq_repositorio, "arq_repositorio", "arqRepositorio"),
         JsonField(&T::Fcdeventocontabil, "cdeventocontabil", "cdeventocontabil"),
         JsonField(&T::Fconv_ano, "conv_ano", "convAno"),
         JsonField(&T::Fconv_numero, "conv_numero", "convNumero"),
         JsonField(&T::Fdatamod, "datamod", "datamod"),
         JsonField(&T::Fdata_publicacao, "data_publicacao", "dataPublicacao"),
         JsonField(&T::Fdec_data, "dec_data", "decData"),
         JsonField(&T::Fdec_dia, "dec_dia", "decDia"),
         JsonField(&T::Fdec_ndecreto, "dec_ndecreto", "decNdecreto"),
         JsonField(&T::Fdec_nlei, "dec_nlei", "decNlei"),
         JsonField(&T::Fdec_tipo, "dec_tipo", "decTipo"),
         JsonField(&T::Fdec_valor, "dec_valor", "decValor"),
         JsonField(&T::Fent_codigo, "ent_codigo", "entCodigo"),
         JsonField(&T::Fent_codigo2, "ent_codigo2", "entCodigo2"),
         JsonField(&T::Fexe_ano, "exe_ano", "exeAno"),
         JsonField(&T::Fid_convenio, "id_convenio", "idConvenio"),
         JsonField(&T::Fid_lei, "id_lei", "idLei"),
         JsonField(&T::Fjustificativa, "justificativa", "justificativa"),
         JsonField(&T::Flvr_lanc_orc2, "lvr_lanc_orc2", "lvrLancOrc2"),
         JsonField(&T::Flvr_razao_orc, "lvr_razao_orc", "lvrRazaoOrc"),
         JsonField(&T::Fmes_mes, "mes_mes", "mesMes"),
         JsonField(&T::Fnclvr_lcto, "nclvr_lcto", "nclvrLcto"),
         JsonField(&T::Fnclvr_lcto2, "nclvr_lcto2", "nclvrLcto2"),
         JsonField(&T::Fndecreto2, "ndecreto2", "ndecreto2"),
         JsonField(&T::Fprotocolo, "protocolo", "protocolo"),
         JsonField(&T::Fprotocolo2, "protocolo2", "protocolo2"),
         JsonField(&T::Fseq_arquivo, "seq_arquivo", "seqArquivo"),
         JsonField(&T::Fusuario, "usuario", "usuario"),
         JsonField(&T::Fveic_comunicacao, "veic_comunicacao", "veicComunicacao"),
         JsonField(&T::Fdecreto_descricao, "decreto_descricao", "decretoDescricao"),
         JsonField(&T::Fid, "id", "id"),
         JsonField(&T::Fentidadereducao, "entidadereducao", "entidadereducao"),
         JsonField(&T::Fconv_objetivo, "conv_objetivo", "convObjetivo"),
         JsonField(&T::Ftipo_credito, "tipo_credito", "tipoCredito"),
         JsonField(&T::Ftipo_decreto, "tipo_decreto", "tipoDecreto"),
         JsonField(&T::Fid_remessa, "id_remessa", "idRemessa"),
         JsonField(&T::Fid_tipo_comunicacao, "id_tipo_comunicacao", "idTipoComunicacao"),
         JsonField(&T::Furl, "url", "url"),
         JsonField(&T::Fdescricao_comunicacao, "descricao_comunicacao", "descricaoComunicacao")});
    return table;
}

const TModelTable& TConDecretoSup::ModelTable() {
    using T = TConDecretoSup;
    static const TModelTable table = MakeModelTable<T>(
        "TConDecretoSup", std::nullopt, std::nullopt,
        {JsonField(&T::Fconsome_margem, "consome_margem", "consomeMargem"),
         JsonField(&T::Fdatamod, "datamod", "datamod"),
         JsonField(&T::Fdec_ndecreto, "dec_ndecreto", "decNdecreto"),
         JsonField(&T::Fent_codigo, "ent_codigo", "entCodigo"),
         JsonField(&T::Fexe_ano, "exe_ano", "exeAno"),
         JsonField(&T::Fid, "id", "id"),
         JsonField(&T::Fid_decreto, "id_decreto", "idDecreto"),
         JsonField(&T::Flvr_razao_orc, "lvr_razao_orc", "lvrRazaoOrc"),
         JsonField(&T::Fmes_mes, "mes_mes", "mesMes"),
         JsonField(&T::Fnclvr_lcto, "nclvr_lcto", "nclvrLcto"),
         JsonField(&T::Fsup_codred, "sup_codred", "supCodred"),
         JsonField(&T::Fsup_data, "sup_data", "supData"),
         JsonField(&T::Fsup_dia, "sup_dia", "supDia"),
         JsonField(&T::Fsup_nlanc, "sup_nlanc", "supNlanc"),
         JsonField(&T::Fsup_valor, "sup_valor", "supValor"),
         JsonField(&T::Ftipo_decreto, "tipo_decreto", "tipoDecreto"),
         JsonField(&T::Fusuario, "usuario", "usuario"),
         JsonField(&T::Fdotacao, "dotacao", "dotacao"),
         JsonField(&T::Fdes_caracterizacao, "des_caracterizacao", "desCaracterizacao")});
    return table;
}

const TModelTable& TConDecretoRed::ModelTable() {
    using T = TConDecretoRed;
    static const TModelTable table = MakeModelTable<T>(
        "TConDecretoRed", std::nullopt, std::nullopt,
        {JsonField(&T::Fdatamod, "datamod", "datamod"),
         JsonField(&T::Fdec_ndecreto, "dec_ndecreto", "decNdecreto"),
         JsonField(&T::Fent_codigo, "ent_codigo", "entCodigo"),
         JsonField(&T::Fexe_ano, "exe_ano", "exeAno"),
         JsonField(&T::Fid, "id", "id"),
         JsonField(&T::Fid_decreto, "id_decreto", "idDecreto"),
         JsonField(&T::Flvr_razao_orc, "lvr_razao_orc", "lvrRazaoOrc"),
         JsonField(&T::Fmes_mes, "mes_mes", "mesMes"),
         JsonField(&T::Fnclvr_lcto, "nclvr_lcto", "nclvrLcto"),
         JsonField(&T::Fsup_codred, "sup_codred", "supCodred"),
         JsonField(&T::Fsup_data, "sup_data", "supData"),
         JsonField(&T::Fsup_dia, "sup_dia", "supDia"),
         JsonField(&T::Fsup_nlanc, "sup_nlanc", "supNlanc"),
         JsonField(&T::Fsup_valor, "sup_valor", "supValor"),
         JsonField(&T::Ftipo_decreto, "tipo_decreto", "tipoDecreto"),
         JsonField(&T::Fusuario, "usuario", "usuario"),
         JsonField(&T::Fconsome_margem, "consome_margem", "consomeMargem"),
         JsonField(&T::Fdotacao, "dotacao", "dotacao"),
         JsonField(&T::Fdes_caracterizacao, "des_caracterizacao", "desCaracterizacao")});
    return table;
}
namespace ConDecretosDetail {

// The items of the array AName of AJson bound as models; absent or null gives none.
template <typename T>
std::vector<std::shared_ptr<T>> Items(const TJson& AJson, const char* AName,
                                      const std::function<std::shared_ptr<T>(const TJson&)>& ABind) {
    std::vector<std::shared_ptr<T>> items;
    const auto found = AJson.find(AName);
    if (found == AJson.end() || found->is_null())
        return items;
    if (!found->is_array())
        throw std::invalid_argument(std::string("O campo ") + AName + " deve ser uma lista.");
    for (const TJson& item : *found)
        if (!item.is_null())
            items.push_back(ABind(item));
    return items;
}

template <typename T>
TJson Array(const std::vector<std::shared_ptr<T>>& AItems) {
    TJson items = TJson::array();
    for (const auto& item : AItems) items.push_back(item->Marshal());
    return items;
}

}  // namespace ConDecretosDetail

std::shared_ptr<TCondecretosDetalhe> TCondecretosDetalhe::FromJson(const TJson& AJson) {
    using namespace ConDecretosDetail;
    auto record = JsonToModel<TCondecretosDetalhe>(AJson);
    record->FConDecretoSup = Items<TConDecretoSup>(AJson, "conDecretoSup", [](const TJson& A) {
        return JsonToModel<TConDecretoSup>(A);
    });
    record->FConDecretoRed = Items<TConDecretoRed>(AJson, "conDecretoRed", [](const TJson& A) {
        return JsonToModel<TConDecretoRed>(A);
    });
    return record;
}

int TCondecretosDetalhe::addDecretoSup() {
    FConDecretoSup.push_back(std::make_shared<TConDecretoSup>());
    return static_cast<int>(FConDecretoSup.size()) - 1;
}

int TCondecretosDetalhe::addDecretoRed() {
    FConDecretoRed.push_back(std::make_shared<TConDecretoRed>());
    return static_cast<int>(FConDecretoRed.size()) - 1;
}

std::shared_ptr<TModelBase> TCondecretosDetalhe::Model(int Aindex) const {
    return FConDecretoSup.at(static_cast<size_t>(Aindex));
}

TJson TCondecretosDetalhe::Marshal() const {
    TJson json = TConDecretos::Marshal();
    json["conDecretoSup"] = ConDecretosDetail::Array(FConDecretoSup);
    json["conDecretoRed"] = ConDecretosDetail::Array(FConDecretoRed);
    json["paginacao"] = Fpaginacao.Marshal();
    return json;
}

const TModelTable& TCondecretossDetalhesLote::ModelTable() {
    static const TModelTable table = MakeModelTable<TCondecretossDetalhesLote>(
        "TCondecretossDetalhesLote", std::nullopt, std::nullopt, {});
    return table;
}

std::shared_ptr<TCondecretossDetalhesLote> TCondecretossDetalhesLote::FromJson(
    const TJson& AJson) {
    auto lote = std::make_shared<TCondecretossDetalhesLote>();
    lote->FCondecretosLote = ConDecretosDetail::Items<TCondecretosDetalhe>(
        AJson, "condecretosLote", [](const TJson& A) { return TCondecretosDetalhe::FromJson(A); });
    return lote;
}

int TCondecretossDetalhesLote::addCondecretosLote() {
    FCondecretosLote.push_back(std::make_shared<TCondecretosDetalhe>());
    return static_cast<int>(FCondecretosLote.size()) - 1;
}

TJson TCondecretossDetalhesLote::Marshal() const {
    TJson json = TJson::object();
    json["paginacao"] = Fpaginacao.Marshal();
    json["condecretosLote"] = ConDecretosDetail::Array(FCondecretosLote);
    return json;
}
