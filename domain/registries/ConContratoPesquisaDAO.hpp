#pragma once
#include <string>

#include "domain/registries/LookupPattern.hpp"

// The contracts in force at a date (the database's procedure CON_CONTRATO_S) with each of their
// appropriations of the exercise and the balance left on it. The commitment and liquidation
// validations look a commitment's contract up here by "id", "desCodreduzido", "subelemento"
// and "dataLancamento" and read "saldoDotacao", "cpfCnpj", "contDataVenc" and "contData".
struct TConContratoPesquisa : TModel<TConContratoPesquisa> {
    std::string Fconv_dataassinatura;
    std::string Fcpf_cnpj;
    int Fcdlicitacao = kNullInt;
    int Fcdcontrato_licit = kNullInt;
    double Fcont_valor = 0;
    std::string Fcre_pessoa;
    std::string Fcont_data_venc;
    std::string Fcred_nome;
    std::string Fcont_numero;
    std::string Fcont_codigo;
    std::string Fcont_obj_contrato;
    int Fent_codigo = kNullInt;
    std::string Fdotacao;
    int Fcon_licit_fundamentolegal = kNullInt;
    int Fconv_numero = kNullInt;
    std::string Fcont_licitacao;
    int Fconv_ano = kNullInt;
    int Fid = kNullInt;
    int Fexe_ano = kNullInt;
    int Fdes_codreduzido = kNullInt;
    int Fcont_licit_numero = kNullInt;
    int Fcont_licit_ano = kNullInt;
    std::string Fsubelemento;
    std::string Fcont_data_homologacao;
    std::string Fcont_causa_exigibilidade;
    std::string Ftermo_encerramento;
    std::string Fcon_licit_razao_escolha;
    int Fcred_codigo = kNullInt;
    std::string Fpcasp_codigo;
    std::string Fcre_nome;
    int Fcont_licit_modalidade = kNullInt;
    int Fcont_tipo = kNullInt;
    std::string Fcont_data;
    int Fcont_ano = kNullInt;
    std::string Fdes_caracterizacao;
    std::string Fsub_descricao;
    int Fid_despesa = kNullInt;
    std::string Fmlic_descricao;
    std::string Ffundamentacao_legal;
    std::string Fprojeto_atividade;  // no column: always empty
    std::string Fsecretaria;  // no column: always empty
    int Fnum_aditivo = kNullInt;
    int Fexe_aditivo = kNullInt;
    int Fid_convenio = kNullInt;
    double Fvalor_contratado = 0;
    double Fvalor_utilizado = 0;
    double Fsaldo_dotacao = 0;

    static const TModelTable& ModelTable();
};

class TConContratoPesquisaDAO : public TLookupDAO {
public:
    using TLookupDAO::TLookupDAO;
    // Query "dataLancamento" (pt-BR date): the reference date; today when absent or no date.
    TLookupResult<TConContratoPesquisa> getConContratoPesquisa(TRequestRef Req);
    TLookupResult<TConContratoPesquisa> getConContratoPesquisa(TRequestRef Req,
                                                               const TQueryDict& AFilter);
};
