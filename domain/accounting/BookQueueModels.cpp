#include "domain/accounting/BookQueueModels.hpp"

const TModelTable& TConNclistaGeracao::ModelTable() {
    using T = TConNclistaGeracao;
    static const TModelTable table = MakeModelTable<T>(
        "TConNclistaGeracao", std::nullopt, std::nullopt,
        {JsonField(&T::Fdata, "data", "data"),
         JsonField(&T::Fent_codigo, "ent_codigo", "entCodigo"),
         JsonField(&T::Fexe_ano, "exe_ano", "exeAno"), JsonField(&T::Ffeito, "feito", "feito"),
         JsonField(&T::Ffiltro, "filtro", "filtro"), JsonField(&T::Fid, "id", "id"),
         JsonField(&T::Fid_tabela, "id_tabela", "idTabela"),
         JsonField(&T::Flivros, "livros", "livros"), JsonField(&T::Fmes, "mes", "mes"),
         JsonField(&T::Ftipo, "tipo", "tipo"), JsonField(&T::Fusuario, "usuario", "usuario"),
         JsonField(&T::Flista_tabela, "lista_tabela", "listaTabela"),
         JsonField(&T::Flivro_gerado, "livro_gerado", "livroGerado"),
         JsonField(&T::Fencerracarga, "encerracarga", "encerracarga")});
    return table;
}

const TModelTable& TTiGeracaoLivros::ModelTable() {
    using T = TTiGeracaoLivros;
    static const TModelTable table = MakeModelTable<T>(
        "TTiGeracaoLivros", std::nullopt, std::nullopt,
        {JsonField(&T::Fautomatica, "automatica", "automatica"),
         JsonField(&T::Fcodigo, "codigo", "codigo"),
         JsonField(&T::Fdescricao, "descricao", "descricao"),
         JsonField(&T::Fdescricao_tabela_livros, "descricao_tabela_livros",
                   "descricaoTabelaLivros"),
         JsonField(&T::Fdesc_livro, "desc_livro", "descLivro"),
         JsonField(&T::Fdesc_livro_2, "desc_livro_2", "descLivro2"),
         JsonField(&T::Fdesc_mes, "desc_mes", "descMes"), JsonField(&T::Fenum, "enum", "enum"),
         JsonField(&T::Fordem, "ordem", "ordem"), JsonField(&T::Ftabela, "tabela", "tabela")});
    return table;
}

const TModelTable& TConNcgeracaoLivros::ModelTable() {
    using T = TConNcgeracaoLivros;
    static const TModelTable table = MakeModelTable<T>(
        "TConNcgeracaoLivros", std::nullopt, std::nullopt,
        {JsonField(&T::Falteracao, "alteracao", "alteracao"),
         JsonField(&T::Fcancelar_reenvio, "cancelar_reenvio", "cancelarReenvio"),
         JsonField(&T::Fdata_desprotocolo, "data_desprotocolo", "dataDesprotocolo", pfSuppressZero),
         JsonField(&T::Fdata_geracao, "data_geracao", "dataGeracao"),
         JsonField(&T::Fdata_protocolo, "data_protocolo", "dataProtocolo", pfSuppressZero),
         JsonField(&T::Fdt_geracao, "dt_geracao", "dtGeracao"),
         JsonField(&T::Fent_codigo, "ent_codigo", "entCodigo"),
         JsonField(&T::Fexe_ano, "exe_ano", "exeAno"),
         JsonField(&T::Fgerando, "gerando", "gerando"),
         JsonField(&T::Fgerar_saldo_inicial, "gerar_saldo_inicial", "gerarSaldoInicial"),
         JsonField(&T::Fmaquina_geracao, "maquina_geracao", "maquinaGeracao"),
         JsonField(&T::Fmes, "mes", "mes"),
         JsonField(&T::Fprotocolo, "protocolo", "protocolo"),
         JsonField(&T::Fstatus_mes, "status_mes", "statusMes"),
         JsonField(&T::Fusuario_desprotocolo, "usuario_desprotocolo", "usuarioDesprotocolo"),
         JsonField(&T::Fusuario_geracao, "usuario_geracao", "usuarioGeracao"),
         JsonField(&T::Fusuario_protocolo, "usuario_protocolo", "usuarioProtocolo"),
         JsonField(&T::Fversao_protocolo, "versao_protocolo", "versaoProtocolo"),
         JsonField(&T::Fmes_descricao, "mes_descricao", "mesDescricao"),
         JsonField(&T::Fseleciona, "seleciona", "seleciona"),
         JsonField(&T::Fordem, "ordem", "ordem"),
         JsonField(&T::Fdatamod, "datamod", "datamod")});
    return table;
}
