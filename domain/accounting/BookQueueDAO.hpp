#pragma once
#include <memory>
#include <string>

#include "domain/accounting/BookQueueModels.hpp"
#include "domain/budget/BookPosting.hpp"
#include "framework/Connection.hpp"
#include "framework/DateTime.hpp"
#include "framework/RequestRef.hpp"
#include "server/core/AccessTypes.hpp"

class TRequestContent;

// Query parameters of the book-generation data-access classes: integers are parsed whole (a
// missing one fails with "O query params <name> é obrigatório", one that is no number with
// "Parâmetros inválidos"). Names are matched without regard to letter case.
namespace TBookQueryParams {
bool Has(const TRequestView& Req, const std::string& AName);
std::string Text(const TRequestView& Req, const std::string& AName);
int RequiredInt(const TRequestView& Req, const std::string& AName);
// The whole number of a text, or std::invalid_argument("Parâmetros inválidos").
int ToInt(const std::string& AText);
// A comma-separated list of month codes as whole numbers; anything else fails as ToInt.
std::vector<int> IntList(const std::string& AText);
}  // namespace TBookQueryParams

// The document of a queue row, kept as data (its keys, extra-budget kind and narrowings).
namespace TBookQueueKeys {
// The keys a row holds at most.
inline constexpr size_t kKeys = 4;
// The select list of the document's columns of the queue under AAlias ("G."), each under its own
// name, led by a comma.
std::string Columns(const std::string& AAlias);
// The same columns as nulls, for the steps of a selection that are no queued document.
std::string NullColumns();
// The document of the current row; none for a row of the text conditions (no document's data
// stored). A stored column name outside the closed list fails with "A coluna ... não é uma chave
// de documento da fila de geração dos livros.".
std::optional<TBookDocument> Read(TClientDataSet& ARow);
// The condition that selects the current row's document: made from its stored keys, or the
// stored FILTRO of a row of the text conditions (empty: the whole month).
std::string Condition(TClientDataSet& ARow);
}  // namespace TBookQueueKeys

// The month-level findings of the books (CON_NCLIVROS_INCONSISTENCIAS), shared by the month
// status and the generation run.
namespace TBookFindings {
// The insert of the missing month-level findings (kinds 27 to 29, TIPO_REL_PCASP 2) of an
// entity's exercise: months without a status row and months not generated or changed; with
// AOnlyUnsent, changed or ungenerated months that are sent are left out.
std::string MonthFindingsInsert(int AExercicio, int AEntidade, bool AOnlyUnsent);
// trim(DESCRICAO) of the findings of an entity's exercise with CODIGO >= AErro whose month
// (0 and 99 as 0, the closing as its closing month) is at most ACompetencia.
std::string FirstFindingSelect(int AExercicio, int AEntidade, int AErro, int ACompetencia);
}  // namespace TBookFindings

// The generation status of each entity, exercise and month (CON_NCGERACAO_LIVROS). Database
// failures reach the caller.
class TConNcgeracaoLivrosDAO {
public:
    explicit TConNcgeracaoLivrosDAO(IConnection& Aconnection) : Fconnection(Aconnection) {}

