#pragma once
#include <memory>
#include <string>
#include <vector>

#include "domain/commitments/CommitmentColumns.hpp"
#include "domain/restos/ConEmpenhoRestosFonteDAO.hpp"
#include "domain/restos/ConPrevpagRestos.hpp"
#include "framework/Json.hpp"
#include "framework/ModelList.hpp"
#include "framework/Paginate.hpp"

// A restos a pagar commitment entered directly (CON_EMPENHO_RESTOS): a commitment of an earlier
// year (number EMP_N_EMPENHO of year EMP_ANO) still owed and carried into the exercise EXE_ANO
// of the entity ENT_CODIGO. Its number comes from the client, never from a count. A processed
// one (RES_PROCESSADO 1) holds its processed amount in EMP_LIQUIDADO. The database gives ID;
// the journal links, protocols and the descriptions of the last group come only from the list
// query (or the detail).
struct TConEmpenhoRestos : TModel<TConEmpenhoRestos> {
    int Fano_contrato = kNullInt;
    int Fano_cont_aditivo = kNullInt;
    int Fano_conv_aditivo = kNullInt;
    int Fcdeventocontabil = kNullInt;
    int Fcdeventocontabilp = kNullInt;
    int Fcdlote = kNullInt;
    std::string Fcod_contrato;
    int Fcod_cont_aditivo = kNullInt;
    int Fcod_conv_aditivo = kNullInt;
    int Fcre_codigo = kNullInt;
    std::string Fdatamod;
    std::string Fdes_c1;
    std::string Fdes_c2;
    std::string Fdes_c3;
    std::string Fdes_c4;
    std::string Fdes_c5;
    std::string Fdes_c6;
    int Fdes_codreduzido = kNullInt;
    std::string Fdes_funcao;
    std::string Fdes_orgao;
    std::string Fdes_programa;
    std::string Fdes_projat;
    std::string Fdes_subelemento;
    std::string Fdes_subfuncao;
    std::string Fdes_unidade;
    int Femp_ano = kNullInt;
    int Femp_ano_licitacao = kNullInt;
    int Femp_ata_ano_lic = kNullInt;
    int Femp_ata_mod_lic = kNullInt;
    int Femp_ata_num_lic = kNullInt;
    int Femp_cddocumento = kNullInt;
    int Femp_cdlicitacao = kNullInt;
    std::string Femp_data;
    std::string Femp_data_conv;
    std::string Femp_data_inscr;
    int Femp_dia = kNullInt;
    double Femp_disponivel = 0;
    double Femp_disp_liquidado = 0;
    int Femp_gasto_pessoal = kNullInt;
    int Femp_gasto_publicidade = kNullInt;
    std::string Femp_historico;
    double Femp_liquidado = 0;
    double Femp_liq_liquido = 0;
    std::string Femp_modalidade_movimento;
    int Femp_mod_licitacao = kNullInt;
    std::string Femp_nrprocesso;
    int Femp_num_licitacao = kNullInt;
    int Femp_n_empenho = kNullInt;
    double Femp_pago = 0;
    int Femp_proc_ano = kNullInt;
    int Femp_proc_num = kNullInt;
    int Femp_ref = kNullInt;
    std::string Femp_resto;
    double Femp_saldo_anterior = 0;
    int Femp_sup_fundos = kNullInt;
    std::string Femp_tipo_contrato;
    int Femp_tipo_empenho = kNullInt;
    double Femp_valor = 0;
    double Femp_valor_processado = 0;
    int Fent_codigo = kNullInt;
    int Fexe_ano = kNullInt;
    int Ffonte_iduso = kNullInt;
    std::string Ffonte_recursos;
    int Fid = kNullInt;
    int Fid_contrato = kNullInt;
    int Fid_lote = kNullInt;
    int Fid_orgao = kNullInt;
    int Flvr_razao_financeiro = kNullInt;
    int Flvr_razao_orc = kNullInt;
    int Fmes_mes = kNullInt;
    int Fnclvr_lcto = kNullInt;
    int Fnclvr_lctop = kNullInt;
    int Fobra_ano = kNullInt;
    int Fobra_numero = kNullInt;
    int Fpnl_codigo = kNullInt;
    std::string Fprotocolo;
    std::string Fprotocolop;
    int Fresto_sem_disp_caixa = kNullInt;
    int Fres_processado = kNullInt;
    int Ftce_codigo = kNullInt;
    int Ftdesp_codigo = kNullInt;
    std::string Ftipo_bem;
    int Ftipo_bens = kNullInt;
    int Ftipo_desp_real_previdencia = kNullInt;
    int Fusuario = kNullInt;
    std::string Fcre_nome;
    std::string Femp_Fonte;
    std::string Fdotacao;
    std::string Flicitacao;
    std::string Fcontrato;
    std::string Fcre_pessoa;
    std::string Fcre_portecredor;
    std::string Fdes_caracterizacao;
    int Fid_obra = kNullInt;
    int Fid_despesa = kNullInt;
    int Fid_convenio = kNullInt;
    std::string Ftdes_descricao;
    std::string Fsub_descricao;
    std::string Fdestrec_codigo;
    int Fid_remessa = kNullInt;
    std::string Fcpf_cnpj;
    std::string Forgao_unidade;

    static const TModelTable& ModelTable();
    // The columns and how the commitment's write stores them.
    static const std::vector<TEmpColumn>& Columns();
};

using TConEmpenhoRestoss = std::vector<std::shared_ptr<TConEmpenhoRestos>>;
// TConEmpenhoRestossList: "conEmpenhoRestoss" and "paginacao".
using TConEmpenhoRestossList = TModelListOf<TConEmpenhoRestos>;
inline constexpr const char* kConEmpenhoRestossMember = "conEmpenhoRestoss";

// The commitment as the client sends and receives it: its funding sources and its payment
// forecast, and the names the detail looks up.
struct TConEmpenhoRestosDetalhe : TConEmpenhoRestos {
    TPaginacao Fpaginacao;
    TConEmpenhoRestosFontes FempenhoRestosFonte;
    TConPrevpagRestoss FempenhoPrevPag;
    std::string Ftce_descricao;
    std::string Fmlic_descricao;
    std::string Fobra_descricao;

    // The commitment, its sources and forecasts of a JSON object. Raises std::invalid_argument
    // for values that do not convert.
    static std::shared_ptr<TConEmpenhoRestosDetalhe> FromJson(const TJson& AJson);

    TJson Marshal() const override;
};
