#pragma once
#include <memory>
#include <string>
#include <vector>

#include "domain/budget/ConSaldoBloqueado.hpp"
#include "domain/commitments/CommitmentShared.hpp"
#include "domain/commitments/ConEmpenhoContrato.hpp"
#include "domain/commitments/ConEmpenhoFonte.hpp"
#include "domain/commitments/ConPrevpag.hpp"
#include "domain/commitments/ConRequisicao.hpp"
#include "framework/Json.hpp"
#include "framework/ModelList.hpp"

// The commitment (nota de empenho) as CON_EMPENHO stores it, keyed by its number within entity
// and exercise (EMP_N_EMPENHO, EXE_ANO, ENT_CODIGO) and identified by ID. The field table names
// each column's write rule; the balance columns (saldo anterior, disponível, liquidado, pago,
// liquidado a pagar) are written only when the row is inserted. LICITACAO, CONTRATO, CRE_NOME,
// FONTE, CRE_PESSOA, CRE_PORTECREDOR, DOTACAO, ORGAO_UNIDADE, WS_PROTOCOLO_ESFINGE and
// TEM_REQUISICAO are columns of the list only.
struct TConEmpenho : TEmpenhoComum<TConEmpenho> {
    int Fbcda_codigo = kNullInt;
    int Fconc_ano = kNullInt;
    int Fconc_numero = kNullInt;
    int Fconc_tipo = kNullInt;
    std::string Femp_causa_licitacao;
    int Femp_consumo_imediato = kNullInt;
    std::string Femp_data_licitacao;
    int Femp_fundamentocompradireta = kNullInt;
    int Femp_licit_fundamentolegal = kNullInt;
    std::string Femp_licit_razao_escolha;
    double Femp_liquidado_apagar = 0;
    int Femp_merc_ser = kNullInt;
    std::string Femp_proc_num;
    int Femp_tipo_pessoal = kNullInt;
    int Fem_liquidacao = kNullInt;
    int Fid_acao_emergencial = kNullInt;
    int Filiq_tiposervicoengenharia = kNullInt;
    int Fnclvr_lcto2 = kNullInt;
    int Fpess_matricula = kNullInt;
    int Frec_numero = kNullInt;
    int Ftipo_ensino = kNullInt;
    std::string Ffonte;
    int Femp_agente_endemias = kNullInt;
    int Fcre_portecredor = kNullInt;
    int Fcdmemorando = kNullInt;
    std::string Femp_data_vigencia;
    int Fid_emenda = kNullInt;
    double Ftotal_empenho_credor = 0;
    int Fid_categoria_contrato = kNullInt;
    std::string Fws_protocolo_esfinge;
    std::string Fcont_nr_esfinge;
    std::string Flicit_nr_esfinge;
    int Fid_aditivo_contrato = kNullInt;
    int Femp_sem_contrato = kNullInt;
    std::string Ftem_requisicao;
    static const TModelTable& ModelTable() { return EmpTableOf<TConEmpenho>("TConEmpenho"); }
    // The members with their columns and write rules, in declaration order.
    static const std::vector<TEmpColumn>& Columns();
};

using TConEmpenhosList = TModelListOf<TConEmpenho>;
inline constexpr const char* kConEmpenhosMember = "conEmpenhos";

// The commitment with its children and the texts the commitment screen shows: the body of the
// commitment save and the answer of its detail. The payroll and termination documents
// ("empenhoFolha", "empenhoRescisao") belong to the liquidations, an area after this one: they
// are kept as the JSON objects the body carried.
struct TConEmpenhoDetalhe : TConEmpenho {
    std::vector<std::shared_ptr<TConEmpenhoContratoDetalhe>> FempenhoContrato;
    std::vector<std::shared_ptr<TConEmpenhoFonte>> FempenhoFonte;
    std::vector<std::shared_ptr<TConPrevpag>> FempenhoPrevPag;
    std::vector<std::shared_ptr<TConRequisicaoDetalhe>> FempenhoRequisicao;
    std::vector<std::shared_ptr<TConEmpenhoReserva>> FempenhoReserva;
    std::vector<std::shared_ptr<TConSaldoBloqueado>> FempenhoLiberacao;
    TPaginacao Fpaginacao;
    std::vector<TJson> FempenhoFolha;
    std::vector<TJson> FempenhoRescisao;
    std::string Ftce_descricao;
    std::string Ftdes_descricao;
    std::string Fpnl_Descricao;
    std::string Fsub_descricao;
    std::string Fprojeto_atividade;
    std::string Fsecretaria;
    std::string Ffundamentacao_legal;
    std::string Fobra_descricao;
    std::string Fnmtipodespesa;
    std::string Fdes_caracterizacao;
    std::string Felemento;
    std::string Fmlic_descricao;
    std::string Fdes_subfuncao;
    std::vector<std::shared_ptr<TConEmpenhoContaFonte>> FempenhoContaFonteArray;

    // The commitment, its children and texts of a JSON object. Raises std::invalid_argument
    // for values that do not convert.
    static std::shared_ptr<TConEmpenhoDetalhe> FromJson(const TJson& AJson);

    TJson Marshal() const override;
};
