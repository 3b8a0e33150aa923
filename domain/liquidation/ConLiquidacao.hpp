#pragma once
#include <string>
#include <vector>

#include "domain/commitments/CommitmentColumns.hpp"
#include "domain/liquidation/ConAdiantamento.hpp"
#include "domain/liquidation/ConBilhete.hpp"
#include "domain/liquidation/ConDiaria.hpp"
#include "domain/liquidation/ConFolha.hpp"
#include "domain/liquidation/ConLiquidacaoFaturaDAO.hpp"
#include "domain/liquidation/ConLiquidacaoFonte.hpp"
#include "domain/liquidation/ConLiquidacaoItensDAO.hpp"
#include "domain/liquidation/ConLiquidacaoMedicaoDAO.hpp"
#include "domain/liquidation/ConLiquidacaoReinfDAO.hpp"
#include "domain/liquidation/ConLiquidacaoRequisicaoDAO.hpp"
#include "domain/liquidation/ConNotaFiscal.hpp"
#include "domain/liquidation/ConReciboPgto.hpp"
#include "domain/liquidation/ConRescisao.hpp"
#include "framework/Json.hpp"
#include "framework/ModelList.hpp"

// A liquidation of a commitment (CON_LIQUIDACAO): it certifies the delivery and fixes what is
// owed. Numbered within its commitment, entity and exercise; a number below 1 is a new one.
// Beside the stored columns the list reads values of the commitment, its creditor, its
// appropriation and organ and the e-Sfinge remittance; those are never written.
struct TConLiquidacao : TModel<TConLiquidacao> {
    int Fcdeventocontabil = kNullInt;
    int Fcdlote = 0;
    int Fcod_tipo_ensino = 0;
    std::string Fdatamod;
    int Femp_n_empenho = 0;
    int Fent_codigo = 0;
    int Fexe_ano = 0;
    int Ffonte_iduso = 0;
    std::string Ffonte_recursos;
    int Fid = 0;
    int Fid_empenho = 0;
    int Fid_lvrdiario = kNullInt;
    std::string Fliq_data;
    std::string Fliq_dataatesto;
    int Fliq_dia = 0;
    std::string Fliq_historico;
    int Fliq_mes = 0;
    int Fliq_numero = 0;
    double Fliq_pago = 0;
    double Fliq_valor = 0;
    double Fliq_valor_anulado = 0;
    double Fliq_valor_liquido = 0;
    int Flvr_razao_financeiro = kNullInt;
    int Flvr_razao_orc = kNullInt;
    int Flvr_razao_patr = kNullInt;
    int Fnclvr_lcto = kNullInt;
    int Fobrigacao_recon_f = 0;
    std::string Fpess_crc_contador;
    int Fpess_matricula = 0;
    int Fpess_matriculaatesto = 0;
    std::string Fprotocolo;
    int Fusuario = 0;
    // Read with the list only.
    std::string Forg_descricao;
    int Fcre_codigo = kNullInt;
    std::string Fdotacao;
    std::string Forg_unidade;
    int Fdes_codreduzido = kNullInt;
    std::string Fdes_caracterizacao;
    std::string Fcre_nome;
    std::string Ftipo_empenho;
    std::string Fsub_descricao;
    std::string Fdes_subelemento;
    double Femp_liquidado = 0;
    double Femp_disponivel = 0;
    double Femp_disp_liquidado = 0;
    int Fnclvr_lctopag = 0;
    int Femp_tipo_empenho = 0;
    int Fcfg_contribuinte_cprb = kNullInt;
    bool Fcfg_rescisao = false;
    bool Fcfg_recibo_servidor = false;
    bool Fcfg_recibo_eventual = false;
    bool Fcfg_diaria = false;
    bool Fcfg_folha = false;
    bool Fcfg_adiantamento = false;
    std::string Fcfg_produtor_rural;
    std::string Fcfg_cre_pessoa;
    bool Fcfg_bilhete = false;
    bool Fcfg_itens = false;
    bool Fcfg_notafiscal = false;
    std::string Felemento;
    int Fcfg_emp_tipo_pessoal = kNullInt;
    int Fcfg_ir = kNullInt;
    int Fcfg_cre_agencia_reinf = kNullInt;
    // Stored: the liquidation's own batch; the list reads the commitment's.
    int Fid_lote = 0;
    std::string Fdata_vencimento;
    bool Fcfg_possui_retencao = false;
    std::string Fprotocolo_web;
    std::string Fws_protocolo_esfinge;
    int Fid_remessa = kNullInt;

    static const TModelTable& ModelTable() { return EmpTableOf<TConLiquidacao>("TConLiquidacao"); }
    static const std::vector<TEmpColumn>& Columns();
};

using TConLiquidacaosList = TModelListOf<TConLiquidacao>;
inline constexpr const char* kConLiquidacaosMember = "ConLiquidacaos";

// The liquidation with its parts: the body of the save and the answer of the detail. The
// withholdings ("receita_orcamentaria", "receita_extra") are revenue entries and receipts of
// an area after this one: they are kept as the JSON objects the body carried. The automatic
// withholding payment's id and number are set by the save and never travel in JSON.
struct TConLiquidacaoDetalhe : TConLiquidacao {
    std::vector<std::shared_ptr<TConLiquidacaoFonte>> FliquidacaoFonte;
    std::vector<std::shared_ptr<TConNotaFiscalDetalhe>> FnotaFiscal;
    std::vector<std::shared_ptr<TConAdiantamentosDetalhe>> Fadiantamento;
    std::vector<std::shared_ptr<TConBilhete>> Fbilhete;
    std::vector<std::shared_ptr<TConLiquidacaoItens>> FliquidacaoItens;
    std::vector<std::shared_ptr<TConDiaria>> Fdiaria;
    std::vector<std::shared_ptr<TConReciboPgto>> FreciboPgto;
    std::vector<std::shared_ptr<TConFolha>> Ffolha;
    std::vector<std::shared_ptr<TConRescisao>> Frescisao;
    std::vector<std::shared_ptr<TConLiquidacaoMedicao>> Fmedicao;
    std::vector<TJson> Freceita_orcamentaria;
    std::vector<TJson> Freceita_extra;
    int FIdPagamentoRetencao = kNullInt;
    int FpagNumero = kNullInt;
    std::vector<std::shared_ptr<TConLiquidacaoReinf>> FliquidacaoReinf;
    std::vector<std::shared_ptr<TConLiquidacaoFatura>> FboletoFaturas;
    std::vector<std::shared_ptr<TConLiquidacaoRequisicaoDetalhe>> FrequisicaoDetalheArray;
    std::string FresponsavelDesc;

    // The liquidation and its parts of a JSON object. Raises std::invalid_argument for values
    // that do not convert.
    static std::shared_ptr<TConLiquidacaoDetalhe> FromJson(const TJson& AJson);

    void clearOrcamentaria() { Freceita_orcamentaria.clear(); }
    void clearExtra() { Freceita_extra.clear(); }

    TJson Marshal() const override;
};
