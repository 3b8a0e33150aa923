#include "signatures/ConAssinaturas.hpp"

#include "framework/ModelChildren.hpp"

const TModelTable& TConAssinaturas::ModelTable() {
    using T = TConAssinaturas;
    static const TModelTable table = MakeModelTable<T>(
        "TConAssinaturas", std::nullopt, std::nullopt,
        {
         JsonField(&T::Fcodigo, "codigo", "codigo"),
         JsonField(&T::Fnome, "nome", "nome"),
         JsonField(&T::Fcargo, "cargo", "cargo"),
         JsonField(&T::Fdt_inicial, "dt_inicial", "dtInicial"),
         JsonField(&T::Fdt_final, "dt_final", "dtFinal"),
         JsonField(&T::Fusuario, "usuario", "usuario"),
         JsonField(&T::Fdatamod, "datamod", "datamod"),
         JsonField(&T::Fass_ordenador, "ass_ordenador", "assOrdenador"),
         JsonField(&T::Fass_dtinicioexercicio, "ass_dtinicioexercicio", "assDtinicioexercicio"),
         JsonField(&T::Forg_codigo1, "org_codigo1", "orgCodigo1"),
         JsonField(&T::Fass_rg, "ass_rg", "assRg"),
         JsonField(&T::Fass_casado, "ass_casado", "assCasado"),
         JsonField(&T::Fass_nomeconjugue, "ass_nomeconjugue", "assNomeconjugue"),
         JsonField(&T::Fass_cpfconjugue, "ass_cpfconjugue", "assCpfconjugue"),
         JsonField(&T::Fass_nomepai, "ass_nomepai", "assNomepai"),
         JsonField(&T::Fass_nomemae, "ass_nomemae", "assNomemae"),
         JsonField(&T::Fass_endereco, "ass_endereco", "assEndereco"),
         JsonField(&T::Fass_complemento, "ass_complemento", "assComplemento"),
         JsonField(&T::Fass_bairro, "ass_bairro", "assBairro"),
         JsonField(&T::Fass_cep, "ass_cep", "assCep"),
         JsonField(&T::Fass_fone, "ass_fone", "assFone"),
         JsonField(&T::Fass_celular, "ass_celular", "assCelular"),
         JsonField(&T::Fass_email, "ass_email", "assEmail"),
         JsonField(&T::Fass_contrato_tyn, "ass_contrato_tyn", "assContratoTyn"),
         JsonField(&T::Fass_nmcontrato_tyn, "ass_nmcontrato_tyn", "assNmcontratoTyn"),
         JsonField(&T::Fass_cont_valido_tyn, "ass_cont_valido_tyn", "assContValidoTyn"),
         JsonField(&T::Fass_resp_liquidacao, "ass_resp_liquidacao", "assRespLiquidacao"),
         JsonField(&T::Fass_resp_mat_consumo, "ass_resp_mat_consumo", "assRespMatConsumo"),
         JsonField(&T::Fass_resp_empenho, "ass_resp_empenho", "assRespEmpenho"),
         JsonField(&T::Fass_resp_op, "ass_resp_op", "assRespOp"),
         JsonField(&T::Fass_cpf, "ass_cpf", "assCpf"),
         JsonField(&T::Fass_resp_sicom_bg, "ass_resp_sicom_bg", "assRespSicomBg"),
         JsonField(&T::Fass_resp_sicom, "ass_resp_sicom", "assRespSicom"),
         JsonField(&T::Fass_tipo_gestor, "ass_tipo_gestor", "assTipoGestor"),
         JsonField(&T::Fass_escolaridade, "ass_escolaridade", "assEscolaridade"),
         JsonField(&T::Fass_tipo_responsabilidade, "ass_tipo_responsabilidade", "assTipoResponsabilidade"),
         JsonField(&T::Fass_crc, "ass_crc", "assCrc"),
         JsonField(&T::Fportaria, "portaria", "portaria"),
         JsonField(&T::Fdesc_escolaridade, "desc_escolaridade", "descEscolaridade"),
         JsonField(&T::Fidentificador, "identificador", "identificador"),
         JsonField(&T::Fdesc_responsabilidade, "desc_responsabilidade", "descResponsabilidade")});
    return table;
}

std::shared_ptr<TConAssinaturasDetalhe> TConAssinaturasDetalhe::FromJson(const TJson& AJson) {
    auto detail = JsonToModel<TConAssinaturasDetalhe>(AJson);
    detail->Fentidades = TModelChildren::Bind<TConAssinaturasEntidade>(AJson, "entidades");
    detail->Forgaosicom = TModelChildren::Bind<TConAssinaturasOrgao>(AJson, "orgaosicom");
    detail->Fperiodo = TModelChildren::Bind<TConAssinaturasPeriodo>(AJson, "periodo");
    detail->Frelatorios = TModelChildren::Bind<TConRelatAssin>(AJson, "relatorios");
    detail->Frelatoriosorgao = TModelChildren::Bind<TConUniAssin>(AJson, "relatoriosorgao");
    return detail;
}

TJson TConAssinaturasDetalhe::Marshal() const {
    TJson json = TConAssinaturas::Marshal();
    json["entidades"] = TModelChildren::Marshal(Fentidades);
    json["orgaosicom"] = TModelChildren::Marshal(Forgaosicom);
    json["periodo"] = TModelChildren::Marshal(Fperiodo);
    json["relatorios"] = TModelChildren::Marshal(Frelatorios);
    json["relatoriosorgao"] = TModelChildren::Marshal(Frelatoriosorgao);
    return json;
}
