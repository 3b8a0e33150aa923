#include "domain/entities/ConEntidade.hpp"

#include "framework/Ascii.hpp"
#include "framework/LibRtti.hpp"

const TModelTable& TConEntidade::ModelTable() {
    static const TModelTable table = MakeModelTable<TConEntidade>(
        "TConEntidade", std::nullopt, std::nullopt,
        {
            JsonField(&TConEntidade::Fent_codigo, "ent_codigo", "entCodigo"),
            JsonField(&TConEntidade::Fent_nome, "ent_nome", "entNome"),
            JsonField(&TConEntidade::Fent_endereco, "ent_endereco", "entEndereco"),
            JsonField(&TConEntidade::Fent_numero, "ent_numero", "entNumero"),
            JsonField(&TConEntidade::Fent_bairro, "ent_bairro", "entBairro"),
            JsonField(&TConEntidade::Fent_complemento, "ent_complemento", "entComplemento"),
            JsonField(&TConEntidade::Fent_cep, "ent_cep", "entCep"),
            JsonField(&TConEntidade::Fent_cidade, "ent_cidade", "entCidade"),
            JsonField(&TConEntidade::Fent_uf, "ent_uf", "entUf"),
            JsonField(&TConEntidade::Fent_fone, "ent_fone", "entFone"),
            JsonField(&TConEntidade::Fent_fax, "ent_fax", "entFax"),
            JsonField(&TConEntidade::Fent_cnpj, "ent_cnpj", "entCnpj"),
            JsonField(&TConEntidade::Fent_insc_estadual, "ent_insc_estadual", "entInscEstadual"),
            JsonField(&TConEntidade::Fent_id_pessoa_tce, "ent_id_pessoa_tce", "entIdPessoaTce"),
            JsonField(&TConEntidade::Fent_tipocotas, "ent_tipocotas", "entTipoCotas"),
            JsonField(&TConEntidade::Fent_bloqueiobanco, "ent_bloqueiobanco", "entBloaquioBanco"),
            JsonField(&TConEntidade::Fent_email, "ent_email", "entEmail"),
            JsonField(&TConEntidade::Fent_resolucao, "ent_resolucao", "entResolucao"),
            JsonField(&TConEntidade::Fent_tipo_entidade, "ent_tipo_entidade", "entTipoEntidade"),
            JsonField(&TConEntidade::Fent_web, "ent_web", "entWeb"),
            JsonField(&TConEntidade::Fent_abrev, "ent_abrev", "entAbrev"),
            JsonField(&TConEntidade::Fpnl_codigo, "pnl_codigo", "pnlCodigo"),
            JsonField(&TConEntidade::Fpnl_codigo2, "pnl_codigo2", "pnlCodigo2"),
            JsonField(&TConEntidade::Fent_receita, "ent_receita", "entReceita"),
            JsonField(&TConEntidade::Fusuario, "usuario", "usuario"),
            JsonField(&TConEntidade::Fdatamod, "datamod", "dataMod"),
            JsonField(&TConEntidade::Fent_responsavel, "ent_responsavel", "entResponsavel"),
            JsonField(&TConEntidade::Fent_cpf_resp, "ent_cpf_resp", "entCpfResp"),
            JsonField(&TConEntidade::Fmun_codigo, "mun_codigo", "munCodigo"),
            JsonField(&TConEntidade::Fenviar_dados_aplic, "enviar_dados_aplic", "enviarDadosAplic"),
            JsonField(&TConEntidade::Fadministracao_direta, "administracao_direta",
                      "administracaoDireta"),
            JsonField(&TConEntidade::Fentidade_externa_importada, "entidade_externa_importada",
                      "entidadeExternaImportada"),
            JsonField(&TConEntidade::Fimportacao, "importacao", "importacao"),
            JsonField(&TConEntidade::Fent_orgao_sicom, "ent_orgao_sicom", "entOrgaoSicom"),
            JsonField(&TConEntidade::Fdata_inico_gestor, "data_inico_gestor", "dataInicioGestor"),
            JsonField(&TConEntidade::Fdata_final_gestor, "data_final_gestor", "dataFinalGestor"),
            JsonField(&TConEntidade::Flograresgestor, "lograresgestor", "lograResGestor"),
            JsonField(&TConEntidade::Fsetorlogragestor, "setorlogragestor", "setorLograGestor"),
            JsonField(&TConEntidade::Fcidadelogragestor, "cidadelogragestor", "cidadeLograGestor"),
            JsonField(&TConEntidade::Fufcidadelogragestor, "ufcidadelogragestor",
                      "ufCidadeLograGestor"),
            JsonField(&TConEntidade::Fceplogragestor, "ceplogragestor", "cepLograGestor"),
            JsonField(&TConEntidade::Fnomecontroleinterno, "nomecontroleinterno",
                      "nomeControleInterno"),
            JsonField(&TConEntidade::Fcpfcontroleinterno, "cpfcontroleinterno",
                      "cpfControleInterno"),
            JsonField(&TConEntidade::Fnomerepresentante, "nomerepresentante", "nomeRepresentante"),
            JsonField(&TConEntidade::Fcpfrepresentante, "cpfrepresentante", "cpfRepresentante"),
            JsonField(&TConEntidade::Ffiltro_entidades_marcado, "filtro_entidades_marcado",
                      "filtroEntidadesMarcado"),
            JsonField(&TConEntidade::Fdata_inativacao, "data_inativacao", "dataInativacao"),
            JsonField(&TConEntidade::Fcargogestor, "cargogestor", "cargoGestor"),
            JsonField(&TConEntidade::Ffonegestor, "fonegestor", "foneGestor"),
            JsonField(&TConEntidade::Femailgestor, "emailgestor", "emailGestor"),
            JsonField(&TConEntidade::Flograres, "lograres", "lograRes"),
            JsonField(&TConEntidade::Fsetorlogra, "setorlogra", "setorLogra"),
            JsonField(&TConEntidade::Fcidadelogra, "cidadelogra", "cidadeLogra"),
            JsonField(&TConEntidade::Fufcidadelogra, "ufcidadelogra", "ufCidadeLogra"),
            JsonField(&TConEntidade::Fceplogra, "ceplogra", "cepLogra"),
            JsonField(&TConEntidade::Ffonecontrole, "fonecontrole", "foneControle"),
            JsonField(&TConEntidade::Femailcontrole, "emailcontrole", "emailControle"),
            JsonField(&TConEntidade::Fdtinicio_controle, "dtinicio_controle", "dtInicioControle"),
            JsonField(&TConEntidade::Fdtfim_controle, "dtfim_controle", "dtFimControle"),
            JsonField(&TConEntidade::Fcon_escolaridaegestor, "con_escolaridaegestor",
                      "conEscolaridadeGestor"),
            JsonField(&TConEntidade::Fcon_escolaridaecontrole, "con_escolaridaecontrole",
                      "conEscolaridadeControle"),
            JsonField(&TConEntidade::Fcon_tiporesponsavel, "con_tiporesponsavel",
                      "conTipoResponsavel"),
            JsonField(&TConEntidade::Ftipo_unidadeg, "tipo_unidadeg", "tipoUnidadeg"),
            JsonField(&TConEntidade::Fhr_abertura, "hr_abertura", "hrAbertura"),
            JsonField(&TConEntidade::Fhr_encerramento, "hr_encerramento", "hrEncerramento"),
            JsonField(&TConEntidade::Fdata_geracao, "data_geracao", "dataGeracao"),
            JsonField(&TConEntidade::Fusuario_geracao, "usuario_geracao", "usuarioGeracao"),
            JsonField(&TConEntidade::Fmaquina_geracao, "maquina_geracao", "maquinaGeracao"),
            JsonField(&TConEntidade::Fdata_fundacao, "data_fundacao", "dataFundacao"),
            JsonField(&TConEntidade::Fenviar_dados_portal, "enviar_dados_portal",
                      "enviarDadosPortal"),
            JsonField(&TConEntidade::Ftransporta_saldo, "transporta_saldo", "transportaSaldo"),
            JsonField(&TConEntidade::Fidentificador_lrf, "identificador_lrf", "identificadorLrf"),
        });
    return table;
}