    // The status rows of the request context's entity and exercise, filtered, ordered and paged
    // by the request. nullptr without rows.
    std::shared_ptr<TConNcgeracaoLivrossList> getConNcgeracaoLivros(TRequestRef Req);
    // Upsert of one row on exercise, entity and month: the generation date becomes today and
    // the status token the model's. The action does not change the statement.
    TConNcgeracaoLivros& AppendEditRecord(TConNcgeracaoLivros& AConNcgeracaoLivros,
                                          TTipoAcaoGravar ATipoAcaoGravar);
    // The generation date of month ACompetencia of AEntidade's exercise AExercicio as the
    // posting hook needs it: today while the month is being generated or when no machine is
    // recorded, the row's generation date otherwise; the empty date without a row.
    TDateTime verificaDataGeracao(int AEntidade, int AExercicio, int ACompetencia);
    // Marks the month changed, unless a run is generating it. True when a row changed.
    bool setAlteracaoGeracaoLivros(const TRequestView& Req);
    // Records "NomedaMaquina" and the context's user as generating every month of the entity's
    // exercise that no machine holds yet.
    bool setGeracaoLivros(const TRequestView& Req);
    // Clears the generation date, user and machine of the months of an entity's exercise that
    // are not sent: a month with a protocol keeps its generation date.
    bool setLimpaGeracaoLivros(const TRequestView& Req);
    // The machine column of a month of the entity's exercise that no machine holds (so always
    // empty); kept for callers that ask.
    std::string getVerificaGeracaoLivros(const TRequestView& Req);
    // Whether the closing (month 98) of the context's entity and exercise is generated and not
    // sent, so that it may be removed.
    bool veriricaExcluirEncerramento(const TRequestView& Req);
    // Whether the closing is due: the context's competência is 12 (or 6 for the pension-regime
    // entity, abbreviation 'RPPS'), and month 98 is not generated or month 12 has no closing row.
    bool veriricarEncerrar(const TRequestView& Req);
    // Refreshes the month-level findings of the context's entity and exercise (months not
    // generated, changed after their generation, the closing not generated; sent months lose
    // theirs) and tells whether a finding with CODIGO >= erro is open up to the context's
    // competência. With erro -1 and no such finding, the PCASP check is asked. Never raises.
    bool atualiza_inconsistencia(const TRequestView& Req, int erro);
    // Whether the map finding (kind -2) of the context's entity and exercise is open: counted
    // only for December of exercises from 2023.
    bool veriricaIconsistenciaMapa(const TRequestView& Req);
    // The months of the generation screen up to the context's competência (0 and 99 always):
    // those not sent, never generated or changed, pre-selected ('S') when never generated or
    // changed. Filtered and ordered by the request, not paged. nullptr without rows.
    std::shared_ptr<TConNcgeracaoLivrossList> carregaMeses(TRequestRef Req);

private:
    IConnection& Fconnection;
};

// The regeneration queue (CON_NCLISTA_GERACAO). Without a connection of its own, an operation
// opens one from the snapshot it is given.
class TConNclistaGeracaoDAO {
public:
    explicit TConNclistaGeracaoDAO(IConnection* Aconnection) : Fconnection(Aconnection) {}

    // The queue rows of the entity and exercise, filtered and paged by the snapshot's query.
    std::shared_ptr<TConNclistaGeracaosList> getConNclistaGeracao(TRequestContent& Req,
                                                                  const std::string& intEntCodigo,
                                                                  const std::string& intExeano);
    // Deletes the queue rows of month "competencia" and of the closing month.
    bool DeleteRecord(TRequestContent& Req);
    // Deletes row Aid and every row of the entity and exercise whose filter was built from an
    // empty value (it ends in "=" or holds "=and" once blanks are removed).
    bool DeleteRecordbyId(int Aid, TRequestContent& Req);
    // The documents waiting for regeneration of the entity up to the exercise, plus the
    // balance-update step (table 1000) when intGeracao is 0 or 2 and the opening-load closing
    // step when also intMes is 0 and intencerra 1.
    std::shared_ptr<TConNclistaGeracaosList> getlivro_atualiza(
        TRequestContent& Req, const std::string& intEntCodigo, const std::string& intExeano,
        const std::string& intMes, const std::string& intGeracao, const std::string& intencerra);
    // Queues one document, by its keys (a document without any: every document of the entity),
    // when its month of the books was generated before; a month never generated queues nothing
    // (true). The same document on the same date meets its own row. A date that is no pt-BR date
    // fails with "Data inválida '<text>'".
    bool getInserir_livros_tela(int AAno, int AEntcodigo, int Auser, const std::string& usuario,
                                TRequestContent& Req, int mes_lancamento, const std::string& Data,
                                int Tabela, const TBookDocument& ADocumento, int entidade,
                                const std::string& livros);

private:
    IConnection& Connection(TRequestContent& Req);

    IConnection* Fconnection;
    std::shared_ptr<IConnection> Fowned;
};

// The book catalogue (TI_GERACAO_LIVROS), read only.
class TTiGeracaoLivrosDAO {
public:
    explicit TTiGeracaoLivrosDAO(IConnection& Aconnection) : Fconnection(Aconnection) {}

    // Every catalogue row, filtered and paged by the request. nullptr without rows.
    std::shared_ptr<TTiGeracaoLivrossList> getTiGeracaoLivros(TRequestRef Req);
    // The rows the generation screen offers (AUTOMATICA 'S', with a table and a link column),
    // in ORDEM order, carrying code, table, enum and description only.
    std::shared_ptr<TTiGeracaoLivrossList> getTiGeracaoLivrosContabilizacao(TRequestRef Req);

private:
    IConnection& Fconnection;
};
