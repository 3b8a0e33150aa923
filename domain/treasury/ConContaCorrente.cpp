#include "domain/treasury/ConContaCorrente.hpp"

#include <stdexcept>

const TModelTable& TConContaCorrente::ModelTable() {
    using T = TConContaCorrente;
    static const TModelTable table = MakeModelTable<T>(
        "TConContaCorrente", std::nullopt, std::nullopt,
        {JsonField(&T::Fage_codigo, "age_codigo", "ageCodigo"),
         JsonField(&T::Farq_rep_comprovante, "arq_rep_comprovante", "arqRepComprovante"),
         JsonField(&T::Farq_rep_conciliacao, "arq_rep_conciliacao", "arqRepConciliacao"),
         JsonField(&T::Farq_rep_extrato, "arq_rep_extrato", "arqRepExtrato"),
         JsonField(&T::Fban_codigo, "ban_codigo", "banCodigo"),
         JsonField(&T::Fcoc_agencia, "coc_agencia", "cocAgencia"),
         JsonField(&T::Fcoc_assinatura1, "coc_assinatura1", "cocAssinatura1"),
         JsonField(&T::Fcoc_assinatura2, "coc_assinatura2", "cocAssinatura2"),
         JsonField(&T::Fcoc_cargo1, "coc_cargo1", "cocCargo1"),
         JsonField(&T::Fcoc_cargo2, "coc_cargo2", "cocCargo2"),
         JsonField(&T::Fcoc_codigo, "coc_codigo", "cocCodigo"),
         JsonField(&T::Fcoc_conta, "coc_conta", "cocConta"),
         JsonField(&T::Fcoc_conta_tce, "coc_conta_tce", "cocContaTce"),
         JsonField(&T::Fcoc_controla_saldo, "coc_controla_saldo", "cocControlaSaldo"),
         Field(&T::Fcoc_data_abertura, "coc_data_abertura", "cocDataAbertura", fstDate),
         JsonField(&T::Fcoc_descricao, "coc_descricao", "cocDescricao"),
         Field(&T::Fcoc_dtencerramento, "coc_dtencerramento", "cocDtencerramento", fstDate),
         Field(&T::Fcoc_inicio_controle, "coc_inicio_controle", "cocInicioControle", fstDate),
         JsonField(&T::Fcoc_motivoencerramento, "coc_motivoencerramento",
                   "cocMotivoencerramento"),
         JsonField(&T::Fcoc_padrao, "coc_padrao", "cocPadrao"),
         JsonField(&T::Fcoc_saldo, "coc_saldo", "cocSaldo"),
         JsonField(&T::Fcoc_tipo, "coc_tipo", "cocTipo"),
         JsonField(&T::Fcoc_tipoconta, "coc_tipoconta", "cocTipoconta"),
         JsonField(&T::Fcod_credor, "cod_credor", "codCredor"),
         JsonField(&T::Fcod_fonte_recurso, "cod_fonte_recurso", "codFonteRecurso"),
         JsonField(&T::Fconta_unidadegestora, "conta_unidadegestora", "contaUnidadegestora"),
         Field(&T::Fdatamod, "datamod", "datamod", fstDate),
         JsonField(&T::Fent_codigo, "ent_codigo", "entCodigo"),
         JsonField(&T::Fnatureza_recurso, "natureza_recurso", "naturezaRecurso"),
         JsonField(&T::Forigem_verba, "origem_verba", "origemVerba"),
         JsonField(&T::Fpcasp_codigo, "pcasp_codigo", "pcaspCodigo"),
         JsonField(&T::Fpnl_classificacao, "pnl_classificacao", "pnlClassificacao"),
         JsonField(&T::Fpnl_classificacao_mt, "pnl_classificacao_mt", "pnlClassificacaoMt"),
         JsonField(&T::Fpnl_codreduzido, "pnl_codreduzido", "pnlCodreduzido"),
         JsonField(&T::Ftipo_aplicacao, "tipo_aplicacao", "tipoAplicacao"),
         JsonField(&T::Fusuario, "usuario", "usuario"),
         JsonField(&T::Ffebraban, "febraban", "febraban"),
         JsonField(&T::Fage_nome, "age_nome", "ageNome"),
         JsonField(&T::Fban_nome, "ban_nome", "banNome"),
         JsonField(&T::Fespecificacao, "especificacao", "especificacao"),
         JsonField(&T::Fcre_nome, "cre_nome", "creNome"),
         JsonField(&T::Fsaldofinal, "saldofinal", "saldofinal"),
         Field(&T::Fdatamod_encerramento, "datamod_encerramento", "datamodEncerramento",
               fstDate),
         JsonField(&T::Fusuario_encerramento, "usuario_encerramento", "usuarioEncerramento"),
         JsonField(&T::Fuser_name_encerramento, "user_name_encerramento",
                   "userNameEncerramento"),
         JsonField(&T::Fgerar_remessa, "gerar_remessa", "gerarRemessa"),
         JsonField(&T::Fid_remessa, "id_remessa", "idRemessa")});
    return table;
}

