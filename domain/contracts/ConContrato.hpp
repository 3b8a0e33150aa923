/*
 * Holds a contract as one flat record, and a detail that extends it with child lists, descriptions
 * and totals. Members start from fixed defaults: kNullInt for integers, 0 for amounts, false for
 * flags and empty for texts. The base members convert through ModelTable, while the detail's own
 * go through FromJson and Marshal, which must change along with them. The add methods grow a child
 * list and the clear methods empty it.
 */
#pragma once
#include <memory>
#include <string>
#include <vector>

#include "domain/contracts/ConContratoAditivo.hpp"
#include "domain/contracts/ConContratoAjustes.hpp"
#include "domain/contracts/ConContratoDotacao.hpp"
#include "domain/contracts/ConContratoFiscal.hpp"
#include "domain/contracts/ConContratoItens.hpp"
#include "framework/LibRtti.hpp"
#include "framework/ModelList.hpp"

// A contract of the entity (CON_CONTRATO), ordinary or of public debt (contDivida 1, with the
// "dvpb"/"tdvpb" members). Read from the list procedure CON_CONTRATO_S; the members from
// "creNome" on, and lvrRazaoPatrimonial, nclvrLcto and protocolo, are filled by the list only.
// Dates are pt-BR texts, empty when none.
struct TConContrato : TModel<TConContrato> {
    // kNullInt marks an integer without a value and keeps it apart from a real 0, so test for it
    // before using such a member in arithmetic or as a key.
    int Fano_processo_tce = kNullInt;
    int Fban_codigo = kNullInt;
    int Fcdcontrato_licit = kNullInt;
    int Fcdeventocontabil = kNullInt;
    int Fcdlicitacao = kNullInt;
    std::string Fchamada_publica;
    int Fcod_assunto = kNullInt;
    std::string Fcont_advogado;
    std::string Fcont_causa_exigibilidade;
    std::string Fcont_cert_faz_data_emissao;
    std::string Fcont_cert_faz_data_vencimento;
    int Fcont_cert_faz_num = kNullInt;
    std::string Fcont_cert_fgts_data_emissao;
    std::string Fcont_cert_fgts_data_vencimento;
    int Fcont_cert_fgts_num = kNullInt;
    std::string Fcont_cert_inss_data_emissao;
    std::string Fcont_cert_inss_data_vencimento;
    int Fcont_cert_inss_num = kNullInt;
    std::string Fcont_cert_sea_data_vencimento;
    int Fcont_cert_sea_num = kNullInt;
    int Fcont_cod_moeda = kNullInt;
    std::string Fcont_data;
    std::string Fcont_data_homologacao;
    std::string Fcont_data_inscricao;
    std::string Fcont_data_venc;
    int Fcont_divida = kNullInt;
    std::string Fcont_divida_tipo;
    std::string Fcont_doe_data_publicacao;
    int Fcont_doe_numero = kNullInt;
    int Fcont_licit_ano = kNullInt;
    int Fcont_licit_modalidade = kNullInt;
    int Fcont_licit_numero = kNullInt;
    int Fcont_nparcelas = kNullInt;
    std::string Fcont_numero;
    std::string Fcont_obj_contrato;
    int Fcont_tipo = kNullInt;
    int Fcont_tipo_aplic = kNullInt;
    // Amounts have no empty mark: 0 stands both for a value of zero and for none given.
    double Fcont_valor = 0;
    int Fconv_ano = kNullInt;
    int Fconv_numero = kNullInt;
    int Fcon_licit_fundamentolegal = kNullInt;
    std::string Fcon_licit_razao_escolha;
    std::string Fcpf_representante_legal;
    int Fcred_codigo = kNullInt;
    std::string Fdatamod;
    std::string Fdata_encerramento;
    int Fdes_codreduzido = kNullInt;
    std::string Fdvpb_contratotitulo;
    std::string Fdvpb_dataprimeiraparcela;
    std::string Fdvpb_numdocumento;
    int Fdvpb_numsequencial = kNullInt;
    int Fdvpb_seqinscricao = kNullInt;
    double Fdvpb_valorautorizadolei = 0;
    double Fdvpb_valorparcela = 0;
    int Fent_codigo = kNullInt;
    int Fexe_ano = kNullInt;
    int Fexe_ano_livros = kNullInt;
    int Fid = kNullInt;
    int Fid_convenio = kNullInt;
    int Fid_lei = kNullInt;
    int Flei_ano = kNullInt;
    int Flei_numero = kNullInt;
    int Flvr_razao_patrimonial = kNullInt;
    int Fnclvr_lcto = kNullInt;
    std::string Fnmarquivo;
    std::string Fnroprocadmcorrespondente;
    std::string Fnum_processo_tce;
    std::string Fpcasp_codigo;
    std::string Fprotocolo;
    double Fsaldo_inicial = 0;
    int Ftdvpb_codigo = kNullInt;
    std::string Ftdvpb_outro;
    int Ftit_numinicial = kNullInt;
    int Fusuario = kNullInt;
    std::string Fcre_nome;
    std::string Fnr_contrato;
    std::string Fcpf_cnpj;
    std::string Fdescricao_contrato;
    // A flag that was not filled reads as false, the same as one switched off.
    bool Fcfg_ativa_conta_pcasp = false;
    bool Fcfg_valida_alteracao = false;
    bool Fcfg_contrato_aditivado = false;
    int Fid_remessa = kNullInt;
    std::string Farq_repositorio;
    std::string Fcont_nr_esfinge;
    std::string Flicit_nr_esfinge;
    int Fid_instituicao = kNullInt;
    int Ftipo_instituicao = kNullInt;
    std::string Fdescricao_tipo_instituicao;

