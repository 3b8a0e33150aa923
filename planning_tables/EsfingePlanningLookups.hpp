#pragma once
// The lookups the planning-law exports share: the e-Sfinge code of a communication medium and
// the publications of a law, each listed through the table's generic data access on a snapshot
// of the request (its own query filters take part).
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "framework/Connection.hpp"
#include "framework/DataSet.hpp"
#include "framework/DateTime.hpp"

class THorseRequest;

struct TEsfingePublicacao {
    TDateTime Data;  // 0 when empty or not a date
    std::string Veiculo;
    int TipoMeio = 0;  // the medium's code; the null sentinel for a medium without a row
    std::string Url;
};

// The first and last year of a multi-year plan.
struct TEsfingeAbertura {
    int Inicio = 0;
    int Fim = 0;
};

class TEsfingePlanningLookups {
public:
    // The filter of a lookup: the request's own query (names lower case, as a stored copy keeps
    // them) with AKeys over it, so the client's parameters still narrow the lookup.
    static std::map<std::string, std::string> Filter(
        const THorseRequest& Req, const std::map<std::string, std::string>& AKeys);
    // The active plan opening (PPA_ABERTURA "ativo" S) of exercise AAno; none when there is none.
    static std::optional<TEsfingeAbertura> AberturaAtiva(IConnection& AConnection,
                                                         THorseRequest& Req, int AAno);
    // The `codigo` of the TI_TIPO_COMUNICACAO row AId; null (the sentinel) for no id or no row.
    static int CodigoTipoComunicacao(IConnection& AConnection, THorseRequest& Req, int AId);
    // The publications of law AIdLei in list order: those of CON_LEIS_AUTORIZATIVAS_PUBLICA
    // with AAutorizativa, else those of LEI_PUBLICACAO.
    static std::vector<TEsfingePublicacao> Publicacoes(IConnection& AConnection, THorseRequest& Req,
                                                       int AIdLei, bool AAutorizativa);
    // "ARQUIVOS\S1\<year>\LEIS\LEI_<year>99_<sequence, five digits><AExtension>".
    static std::string LeiPdf(int AAno, int ASequencia, const std::string& AExtension);
};

// The columns of an export query's rows as the documents take them.
class TEsfingePlanningRows {
public:
    // A whole number; the null sentinel for null or a text that is no number.
    static int Integer(const TClientDataSet& ARow, const char* AColumn);
    // The text, empty for null; with ALength its first ALength characters.
    static std::string Text(const TClientDataSet& ARow, const char* AColumn, size_t ALength = 0);
    // "1234.50", null as "0.00".
    static std::string Amount(const TClientDataSet& ARow, const char* AColumn);
    // Calls AEach on every row of the open query, first to last.
    template <typename F>
    static void Each(const std::shared_ptr<IDataSet>& AQuery, F AEach) {
        TClientDataSet& rows = AQuery->DataSet();
        for (rows.First(); !rows.Eof(); rows.Next())
            AEach(static_cast<const TClientDataSet&>(rows));
    }
};
