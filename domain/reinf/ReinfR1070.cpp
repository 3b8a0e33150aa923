#include "domain/reinf/ReinfR1070.hpp"

#include "framework/LibRtti.hpp"
#include "framework/ModelChildren.hpp"

const TModelTable& TReinfR1070::ModelTable() {
    using T = TReinfR1070;
    static const TModelTable table = MakeModelTable<T>(
        "TReinfR1070", std::nullopt, std::nullopt,
        {JsonField(&T::Fcad_data, "cad_data", "cadData"),
         JsonField(&T::Fcad_usuario_id, "cad_usuario_id", "cadUsuarioId"),
         JsonField(&T::Fcre_codigo, "cre_codigo", "creCodigo"),
         JsonField(&T::Femp_nrinsc, "emp_nrinsc", "empNrinsc"),
         JsonField(&T::Femp_tpinsc, "emp_tpinsc", "empTpinsc"),
         JsonField(&T::Fent_codigo, "ent_codigo", "entCodigo"),
         JsonField(&T::Feve_procemi, "eve_procemi", "eveProcemi"),
         JsonField(&T::Feve_tpamb, "eve_tpamb", "eveTpamb"),
         JsonField(&T::Feve_verproc, "eve_verproc", "eveVerproc"),
         JsonField(&T::Fid, "id", "id"),
         JsonField(&T::Fjud_codmunic, "jud_codmunic", "judCodmunic"),
         JsonField(&T::Fjud_idvara, "jud_idvara", "judIdvara"),
         JsonField(&T::Fjud_ufvara, "jud_ufvara", "judUfvara"),
         JsonField(&T::Fmod_data, "mod_data", "modData"),
         JsonField(&T::Fmod_usuario_id, "mod_usuario_id", "modUsuarioId"),
         JsonField(&T::Fnva_fimvalid, "nva_fimvalid", "nvaFimvalid"),
         JsonField(&T::Fnva_inivalid, "nva_inivalid", "nvaInivalid"),
         JsonField(&T::Fper_fimvalid, "per_fimvalid", "perFimvalid"),
         JsonField(&T::Fper_inivalid, "per_inivalid", "perInivalid"),
         JsonField(&T::Fprc_indautoria, "prc_indautoria", "prcIndautoria"),
         JsonField(&T::Fprc_nrproc, "prc_nrproc", "prcNrproc"),
         JsonField(&T::Fprc_observacao, "prc_observacao", "prcObservacao"),
         JsonField(&T::Fprc_tpproc, "prc_tpproc", "prcTpproc"),
         JsonField(&T::Freinf_id, "reinf_id", "reinfId"),
         JsonField(&T::Freinf_r1070_id, "reinf_r1070_id", "reinfR1070Id"),
         JsonField(&T::Fstatus, "status", "status"),
         JsonField(&T::Fws_data_recepcao, "ws_data_recepcao", "wsDataRecepcao"),
         JsonField(&T::Fws_evento_id, "ws_evento_id", "wsEventoId"),
         JsonField(&T::Fws_protocolo, "ws_protocolo", "wsProtocolo"),
         JsonField(&T::Fws_recibo, "ws_recibo", "wsRecibo"),
         JsonField(&T::Fprc_tpproc_desc, "prc_tpproc_desc", "prcTpprocDesc"),
         JsonField(&T::Fprc_indautoria_desc, "prc_indautoria_desc", "prcIndautoriaDesc"),
         JsonField(&T::Fcidade, "cidade", "cidade"),
         JsonField(&T::Fcre_nome, "cre_nome", "creNome"),
         JsonField(&T::Finf_codsusp, "inf_codsusp", "infCodsusp")});
    return table;
}

const TModelTable& TReinfR1070Susp::ModelTable() {
    using T = TReinfR1070Susp;
    static const TModelTable table = MakeModelTable<T>(
        "TReinfR1070Susp", std::nullopt, std::nullopt,
        {JsonField(&T::Fcofins, "cofins", "cofins"), JsonField(&T::Fcprb, "cprb", "cprb"),
         JsonField(&T::Fcsll, "csll", "csll"), JsonField(&T::Fgilrat, "gilrat", "gilrat"),
         JsonField(&T::Fid, "id", "id"), JsonField(&T::Finf_codsusp, "inf_codsusp", "infCodsusp"),
         JsonField(&T::Finf_dtdecisao, "inf_dtdecisao", "infDtdecisao"),
         JsonField(&T::Finf_inddeposito, "inf_inddeposito", "infInddeposito"),
         JsonField(&T::Finf_indsusp, "inf_indsusp", "infIndsusp"),
         JsonField(&T::Finss, "inss", "inss"), JsonField(&T::Firpj, "irpj", "irpj"),
         JsonField(&T::Fpis, "pis", "pis"),
         JsonField(&T::Freinf_r1070_id, "reinf_r1070_id", "reinfR1070Id"),
         JsonField(&T::Fsenar, "senar", "senar"),
         JsonField(&T::Finf_indsusp_descricao, "inf_indsusp_descricao", "infIndsuspDescricao")});
    return table;
}

std::shared_ptr<TReinfR1070Detalhe> TReinfR1070Detalhe::FromJson(const TJson& AJson) {
    if (!AJson.is_object())
        return nullptr;
    auto detail = JsonToModel<TReinfR1070Detalhe>(AJson);
    detail->FsuspensaoR1070 = TModelChildren::Bind<TReinfR1070Susp>(AJson, "suspensaoR1070");
    return detail;
}

int TReinfR1070Detalhe::addSuspensaoR1070() {
    return TModelChildren::Add(FsuspensaoR1070);
}

TJson TReinfR1070Detalhe::Marshal() const {
    TJson json = TReinfR1070::Marshal();
    json["paginacao"] = Fpaginacao.Marshal();
    json["suspensaoR1070"] = TModelChildren::Marshal(FsuspensaoR1070);
    return json;
}
