#pragma once

// The document of a book-queue row (CON_NCLISTA_GERACAO) as one text, for assertions: its keys
// as "column=number" in order, then "tipo=", "retencao=" and "anulacoes=" when stored, blank
// separated; empty for a row of the text conditions.
namespace book_queue_keys {

inline constexpr const char* kDocument =
    "TRIM(COALESCE(CHAVE_COLUNA_1 || '=' || CHAVE_VALOR_1, '')"
    " || COALESCE(' ' || CHAVE_COLUNA_2 || '=' || CHAVE_VALOR_2, '')"
    " || COALESCE(' ' || CHAVE_COLUNA_3 || '=' || CHAVE_VALOR_3, '')"
    " || COALESCE(' ' || CHAVE_COLUNA_4 || '=' || CHAVE_VALOR_4, '')"
    " || COALESCE(' tipo=' || TIPO_EXTRA, '') || COALESCE(' retencao=' || PAGAMENTOS_RETENCAO, '')"
    " || COALESCE(' anulacoes=' || ANULACOES, ''))";

}  // namespace book_queue_keys
