#pragma once
#include <string>
#include <vector>

#include "framework/Connection.hpp"

class THorseRequest;
class TRequestContent;

// The checks that posting, decree, restos and import code runs before changing accounting
// data, and the text helpers the accounting subsystems share. Class methods without state;
// TLibValida (LibValida.hpp) offers them together with the posting hook.
class TLibValidaChecks {
public:
    // True when the rows AFiltro selects in ATabela carry no protocol, that is, none of them
    // was sent to the audit court. ATabela and AFiltro are SQL fragments the callers build from
    // validated values (AFiltro starts with " and "); every ">" of AFiltro becomes a blank.
    // Aanulacao is a suffix of the protocol column's name. An empty ATabela is true without a
    // query; a query that fails is false (the change is refused).
    static bool verifica_protocolo(const std::string& ATabela, const std::string& AFiltro,
                                   const std::string& Aanulacao, IConnection& Aconnection);

    // True when the commitment was carried over to restos into an exercise after the request's
    // (of the request's entity). Failures of the query reach the caller.
    static bool VerificaTemEmpenhoTransportadoRestos(int AEmpenho, int AAno,
                                                     IConnection& Aconnection,
                                                     THorseRequest& req);
    // True when the commitment is a restos commitment of the request's exercise, for entity
    // Aentcodigo (the request's entity when Aentcodigo is below 1).
    static bool VerificaTemEmpenhoTransportadoRestosNoExercicio(int AEmpenho, int AAno,
                                                                IConnection& Aconnection,
                                                                TRequestContent& req,
                                                                int Aentcodigo);

    // The EFD-Reinf status of the creditor's event of period competencia or a later one: the
    // R-4010 event of a natural person, the R-4020 event of a legal person; 0 without one.
    // Runs on a new connection for the request's login.
    static int VerificaStatusReinf(int aCredor, const std::string& competencia,
                                   THorseRequest& req);
    // The same read on a given connection.
    static int StatusReinfOn(IConnection& Aconnection, int aCredor,
                             const std::string& competencia);

    // Whether an EFD-Reinf status counts as sent: its last two digits are 9, 70, 90 or 91, or
    // 92 when not inserting, or 0 when inserting.
    static bool ReinfFiltroByStatus(int aStatus, bool AInserir);

    // The range of dotted expense natures between the classification's reduced codes natdesp1
    // and natdesp2; an end whose code is not found stays open ("0" and "z").
    static void FiltroNaturezaDespesa(IConnection& Aconnection, int natdesp1, int natdesp2,
                                      std::string& Nat_Desp1, std::string& Nat_Desp2);

    // The database exception text without the prefix the customers' procedures and triggers
    // put before it ("EXCESSAO_FIREBIRD", a line break, the exception's name and " - ").
    static std::string retornoMensagem(const std::string& Amensagem);

    // Valid CPF (11 digits) or CNPJ (14 digits): the digits of num, padded on the left with
    // zeros, not all equal, with both check digits right. Only the first 11 or 14 digits are
    // looked at.
    static bool cpf(const std::string& num);
    static bool cnpj(const std::string& num);
    // True when num is its first character repeated Qtde times.
    static bool Verifica_NumRepetidos(const std::string& num, int Qtde);

    // The digits of texto, with the decimal separator "," and a leading "-" for a text holding
    // "-" or "(" when SomenteDigitos is false.
    static std::string TrimStr(const std::string& texto, bool SomenteDigitos);
    // True when an element of aList occurs in ASource (both upper-cased when AForceUpper).
    static bool ContainsString(const std::string& ASource, const std::vector<std::string>& aList,
                               bool AForceUpper);
    // The text without carriage returns and line feeds.
    static std::string ClearHistorico(const std::string& historico);
    // A pt-BR number text as an SQL decimal text: "1.234,56" gives "1234.56".
    static std::string TiraPontoTrocaVirgula(const std::string& valor);
    // value padded with caractere to Tamanho characters (unchanged when already longer).
    static std::string LPad(const std::string& value, int Tamanho, char caractere);
    static std::string RPad(const std::string& value, int Tamanho, char caractere);
    // The twelve months that end in mes/ano: (3, 2024) gives "ABRIL/2023 - MARÇO/2024".
    static std::string Periodo1ano(int mes, int ano);
    // The drive letter of the Windows folder (from the environment's SystemRoot or WINDIR),
    // or the null character when there is none, as on a plain Linux host.
    static char GetWindowsDrive();
};
