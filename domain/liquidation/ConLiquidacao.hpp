#pragma once
#include <memory>
#include <string>
#include <vector>

#include "domain/commitments/CommitmentColumns.hpp"
#include "domain/commitments/CommitmentJson.hpp"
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
#include "framework/LibRtti.hpp"
#include "framework/ModelList.hpp"

// The members that a liquidation of the exercise (CON_LIQUIDACAO) and a liquidation of restos
// (CON_LIQUIDACAO_RESTOS) both have, declared once; kNone is what their keys and counts hold
// when a body leaves them out (0 for the exercise's, the no-value integer for restos). Each
// model derives from it and declares only its own members; each keeps its own column table,
// whose order is the order of its answers, and joins in the runs both tables share.
template <typename T, int kNone>
struct TLiquidacaoComum : TModel<T> {
    int Fcdeventocontabil = kNullInt;
    int Fcod_tipo_ensino = kNone;
    std::string Fdatamod;
    int Femp_n_empenho = kNone;
    int Fent_codigo = kNone;
    int Fexe_ano = kNone;
    int Ffonte_iduso = kNone;
    std::string Ffonte_recursos;
    int Fid = kNone;
    int Fid_empenho = kNone;
    int Fid_lvrdiario = kNullInt;
    std::string Fliq_data;
    std::string Fliq_dataatesto;
    int Fliq_dia = kNone;
    std::string Fliq_historico;
    int Fliq_mes = kNone;
    int Fliq_numero = kNone;
    double Fliq_pago = 0;
    double Fliq_valor = 0;
    int Flvr_razao_financeiro = kNullInt;
    int Flvr_razao_patr = kNullInt;
    int Fnclvr_lcto = kNullInt;
    std::string Fpess_crc_contador;
    int Fpess_matricula = kNone;
    int Fpess_matriculaatesto = kNone;
    std::string Fprotocolo;
    int Fusuario = kNone;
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
    int Fnclvr_lctopag = kNone;
    int Fcfg_contribuinte_cprb = kNullInt;
    std::string Fcfg_produtor_rural;
    std::string Fcfg_cre_pessoa;
    bool Fcfg_itens = false;
    bool Fcfg_notafiscal = false;
    int Fcfg_ir = kNullInt;
    int Fcfg_cre_agencia_reinf = kNullInt;
    std::string Fprotocolo_web;

    // The columns both tables have from the commitment's number to the history.
    static std::vector<TEmpColumn> KeyColumns() {
        using W = TEmpWrite;
        using B = TLiquidacaoComum;
        return {EmpField(&B::Femp_n_empenho, "emp_n_empenho", W::AsIs),
                EmpField(&B::Fent_codigo, "ent_codigo", W::AsIs),
                EmpField(&B::Fexe_ano, "exe_ano", W::AsIs),
                EmpField(&B::Ffonte_iduso, "fonte_iduso", W::AsIs),
                EmpField(&B::Ffonte_recursos, "fonte_recursos", W::Text),
                EmpField(&B::Fid, "id", W::ReadOnly),
                EmpField(&B::Fid_empenho, "id_empenho", W::AsIs),
                EmpField(&B::Fid_lvrdiario, "id_lvrdiario", W::ReadOnly),
                EmpField(&B::Fliq_data, "liq_data", W::Date),
                EmpField(&B::Fliq_dataatesto, "liq_dataatesto", W::Date),
                EmpField(&B::Fliq_dia, "liq_dia", W::AsIs),
                EmpField(&B::Fliq_historico, "liq_historico", W::Text, 500)};
    }
    // The columns both tables have from the officer to the withholding payment's book entry:
    // the officers, the user and, never written, what the list reads of the commitment.
    static std::vector<TEmpColumn> ListColumns() {
        using W = TEmpWrite;
        using B = TLiquidacaoComum;
        return {EmpField(&B::Fpess_matricula, "pess_matricula", W::AsIs),
                EmpField(&B::Fpess_matriculaatesto, "pess_matriculaatesto", W::AsIs),
                EmpField(&B::Fprotocolo, "protocolo", W::ReadOnly),
                EmpField(&B::Fusuario, "usuario", W::User),
                EmpField(&B::Forg_descricao, "org_descricao", W::ReadOnly),
                EmpField(&B::Fcre_codigo, "cre_codigo", W::ReadOnly),
                EmpField(&B::Fdotacao, "dotacao", W::ReadOnly),
                EmpField(&B::Forg_unidade, "org_unidade", W::ReadOnly),
                EmpField(&B::Fdes_codreduzido, "des_codreduzido", W::ReadOnly),
                EmpField(&B::Fdes_caracterizacao, "des_caracterizacao", W::ReadOnly),
                EmpField(&B::Fcre_nome, "cre_nome", W::ReadOnly),
                EmpField(&B::Ftipo_empenho, "tipo_empenho", W::ReadOnly),
                EmpField(&B::Fsub_descricao, "sub_descricao", W::ReadOnly),
                EmpField(&B::Fdes_subelemento, "des_subelemento", W::ReadOnly),
                EmpField(&B::Femp_liquidado, "emp_liquidado", W::ReadOnly),
                EmpField(&B::Femp_disponivel, "emp_disponivel", W::ReadOnly),
                EmpField(&B::Femp_disp_liquidado, "emp_disp_liquidado", W::ReadOnly),
                EmpField(&B::Fnclvr_lctopag, "nclvr_lctopag", W::ReadOnly)};
    }
};