namespace ConEntidadeModel {

bool HasMember(const TJson& AJson, const std::string& AName) {
    if (AJson.contains(AName))
        return true;
    const std::string lower = TAscii::Lower(AName);
    for (auto it = AJson.begin(); it != AJson.end(); ++it)
        if (TAscii::Lower(it.key()) == lower)
            return true;
    return false;
}

void ZeroAbsentIntegers(TModelBase& AModel, const TJson& AJson) {
    for (const TModelField& field : AModel.Table().Fields) {
        int* const* member = std::get_if<int*>(&field.MemberType);
        if (member == nullptr || HasMember(AJson, field.JsonName))
            continue;
        *std::get<int*>(field.Member(AModel)) = 0;
    }
}

}  // namespace ConEntidadeModel

std::shared_ptr<TConEntHorario> TConEntHorario::FromJson(const TJson& AJson) {
    auto record = JsonToModel<TConEntHorario>(AJson);
    ConEntidadeModel::ZeroAbsentIntegers(*record, AJson);
    const auto hours = AJson.find("horarios");
    if (hours == AJson.end() || hours->is_null())
        return record;
    if (!hours->is_array())
        throw std::invalid_argument("O campo horarios deve ser uma lista.");
    for (const TJson& item : *hours) {
        if (item.is_null()) {
            record->Fhorarios.push_back(nullptr);
            continue;
        }
        auto hour = JsonToModel<TConEntidadeHorario>(item);
        ConEntidadeModel::ZeroAbsentIntegers(*hour, item);
        record->Fhorarios.push_back(std::move(hour));
    }
    return record;
}

TJson TConEntHorario::Marshal() const {
    TJson json = TConEntidade::Marshal();
    TJson hours = TJson::array();
    for (const auto& hour : Fhorarios) hours.push_back(hour ? hour->Marshal() : TJson());
    json["horarios"] = std::move(hours);
    return json;
}