const TModelTable& TConContaCorrenteAjustes::ModelTable() {
    using T = TConContaCorrenteAjustes;
    static const TModelTable table = MakeModelTable<T>(
        "TConContaCorrenteAjustes", std::nullopt, std::nullopt,
        {JsonField(&T::Fid, "id", "id"), JsonField(&T::Fcoc_codigo, "coc_codigo", "cocCodigo"),
         JsonField(&T::Fent_codigo, "ent_codigo", "entCodigo"),
         JsonField(&T::Fexe_ano, "exe_ano", "exeAno"),
         JsonField(&T::Fpcasp_codigo, "pcasp_codigo", "pcaspCodigo"),
         JsonField(&T::Fespecificacao, "especificacao", "especificacao")});
    return table;
}

const TModelTable& TConContaCorrenteFonte::ModelTable() {
    using T = TConContaCorrenteFonte;
    static const TModelTable table = MakeModelTable<T>(
        "TConContaCorrenteFonte", std::nullopt, std::nullopt,
        {JsonField(&T::Fativo, "ativo", "ativo"),
         JsonField(&T::Fcoc_codigo, "coc_codigo", "cocCodigo"),
         JsonField(&T::Fdesdobramento_fonte, "desdobramento_fonte", "desdobramentoFonte"),
         JsonField(&T::Fent_codigo, "ent_codigo", "entCodigo"),
         JsonField(&T::Fexe_ano, "exe_ano", "exeAno"),
         JsonField(&T::Ffonte_iduso, "fonte_iduso", "fonteIduso"),
         JsonField(&T::Ffonte_recursos, "fonte_recursos", "fonteRecursos"),
         JsonField(&T::Fid, "id", "id"),
         JsonField(&T::Fsaldo_exercicio, "saldo_exercicio", "saldoExercicio"),
         JsonField(&T::Fsaldo_inicial, "saldo_inicial", "saldoInicial"),
         JsonField(&T::Fversao_estado, "versao_estado", "versaoEstado"),
         JsonField(&T::Fdrgrp_codigo, "drgrp_codigo", "drgrpCodigo"),
         JsonField(&T::Fdresp_codigo, "dresp_codigo", "drespCodigo"),
         JsonField(&T::Fdestrec_codigo, "destrec_codigo", "destrecCodigo"),
         JsonField(&T::Ffonte, "fonte", "fonte"),
         JsonField(&T::Ffonte_stn, "fonte_stn", "fonteStn"),
         JsonField(&T::Fdescricao, "descricao", "descricao"),
         JsonField(&T::Fdescricao_stn, "descricao_stn", "descricaoStn"),
         JsonField(&T::Ffonte_tce, "fonte_tce", "fonteTce"),
         JsonField(&T::Fdesdobramento_desc, "desdobramento_desc", "desdobramentoDesc")});
    return table;
}

namespace {

template <typename T>
void BindChildren(const TJson& AJson, const char* AName, std::vector<std::shared_ptr<T>>& AInto) {
    const auto items = AJson.find(AName);
    if (items == AJson.end() || items->is_null())
        return;
    if (!items->is_array())
        throw std::invalid_argument(std::string("O campo ") + AName + " deve ser uma lista.");
    for (const TJson& item : *items)
        if (item.is_object())
            AInto.push_back(JsonToModel<T>(item));
}

}  // namespace

std::shared_ptr<TConContaCorrenteDetalhe> TConContaCorrenteDetalhe::FromJson(const TJson& AJson) {
    auto record = JsonToModel<TConContaCorrenteDetalhe>(AJson);
    BindChildren(AJson, "fontes", record->Ffontes);
    BindChildren(AJson, "ajustes", record->Fajustes);
    const auto items = AJson.find("investimentos");
    if (items != AJson.end() && items->is_array())
        for (const TJson& item : *items) record->Finvestimentos.push_back(item);
    return record;
}

int TConContaCorrenteDetalhe::addFontes() {
    Ffontes.push_back(std::make_shared<TConContaCorrenteFonte>());
    return static_cast<int>(Ffontes.size()) - 1;
}

int TConContaCorrenteDetalhe::addAjustes() {
    Fajustes.push_back(std::make_shared<TConContaCorrenteAjustes>());
    return static_cast<int>(Fajustes.size()) - 1;
}

int TConContaCorrenteDetalhe::addinvestimentos() {
    Finvestimentos.push_back(TJson::object());
    return static_cast<int>(Finvestimentos.size()) - 1;
}

TJson TConContaCorrenteDetalhe::Marshal() const {
    TJson json = TConContaCorrente::Marshal();
    TJson fontes = TJson::array();
    for (const auto& fonte : Ffontes) fontes.push_back(fonte->Marshal());
    TJson ajustes = TJson::array();
    for (const auto& ajuste : Fajustes) ajustes.push_back(ajuste->Marshal());
    TJson investimentos = TJson::array();
    for (const auto& item : Finvestimentos) investimentos.push_back(item);
    json["fontes"] = std::move(fontes);
    json["ajustes"] = std::move(ajustes);
    json["paginacao"] = Fpaginacao.Marshal();
    json["investimentos"] = std::move(investimentos);
    return json;
}
