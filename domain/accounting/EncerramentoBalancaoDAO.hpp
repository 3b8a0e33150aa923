#pragma once
#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "framework/Connection.hpp"
#include "framework/DateTime.hpp"
#include "server/core/RequestContent.hpp"

// The records of one book-generation run and the data-access class that does every database
// step of it. Month codes: 99 the budget opening ("Orçamento"), 0 the opening load ("Carga
// Inicial"), 1 to 12 the months, 98 the year-end closing ("Encerramento").

// The kind of generation of one month of a run; it chooses the book procedure.
enum class TTypeGeracao { tgOrcamento, tgInicial, tgInicialEncerra, tgMensal, tgEncerramento };

// One month (step) of a run.
struct Tmes {
    int mes = 0;
    std::string mes_descricao;
    TTypeGeracao tipoGeracao = TTypeGeracao::tgOrcamento;
    // The step closes the competência: book rows asked for with the closing flag, balance
    // update in closing mode, month 98 stamped generated with it.
    bool EncerrarCompetencia = false;
};
using Tmeses = std::vector<Tmes>;

// Documents named by a requested book; carried along, read by no operation.
struct TLancamento {
    std::vector<int> empenho;
    std::vector<int> receita;
};

// One book the client asked to regenerate: its posting code (the catalogue's ENUM) and filter.
struct TTabela {
    std::uint8_t tabela = 0;
    std::string filtro;
    TLancamento lancamento;
};
using TparamsTabelas = std::vector<TTabela>;

// The parameters of one run.
struct TparamsStart {
    int entidade = 0;
    int mesSelecionado = 0;
    Tmeses meses;
    int ultimoMes = 0;
    int ano = 0;
    std::string usuario;        // written as USUARIO_GERACAO
    std::string NomeDaMaquima;  // written as MAQUINA_GERACAO
    bool checkInconsistencia = false;
    bool removerEncerramento = false;
    TDateTime dataEncerramento;
    bool Initial = false;
    int mesEncerramento = 0;  // -1 for none
    int mapa = 0;             // 1 asks for the closing notes of December
    // 0 a full run; 1 only the queued documents; 2 the full-month rows without the steps that
    // belong to a full run.
    int Geracao = 0;
    bool FirstStep = false;
    TRequestContent request;  // the starting request; its context gives the user id
    std::string protocolID;
};

// One row of the book catalogue TI_GERACAO_LIVROS as the cleaning reads it.
struct TTabelaDetalhe {
    int codigo = 0;
    std::string tabela;    // the posting table
    std::string campo1;    // DESC_LIVRO: the column linking a posting to its journal entry
    std::string campo2;    // DESC_LIVRO_2: a second link column, empty when none
    std::string campoMes;  // DESC_MES: the posting table's month column, empty when none
};

struct TConNcLivrosDiarioDetalhe;

// One read of book rows (getlivro) as the run writes it: the columns it reads, found by name once
// for the read instead of once per value, and the user its entries are written by. The rows are
// read at the dataset's current row.
class TBookRowsWalk {
public:
    TBookRowsWalk(const TparamsStart& AStartParams, IDataSet& ARows);

    TClientDataSet& Rows() const { return FRows; }
    const TparamsStart& StartParams() const { return FStartParams; }
    // The request's user: the entries' USUARIO.
    int UserId() const { return FUserId; }
    // The current row's value of a column (its place among the walk's columns); a column the read
    // lacks fails as reading it by name does ("Campo não encontrado: NAME").
    TFieldValue Value(int AColumn) const;
    // ID_TABELA, DESCRICAO_TABELA and LANCAMENTO of the current row as one text: rows of one
    // posting, one after the other, are one entry.
    std::string Posting() const;
    std::string Table() const;

private:
    const TparamsStart& FStartParams;
    TClientDataSet& FRows;
    std::vector<int> FIndex;
    int FUserId = 0;
};

// Every database step of a run. The books (journal entries and their lines, the cleaning, the
// queue, the balances and the months' status) go on the connection it is given, inside whatever
// transaction the caller holds there; the job (TEncerramentoBalancoController) holds one for the
// whole run and owns the order. What other processes must see while the run goes on, and what
// goes whatever the run's outcome (the entity's generation mark, the generation lock, the
// generation orders), goes on AMarks, statement by statement: the same connection when none is
// given.
class TEncerramentoBalancaoDAO {
public:
    TEncerramentoBalancaoDAO(const TparamsStart& AStartParams, const TparamsTabelas& ATabelas,
                             const TLancamento& ALancamento, IConnection& AConnection,
                             IConnection* AMarks = nullptr);

    // Months.
    Tmeses GetMesesNaoGerados(const TparamsStart& AParams, int TIPO);
    static void addMes(int mes, const std::string& mes_descricao, TTypeGeracao tipogeracao,
                       bool encerramento, Tmeses& arrmeses);
    Tmeses getMesesInconsistencia();

    // Generation marks.
    void setUsuarioGeracao();
    void setRemoveUsuarioGeracao();
    void setMesGeracao(bool remove, const TparamsStart& AParams, int aMes);
    bool setGeracaoCompetencia(int aMes, bool Gera);
    bool setCompetenciaGerada(const Tmes& aMes);

