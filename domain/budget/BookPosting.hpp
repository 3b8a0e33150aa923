#pragma once
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "framework/Connection.hpp"

class TRequestContent;

// A column that identifies a posted document in its posting table.
enum class TBookColumn {
    EmpNEmpenho,
    EmpAno,
    ExeAno,
    AnuCodigo,
    LiqNumero,
    LanuCodigo,
    PagNumero,
    PanuNumero,
    RecNlanc,
    RanuCodigo,
    MovNlanc,
    MovCodigo,
    DecNdecreto,
    Codigo,
    Id,
    TransCodigo,
    TransTipo,
    EntCodigo,
    MovInvestimento,
};

// The column's name in the posting tables (lower case), which the book queue stores too.
const char* BookColumnName(TBookColumn AColumn);
// The column a stored name spells (any letter case); none for a name outside the list.
std::optional<TBookColumn> BookColumnOf(std::string_view AName);

// One key of the document: its column and its number.
struct TBookKey {
    TBookColumn Coluna;
    int Valor = 0;
};

// The kind of an extra-budget document, which the extra-budget postings share one numbering
// between: a receipt ('CD') or a movement ('DB').
enum class TBookExtraKind { Nenhum, Receita, Movimento };

// The TIPO code of an extra-budget kind ("CD", "DB"; empty for none), and the kind of a code
// (none for any other text).
std::string BookExtraKindCode(TBookExtraKind AKind);
TBookExtraKind BookExtraKindOf(std::string_view ACode);

// Which annulments of a liquidation or commitment the document takes by ANULACAO_AUTOMATICA:
// any, only those made automatically by a liquidation ('L'), or only those made by hand ('N',
// also when the column is empty).
enum class TBookAnnulment { Todas, Automaticas, Manuais };

// The ANULACAO_AUTOMATICA code the document takes ("L", "N"; empty for any), and back.
std::string BookAnnulmentCode(TBookAnnulment AAnnulment);
TBookAnnulment BookAnnulmentOf(std::string_view ACode);

// The posted document as the book queue selects it again: its keys (none: every document of the
// entity's month), for an extra-budget document its kind, and what narrows the rows of its keys
// further: only the withholding payments (numbered below 0), only one sort of annulment.
struct TBookDocument {
    std::vector<TBookKey> Chaves;
    TBookExtraKind Tipo = TBookExtraKind::Nenhum;
    bool PagamentosRetencao = false;
    TBookAnnulment Anulacoes = TBookAnnulment::Todas;

    // The condition on the posting table (alias "a") that selects the document by its keys and
    // narrowings, made from the fixed column names, the numbers and fixed texts only; empty
    // without any.
    std::string Condition() const;
    // The condition on the extra-budget kind alone; empty without a kind.
    std::string KindCondition() const;
};

// What the posting hook is told of a document its posting saved.
struct TBookPosting {
    std::string Data;            // the posting date, "dd/mm/yyyy"
    int Tabela = 0;              // the posting code
    TBookDocument Documento;     // the document's keys
    bool CargaInicial = false;   // the document belongs to the opening load (month 0)
    int Entidade = -1;           // the document's entity; 0 or below: the request's
    int EntidadeRequisicao = 0;  // the request's entity; 0 or below: the request context's
    int Exercicio = 0;
    int Usuario = 0;  // the user's id
    std::string NomeUsuario;
    std::string Livros;    // the document's stored journal entry, empty when none
    bool Geracao = false;  // the request asks for a full generation
    TRequestContent& Requisicao;
    IConnection* Conexao = nullptr;  // null: one is opened from the request
};
