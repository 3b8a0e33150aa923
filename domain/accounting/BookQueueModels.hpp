#pragma once
#include <string>

#include "framework/DateTime.hpp"
#include "framework/ModelBase.hpp"
#include "framework/ModelList.hpp"

// One row of the regeneration queue CON_NCLISTA_GERACAO: a posted document whose month's books
// must be generated again. lista_tabela, livro_gerado and encerracarga are columns of the
// pending-regeneration selection only.
struct TConNclistaGeracao : TModel<TConNclistaGeracao> {
    std::string Fdata;
    int Fent_codigo = kNullInt;
    int Fexe_ano = kNullInt;
    std::string Ffeito;
    std::string Ffiltro;
    double Fid = 0;
    int Fid_tabela = kNullInt;
    std::string Flivros;
    int Fmes = kNullInt;
    std::string Ftipo;
    int Fusuario = kNullInt;
    std::string Flista_tabela;
    int Flivro_gerado = kNullInt;
    int Fencerracarga = kNullInt;

    static const TModelTable& ModelTable();
};
using TConNclistaGeracaosList = TModelListOf<TConNclistaGeracao>;
inline constexpr const char* kConNclistaGeracaosMember = "conNclistaGeracaos";

// One row of the book catalogue TI_GERACAO_LIVROS: a posting table whose documents become books.
struct TTiGeracaoLivros : TModel<TTiGeracaoLivros> {
    std::string Fautomatica;
    int Fcodigo = kNullInt;
    std::string Fdescricao;
    std::string Fdescricao_tabela_livros;
    std::string Fdesc_livro;
    std::string Fdesc_livro_2;
    std::string Fdesc_mes;
    int Fenum = kNullInt;
    int Fordem = kNullInt;
    std::string Ftabela;

    static const TModelTable& ModelTable();
};
using TTiGeracaoLivrossList = TModelListOf<TTiGeracaoLivros>;
inline constexpr const char* kTiGeracaoLivrossMember = "tiGeracaoLivross";

// The generation status of one entity, exercise and month of the books (CON_NCGERACAO_LIVROS).
// mes_descricao, seleciona, ordem and datamod come only from the month list of the generation
// screen.
struct TConNcgeracaoLivros : TModel<TConNcgeracaoLivros> {
    std::string Falteracao;
    std::string Fcancelar_reenvio;
    TDateTime Fdata_desprotocolo;
    std::string Fdata_geracao;
    TDateTime Fdata_protocolo;
    std::string Fdt_geracao;
    int Fent_codigo = kNullInt;
    int Fexe_ano = kNullInt;
    std::string Fgerando;
    int Fgerar_saldo_inicial = kNullInt;
    std::string Fmaquina_geracao;
    int Fmes = kNullInt;
    std::string Fprotocolo;
    std::string Fstatus_mes;
    std::string Fusuario_desprotocolo;
    std::string Fusuario_geracao;
    std::string Fusuario_protocolo;
    std::string Fversao_protocolo;
    std::string Fmes_descricao;
    std::string Fseleciona;
    std::string Fordem;
    std::string Fdatamod;

    static const TModelTable& ModelTable();
};
using TConNcgeracaoLivrossList = TModelListOf<TConNcgeracaoLivros>;
inline constexpr const char* kConNcgeracaoLivrossMember = "conNcgeracaoLivross";