    // Cleaning before a full run.
    void Remove_lista_geracaoEntidade(int entidade, int EXE_ANO);
    void LimpaDadosTabela(const Tmes& aMes);
    void LimpaGeracaoLRF(const Tmes& aMes);
    void encerraInvestimento(const Tmes& aMes);
    void getNameTable(std::uint8_t code, TTabelaDetalhe& detail);
    bool ApagaLivro(std::uint8_t code);
    bool ApagaSegundoLivro(std::uint8_t code);
    bool SetLivroNaoGerado(std::uint8_t code);
    bool SetGenerators();
    bool RemoveEncerramento();

    // Book rows.
    std::shared_ptr<IDataSet> getlivro_atualiza(const Tmes& mes, int encerra, int ENCERRACARGA);
    std::shared_ptr<IDataSet> getlivro(const Tmes& mes, int encerra, int ano, int entidade,
                                       TDateTime Data, const std::string& filtro,
                                       const std::string& relacao, int livroGerado, int mes_lanc,
                                       int ENCERRACARGA);
    // The journal entry of the current book row; nullptr when none could be made.
    std::shared_ptr<TConNcLivrosDiarioDetalhe> insereLivroPrincipal(
        const TparamsStart& AStartParams, IDataSet& qryLivros, int idnclivro);
    bool removeContasFilhas(IDataSet& qryLivros, int idnclivro);
    bool insereContasFilhas(IDataSet& qryLivros, int id_livro, int& ID_NCLIVROCONTA);
    // The journal entry of the book rows AFirst to AEnd - 1 of AWalk (one posting), with what
    // insereLivroPrincipal (AEntryId -1: the rows' NCLVR_LCTO is the entry to write again, 0 a
    // new one), the balance call of AtualizaSaldolivros when ABalance, removeContasFilhas and
    // insereContasFilhas for each row write, in that order, in a few statements: the entry, its
    // document, the balance call, the removal of its old lines and its first lines are one, each
    // further kLinesPerStatement lines one more. False, and nothing written, when no entry could
    // be made (the run's request body is no object). A row that cannot be a line fails as
    // insereContasFilhas does, once the entry and the lines before it are written.
    bool WriteEntry(TBookRowsWalk& AWalk, int AFirst, int AEnd, int AEntryId, bool ABalance,
                    int& ALineCounter);
    static constexpr int kLinesPerStatement = 8;
    void Remove_lista_geracao(const std::string& id, int entidade, int EXE_ANO);
    bool RemoveLivrosNaoGerados(int aMes);
    // The books of month aMes written again whole (the work lists hold the full month:
    // Geracao 0 or 2): its entries that are not sent go, with their lines, before the run
    // writes the month. True when an entry went; false, and nothing done, for Geracao 1.
    bool RemoveLivrosDoMes(int aMes);

    // Balances and closing.
    bool AtualizaSaldo(const Tmes& aMes, int aUltimoMes, TDateTime DataEncerramento, int entidade,
                       int ano, int mes_lanc);
    bool AtualizaSaldolivros(int entidade, int ano, int mes_lanc, int tabela,
                             const std::string& filtro);
    bool AtualizaSaldoGeral(int entidade, int ano, int mes_lanc, const std::string& Data);
    // The balances of the months the run writes whole follow their lines once per month instead
    // of once per line: ADefer true from now on in the run's transaction (the line triggers only
    // mark their months), false back to line by line. Either way the months marked so far get
    // their balances from their lines first (TORVANE_SALDO_ADIA).
    void DeferBalances(bool ADefer);
    // A queued regeneration: while AFollow, the run's month updates of kind 'L' leave the
    // month's balances as the lines' triggers keep them (TORVANE_SALDO_SEGUE_LINHAS) instead of
    // summing the whole month again.
    void BalancesFollowLines(bool AFollow);
    bool ajusta_mapa(const Tmes& aMes);
    void remove_registro_contabilizacao();

    // Consistency.
    bool ValidaInconsistencia();
    // AFirst, when given, receives the description of the first finding.
    bool VerificaInconsistenciaAposGeracao(int aMes, std::string* AFirst = nullptr);
    bool checkInconsistencia();

    const TparamsStart& StartParams() const { return FStartParams; }

private:
    // Deletes the entries of the run's entity and exercise that ACondition (on the journal's
    // alias O) selects, each with its account lines; the number of entries deleted.
    int DeleteEntries(const std::string& ACondition);

    // The entry of the current book row of ARow (as insereLivroPrincipal writes it), not stored;
    // nullptr when the run's request body is no object.
    std::shared_ptr<TConNcLivrosDiarioDetalhe> EntryOfRow(const TparamsStart& AStartParams,
                                                          const TBookRowsWalk& ARow, int idnclivro);
    // The user of the run's request, read once.
    int RunUserId();
    // The entry every book row's entry starts from: the run's request body read into one, once
    // per body.
    const TConNcLivrosDiarioDetalhe& EntryFromBody(const std::string& ABody);

    TparamsStart FStartParams;
    std::optional<int> FUserId;
    std::string FEntryBody;
    std::shared_ptr<TConNcLivrosDiarioDetalhe> FEntryFromBody;
    TparamsTabelas FTabelas;
    TLancamento FLancamento;
    IConnection& Fconnection;
    IConnection& FMarks;
};
