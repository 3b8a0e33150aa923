#pragma once
#include <string>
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
};

// One key of the document: its column and its number.
struct TBookKey {
    TBookColumn Coluna;
    int Valor = 0;
};

// The kind of an extra-budget document, which the extra-budget postings share one numbering
// between: a receipt ('CD') or a movement ('DB').
enum class TBookExtraKind { Nenhum, Receita, Movimento };

// The posted document as the book queue selects it again: its keys (none: every document of the
// entity's month) and, for an extra-budget document, its kind.
struct TBookDocument {
    std::vector<TBookKey> Chaves;
    TBookExtraKind Tipo = TBookExtraKind::Nenhum;

    // The condition on the posting table (alias "a") that selects the document by its keys,
    // made from the fixed column names and the numbers only; empty without keys.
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