    // Calls share one table, which also serves TConContratoDetalhe by inheritance.
    static const TModelTable& ModelTable();
};

using TConContratosList = TModelListOf<TConContrato>;
inline constexpr const char* kConContratosMember = "conContratos";

// A contract with its appropriations, items, adjustments, supervisors and amendments, the
// descriptions the detail shows and the totals of TConContratoDAO::getTotaisContrato.
struct TConContratoDetalhe : TConContrato {
    // Children are written in list order, and the add methods' indexes count in that order.
    // Copying a detail copies the pointers, so both copies then share the same children.
    std::vector<std::shared_ptr<TConContratoDotacao>> FcontDotacao;
    // Marshal writes it as "paginacao"; FromJson leaves it at its defaults.
    TPaginacao Fpaginacao;
    std::vector<std::shared_ptr<TConContratoItens>> FcontItens;
    std::vector<std::shared_ptr<TConContratoAjustes>> FcontAjustes;
    std::vector<std::shared_ptr<TConContratoFiscal>> FcontFiscal;
    std::vector<std::shared_ptr<TConContratoAditivo>> FcontAditivo;
    // The texts from here to FbanNome are listed in EachText; a new one needs a line there to be
    // read and written.
    std::string Fespecificacao;
    std::string FdivDescricao;
    std::string FtitTipoDescricao;
    std::string FcontDescricao;
    std::string Fassunto;
    std::string FfundamentacaoLegal;
    std::string FmlicDescricao;
    std::string FbanNome;
    // Left at kNullInt it goes out as JSON null, while a stored 0 goes out as 0.
    int FprazoFinanciamento = kNullInt;
    double FvalorTotalAditivado = 0;
    double FvalorReservadoAnt = 0;
    double FvalorUtilizadoAnt = 0;
    double FvalorUtilizadoExe = 0;
    double FvalorReservadoExe = 0;

    // Append an empty child and give its index.
    int addItens();
    int addAjustes();
    int addFiscal();
    int addAditivo();
    int addDotacoes();
    // Releases the list's hold on its children; a child still held by another shared pointer lives
    // on. Indexes given earlier no longer apply, and the next add returns 0.
    void clearItens() { FcontItens.clear(); }
    void clearAjustes() { FcontAjustes.clear(); }
    void clearFiscal() { FcontFiscal.clear(); }
    void clearAditivo() { FcontAditivo.clear(); }
    void clearDotacoes() { FcontDotacao.clear(); }
    // Gives the member itself, not a copy, so changes made through it show in the next Marshal.
    // The reference lasts only as long as the detail.
    TPaginacao& GetPaginacao() { return Fpaginacao; }

    // The contract's members, the descriptions and totals, and the five arrays of a JSON object
    // (absent or null arrays stay empty). Raises std::invalid_argument for values that do not
    // convert.
    static std::shared_ptr<TConContratoDetalhe> FromJson(const TJson& AJson);
    // Being an override, it also runs when a detail is written through a reference to its base, so
    // the arrays and totals are not lost.
    TJson Marshal() const override;
};