// A liquidation of a commitment (CON_LIQUIDACAO): it certifies the delivery and fixes what is
// owed. Numbered within its commitment, entity and exercise; a number below 1 is a new one.
// Beside the stored columns the list reads values of the commitment, its creditor, its
// appropriation and organ and the e-Sfinge remittance; those are never written.
struct TConLiquidacao : TLiquidacaoComum<TConLiquidacao, 0> {
    int Fcdlote = 0;
    double Fliq_valor_anulado = 0;
    double Fliq_valor_liquido = 0;
    int Flvr_razao_orc = kNullInt;
    int Fobrigacao_recon_f = 0;
    // Read with the list only.
    int Femp_tipo_empenho = 0;
    bool Fcfg_rescisao = false;
    bool Fcfg_recibo_servidor = false;
    bool Fcfg_recibo_eventual = false;
    bool Fcfg_diaria = false;
    bool Fcfg_folha = false;
    bool Fcfg_adiantamento = false;
    bool Fcfg_bilhete = false;
    std::string Felemento;
    int Fcfg_emp_tipo_pessoal = kNullInt;
    // Stored: the liquidation's own batch; the list reads the commitment's.
    int Fid_lote = 0;
    std::string Fdata_vencimento;
    bool Fcfg_possui_retencao = false;
    std::string Fws_protocolo_esfinge;
    int Fid_remessa = kNullInt;

    static const TModelTable& ModelTable() { return EmpTableOf<TConLiquidacao>("TConLiquidacao"); }
    static const std::vector<TEmpColumn>& Columns();
};

using TConLiquidacaosList = TModelListOf<TConLiquidacao>;
inline constexpr const char* kConLiquidacaosMember = "conLiquidacaos";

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

    // Each child array with its JSON name, in the order of the answer.
    template <typename TSelf, typename TVisit>
    static void EachPart(TSelf& ASelf, TVisit AVisit) {
        AVisit(ASelf.FliquidacaoFonte, "liquidacaoFonte");
        AVisit(ASelf.FnotaFiscal, "notaFiscal");
        AVisit(ASelf.Fadiantamento, "adiantamento");
        AVisit(ASelf.Fbilhete, "bilhete");
        AVisit(ASelf.FliquidacaoItens, "liquidacaoItens");
        AVisit(ASelf.Fdiaria, "diaria");
        AVisit(ASelf.FreciboPgto, "reciboPgto");
        AVisit(ASelf.Ffolha, "folha");
        AVisit(ASelf.Frescisao, "rescisao");
        AVisit(ASelf.Fmedicao, "medicao");
        AVisit(ASelf.Freceita_orcamentaria, "receita_orcamentaria");
        AVisit(ASelf.Freceita_extra, "receita_extra");
        AVisit(ASelf.FliquidacaoReinf, "liquidacaoReinf");
        AVisit(ASelf.FboletoFaturas, "boletoFaturas");
        AVisit(ASelf.FrequisicaoDetalheArray, "requisicaoDetalheArray");
    }

    TJson Marshal() const override;
};
